#include "models/dog/head.h"

#include "models/dog/pose.h"

namespace plugin {
namespace {

struct Side {
    double sign; ///< Along y.
    double eyeOffset;
};

// The left eye sits a little further out than the right.
constexpr Side sides[] = {{.sign = +1, .eyeOffset = 0.26}, {.sign = -1, .eyeOffset = -0.28}};

void drawSkull() {
    const MatrixScope skull;
    glScaled(1, 0.5, 0.5);
    glTranslated(-0.3, 0, 0);
    sphere(1.15);
}

/// A stalk, and a flap with a rounded end. The scales accumulate and shear the flap as it droops.
void drawEar(const Side& side) {
    constexpr double flapLength = 3.0;
    const Vec3 foldAxis{-side.sign, 0, 0};

    const MatrixScope ear;
    turnEarBase({-side.sign, 0.3, 0});
    glScaled(1, 0.3, 1);
    glTranslated(0, side.sign * 0.5, 0);
    cylinder(0.4, 0.2, 0.2);

    glTranslated(0, side.sign * -0.1, 0.37);
    rotate({95, foldAxis});
    glScaled(1, 0.3, 1);
    turnEarDroop(foldAxis);
    cylinder(flapLength, 0.2, 0.4);

    glTranslated(0, 0, flapLength);
    glScaled(0.8, 0.82, 1.0);
    sphere(0.5);
}

void drawEars() {
    const MatrixScope ears;
    glTranslated(0.4, 0, 0);
    for (const Side& side : sides)
        drawEar(side);
}

void drawEye(const Side& side) {
    const MatrixScope eye;
    setDiffuse(white);
    glTranslated(0, side.eyeOffset, 0);
    sphere(0.25);

    setDiffuse(black);
    glTranslated(-0.13, side.sign * 0.09, 0.1);
    sphere(0.1);
}

/// Leaves black set.
void drawEyes() {
    const MatrixScope eyes;
    glTranslated(-0.2, 0, 0);
    for (const Side& side : sides)
        drawEye(side);
}

void drawNose() {
    const MatrixScope nose;
    glTranslated(-1.2, 0, -0.1);
    sphere(0.2);
}

} // namespace

void drawHeadGroup(const Color& bodyColor) {
    const MatrixScope shoulders;
    glTranslated(-1.7, 0, 0);

    const MatrixScope neck;
    turnNeck();
    cylinder(1.5, 0.5, 0.4);

    glTranslated(0, 0, 1.4);
    drawSkull();

    glTranslated(0, 0, 0.4);
    drawEars();
    drawEyes();
    setDiffuse(bodyColor);
    drawNose();
}

} // namespace plugin
