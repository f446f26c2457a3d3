#include "frame/primitives.h"
#include "host/primitives/triangles.h"

#include <cmath>

namespace primitives {
namespace {

/// The rectangle from `corner` along `u` and `v`, facing u x v. Nothing if it has no area.
void addFace(Triangles& triangles, const Vec3& corner, const Vec3& u, const Vec3& v) {
    const Vec3 area = cross(u, v);
    if (norm(area) == 0)
        return;
    const Vec3 normal = normalized(area);
    triangles.add({corner, normal}, {corner + u, normal}, {corner + u + v, normal});
    triangles.add({corner, normal}, {corner + u + v, normal}, {corner + v, normal});
}

void drawBox(const Vec3& farCorner) {
    const Vec3 low{std::fmin(farCorner.x, 0), std::fmin(farCorner.y, 0), std::fmin(farCorner.z, 0)};
    const Vec3 edges[] = {
        {std::abs(farCorner.x), 0, 0}, {0, std::abs(farCorner.y), 0}, {0, 0, std::abs(farCorner.z)}};

    Triangles triangles;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3& u = edges[(axis + 1) % 3];
        const Vec3& v = edges[(axis + 2) % 3];
        addFace(triangles, low, v, u);
        addFace(triangles, low + edges[axis], u, v);
    }
}

} // namespace
} // namespace primitives

void box(double x, double y, double z) {
    primitives::drawBox({x, y, z});
}
