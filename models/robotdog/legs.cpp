/*
 * Draws one leg as a chain of hip, knee and claw, in which each joint turns everything below it.
 * The tilt of a joint comes from tiltOf: a curve over time when the mood calls for one, else the
 * slider. The curves depend on the clock alone, so no state is kept between frames.
 */
#include "models/robotdog/legs.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/robotdog/controls.h"
#include "models/robotdog/curves.h"

namespace plugin {
namespace {

constexpr double upperLegLength = 0.7;
constexpr double lowerLegLength = 1.0;
constexpr double legRadius = 0.2;
constexpr int wavingLeg = 1;

struct Motion {
    double (*curve)(double from, double to, double start, double rate, double time);
    double from;
    double to;
    double start;
    double rate;
};

struct Joint {
    const int* tiltIndex; ///< By leg.
    Motion wave;          ///< Of the waving leg, when happy.
    Motion stamp;         ///< Of every leg, when angry.
};

// The stamping strokes all last 0.25 s, so the joints keep in step: 65 / 260 here, 105 / 420 at
// the knee, 15 / 60 at the ankle. A changed range needs a changed rate.
constexpr Joint hip{
    .tiltIndex = upperLegTiltIndex,
    .wave = {.curve = strokeRest, .from = 100, .to = 35, .start = 35, .rate = 32},
    .stamp = {.curve = strokeRest, .from = 100, .to = 35, .start = 35, .rate = 260},
};

constexpr Joint knee{
    .tiltIndex = lowerLegTiltIndex,
    .wave = {.curve = pingPong, .from = -20, .to = -70, .start = -70, .rate = 25},
    .stamp = {.curve = strokeRest, .from = -20, .to = 85, .start = 85, .rate = -420},
};

constexpr Joint ankle{
    .tiltIndex = clawTiltIndex,
    .wave = {.curve = pingPong, .from = -90, .to = 45, .start = 45, .rate = -67},
    .stamp = {.curve = strokeRest, .from = -90, .to = -105, .start = -105, .rate = 60},
};

double sample(const Motion& motion) {
    return motion.curve(motion.from, motion.to, motion.start, motion.rate, getTime());
}

double tiltOf(const Joint& joint, int leg) {
    if (bodyMoodIs(Mood::Happy) && leg == wavingLeg)
        return sample(joint.wave);
    if (bodyMoodIs(Mood::Angry))
        return sample(joint.stamp);
    return controlValueAlt(joint.tiltIndex[leg]);
}

void drawClaw(int leg) {
    glTranslated(0, 0, lowerLegLength);
    glRotated(tiltOf(ankle, leg), 1, 0, 0);
    // Comes last, as it would shrink anything further down the chain; the claw ends up 0.4 long
    // instead of 0.8.
    glScaled(1, 0.5, 0.5);
    smoothCylinder(0.8, legRadius, 0.4);
}

void drawLowerLeg(int leg) {
    glTranslated(0, 0, upperLegLength);
    glRotated(tiltOf(knee, leg), 1, 0, 0);
    glRotated(controlValueAlt(lowerLegTwistIndex[leg]), 0, 0, 1);
    smoothCylinder(lowerLegLength, legRadius, legRadius);
    drawClaw(leg);
}

} // namespace

void drawLeg(int leg) {
    sphere(0.4);

    const double outward = leg % 2 == 0 ? +1 : -1;
    glTranslated(outward * 0.2, 0, 0);
    // Tilts add up along the leg: with the sliders' initial 100, -20 and -90, the upper leg points
    // almost straight down and the claw, at -10, nearly level ahead.
    glRotated(tiltOf(hip, leg), 1, 0, 0);
    glRotated(controlValueAlt(upperLegTwistIndex[leg]), 0, 0, 1);
    smoothCylinder(upperLegLength, legRadius, legRadius);
    drawLowerLeg(leg);
}

} // namespace plugin
