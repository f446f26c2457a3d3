#include "frame/primitives.h"
#include "host/primitives/mesh.h"
#include "host/primitives/ring.h"
#include "host/primitives/screen.h"

#include <cmath>
#include <optional>

namespace primitives {
namespace {

constexpr Meridional down{.radial = 0, .axial = -1};
constexpr Meridional up{.radial = 0, .axial = +1};

/// The two sides fight over the depth buffer, so both are lit as the one that the eye sees.
void addDisc(Mesh& mesh, const Meridional& rim, int slices, const std::optional<Eye>& eye) {
    const Ring ring{rim, eye && eye->position.z < 0 ? down : up, slices};
    addCap(mesh, ring, Facing::Down);
    addCap(mesh, ring, Facing::Up);
}

void addFrustum(Mesh& mesh, const Meridional& low, const Meridional& high, int slices) {
    // The wall's normal leans toward the narrower end, by the wall's own slope.
    const double height = high.axial - low.axial;
    const double narrowing = low.radial - high.radial;
    const double slantHeight = std::hypot(height, narrowing);
    const Meridional normal{.radial = height / slantHeight, .axial = narrowing / slantHeight};
    addBand(mesh, {}, {low, normal, slices}, {high, normal, slices});
    addCap(mesh, {low, down, slices}, Facing::Down);
    addCap(mesh, {high, up, slices}, Facing::Up);
}

void drawCylinder(double length, double baseRadius, double topRadius) {
    const Meridional base{.radial = std::abs(baseRadius), .axial = 0};
    const Meridional top{.radial = std::abs(topRadius), .axial = length};

    const Screen screen;
    const Bounds bounds{.radius = std::fmax(base.radial, top.radial), .length = length, .flat = true};
    const int slices = slicesFor(screen.facetAngle(bounds));
    Mesh mesh(screen.hidesFarSide(bounds) ? screen.eye() : std::nullopt);
    if (length > 0)
        addFrustum(mesh, base, top, slices);
    else if (length < 0)
        addFrustum(mesh, top, base, slices);
    else
        addDisc(mesh, base, slices, screen.eye());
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
