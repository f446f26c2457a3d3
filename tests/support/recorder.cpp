/*
 * Defines the drawing primitives and glRotated in place of the libraries' own, so that calls to
 * them can be noted and then passed on to the real functions. A single global pointer says where
 * notes go: record() points it at a local Recording for the length of one action, and while it is
 * null the calls are only forwarded. The remaining functions filter recorded shapes and compare
 * them within the shared tolerance.
 */
#include "tests/support/recorder.h"

#include "frame/primitives.h"
#include "tests/support/real_function.h"

#include <algorithm>
#include <iterator>

namespace support {
namespace {

Recording* recording = nullptr;

Vec3 material(GLenum component) {
    // OpenGL writes four components for these colours, so the array needs room for alpha even
    // though it is dropped.
    GLfloat color[4] = {};
    glGetMaterialfv(GL_FRONT, component, color);
    return {color[0], color[1], color[2]};
}

// Reads the material and matrix from OpenGL's current state, so it has to run before the real
// primitive, which might change them.
void note(Shape::Kind kind, const Vec3& size, unsigned texture = 0) {
    if (recording != nullptr) {
        recording->shapes.push_back(
            {kind, size, texture, material(GL_DIFFUSE), material(GL_AMBIENT), Matrix::modelView()});
    }
}

bool near(const Vec3& a, const Vec3& b) {
    return norm(a - b) <= tolerance;
}

bool same(const Shape& a, const Shape& b) {
    const auto close = [](double x, double y) { return std::abs(x - y) <= tolerance; };
    // Vectors are compared by distance, but the matrices entry by entry, so each of the 16 may be
    // off by the full tolerance.
    return a.kind == b.kind && near(a.size, b.size) && near(a.diffuse, b.diffuse) &&
           near(a.ambient, b.ambient) && std::ranges::equal(a.matrix.m, b.matrix.m, close);
}

Shapes select(const Shapes& shapes, const auto& wanted) {
    Shapes selected;
    std::ranges::copy_if(shapes, std::back_inserter(selected), wanted);
    return selected;
}

} // namespace

testing::AssertionResult sameShapes(const Shapes& a, const Shapes& b) {
    // Sizes must agree first, because the loop indexes both lists by the length of a.
    if (a.size() != b.size())
        return testing::AssertionFailure() << a.size() << " shapes against " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) {
            return testing::AssertionFailure()
                   << "shape " << i << " differs: " << a[i].size << " at " << a[i].origin() << " against "
                   << b[i].size << " at " << b[i].origin();
        }
    }
    return testing::AssertionSuccess();
}

Shapes Recording::ofKind(Shape::Kind kind) const {
    return select(shapes, [&](const Shape& shape) { return shape.kind == kind; });
}

Shapes Recording::spheres(double radius) const {
    // The radius is stored three times, so an error in it counts √3 times in the distance: 1.0001
    // matches 1 (0.00017), while 1.00015 does not (0.00026).
    return select(ofKind(Shape::Kind::Sphere), [&](const Shape& shape) {
        return near(shape.size, {radius, radius, radius});
    });
}

Shapes Recording::cylinders(double length, double baseRadius, double topRadius) const {
    return select(shapes, [&](const Shape& shape) {
        return (shape.kind == Shape::Kind::Cylinder || shape.kind == Shape::Kind::SmoothCylinder) &&
               near(shape.size, {length, baseRadius, topRadius});
    });
}

Recording record(const std::function<void()>& action) {
    Recording result;
    recording = &result;
    action();
    recording = nullptr;
    return result;
}

} // namespace support

using support::realFunction;
using Kind = support::Shape::Kind;

void cylinder(double length, double baseRadius, double topRadius) {
    // Looked up on the first call only. If the lookup throws, nothing has been noted or drawn, and
    // the next call tries again.
    static const auto real = realFunction(DRAWING_LIBRARY, cylinder);
    support::note(Kind::Cylinder, {length, baseRadius, topRadius});
    real(length, baseRadius, topRadius);
}

void smoothCylinder(double length, double baseRadius, double topRadius) {
    // The name is overloaded, so the explicit function type picks which overload's address, and
    // with it which exported symbol, is looked up.
    static const auto real = realFunction<void(double, double, double)>(DRAWING_LIBRARY, smoothCylinder);
    support::note(Kind::SmoothCylinder, {length, baseRadius, topRadius});
    real(length, baseRadius, topRadius);
}

void smoothCylinder(double length, double baseRadius, double topRadius, unsigned int texture) {
    static const auto real =
        realFunction<void(double, double, double, unsigned)>(DRAWING_LIBRARY, smoothCylinder);
    support::note(Kind::SmoothCylinder, {length, baseRadius, topRadius}, texture);
    real(length, baseRadius, topRadius, texture);
}

void sphere(double radius) {
    static const auto real = realFunction(DRAWING_LIBRARY, sphere);
    support::note(Kind::Sphere, {radius, radius, radius});
    real(radius);
}

void box(double x, double y, double z) {
    static const auto real = realFunction(DRAWING_LIBRARY, box);
    support::note(Kind::Box, {x, y, z});
    real(x, y, z);
}

// Only the axis is kept, as passed and before OpenGL normalizes it; the angle shows up in the
// matrices of later shapes.
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    static const auto real = realFunction("libGL.so.1", glRotated);
    if (support::recording != nullptr)
        support::recording->rotationAxes.push_back({x, y, z});
    real(angle, x, y, z);
}
