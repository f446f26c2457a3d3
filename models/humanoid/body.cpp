/*
 * Draws the robot's body as a tree of spheres, cylinders and boxes, with nested matrix scopes so
 * that turning a joint carries along what hangs from it. The upper body turns at the waist and
 * takes in torso, head and both arms; the lower body hangs pelvis and legs below. Colour is shared
 * state: the torso sets `bodyPair`, and later parts rely on finding it set, so the order of the
 * calls matters.
 */
#include "models/humanoid/body.h"

#include "frame/drawing.h"
#include "models/humanoid/colors.h"
#include "models/humanoid/controls.h"
#include "models/humanoid/face.h"
#include "models/humanoid/hand.h"
#include "models/humanoid/items.h"

#include <initializer_list>

namespace plugin {
namespace {

constexpr ColorPair skinPair = plainPair({0.968627, 0.8627, 0.75294});
constexpr ColorPair forearmPair = plainPair({0.72745, 0.86274, 0.9568});

void drawTorso() {
    const MatrixScope torso;
    // Offsets below count from this corner: the spheres at x 1.4 and 0.6 end up at +0.4 and -0.4,
    // either side of the middle.
    glTranslated(-1, -0.5, -0.5);
    setPair(bodyPair);
    {
        const MatrixScope breastbone;
        glTranslated(1, 0.5, 0.54);
        sphere(0.35);
    }
    {
        const MatrixScope trunk;
        glTranslated(1, 0.35, 0.5);
        // Turns +z to point down, the way the cylinders grow. The two lower ones, 0.5 and 0.7
        // long, together match the spine's 1.2.
        glRotated(90, 1, 0, 0);
        {
            const MatrixScope spine;
            glScaled(1.2, 1, 1);
            cylinder(1.2, 0.35, 0.35);
        }
        glScaled(1.1, 0.6, 1);
        cylinder(0.5, 0.7, 0.5);
        glTranslated(0, 0, 0.5);
        cylinder(0.7, 0.5, 0.5);
    }
    for (const double x : {1.4, 0.6}) {
        const MatrixScope breast;
        glTranslated(x, 0.5, 0.5);
        glScaled(1.25, 1, 1);
        sphere(0.4);
    }
}

/// Changes the current matrix.
void drawPlainHead() {
    glTranslated(0, 0.5, 0);
    glScaled(1, 1.2, 1);
    setPair(skinPair);
    sphere(0.35);
    setPair(bodyPair);
}

// The turn is about the vertical axis and comes before rod and head, so both follow it.
void drawNeckAndHead(double turn, Mood mood) {
    const MatrixScope neck;
    glTranslated(0, 0.25, 0);
    glRotated(turn, 0, 1, 0);
    {
        const MatrixScope rod;
        glRotated(-90, 1, 0, 0);
        cylinder(0.2, 0.23, 0.23);
    }
    switch (mood) {
    case Mood::AddFace:
        // Item 0 is Mood::NoFace, which gives the face its ordinary eyes and ears.
        drawFace(0);
        break;
    case Mood::Angry:
    case Mood::KungFu:
    case Mood::Love:
        break; // applyMood has drawn the face.
    default:
        drawPlainHead();
    }
    // The face ends on the skin colour of its ears, and the arms expect `bodyPair`.
    setPair(bodyPair);
}

// The shield goes first because it is placed from the elbow. It leaves its own colours set, so the
// skin is set after it.
void drawLeftHand(const HumanoidPose& pose, double forearmLength) {
    drawShield(pose.shieldAction);
    glTranslated(0, 0, forearmLength);
    setPair(skinPair);
    drawHand(pose.leftFingers, -1, 0.04);
}

void drawRightHand(const HumanoidPose& pose, double forearmLength) {
    setPair(bodyPair);
    glTranslated(0, 0, forearmLength);
    drawWristBlade();
    setPair(skinPair);
    drawHand(gripAngle(pose), +1, 0);
    drawSword(pose.swordAction);
    drawFlower(pose.flowerAction);
}

// What differs between the two arms. The member pointers pick the joints of one side, so that
// drawArm can serve both.
struct Arm {
    double sign; ///< Along x.
    double upperLength;
    double forearmLength;
    double HumanoidPose::*swing;
    double HumanoidPose::*spread;
    double HumanoidPose::*twist;
    double HumanoidPose::*elbow;
    /// The hand and what it carries. Starts at the elbow and moves the origin to the wrist.
    void (*drawHandAndItems)(const HumanoidPose& pose, double forearmLength);
};

constexpr Arm leftArm{
    .sign = +1,
    .upperLength = 1.1,
    .forearmLength = 1,
    .swing = &HumanoidPose::leftUpperHand1,
    .spread = &HumanoidPose::leftUpperHand2,
    .twist = &HumanoidPose::leftUpperHand3,
    .elbow = &HumanoidPose::leftLowerHand,
    .drawHandAndItems = drawLeftHand,
};

// The sword arm is the longer by 0.2.
constexpr Arm rightArm{
    .sign = -1,
    .upperLength = 1.2,
    .forearmLength = 1.1,
    .swing = &HumanoidPose::rightUpperHand1,
    .spread = &HumanoidPose::rightUpperHand2,
    .twist = &HumanoidPose::rightUpperHand3,
    .elbow = &HumanoidPose::rightLowerHand,
    .drawHandAndItems = drawRightHand,
};

/// Expects `bodyPair` to be set, and leaves it set.
void drawArm(const Arm& arm, const HumanoidPose& pose) {
    const MatrixScope shoulder;
    glTranslated(arm.sign, 0, 0);

    const MatrixScope upperArm;
    // Points +z down along the hanging arm. A negative swing then lifts the arm forward, almost
    // overhead at -177. Spread and twist take the arm's sign, so equal angles give mirrored arms;
    // swing needs no sign, as its axis runs from shoulder to shoulder.
    glRotated(90, 1, 0, 0);
    glRotated(pose.*arm.swing, 1, 0, 0);
    glRotated(pose.*arm.spread, 0, arm.sign, 0);
    glRotated(pose.*arm.twist, 0, 0, arm.sign);
    sphere(0.31);
    cylinder(arm.upperLength, 0.2, 0.2);
    {
        const MatrixScope biceps;
        glTranslated(0, 0, 0.65);
        glScaled(1, 1, 2.4);
        sphere(0.28);
    }
    glTranslated(0, 0, arm.upperLength);

    const MatrixScope forearm;
    // Negated so that a positive elbow angle bends the forearm forward.
    glRotated(-(pose.*arm.elbow), 1, 0, 0);
    sphere(0.22);
    setPair(forearmPair);
    cylinder(arm.forearmLength, 0.2, 0.15);

    // Comes last, as it moves the origin to the wrist and changes the colour.
    arm.drawHandAndItems(pose, arm.forearmLength);
    setPair(bodyPair);
}

void drawPelvis() {
    {
        const MatrixScope belt;
        glRotated(90, 1, 0, 0);
        glScaled(1, 0.8, 1);
        cylinder(0.2, 0.55, 0.55);
    }
    {
        const MatrixScope hips;
        glTranslated(0, -0.2, 0);
        glRotated(90, 1, 0, 0);
        glScaled(1, 0.8, 0.8);
        cylinder(0.5, 0.5, 0.6);
    }
    {
        const MatrixScope drum;
        glTranslated(-0.1, -0.5, 0.1);
        glRotated(90, 0, 1, 0);
        // Starts at x -0.1 and is 0.2 long, so it is centred. The plate below is centred likewise,
        // since a box is placed by its corner.
        cylinder(0.2, 0.4, 0.4);
    }
    {
        const MatrixScope plate;
        glTranslated(-0.1, -0.8, 0);
        glRotated(25, -1, 0, 0);
        box(0.2, 0.6, 0.45);
    }
}

/// `splay` tilts the axis about which the leg is turned down, so that it leans outward.
void drawHumanoidLeg(double offsetX, double splay, double hip, double knee, double ankle) {
    constexpr double boneLength = 1.7;
    constexpr Vec3 ankleInFoot{0.14, 0.15, 0}; // A box is placed by its corner.

    const MatrixScope leg;
    glTranslated(offsetX, 0, 0);
    // With a splay of 0.09 the leg points along (0.09, -1, 0), about 5 degrees outward. The other
    // leg passes -0.09 and leans the other way.
    glRotated(90, 1, splay, 0);
    // Hip and knee turn in opposite senses: the hip lifts the thigh forward and the knee folds the
    // shin back. Hip 85 with knee 95 leaves the shin about 10 degrees past hanging straight.
    glRotated(hip, -1, 0, 0);
    {
        const MatrixScope hipBall;
        glScaled(1, 1, 1.1);
        sphere(0.35);
    }
    cylinder(boneLength, 0.2, 0.2);
    {
        const MatrixScope thigh;
        glTranslated(0, 0, boneLength / 2);
        glScaled(1, 0.9, 3.5);
        sphere(0.35);
    }

    // The gap of 0.1 beyond the bone is hidden by the knee ball, whose radius is 0.27.
    glTranslated(0, 0, 1.8);
    glRotated(knee, 1, 0, 0);
    sphere(0.27);
    cylinder(boneLength, 0.23, 0.2);

    // Steps back by the ball's place in the foot, so that at ankle 0 the ball sits on the end of
    // the shin.
    glTranslated(-ankleInFoot.x, -ankleInFoot.y, boneLength);
    glRotated(ankle, 1, 0, 0);
    {
        const MatrixScope ankleBall;
        translate(ankleInFoot);
        sphere(0.22);
    }
    box(0.33, 0.73, 0.17);
}

} // namespace

void drawUpperBody(const HumanoidPose& pose, int mood) {
    const MatrixScope waist;
    glRotated(pose.waistMove, 0, 1, 0);
    drawTorso();
    drawNeckAndHead(pose.neck, Mood{mood});
    drawArm(leftArm, pose);
    drawArm(rightArm, pose);
}

void drawLowerBody(const HumanoidPose& pose) {
    constexpr double hipX = 0.33;
    constexpr double splay = 0.09;

    // Stands before the scope and so outlasts the call; a second call would lower the origin
    // again.
    glTranslated(0, -1.2, 0);
    const MatrixScope pelvis;
    drawPelvis();

    glTranslated(0, -0.5, 0);
    drawHumanoidLeg(hipX, splay, pose.upperLeftLeg, pose.lowerLeftLeg, pose.leftFoot);
    drawHumanoidLeg(-hipX, -splay, pose.upperRightLeg, pose.lowerRightLeg, pose.rightFoot);
}

} // namespace plugin
