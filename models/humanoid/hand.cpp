/*
 * Builds a hand from cylinders and spheres by moving the current matrix from part to part. Each
 * digit is a chain, so a bend at the knuckle carries all that lies beyond it. The grip is worked
 * out apart from the drawing: gripAngle derives it from the pose, and drawHand applies whatever
 * angle it gets, with no limit of its own.
 */
#include "models/humanoid/hand.h"

#include "frame/drawing.h"

#include <algorithm>

namespace plugin {
namespace {

constexpr double tightestGrip = 80;
constexpr double fingertipRadius = 0.042;

struct Bone {
    double length;
    double baseRadius;
    double topRadius;
};

struct Digit {
    double x; ///< Where it leaves the palm.
    double z;
    double knuckleRadius;
    Bone inner;
    double jointRadius;
    Bone outer;
};

constexpr Digit thumb{0.2, 0.2, 0.07, {0.15, 0.043, 0.043}, 0.05, {0.12, 0.043, 0.04}};

constexpr Digit fingers[] = {
    // x, z, knuckleRadius, inner, jointRadius, outer
    {0.1, 0.25, 0.06, {0.17, 0.043, 0.043}, 0.044, {0.14, 0.042, 0.042}},   // index
    {0.02, 0.25, 0.06, {0.19, 0.048, 0.048}, 0.049, {0.15, 0.042, 0.042}},  // middle
    {-0.08, 0.25, 0.06, {0.17, 0.04, 0.04}, 0.041, {0.13, 0.042, 0.042}},   // ring
    {-0.15, 0.25, 0.06, {0.15, 0.035, 0.035}, 0.036, {0.11, 0.042, 0.042}}, // little
};

/// Leaves the origin at the bone's far end.
void drawBone(const Bone& bone) {
    cylinder(bone.length, bone.baseRadius, bone.topRadius);
    glTranslated(0, 0, bone.length);
}

/// From the knuckle, at the current origin, to the tip.
void drawDigit(const Digit& digit, const Rotation& knuckleBend, const Rotation& jointBend) {
    rotate(knuckleBend);
    sphere(digit.knuckleRadius);
    drawBone(digit.inner);
    sphere(digit.jointRadius);

    // This bend adds to the knuckle's: a finger bent by 80 at both has its outer bone at 160 from
    // where it started.
    rotate(jointBend);
    drawBone(digit.outer);
    sphere(fingertipRadius);
}

void drawPalm() {
    const MatrixScope palm;
    // Flattens the palm alone; if this scale outlasted the scope, the digits would be squashed
    // too.
    glScaled(1, 0.6, 1);
    cylinder(0.27, 0.17, 0.22);
}

} // namespace

void drawHand(double grip, double axisSign, double thumbY) {
    const Rotation bend{grip, {axisSign, 0, 0}};

    const MatrixScope wrist;
    glRotated(90, 0, 0, 1);
    drawPalm();
    {
        const MatrixScope knuckle;
        glTranslated(thumb.x, thumbY, thumb.z);
        glRotated(25, 0, 1, 0);
        drawDigit(thumb, bend, {grip, {axisSign, -0.5, 0}});
    }
    for (const Digit& finger : fingers) {
        const MatrixScope knuckle;
        glTranslated(finger.x, 0, finger.z);
        drawDigit(finger, bend, bend);
    }
}

double gripAngle(const HumanoidPose& pose) {
    // The hand closes ahead of the item: with the finger angle at 0, an action of 50 curls by 50,
    // and from 80 on the fist holds still, before a sword or flower appears at 90.
    return std::min(std::max({pose.rightFingers, pose.swordAction, pose.flowerAction}), tightestGrip);
}

} // namespace plugin
