/*
 * Checks the alligator's geometry by setting controls on a Rig, drawing a frame and examining the
 * shapes it recorded. Parts are picked out by their exact sizes and then by their place in drawing
 * order, so a change to either in the model must be matched here. With the camera level, positions
 * convert to rod coordinates by a shift of 50 in z, which ringCentre applies. Controls keep their
 * values between draws within a test, while each test starts with a rig of its own.
 */
#include "models/alligator/cross_section.h"
#include "models/alligator/rods.h"
#include "tests/support/rig.h"

#include <algorithm>

namespace support {
namespace {

// These two radii are how rods and joint balls are told from the other shapes.
constexpr double rodRadius = 0.06;
constexpr double ballRadius = 0.16;

// Seen head on, eye space is rod coordinates moved 50 units away.
class Alligator : public testing::Test {
protected:
    Alligator() { rig.set({{"camera rotation", 0}, {"camera pitch", 0}}); }

    Rig rig{"alligator"};
};

Shapes rods(const Frame& frame) {
    Shapes found = frame.ofKind(Shape::Kind::Cylinder);
    std::erase_if(found, [](const Shape& shape) { return shape.size.y != rodRadius; });
    return found;
}

/// The centre of a ring of the cage in rod coordinates: 0 is the tail's tip, 4 its root, 12 the neck.
Vec3 ringCentre(const Frame& frame, std::size_t ring) {
    // The cage's balls come ring by ring, eight to each, so ring 4 is balls 32 to 39. Their mean
    // is the centre, and adding 50 to z undoes the distance to the viewer.
    const Shapes balls = frame.spheres(ballRadius);
    Vec3 sum{0, 0, 0};
    for (std::size_t corner = 0; corner < 8; ++corner)
        sum = sum + balls.at(8 * ring + corner).origin();
    return 0.125 * sum + Vec3{0, 0, 50};
}

TEST(AlligatorProfiles, HaveTheirKnownOutlines) {
    using plugin::Vec2;
    // The eight vertices run clockwise from the lower left: up the left side, over the top, down
    // the right side and back along the bottom. Where side.y is 0 the two vertices of a side
    // coincide, but both must still be there.
    const auto expectOutline = [](const plugin::CrossSection& profile, Vec2 side, Vec2 top) {
        const Vec2 expected[] = {{-side.x, -side.y}, {-side.x, side.y}, {-top.x, top.y}, {top.x, top.y},
                                 {side.x, side.y},   {side.x, -side.y}, {top.x, -top.y}, {-top.x, -top.y}};
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(profile.vertices[i].x, expected[i].x, 1e-9) << i;
            EXPECT_NEAR(profile.vertices[i].y, expected[i].y, 1e-9) << i;
        }
    };
    expectOutline(plugin::bodyProfile0, {1.8515, 0.175}, {0.92575, 0.575});
    expectOutline(plugin::bodyProfile2, {1.18496, 0.07}, {0.6757975, 0.36});
    expectOutline(plugin::jointProfile, {1.058, 0}, {0.625, 0.25});
    expectOutline(plugin::tailProfile4, {0.2116, 0}, {0.125, 0.05});
    // The angles are in radians and fit the slope of the slanted edges: jointProfile rises 0.25
    // over 1.058 - 0.625 = 0.433, and atan(0.25 / 0.433) is 0.52361, the figure expected of
    // tailProfile2.
    EXPECT_NEAR(plugin::bodyProfile1.angle, 0.407854, 1e-6);
    EXPECT_NEAR(plugin::bodyProfile3.angle, 0.517738, 1e-6);
    EXPECT_NEAR(plugin::tailProfile2.angle, 0.5236114777560937, 1e-15);
}

TEST_F(Alligator, ARodEndsWhereItWasToldToInEveryDirection) {
    // The 27 combinations include rods along each axis, both ways along z, and one of no length.
    for (const double dx : {-1.0, 0.0, 2.0}) {
        for (const double dy : {-0.5, 0.0, 1.0}) {
            for (const double dz : {-3.0, 0.0, 0.25}) {
                // Called directly, without the model's camera, so there is no shift of 50, and x
                // and y come out negated. The second shape recorded is the ball at the far end.
                const Recording drawn =
                    record([&] { plugin::drawRod(1, 2, 3, 1 + dx, 2 + dy, 3 + dz, true); });
                ASSERT_EQ(drawn.shapes.size(), 2);
                EXPECT_THAT(drawn.shapes[0].origin(), IsNear(-1, -2, 3));
                EXPECT_THAT(drawn.shapes[0].tip(), IsNear(-1 - dx, -2 - dy, 3 + dz));
                EXPECT_THAT(drawn.shapes[1].origin(), IsNear(drawn.shapes[0].tip()));
                // A rod along z, or of no length, is where a rotation axis worked out from the
                // direction could vanish.
                EXPECT_THAT(drawn.rotationAxes, testing::Each(testing::Not(IsNear(0, 0, 0))));
            }
        }
    }
}

TEST_F(Alligator, EveryRodEndsInAJointHoweverItBends) {
    const Settings poses[] = {
        {},
        {{"upper x-wiggle", 1}, {"lower y-wiggle", -0.7}, {"Tail Angle x", -80}, {"Tail Angle y", 33}},
        {{"lower x-wiggle", -1}, {"upper y-wiggle", 0.4}, {"Tail Angle y", -80}, {"Jaw Angle", 30}},
    };
    // Poses build on one another: the third still has the second's upper x-wiggle of 1 and lower
    // y-wiggle of -0.7.
    for (const Settings& pose : poses) {
        rig.set(pose);
        const Frame frame = rig.draw();
        const Shapes balls = frame.spheres(ballRadius);
        const auto isJoint = [&](const Vec3& point) {
            return std::ranges::any_of(
                balls, [&](const Shape& ball) { return norm(ball.origin() - point) < tolerance; });
        };
        // 13 rings of 8 edges and 12 gaps of 8 long rods make 200 for the cage; with the other 33
        // and 6 there are 239.
        ASSERT_EQ(rods(frame).size(), 13 * 8 + 12 * 8 + 33 + 6);
        for (const Shape& rod : rods(frame))
            EXPECT_TRUE(isJoint(rod.origin()) && isJoint(rod.tip())) << rod.origin() << " to " << rod.tip();
    }
}

TEST_F(Alligator, WigglesShiftTheRingsOfTheirHalf) {
    rig.set({{"lower x-wiggle", 1}, {"upper y-wiggle", -1}});
    // Rings 4 to 12. The lower wiggle moves x most at the tail's root, from about -1 to -0.2121,
    // and has died out by z 5.5. From there on the upper wiggle moves y, down to -1.7829 at the
    // neck.
    const Vec3 expected[] = {{-0.2121, -0.9975, 0},    {-0.3697, -0.998, 1},     {-0.6061, -0.99875, 2.5},
                             {-0.7374, -0.99917, 4},   {-0.99938, -1.1957, 5.5}, {-0.99875, -1.3914, 7},
                             {-0.99857, -1.4474, 8.5}, {-0.998, -1.6263, 10},    {-0.9975, -1.7829, 11}};
    const Frame frame = rig.draw();
    for (std::size_t ring = 0; ring < 9; ++ring)
        EXPECT_THAT(ringCentre(frame, 4 + ring), IsNear(expected[ring])) << ring;
}

TEST_F(Alligator, TheTailCurlsMostAtItsTip) {
    rig.set({{"Tail Angle x", 80}, {"Tail Angle y", -40}});
    const Frame frame = rig.draw();
    for (std::size_t ring = 0; ring < 4; ++ring) {
        // Points from the ring nearer the body to the one nearer the tip.
        const Vec3 segment = ringCentre(frame, ring) - ringCentre(frame, ring + 1);
        // Each segment turns half as far as the one beyond it: 80, 40, 20 and 10 degrees sideways,
        // and -40, -20, -10 and -5 up or down.
        const double share = std::pow(0.5, ring);
        EXPECT_NEAR(norm(segment), 1.75, tolerance);
        EXPECT_NEAR(atan2Degrees(segment.x, -segment.z), 80 * share, 0.01);
        EXPECT_NEAR(segment.y, 1.75 * sinDegrees(-40 * share), tolerance);
    }
}

TEST_F(Alligator, TheFrontLegsAreNearerTheTailAndAllLeanByHalfADegree) {
    const Frame frame = rig.draw();
    const Shapes hips = frame.cylinders(0.02, 0.3, 0.3);
    ASSERT_EQ(hips.size(), 4);
    for (std::size_t leg = 0; leg < 4; ++leg) {
        // Legs are drawn in pairs, the +x side first; the first pair hangs at ring 6 and the
        // second at ring 10.
        const double side = leg % 2 == 0 ? +1 : -1;
        // Takes the 50 off again, as the hips' origins are still in eye space.
        const Vec3 ring = ringCentre(frame, leg < 2 ? 6 : 10) - Vec3{0, 0, 50};
        EXPECT_THAT(hips[leg].origin() - ring, IsNear(side * 0.93038, -0.215, 0)) << leg;
        // Measured from straight down. The lean has the same sign on both sides, so it isn't
        // mirrored: 45.71 degrees on one and -44.67 on the other.
        EXPECT_NEAR(atan2Degrees(hips[leg].axis().x, -hips[leg].axis().y), side * 45.19 + 0.5177, 0.01)
            << leg;
    }
}

// Draws a frame in motion, then switches the motion off, puts the listed sliders where it should
// have had them, and expects the same shapes.
TEST_F(Alligator, AMotionIsItsSlidersSwinging) {
    struct Case {
        Settings motion;
        double time;
        std::vector<std::pair<int, double>> sliders;
    };
    // Pairs of a control's index and its value at 0.5 seconds.
    const std::vector<std::pair<int, double>> swimming = {
        {23, -45}, {24, 0},       {25, -45},      {27, 45}, {28, -40}, {29, 45},
        {31, -45}, {32, 0},       {33, -45},      {35, 45}, {36, -40}, {37, 45},
        {39, 45},  {41, 8.53553}, {42, 17.07107}, {47, 0},  {49, 0}};
    const Case cases[] = {
        {{{"Walk", 1}},
         1,
         {{22, -45},
          {25, -45},
          {26, 45},
          {29, 45},
          {30, 45},
          {33, -45},
          {34, -45},
          {37, 45},
          {38, 45},
          {41, 15},
          {46, 1},
          {48, -1}}},
        {{{"SWIM", 1}}, 0.5, swimming},
        {{{"SWIM", 1}, {"Walk", 1}}, 0.5, swimming},
    };
    // With both motions on the result is swimming alone: slider 22, which Walk swings, is missing
    // from that list and must stay off centre.
    for (const Case& c : cases) {
        // Every slider is off centre, so that one which the motion should leave alone shows if it does not.
        for (host::Control& control : rig.model().controls())
            control.value = control.kind == host::Control::Kind::Slider ? control.max / 3 : 0;
        EXPECT_EQ(rig.draw().clockReads, 0);
        rig.set(c.motion);
        const Frame moving = rig.draw(c.time);

        rig.set({{"Walk", 0}, {"SWIM", 0}});
        for (const auto& [index, value] : c.sliders)
            rig.set(index, value);
        EXPECT_TRUE(sameShapes(moving.shapes, rig.draw().shapes))
            << c.motion.size() << ' ' << c.motion[0].label;
    }
}

TEST_F(Alligator, EachAnimatedReadSamplesTheClockAnew) {
    rig.set("Walk", 1);
    EXPECT_EQ(rig.draw().clockReads, 4 * (1 + 4) + 4); // Hips and fingers; tail, jaw and two wiggles.
    rig.set("SWIM", 1);
    // Walk is still on, yet only swimming's 29 reads are made, not those of both.
    EXPECT_EQ(rig.draw().clockReads, 4 * (2 + 4) + 5);
}

TEST_F(Alligator, TheJawDropsAboutItsHinge) {
    const auto chin = [&] { // The first of the two lower front teeth, from the hinge.
        // Adding 50 puts the tooth's tip in rod coordinates, and the hinge lies 1.5 beyond the
        // neck's ring.
        const Frame frame = rig.draw();
        return frame.cylinders(0.3, 0, 0.3).at(14).tip() - ringCentre(frame, 12) - Vec3{0, 0, 1.5 - 50};
    };
    EXPECT_THAT(chin(), IsNear(0.2, -0.4, 3.9));
    rig.set("Jaw Angle", 30);
    // The resting offset (-0.4, 3.9) in y and z turned by 30 degrees about x, which gives about
    // (-2.296, 3.177).
    EXPECT_THAT(chin(), IsNear(0.2, -0.4 * cosDegrees(30) - 3.9 / 2, 3.9 * cosDegrees(30) - 0.4 / 2));
}

TEST_F(Alligator, TheEyesFollowTheCameraWithinLimits) {
    struct Case {
        double pitch, rotation;
        double offTarget;
    };
    // The angle off target is what the camera turns beyond the eyes' reach: pitch is followed from
    // -90 to 20 and rotation to 50 either way, so pitch 45 leaves 25 and rotation -180 leaves 130.
    const Case cases[] = {{20, 0, 0}, {45, 0, 25}, {-90, 0, 0},   {-120, 0, 30},
                          {0, 50, 0}, {0, 60, 10}, {0, -180, 130}};
    for (const Case& c : cases) {
        rig.set({{"camera pitch", c.pitch}, {"camera rotation", c.rotation}});
        // The pupils are discs, cylinders of no length, whose axis is the line of sight; +z points
        // at the viewer.
        const Shapes pupils = rig.draw().cylinders(0, 0.15, 0.15);
        ASSERT_EQ(pupils.size(), 2);
        for (const Shape& pupil : pupils)
            EXPECT_NEAR(degreesBetween(pupil.axis(), {0, 0, 1}), c.offTarget, 0.01)
                << c.pitch << ' ' << c.rotation;
    }
}

TEST_F(Alligator, FourRodsInheritAColour) {
    // Leaves its last colour in OpenGL for the first rod of the next frame, which is the one
    // examined.
    rig.draw();
    Shapes odd = rods(rig.draw());
    // Drops the rods in their usual green; those left took the colour of whatever was drawn before
    // them.
    std::erase_if(odd, [](const Shape& rod) { return testing::Value(rod.diffuse, IsNear(0, 0.8, 0.2)); });
    ASSERT_EQ(odd.size(), 4);

    // The tail's tip after the last frame's teeth, a rod after each pair of legs, the brow after the jaw.
    const std::pair<double, Vec3> expected[] = {
        {0, {1, 1, 1}}, {0.322, {1, 0, 0}}, {0.07, {1, 0, 0}}, {1.32287, {1, 1, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(odd[i].size.x, expected[i].first, tolerance);
        EXPECT_THAT(odd[i].diffuse, IsNear(expected[i].second));
    }
}

} // namespace
} // namespace support
