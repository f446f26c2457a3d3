// Stands between a plug-in and the drawing library: every shape is noted, and then really drawn.
#pragma once

#include "tests/support/geometry.h"

#include <functional>
#include <vector>

namespace support {

/// One call of a primitive, with the state that OpenGL had at the time. Positions are in eye space.
struct Shape {
    enum class Kind { Cylinder, SmoothCylinder, Sphere, Box };

    Kind kind;
    Vec3 size; ///< The arguments in their order; a sphere's radius three times.
    unsigned texture;
    Vec3 diffuse;
    Vec3 ambient;
    Matrix matrix;

    [[nodiscard]] Vec3 origin() const { return matrix.point({0, 0, 0}); }

    // Of a cylinder.
    [[nodiscard]] Vec3 tip() const { return matrix.point({0, 0, size.x}); }
    [[nodiscard]] Vec3 axis() const { return normalized(matrix.direction({0, 0, 1})); }
};

using Shapes = std::vector<Shape>;

/// Whether the two draw the same, shape by shape.
testing::AssertionResult sameShapes(const Shapes& a, const Shapes& b);

struct Recording {
    Shapes shapes;
    std::vector<Vec3> rotationAxes{}; ///< Of every glRotated.

    [[nodiscard]] Shapes ofKind(Shape::Kind kind) const;
    [[nodiscard]] Shapes spheres(double radius) const;

    /// Plain or smooth.
    [[nodiscard]] Shapes cylinders(double length, double baseRadius, double topRadius) const;
};

/// What is drawn while `action` runs.
Recording record(const std::function<void()>& action);

} // namespace support
