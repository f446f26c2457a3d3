// Only the corners on the head's +x side are named; mirrored() gives the others. They are in rod
// coordinates, with y rising from jaw to crown, relative to the stage that the origin has moved up to.

#include "models/alligator/head.h"

#include "frame/drawing.h"
#include "models/alligator/controls.h"
#include "models/alligator/cross_section.h"
#include "models/alligator/motion.h"
#include "models/alligator/rods.h"

#include <algorithm>

namespace plugin {
namespace {

constexpr double skullFlare = 0.5; // How far the skull stands out from the neck ring, up and sideways.
constexpr double neckLength = 0.5;
constexpr double craniumLength = 1;
constexpr double browLength = 1;
constexpr double snoutLength = 3; // The jaw's as well.
constexpr double snoutTaper = 0.3;
constexpr double noseStart = 2.5;
constexpr double noseHeight = 0.3;
constexpr double jawDrop = 0.4;
constexpr double toothSize = 0.3;
constexpr double toothSpacing = 0.4;

// The values of `lower`.
constexpr bool upperRow = false;
constexpr bool lowerRow = true;

/// Half the width of the neck ring, and of snout and jaw at their base.
double halfWidth() {
    return jointProfile.w / 2 + jointProfile.dx;
}

Vec3 crown(double z) {
    return {jointProfile.w / 2, jointProfile.dy + skullFlare, z};
}

Vec3 cheek(double z) {
    return {halfWidth() + skullFlare, 0, z};
}

Vec3 snoutBase(double y, double z) {
    return {halfWidth(), y, z};
}

Vec3 snoutTip(double y, double z) {
    return {halfWidth() - snoutTaper, y, z};
}

Vec3 mirrored(const Vec3& point) {
    return {-point.x, point.y, point.z};
}

/// A rod's mirror image, then the rod.
void drawRodPair(const Vec3& from, const Vec3& to, bool joint) {
    drawRod(mirrored(from), mirrored(to), joint);
    drawRod(from, to, joint);
}

/// A rod across the head, from a corner's mirror image to the corner.
void drawCrossbar(const Vec3& corner, bool joint) {
    drawRod(mirrored(corner), corner, joint);
}

/// A cone flattened across x, its base at the origin and its tip toward the other jaw.
void drawTooth(bool lower) {
    const MatrixScope tooth;
    glScaled(0.1, 1, 1);
    if (lower) {
        glTranslated(0, -toothSize, 0);
        glRotated(-90, 1, 0, 0);
        cylinder(toothSize, 0, toothSize);
    } else {
        glRotated(-90, 1, 0, 0);
        cylinder(toothSize, toothSize, 0);
    }
}

/// Pairs of teeth that close in with the snout's taper. Leaves the origin at the last pair.
void drawSideTeeth(int pairs, bool lower) {
    const double w = jointProfile.w;
    const double dx = jointProfile.dx;
    for (int i = 0; i < pairs; ++i) {
        glTranslated(0, 0, toothSpacing);
        const MatrixScope pair;
        glTranslated(-w / 2 - dx / 2 + i * snoutTaper / 7, 0, 0);
        drawTooth(lower);
        glTranslated(w + dx - i * (2 * snoutTaper) / 7, 0, 0);
        drawTooth(lower);
    }
}

/// A row of teeth across the head, centred on the origin. Leaves the origin at the last tooth.
void drawFrontTeeth(int count, bool lower) {
    const double firstOffset = -toothSpacing * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        glTranslated(i == 0 ? firstOffset : toothSpacing, 0, 0);
        const MatrixScope turned;
        glRotated(90, 0, 1, 0);
        drawTooth(lower);
    }
}

void drawUpperTeeth() {
    const MatrixScope teeth;
    setDiffuse(white);
    drawSideTeeth(6, upperRow);
    glTranslated(0, 0, 0.5);
    drawFrontTeeth(3, upperRow);
}

/// Set back by half a spacing, to bite between the upper teeth.
void drawLowerTeeth() {
    const MatrixScope teeth;
    setDiffuse(white);
    glTranslated(0, 0, -toothSpacing / 2);
    drawSideTeeth(7, lowerRow);
    glTranslated(0, 0, 0.3);
    drawFrontTeeth(2, lowerRow);
}

/// The jaw, hinged on the x axis. Leaves white set.
void drawLowerJaw() {
    const MatrixScope jaw;
    drawRodPair(cheek(0), snoutBase(-jawDrop, browLength), noBall);

    glTranslated(0, jawDrop, browLength);
    const Vec3 base = snoutBase(0, 0);
    const Vec3 chin = snoutTip(0, snoutLength);
    drawCrossbar(base, withBall);
    drawRod(base, chin, withBall);
    drawRod(chin, mirrored(chin), withBall);
    drawRod(mirrored(chin), mirrored(base), withBall);
    drawLowerTeeth();
}

/// An eyeball with a flat pupil floating just before it on +z. Leaves `rodColor` set.
void drawEyeball() {
    setDiffuse(white);
    sphere(0.3);
    setDiffuse(black);
    {
        const MatrixScope pupil;
        glTranslated(0, 0, 0.35);
        cylinder(0, 0.15, 0.15);
    }
    setDiffuse(rodColor);
}

/// An eye that turns against the camera, as far as it can, to look at the viewer.
void drawLookingEye() {
    const double pitch = std::clamp(animatedValue(Control::CameraPitch), -90.0, 20.0);
    const double rotation = std::clamp(animatedValue(Control::CameraRotation), -50.0, 50.0);
    const MatrixScope gaze;
    glRotated(-pitch, 1, 0, 0);
    glRotated(-rotation, 0, 1, 0);
    drawEyeball();
}

void drawEyes() {
    const MatrixScope eyes;
    glTranslated(-jointProfile.w / 3, -jointProfile.dy - 0.3, browLength / 2);
    drawLookingEye();
    glTranslated(2 * jointProfile.w / 3, 0, 0);
    drawLookingEye();
}

/// From the neck ring's upper four corners out to the skull.
void drawNeck() {
    drawRodPair({jointProfile.w / 2, jointProfile.dy, 0}, crown(neckLength), withBall);
    drawRodPair({halfWidth(), 0, 0}, cheek(neckLength), withBall);
}

/// An arch from cheek to cheek, open at the bottom.
void drawSkullRing() {
    drawRodPair(cheek(0), crown(0), noBall);
    drawCrossbar(crown(0), noBall);
}

void drawCranium() {
    drawSkullRing();
    drawRodPair(crown(0), crown(craniumLength), withBall);
    drawRodPair(cheek(0), cheek(craniumLength), withBall);
}

/// The slope from the skull down to the snout, with the jaw beneath and the eyes on top.
void drawBrow() {
    drawSkullRing();
    {
        const MatrixScope hinge;
        glRotated(-animatedValue(Control::JawAngle), 1, 0, 0);
        drawLowerJaw();
    }
    // The first of these two rods comes out in the white of the teeth.
    drawRodPair(crown(0), snoutBase(0, browLength), withBall);
    drawEyes();
    drawRodPair(cheek(0), snoutBase(0, browLength), noBall);
}

void drawSnout() {
    const Vec3 base = snoutBase(0, 0);
    const Vec3 bridge = snoutTip(0, noseStart);
    const Vec3 tip = snoutTip(0, snoutLength);
    drawCrossbar(base, noBall);
    drawRodPair(base, bridge, withBall);
    drawCrossbar(bridge, noBall);
    drawRodPair(bridge, tip, withBall);
    drawCrossbar(tip, noBall);
}

/// A box on the end of the snout: its top, then an upright from each corner.
void drawNose() {
    const Vec3 front = snoutTip(noseHeight, snoutLength);
    const Vec3 back = snoutTip(noseHeight, noseStart);
    drawCrossbar(front, withBall);
    drawRod(front, back, withBall);
    drawRod(back, mirrored(back), withBall);
    drawRod(mirrored(back), mirrored(front), withBall);
    for (const Vec3& corner : {mirrored(front), front, back, mirrored(back)})
        drawRod(corner, {corner.x, 0, corner.z}, noBall);
}

} // namespace

void drawSkull() {
    const MatrixScope head;
    setDiffuse(rodColor);
    drawNeck();

    glTranslated(0, 0, neckLength);
    drawCranium();

    glTranslated(0, 0, craniumLength);
    drawBrow();

    glTranslated(0, 0, browLength);
    drawSnout();
    drawNose();
    drawUpperTeeth();
}

} // namespace plugin
