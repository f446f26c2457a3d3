/*
 * Defines the plug-ins' cylinder and sphere functions so that each call can go one of two ways: to
 * GLU's quadrics, or to the function of the same signature that support::realFunction finds in
 * DRAWING_LIBRARY. One shared choice, set by drawWith, is read at every call, so it has to be set
 * before the frame that it should affect.
 */
#include "bench/shapes.h"

#include "frame/primitives.h"
#include "tests/support/real_function.h"

#include <GL/glu.h>

namespace {

constexpr int slices = 32;
constexpr int sphereStacks = 16;

bench::Shapes chosen = bench::Shapes::Vantrel;

// Made on first use and then shared by every GLU shape, so a setting changed for one shape has to
// be put back.
GLUquadric* quadric() {
    static GLUquadric* const shared = gluNewQuadric();
    return shared;
}

void gluClosedCylinder(double length, double baseRadius, double topRadius) {
    if (length > 0)
        gluCylinder(quadric(), baseRadius, topRadius, length, slices, 1);
    if (baseRadius > 0) {
        // A disc faces +z by default, but the base must face away from the solid, toward -z.
        gluQuadricOrientation(quadric(), GLU_INSIDE);
        gluDisk(quadric(), 0, baseRadius, slices, 1);
        gluQuadricOrientation(quadric(), GLU_OUTSIDE);
    }
    // A cone that ends in a point needs no disc here.
    if (topRadius > 0) {
        glPushMatrix();
        glTranslated(0, 0, length);
        gluDisk(quadric(), 0, topRadius, slices, 1);
        glPopMatrix();
    }
}

/// Passes a call on to the chosen contender.
template <typename... Rest>
void drawCylinder(void (*real)(double, double, double, Rest...), double length, double baseRadius,
                  double topRadius, Rest... rest) {
    if (chosen == bench::Shapes::Glu)
        gluClosedCylinder(length, baseRadius, topRadius);
    else
        real(length, baseRadius, topRadius, rest...);
}

} // namespace

void bench::drawWith(Shapes shapes) {
    chosen = shapes;
}

void cylinder(double length, double baseRadius, double topRadius) {
    static const auto real = support::realFunction(DRAWING_LIBRARY, cylinder);
    drawCylinder(real, length, baseRadius, topRadius);
}

void smoothCylinder(double length, double baseRadius, double topRadius) {
    // The explicit type picks one of the two overloads, since the bare name would be ambiguous.
    static const auto real =
        support::realFunction<void(double, double, double)>(DRAWING_LIBRARY, smoothCylinder);
    drawCylinder(real, length, baseRadius, topRadius);
}

void smoothCylinder(double length, double baseRadius, double topRadius, unsigned int texture) {
    static const auto real =
        support::realFunction<void(double, double, double, unsigned int)>(DRAWING_LIBRARY, smoothCylinder);
    drawCylinder(real, length, baseRadius, topRadius, texture);
}

void sphere(double radius) {
    static const auto real = support::realFunction(DRAWING_LIBRARY, sphere);
    if (chosen == bench::Shapes::Glu)
        gluSphere(quadric(), radius, slices, sphereStacks);
    else
        real(radius);
}
