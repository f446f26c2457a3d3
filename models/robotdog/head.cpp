// In the head's frame the snout points along +z and +y is up. Most of the head is placed with OpenGL's
// single-precision calls, unlike the rest of the dog.

#include "models/robotdog/head.h"

#include "frame/arithmetic.h"
#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/robotdog/colors.h"
#include "models/robotdog/controls.h"

#include <cmath>
#include <numbers>

namespace plugin {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double headBackRadius = 0.75;
constexpr double eyeRadius = 0.25;

GLfloat slider(int index) {
    return single(controlValueAlt(index));
}

Mood currentMood() {
    return Mood{controlIntValue(Control::Mood)};
}

/// Rises as it shrinks. Leaves `bodyColor` set.
void drawNose() {
    const GLfloat size = currentMood() == Mood::Puzzled ? single(std::sin(16 * getTime()) * 0.2 + 0.85)
                                                        : slider(Control::NoseSniffAmount);
    setDiffuse(black);
    {
        const MatrixScope nose;
        glTranslatef(0, single((1.0 - size) * (4.0 / 15) + 2.0 / 15), 1.11f);
        glScalef(single(1.1 * size), 0.7f, size);
        sphere(0.3);
    }
    setDiffuse(bodyColor);
}

/// How far the ears' pivots have climbed the rim of the head, in degrees.
GLfloat earAngle() {
    switch (currentMood()) {
    case Mood::Happy:
    case Mood::Puzzled:
        return 40;
    case Mood::Angry:
        return 0;
    default:
        return slider(Control::EarsAngle);
    }
}

/// An ear that hangs from a pivot on the rim of the head's back face. `side` is its sign along x;
/// `lowestBearing` is where the pivot starts to climb from, in degrees from +x toward +y.
void drawEar(GLfloat side, double lowestBearing) {
    const MatrixScope ear;
    const GLfloat angle = earAngle();
    const double bearing = (lowestBearing + side * angle) * radiansPerDegree;
    glTranslatef(single(headBackRadius * std::cos(bearing)), single(headBackRadius * std::sin(bearing)), 0);
    glRotatef(side * 90, 0, 1, 0);
    glRotatef(90 - angle, 1, 0, 0);
    glTranslatef(0, 0, 0.9f);
    glScalef(1, 0.2f, 1);
    smoothCylinder(0.9, 0.2, 0.4);
}

void drawRightEar() {
    drawEar(-1, 140);
}

void drawLeftEar() {
    drawEar(+1, 40);
}

void aimPupil() {
    const Mood mood = currentMood();
    if (mood == Mood::Angry) {
        glRotatef(-50, 1, 0, 0);
        return;
    }
    if (mood == Mood::Puzzled) {
        glRotatef(single(std::cos(7 * getTime()) * 30 - 30), 1, 0, 0);
        glRotatef(single(std::sin(13 * getTime()) * 45), 0, 1, 0);
    }
    glRotatef(slider(Control::EyeXAngle), 1, 0, 0);
    glRotatef(slider(Control::EyeYAngle), 0, 1, 0);
}

/// Angry pupils flash twice a second. A red of 255, not 1, is full wherever any light reaches.
Color pupilColor() {
    if (isItem(controlValue(Control::Mood), Mood::Angry))
        return {parity(4 * getTime()) * 255.0, 0, 0};
    return black;
}

void drawPupil() {
    const MatrixScope pupil;
    aimPupil();
    glTranslatef(0, 0, single(0.75 * eyeRadius));
    setDiffuse(pupilColor());
    sphere(eyeRadius / 2);
}

void drawEyeball() {
    const MatrixScope eyeball;
    glScalef(1, 0.8f, 1);
    setDiffuse(white);
    sphere(eyeRadius);
    drawPupil();
}

/// Side by side and touching. Leaves `bodyColor` set.
void drawEyes() {
    const MatrixScope eyes;
    glTranslatef(single(-eyeRadius), 0, 0);
    drawEyeball();
    glTranslatef(single(2 * eyeRadius), 0, 0);
    drawEyeball();
    setDiffuse(bodyColor);
}

void aimHead() {
    if (currentMood() == Mood::Angry) {
        glRotatef(-5, 1, 0, 0);
        glRotatef(single(std::sin(4 * getTime()) * 5), 0, 1, 0);
    } else {
        glRotatef(slider(Control::HeadAngle), 1, 0, 0);
        glRotatef(slider(Control::HeadDirection), 0, 1, 0);
    }
    glRotatef(currentMood() == Mood::Puzzled ? 30 : slider(Control::HeadTwist), 0, 0, 1);
}

void drawHead() {
    const MatrixScope head;
    glRotated(90, 1, 0, 0);
    aimHead();
    smoothCylinder(0.9, headBackRadius, 0.4);
    drawNose();
    drawRightEar();
    drawLeftEar();

    // Halfway along the cone, and sunk into it by the eyeballs' half height.
    const MatrixScope brow;
    glTranslatef(0, 0.375f, 0.45f);
    drawEyes();
}

} // namespace

void drawNeck() {
    const MatrixScope neck;
    glRotatef(-45, 1, 0, 0);
    glRotatef(currentMood() == Mood::Happy ? 15 : slider(Control::NeckTilt), 0, 1, 0);
    {
        const MatrixScope halved;
        glScaled(1, 1, 0.5);
        cylinder(2.0, 0.5, 0.3);
    }
    glTranslated(0, 0, 1);
    drawHead();
}

} // namespace plugin
