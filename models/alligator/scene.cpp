// The alligator: a chain of rings along +z, from the tip of the tail through its root at z = 0 to the
// neck at z = 11. It bends by shifting its rings in x and y, never by turning them, so from
// ring to ring the matrix just steps along z.

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/alligator/angles.h"
#include "models/alligator/controls.h"
#include "models/alligator/cross_section.h"
#include "models/alligator/head.h"
#include "models/alligator/legs.h"
#include "models/alligator/motion.h"
#include "models/alligator/rods.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace plugin {
namespace {

constexpr double cameraDistance = 45;
constexpr double pivotZ = 5;
constexpr double tailSegmentLength = 1.75;

/// The controls of one leg.
struct Leg {
    int rotation;
    int pitch;
    int lower;
    int finger;
};

struct LegPair {
    Leg left;
    Leg right;
};

constexpr LegPair frontLegs{
    .left = {Control::LeftFrontRotation, Control::LeftFrontPitch, Control::LeftFrontLower,
             Control::LeftFrontFinger},
    .right = {Control::RightFrontRotation, Control::RightFrontPitch, Control::RightFrontLower,
              Control::RightFrontFinger},
};

constexpr LegPair backLegs{
    .left = {Control::LeftBackRotation, Control::LeftBackPitch, Control::LeftBackLower,
             Control::LeftBackFinger},
    .right = {Control::RightBackRotation, Control::RightBackPitch, Control::RightBackLower,
              Control::RightBackFinger},
};

struct Side {
    int sign;
    /// The leg stands halfway along the slanted edge that starts here. The point is not negated as the
    /// ring's are, so on the drawn ring that is the opposite edge, under the belly.
    std::size_t mountVertex;
};

constexpr Side leftSide{.sign = -1, .mountVertex = 1};
constexpr Side rightSide{.sign = +1, .mountVertex = 3};

/// The "lower" wiggles bend the tail's half of the trunk, the "upper" ones the head's.
enum class Half { Lower, Upper };

struct TrunkRing {
    const CrossSection* profile;
    Half half;
    double stiffness; ///< Divides the wiggle.
    double length;    ///< To the next ring.
    const LegPair* legs = nullptr;
};

// From the root of the tail to the neck. The legs labelled "front" are the pair nearer the tail.
constexpr TrunkRing trunkRings[] = {
    {.profile = &jointProfile, .half = Half::Lower, .stiffness = 4, .length = 1.0},
    {.profile = &bodyProfile3, .half = Half::Lower, .stiffness = 5, .length = 1.5},
    {.profile = &bodyProfile2, .half = Half::Lower, .stiffness = 8, .length = 1.5, .legs = &frontLegs},
    {.profile = &bodyProfile1, .half = Half::Lower, .stiffness = 12, .length = 1.5},
    {.profile = &bodyProfile0, .half = Half::Upper, .stiffness = 16, .length = 1.5},
    {.profile = &bodyProfile1, .half = Half::Upper, .stiffness = 8, .length = 1.5},
    {.profile = &bodyProfile2, .half = Half::Upper, .stiffness = 7, .length = 1.5, .legs = &backLegs},
    {.profile = &bodyProfile3, .half = Half::Upper, .stiffness = 5, .length = 1.0},
    {.profile = &jointProfile, .half = Half::Upper, .stiffness = 4, .length = 0},
};
constexpr const TrunkRing& rootRing = trunkRings[0];
constexpr const TrunkRing& neckRing = trunkRings[std::size(trunkRings) - 1];

struct TailSegment {
    const CrossSection* from;
    const CrossSection* to;
    double stiffness; ///< Divides the tail angles, so the tail curls most at its tip.
};

// From the tip to the root.
constexpr TailSegment tailSegments[] = {
    {.from = &tailProfile4, .to = &tailProfile3, .stiffness = 1},
    {.from = &tailProfile3, .to = &tailProfile2, .stiffness = 2},
    {.from = &tailProfile2, .to = &tailProfile1, .stiffness = 4},
    {.from = &tailProfile1, .to = &jointProfile, .stiffness = 8},
};

/// For each tail segment, how far its tipward ring is shifted in x and y, and its extent along z.
using TailVectors = std::array<Vec3, std::size(tailSegments)>;

struct Wiggle {
    Vec2 upper;
    Vec2 lower;
};

void placeCamera() {
    clearFrame();
    resetModelView();
    glRotated(180, 0, 0, 1);
    glTranslated(0, 0, animatedValue(Control::CameraZoom) - cameraDistance);
    glRotated(animatedValue(Control::CameraPitch), 1, 0, 0);
    glRotated(animatedValue(Control::CameraRotation), 0, 1, 0);
    glTranslated(0, 0, -pivotZ);
}

Wiggle readWiggle() {
    const auto amount = [](int index) { return animatedValue(index) * PI + 0.01; };
    Wiggle wiggle{};
    wiggle.upper.x = amount(Control::UpperXWiggle);
    wiggle.lower.x = amount(Control::LowerXWiggle);
    wiggle.upper.y = amount(Control::UpperYWiggle);
    wiggle.lower.y = amount(Control::LowerYWiggle);
    return wiggle;
}

/// In rod coordinates. At rest every ring is near (-1, -1), so the animal lies off the camera's pivot.
Vec2 centreOf(const TrunkRing& ring, const Wiggle& wiggle) {
    const Vec2& amount = ring.half == Half::Upper ? wiggle.upper : wiggle.lower;
    return {amount.x / ring.stiffness - 1, amount.y / ring.stiffness - 1};
}

TailVectors readTailVectors() {
    const double angleX = animatedValue(Control::TailAngleX);
    const double angleY = animatedValue(Control::TailAngleY);
    TailVectors vectors{};
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const double azimuth = toRadians(angleX / tailSegments[i].stiffness);
        const double elevation = toRadians(angleY / tailSegments[i].stiffness);
        vectors[i] = {.x = std::sin(azimuth) * (std::cos(elevation) * tailSegmentLength),
                      .y = std::sin(elevation) * tailSegmentLength,
                      .z = std::cos(elevation) * (std::cos(azimuth) * tailSegmentLength)};
    }
    return vectors;
}

