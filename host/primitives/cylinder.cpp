#include "frame/primitives.h"
#include "host/primitives/screen.h"
#include "host/primitives/triangles.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace primitives {
namespace {

constexpr int minSlices = 4;
constexpr int maxSlices = 256; // Enough for a radius of 3,000 pixels.

/// A circle around the z axis.
struct Rim {
    double radius;
    double z;

    [[nodiscard]] Vec3 toward(const Vec3& spoke) const { return {radius * spoke.x, radius * spoke.y, z}; }
};

/// Unit vectors spaced evenly around the z axis, counter-clockwise.
class Spokes {
public:
    explicit Spokes(double facetAngle)
        : count_(static_cast<int>(
              std::fmin(std::fmax(std::ceil(std::numbers::pi / facetAngle), minSlices), maxSlices))) {
        for (int i = 0; i < count_; ++i) {
            const double bearing = 2 * std::numbers::pi * i / count_;
            spokes_[i] = {std::cos(bearing), std::sin(bearing), 0};
        }
    }

    [[nodiscard]] int count() const { return count_; }

    /// Wraps around.
    const Vec3& operator[](int i) const { return spokes_[i % count_]; }

private:
    int count_;
    Vec3 spokes_[maxSlices];
};

enum class Facing { Down, Up };

void addCap(Triangles& triangles, const Spokes& spokes, const Rim& rim, Facing facing) {
    if (rim.radius == 0)
        return;
    const bool up = facing == Facing::Up;
    const auto corner = [&](int i) {
        return Vertex{rim.toward(spokes[up ? i : spokes.count() - i]), {0, 0, up ? 1.0 : -1.0}};
    };
    for (int i = 1; i + 1 < spokes.count(); ++i)
        triangles.add(corner(0), corner(i), corner(i + 1));
}

void addWall(Triangles& triangles, const Spokes& spokes, const Rim& low, const Rim& high) {
    // The normal leans toward the narrower end, by the wall's own slope.
    const double slantHeight = std::hypot(high.z - low.z, low.radius - high.radius);
    const Rim normals{.radius = (high.z - low.z) / slantHeight,
                      .z = (low.radius - high.radius) / slantHeight};
    const auto corner = [&](const Rim& rim, int i) {
        return Vertex{rim.toward(spokes[i]), normals.toward(spokes[i])};
    };

    // At the point of a cone, one of a slice's two triangles has no area.
    for (int i = 0; i < spokes.count(); ++i) {
        if (low.radius > 0)
            triangles.add(corner(low, i), corner(low, i + 1), corner(high, i + 1));
        if (high.radius > 0)
            triangles.add(corner(low, i), corner(high, i + 1), corner(high, i));
    }
}

/// Only the side that is seen: back to back, the two would fight over the depth buffer.
void drawDisc(double radius) {
    const Screen screen;
    const Spokes spokes(screen.circleFacetAngle(radius, 0));
    Triangles triangles;
    addCap(triangles, spokes, {radius, 0}, screen.seesTopOfXyPlane() ? Facing::Up : Facing::Down);
}

void drawFrustum(double length, double baseRadius, double topRadius) {
    Rim low{.radius = baseRadius, .z = 0};
    Rim high{.radius = topRadius, .z = length};
    if (length < 0)
        std::swap(low, high);

    const Spokes spokes(Screen().circleFacetAngle(std::fmax(baseRadius, topRadius), length));
    Triangles triangles;
    addWall(triangles, spokes, low, high);
    addCap(triangles, spokes, low, Facing::Down);
    addCap(triangles, spokes, high, Facing::Up);
}

void drawCylinder(double length, double baseRadius, double topRadius) {
    if (length == 0)
        drawDisc(std::abs(baseRadius));
    else
        drawFrustum(length, std::abs(baseRadius), std::abs(topRadius));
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
