/*
 * Turns profile points into rings of vertices and joins them with triangles: addBand makes the
 * wall between two rings, and addCap closes one ring with a flat fan. Both start their own patch
 * in the mesh.
 */
#include "host/primitives/ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace primitives {
namespace {

/// Counter-clockwise about z.
void addVertices(Mesh& mesh, const Axes& axes, const Ring& ring) {
    const double step = 2 * std::numbers::pi / ring.slices;
    const double stepCos = std::cos(step);
    const double stepSin = std::sin(step);
    Vec3 spoke = axes.x;
    for (int i = 0; i < ring.slices; ++i) {
        mesh.addVertex(ring.position.radial * spoke + ring.position.axial * axes.z,
                       ring.normal.radial * spoke + ring.normal.axial * axes.z);
        // The cross product is the spoke turned by a right angle, so this sum turns it by one step
        // without further sines or cosines.
        spoke = stepCos * spoke + stepSin * cross(axes.z, spoke);
    }
}

} // namespace

int slicesFor(double facetAngle) {
    // A facet spans twice its angle, hence pi and not 2 pi: 0.1 gives 31.4, rounded up to 32
    // slices.
    return static_cast<int>(std::clamp(std::ceil(std::numbers::pi / facetAngle), 3.0, double{maxSlices}));
}

void addBand(Mesh& mesh, const Axes& axes, const Ring& low, const Ring& high) {
    mesh.beginPatch(low.slices + high.slices);
    addVertices(mesh, axes, low);
    addVertices(mesh, axes, high);
    // The remainder joins the last slice back to the first.
    const auto below = [&](int i) { return i % low.slices; };
    const auto above = [&](int j) { return low.slices + j % high.slices; };

    // Each triangle takes one step along the ring that is behind. A step around a point has no area.
    for (int i = 0, j = 0; i < low.slices || j < high.slices;) {
        // Compares the midpoints of the next steps, (i + 1/2) / low.slices and (j + 1/2) /
        // high.slices, in whole numbers. With 4 slices below and 8 above, 8 <= 4 fails, so the
        // upper ring steps first; then 8 <= 12 lets the lower one follow.
        if ((2 * i + 1) * high.slices <= (2 * j + 1) * low.slices) {
            if (low.position.radial > 0)
                mesh.addTriangle(below(i), below(i + 1), above(j));
            ++i;
        } else {
            if (high.position.radial > 0)
                mesh.addTriangle(below(i), above(j + 1), above(j));
            ++j;
        }
    }
}

void addCap(Mesh& mesh, const Ring& ring, Facing facing) {
    if (ring.position.radial == 0)
        return;
    mesh.beginPatch(ring.slices);
    addVertices(mesh, {}, ring);
    for (int i = 1; i + 1 < ring.slices; ++i) {
        if (facing == Facing::Up)
            mesh.addTriangle(0, i, i + 1);
        else
            mesh.addTriangle(0, i + 1, i);
    }
}

} // namespace primitives
