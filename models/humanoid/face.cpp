#include "models/humanoid/face.h"

#include "frame/drawing.h"
#include "models/humanoid/colors.h"
#include "models/humanoid/controls.h"

namespace plugin {
namespace {

// Nearly the skin of the hands, but not the same.
constexpr ColorPair faceSkinPair{.ambient = {0.96863, 0.863, 0.753}, .diffuse = {0.96863, 0.863, 0.75294}};

// Diffuse only: eyes and mouth keep the collar's ambient blue.
constexpr Color dark{0.1, 0.1, 0.1};

constexpr double sides[] = {+1, -1}; // Along x.

void drawSkull() {
    setPair(faceSkinPair);
    const MatrixScope skull;
    glTranslated(0, 1, 0);
    glRotated(90, 1, 0, 0);
    sphere(0.39);
}

void drawNose() {
    setPair(faceSkinPair);
    const MatrixScope nose;
    glTranslated(0, 1.2, 0.2);
    glRotated(70, 1, 0, 0);
    cylinder(0.63, 0.06, 0.07);
}

void drawCheeks() {
    const MatrixScope cheeks;
    glTranslated(0, 0.9, 0);
    sphere(0.38);
}

/// A stack of rings from the cheeks down to the collar. Leaves `bodyPair` set.
void drawJawAndCollar() {
    const MatrixScope stack;
    glTranslated(0, 0.71, 0);
    glRotated(-90, 1, 0, 0);
    cylinder(0.15, 0.37, 0.37);
    glTranslated(0, 0, -0.15);
    cylinder(0.25, 0.37, 0.37);
    glTranslated(0, 0, -0.33);
    cylinder(0.33, 0.25, 0.37);

    glTranslated(0, 0, -0.1);
    setPair(bodyPair);
    cylinder(0.2, 0.39, 0.3);
}

double eyeRadius(Mood mood) {
    switch (mood) {
    case Mood::Angry:
        return 0.12;
    case Mood::Love:
        return 0.11;
    default:
        return 0.1;
    }
}

void drawEye(double side, Mood mood) {
    setDiffuse(dark);
    const MatrixScope eye;
    glTranslated(side * 0.15, 0.8, 0.25);
    sphere(eyeRadius(mood));
}

/// A dark disc that just breaks through the front of the jaw.
void drawMouth() {
    setDiffuse(dark);
    const MatrixScope mouth;
    glTranslated(0, 0.52, 0.07);
    glRotated(-90, 1, 0, 0);
    cylinder(0.09, 0.3, 0.3);
}

/// Turned a little toward the face or, in anger, popped straight out of the head.
void drawEar(double side, Mood mood) {
    setPair(faceSkinPair);
    const MatrixScope ear;
    glTranslated(side * 0.2, 0.7, -0.1);
    glRotated(side * 90, 0, 1, 0);
    if (mood == Mood::Angry)
        glTranslated(0, 0, 0.2);
    else
        glRotated(side * -15, 0, 1, 0);
    cylinder(0.21, 0.17, 0.17);
}

} // namespace

void drawFace(int mood) {
    drawSkull();
    drawNose();
    drawCheeks();
    drawJawAndCollar();
    for (const double side : sides)
        drawEye(side, Mood{mood});
    drawMouth();
    for (const double side : sides)
        drawEar(side, Mood{mood});
}

} // namespace plugin
