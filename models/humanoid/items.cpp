/*
 * Draws the things the robot holds or wears from cylinders and spheres sized by the pose or the
 * sliders. Sword and flower share one scheme: up to an action of 90 they return at once, beyond it
 * the excess becomes the growth, and further parts join in as the action passes higher thresholds.
 * Matrix changes end with each item's scope, but colours do not, so the order of the colour calls
 * matters and every item but the shield finishes by setting the body's pair again.
 */
#include "models/humanoid/items.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/humanoid/colors.h"
#include "models/humanoid/controls.h"

#include <optional>

namespace plugin {
namespace {

constexpr Color fromBytes(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

constexpr ColorPair shieldPair = plainPair({0.92745, 0.26274, 0.3568});
constexpr ColorPair hiltPair = plainPair(fromBytes(240, 0, 0));
// Diffuse above 1: a well-lit blade saturates to yellow.
constexpr ColorPair bladePair{.ambient = {0, 0, 0.2}, .diffuse = {1.1, 1.3, 0.2}};

constexpr Color cupGreen = fromBytes(53, 184, 0);
constexpr Color stemGreen = fromBytes(13, 204, 0);
constexpr Color petalPink = fromBytes(250, 0, 151);
constexpr Color petalPeach = fromBytes(250, 190, 151);
constexpr Color petalCrimson = fromBytes(229, 0, 92);
constexpr Color petalYellow = fromBytes(236, 242, 0);
constexpr Color petalCream = fromBytes(236, 242, 100);

// The first part of an action only closes the hand. What lies beyond is the item's growth, and most
// sizes below are that growth over a divisor.
constexpr double itemAppears = 90;
// Both this limit and the next are compared with the whole action, not the growth. The guard
// therefore starts at a growth just over 20, and the stems at one just over 35, when the longest
// is already half a unit long.
constexpr double guardAppears = 110;
constexpr double stemsAppear = 125;

struct Bud {
    Color color;
    double radiusDivisor;
};

// The length is fixed and only the radii grow. Divisors of 1200 and 600 at a growth of 110 open
// the bell from 0.09 to 0.18.
struct Bell {
    Color color;
    double length;
    double baseDivisor;
    double topDivisor;
};

struct Stem {
    std::optional<Rotation> lean{};
    double lengthDivisor;
    double baseRadius;
    double topRadius;
    double blossomDivisor; ///< Where it exceeds `lengthDivisor`, the blossom sits short of the stem's end.
    std::optional<Bud> bud{};
    std::optional<Bell> bell{};
};

// The upright stem has to stay first: drawStem sets green only for a leaning one, so further down
// it would take the colour of the blossom before it.
constexpr Stem stems[] = {
    {.lengthDivisor = 70,
     .baseRadius = 0.042,
     .topRadius = 0.04,
     .blossomDivisor = 70,
     .bud = Bud{petalPink, 1000}},
    {.lean = Rotation{12, {1, 1, 0}},
     .lengthDivisor = 80,
     .baseRadius = 0.04,
     .topRadius = 0.04,
     .blossomDivisor = 80,
     .bud = Bud{petalPink, 1000},
     .bell = Bell{petalPeach, 0.1, 1000, 1000}},
    {.lean = Rotation{12, {-1, 1, 0}},
     .lengthDivisor = 75,
     .baseRadius = 0.035,
     .topRadius = 0.035,
     .blossomDivisor = 75,
     .bud = Bud{petalPeach, 1200},
     .bell = Bell{petalPink, 0.05, 800, 600}},
    {.lean = Rotation{12, {1, -1, 0}},
     .lengthDivisor = 80,
     .baseRadius = 0.03,
     .topRadius = 0.03,
     .blossomDivisor = 89,
     .bell = Bell{petalCrimson, 0.15, 1200, 600}},
    {.lean = Rotation{12, {-1, -1, 0}},
     .lengthDivisor = 80,
     .baseRadius = 0.033,
     .topRadius = 0.034,
     .blossomDivisor = 89,
     .bell = Bell{petalYellow, 0.15, 1200, 600}},
    {.lean = Rotation{5, {1, -1, 0}},
     .lengthDivisor = 80,
     .baseRadius = 0.03,
     .topRadius = 0.03,
     .blossomDivisor = 89,
     .bud = Bud{petalCream, 1200}},
};

/// One face follows the pose and the other the slider, so under a preset or an animation, which zero
/// the pose's action, the disc becomes a cone.
void drawShieldDisc(double shieldAction, double radiusDivisor) {
    cylinder(0.15, shieldAction / radiusDivisor, controlValue(Control::ShieldAction) / radiusDivisor);
}

/// From the wrist into the fist, with +z across the forearm.
void moveIntoFist() {
    glTranslated(0.1, 0, 0.2);
    glRotated(90, -1, 0, 0);
}

// Two cylinders run opposite ways from the fist: at a growth of 110, about 0.61 toward the blade
// and 0.32 toward the pommel.
void drawHandle(double growth) {
    constexpr double radius = 0.1;
    constexpr double flattening = 0.75;
    {
        const MatrixScope grip;
        glScaled(flattening, 1, 1);
        cylinder(growth / 180, radius, radius);
    }
    {
        const MatrixScope pommel;
        glScaled(flattening, 1, 1);
        glRotated(180, 1, 0, 0);
        cylinder(growth / 340, radius, radius);
    }
}

void drawGuard(double growth) {
    const double radius = growth / 550;
    const MatrixScope guard;
    glTranslated(0, 0, 0.15);
    glScaled(0.65, 1.6, 1);
    cylinder(0.2, radius, radius + 0.1);
}

/// Changes the current matrix.
void drawBlade(double growth) {
    constexpr double halfWidth = 0.1;
    const double length = growth / 36;
    glScaled(0.1, 1, 1);
    setPair(bladePair);
    cylinder(length, halfWidth, halfWidth);
    glTranslated(0, 0, length);
    cylinder(0.3, halfWidth, 0);
}

void drawCup(double growth) {
    const MatrixScope cup;
    setAmbient(cupGreen);
    cylinder(growth / 150, 0.1, 0.3);
}

void drawStem(const Stem& stem, double growth) {
    const MatrixScope foot;
    if (stem.lean) { // The one upright stem comes first, and finds its green set.
        rotate(*stem.lean);
        setAmbient(stemGreen);
    }
    cylinder(growth / stem.lengthDivisor, stem.baseRadius, stem.topRadius);

    // At a growth of 110 the crimson bell starts at 110 / 89 = 1.24 and is 0.15 long, so it just
    // covers the stem's end at 110 / 80 = 1.38.
    glTranslated(0, 0, growth / stem.blossomDivisor);
    if (stem.bud) {
        setAmbient(stem.bud->color);
        sphere(growth / stem.bud->radiusDivisor);
    }
    if (stem.bell) {
        setAmbient(stem.bell->color);
        cylinder(stem.bell->length, growth / stem.bell->baseDivisor, growth / stem.bell->topDivisor);
    }
}

void drawStems(double growth) {
    const MatrixScope bunch;
    setAmbient(stemGreen);
    for (const Stem& stem : stems)
        drawStem(stem, growth);
}

} // namespace

void drawShield(double shieldAction) {
    constexpr double standOff = 0.2;

    const MatrixScope shield;
    setPair(shieldPair);
    glTranslated(standOff, 0, 0.5);
    {
        const MatrixScope handle;
        glTranslated(-standOff, 0, 0);
        drawShieldDisc(shieldAction, 500);
    }
    // Turned only now, so that the plate faces along +x while the handle above keeps to the
    // forearm's direction.
    glRotated(90, 0, 1, 0);
    drawShieldDisc(shieldAction, 160);
}

void drawWristBlade() {
    const MatrixScope blade;
    // Stretches a cylinder of length 1 to the slider's value, while the base radius is a sixteenth
    // of it: a size of 2 gives a blade 2 long with a radius of 0.125.
    glScaled(1, 1, controlValue(Control::SwordSize));
    setPair(bladePair);
    cylinder(1, controlValue(Control::SwordSize) / 16, 0);
    setPair(bodyPair);
}

void drawSword(double swordAction) {
    // Keeps the growth above zero, so no part gets a zero or negative size, and leaves the colour
    // as it was.
    if (swordAction <= itemAppears)
        return;
    const double growth = swordAction - itemAppears;

    const MatrixScope sword;
    moveIntoFist();
    setPair(hiltPair);
    drawHandle(growth);
    if (swordAction > guardAppears)
        drawGuard(growth);
    // Last, because its flattening stays on the matrix until the sword's scope ends and would thin
    // whatever followed.
    drawBlade(growth);
    setPair(bodyPair);
}

void drawFlower(double flowerAction) {
    if (flowerAction <= itemAppears)
        return;
    const double growth = flowerAction - itemAppears;

    const MatrixScope flower;
    moveIntoFist();
    drawCup(growth);
    if (flowerAction > stemsAppear)
        drawStems(growth);
    setPair(bodyPair);
}

} // namespace plugin
