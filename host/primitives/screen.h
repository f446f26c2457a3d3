#pragma once

#include "host/primitives/vec3.h"

namespace primitives {

/// How the current matrices and viewport put object space on the screen.
///
/// On software OpenGL a frame costs what its triangles cost, so a shape is cut only as finely as its
/// size there calls for.
class Screen {
public:
    /// Reads the current OpenGL state.
    Screen();

    /// How far a facet of a sphere about the origin may reach from its own centre, in radians, for the
    /// outline to stay within a quarter of a pixel.
    [[nodiscard]] double sphereFacetAngle(double radius) const;

    /// The same for the circles around the z axis between z = 0 and z = `length`.
    [[nodiscard]] double circleFacetAngle(double radius, double length) const;

    /// Whether the plane z = 0 shows the viewer its +z side.
    [[nodiscard]] bool seesTopOfXyPlane() const;

private:
    /// One clip coordinate, as a function of a point of object space.
    struct Row {
        Vec3 gradient;
        double offset;

        [[nodiscard]] double at(const Vec3& point) const { return dot(gradient, point) + offset; }
    };

    [[nodiscard]] double pixelRadius(double radius, double length, bool flat) const;

    Row x_{};
    Row y_{};
    Row w_{};
    double halfWidth_ = 0;
    double halfHeight_ = 0;
};

} // namespace primitives
