/*
 * Builds a dog's trunk, legs and tail from spheres and cylinders, with z up and the forelegs
 * toward -x. Each part is placed from the body's centre in a scope of its own, so its moves and
 * scaling don't reach the next.
 */
#include "models/dog/body.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/dog/pose.h"

#include <cmath>

namespace plugin {
namespace {

constexpr double hindLegsX = 1.4;
constexpr double forelegsX = -1.2;
constexpr double legSpread = 0.6;
constexpr double thighLength = 1.5;

void drawLeg(double y) {
    const MatrixScope hip;
    glTranslated(0, y, -0.2);
    // Sends +z downward, leaning toward -x. The knee adds -30, and at -190 degrees in all the shin
    // leans slightly toward +x.
    glRotated(-160, 0, 1, 0);
    cylinder(thighLength, 0.4, 0.3);

    const MatrixScope knee;
    glTranslated(0, 0, thighLength);
    glRotated(-30, 0, 1, 0);
    sphere(0.3);
    cylinder(1.0, 0.3, 0.2);

    // The paw.
    glTranslated(0.2, 0, 1.1);
    glScaled(1.4, 1.0, 0.7);
    sphere(0.3);
}

void drawLegPair(double x) {
    const MatrixScope pair;
    glTranslated(x, 0, 0);
    drawLeg(-legSpread);
    drawLeg(legSpread);
}

/// 15 swings of 30 degrees in 20 seconds, or a shade fewer: 6.28 falls short of a full turn.
double wagAngle(double time) {
    return 30.0 * std::sin(time / 20.0f * 6.28 * 15.0);
}

} // namespace

void drawTrunk() {
    const MatrixScope trunk;
    glScaled(2.5, 1.5, 1.0);
    sphere(1.0);
}

void drawLegs() {
    drawLegPair(hindLegsX);
    drawLegPair(forelegsX);
}

void drawTail() {
    const MatrixScope tail;
    const double wag = wagAngle(getTime());
    // Moving before turning makes the tail pivot about its root, which is set inside the trunk's
    // half-length of 2.5.
    glTranslated(2.1, 0, 0);
    turnTail(wag);
    cylinder(2.5, 0.3, 0);
}

} // namespace plugin