/// The centre of a tail ring, counted from the tip: the root's, shifted by every segment between them.
Vec2 tailRingCentre(std::size_t ring, const Vec2& root, const TailVectors& vectors) {
    Vec2 centre = root;
    for (std::size_t i = ring; i < vectors.size(); ++i)
        centre = {centre.x + vectors[i].x, centre.y + vectors[i].y};
    return centre;
}

/// Goes out to the tip and draws its way back to the root.
void drawTail(const Vec2& root) {
    const TailVectors vectors = readTailVectors();
    for (const Vec3& vector : vectors)
        glTranslated(0, 0, -vector.z);

    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const TailSegment& segment = tailSegments[i];
        const Vec2 from = tailRingCentre(i, root, vectors);
        const Vec2 to = tailRingCentre(i + 1, root, vectors);
        drawSection({segment.from, segment.to, from.x, from.y, to.x, to.y, vectors[i].z}, /*connect=*/true);
        glTranslated(0, 0, vectors[i].z);
    }
}

void mountLeg(const BodySection& section, const Leg& leg, const Side& side) {
    const CrossSection& ring = *section.from;
    const Vec2& vertex = ring.vertices[side.mountVertex];

    const MatrixScope mount;
    glTranslated(ring.dx / 2, -side.sign * ring.dy / 2, 0);
    glTranslated(vertex.x - section.fromX, vertex.y - section.fromY, 0);
    // Radians added to degrees: the legs lean by half a degree, not by the 30 of the edge they stand on.
    glRotated(90 + ring.angle, 0, 0, 1);
    glRotated(-90, 1, 0, 0);
    drawLimb(leg.rotation, leg.pitch, leg.lower, leg.finger, side.sign);
}

/// Leaves the legs' red set, which shows on the first rod of the next ring.
void drawSectionWithLegs(const BodySection& section, const LegPair& legs) {
    const MatrixScope girdle;
    drawSection(section, /*connect=*/true);
    mountLeg(section, legs.left, leftSide);
    mountLeg(section, legs.right, rightSide);
}

BodySection sectionBetween(const TrunkRing& ring, const TrunkRing& next, const Wiggle& wiggle) {
    const Vec2 from = centreOf(ring, wiggle);
    const Vec2 to = centreOf(next, wiggle);
    return {ring.profile, next.profile, from.x, from.y, to.x, to.y, ring.length};
}

/// Leaves the origin in the plane of the neck ring.
void drawTrunk(const Wiggle& wiggle) {
    for (std::size_t i = 0; i + 1 < std::size(trunkRings); ++i) {
        const TrunkRing& ring = trunkRings[i];
        const BodySection section = sectionBetween(ring, trunkRings[i + 1], wiggle);
        if (ring.legs != nullptr)
            drawSectionWithLegs(section, *ring.legs);
        else
            drawSection(section, /*connect=*/true);
        glTranslated(0, 0, ring.length);
    }
    drawSection(sectionBetween(neckRing, neckRing, wiggle), /*connect=*/false);
}

void mountHead(const Vec2& neck) {
    const MatrixScope mount;
    glTranslated(-neck.x, -neck.y, 0);
    glRotated(animatedValue(Control::HeadAngle), 1, 0, 0);
    drawSkull();
}

} // namespace

void drawModel(std::int32_t /*drawParam*/) {
    placeCamera();
    const Wiggle wiggle = readWiggle();
    drawTail(centreOf(rootRing, wiggle));
    drawTrunk(wiggle);
    mountHead(centreOf(neckRing, wiggle));
}

} // namespace plugin
