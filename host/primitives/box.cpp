/*
 * Builds a box as three pairs of opposite faces, one pair for each axis, in a mesh without an eye,
 * so faces turned away are kept too.
 */
#include "frame/primitives.h"
#include "host/primitives/mesh.h"

#include <cmath>
#include <initializer_list>

namespace primitives {
namespace {

/// The rectangle from `corner` along `u` and `v`, facing u x v. Nothing if it has no area.
void addFace(Mesh& mesh, const Vec3& corner, const Vec3& u, const Vec3& v) {
    const Vec3 area = cross(u, v);
    // A box with x = 0 keeps only its two faces across x; the other four vanish here.
    if (norm(area) == 0)
        return;
    mesh.beginPatch(4);
    for (const Vec3& position : {corner, corner + u, corner + u + v, corner + v})
        mesh.addVertex(position, normalized(area));
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 2, 3);
}

void drawBox(const Vec3& farCorner) {
    // Negative sizes are allowed: a far corner of (-2, 3, 1) gives low = (-2, 0, 0) and edges of
    // 2, 3 and 1.
    const Vec3 low{std::fmin(farCorner.x, 0), std::fmin(farCorner.y, 0), std::fmin(farCorner.z, 0)};
    const Vec3 edges[] = {
        {std::abs(farCorner.x), 0, 0}, {0, std::abs(farCorner.y), 0}, {0, 0, std::abs(farCorner.z)}};

    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3& u = edges[(axis + 1) % 3];
        const Vec3& v = edges[(axis + 2) % 3];
        // Swapping u and v turns the normal toward the negative axis.
        addFace(mesh, low, v, u);
        addFace(mesh, low + edges[axis], u, v);
    }
}

} // namespace
} // namespace primitives

void box(double x, double y, double z) {
    primitives::drawBox({x, y, z});
}
