#include "frame/primitives.h"
#include "host/primitives/mesh.h"
#include "host/primitives/ring.h"
#include "host/primitives/screen.h"

#include <cmath>
#include <utility>

namespace primitives {
namespace {

void drawCylinder(double length, double baseRadius, double topRadius) {
    Meridional low{.radial = std::abs(baseRadius), .axial = 0};
    Meridional high{.radial = length == 0 ? low.radial : std::abs(topRadius), .axial = length};
    if (length < 0)
        std::swap(low, high);

    const Screen screen;
    const Bounds bounds{.radius = std::fmax(low.radial, high.radial), .length = length, .flat = true};
    const int slices = slicesFor(screen.facetAngle(bounds));
    Mesh mesh(screen.eyeIfFarSideHidden(bounds));

    if (length != 0) {
        // The wall's normal leans toward the narrower end, by the wall's own slope.
        const double narrowing = low.radial - high.radial;
        const double slantHeight = std::hypot(length, narrowing);
        const Meridional normal{.radial = std::abs(length) / slantHeight, .axial = narrowing / slantHeight};
        addBand(mesh, {}, {low, normal, slices}, {high, normal, slices});
    }
    addCap(mesh, {low, {.radial = 0, .axial = -1}, slices});
    addCap(mesh, {high, {.radial = 0, .axial = +1}, slices});
}

} // namespace
} // namespace primitives

// Every wall is shaded smoothly here, so the three look alike.

void cylinder(double length, double baseRadius, double topRadius) {
    primitives::drawCylinder(length, baseRadius, topRadius);
}

void smoothCylinder(double length, double baseRadius, double topRadius) {
    primitives::drawCylinder(length, baseRadius, topRadius);
}

// The caller has bound the texture, generates its coordinates and decides whether it shows.
void smoothCylinder(double length, double baseRadius, double topRadius, unsigned int /*texture*/) {
    primitives::drawCylinder(length, baseRadius, topRadius);
}
