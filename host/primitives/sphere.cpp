// A sphere is drawn as a globe whose pole points at the eye. Its outline is then one of its own parallels,
// exact but for that ring's slices, and its far side is all that lies beyond that ring.

#include "frame/primitives.h"
#include "host/primitives/mesh.h"
#include "host/primitives/ring.h"
#include "host/primitives/screen.h"

#include <cmath>
#include <numbers>

namespace primitives {
namespace {

struct Globe {
    double radius;
    double facetAngle;
    Axes axes{};
    double horizon = std::numbers::pi / 2; ///< The outline's angle from the pole.
};

void turnToward(Globe& globe, const Eye& eye) {
    const double distance = norm(eye.position);
    const double cosHorizon = globe.radius * eye.weight / distance;
    if (!(std::abs(cosHorizon) < 1)) // From within there is no outline.
        return;
    const Vec3 pole = (1 / distance) * eye.position;
    const Vec3 notThePole = std::abs(pole.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    globe.axes = {.z = pole, .x = normalized(cross(notThePole, pole))};
    globe.horizon = std::acos(cosHorizon);
}

/// The parallel at `angle` from the pole. The shorter it is, the fewer slices it needs.
Ring parallel(const Globe& globe, double angle) {
    const Meridional normal{.radial = angle < std::numbers::pi ? std::sin(angle) : 0,
                            .axial = std::cos(angle)};
    return {.position = {globe.radius * normal.radial, globe.radius * normal.axial},
            .normal = normal,
            .slices = normal.radial > 0 ? slicesFor(globe.facetAngle / normal.radial) : 1};
}

/// The surface between two angles from the pole.
void addZone(Mesh& mesh, const Globe& globe, double from, double to) {
    const int bands = static_cast<int>(std::ceil((to - from) / (2 * globe.facetAngle)));
    Ring high = parallel(globe, from);
    for (int band = 1; band <= bands; ++band) {
        const Ring low = parallel(globe, std::lerp(from, to, static_cast<double>(band) / bands));
        addBand(mesh, globe.axes, low, high);
        high = low;
    }
}

void drawSphere(double radius) {
    const Screen screen;
    const Bounds bounds{.radius = radius, .length = 0, .flat = false};
    Globe globe{.radius = radius, .facetAngle = screen.facetAngle(bounds)};
    if (const std::optional<Eye>& eye = screen.eye())
        turnToward(globe, *eye);

    Mesh mesh;
    addZone(mesh, globe, 0, globe.horizon);
    if (!screen.hidesFarSide(bounds))
        addZone(mesh, globe, globe.horizon, std::numbers::pi);
}

} // namespace
} // namespace primitives

void sphere(double radius) {
    primitives::drawSphere(std::abs(radius));
}
