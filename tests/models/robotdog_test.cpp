/*
 * Checks the robot dog's motion curves as plain functions, then the whole model by drawing it
 * through a Rig and examining the recorded shapes, the texture and the pixels. Controls are set
 * before a draw, and the Frame it returns is what gets checked. Parts are picked out by their
 * dimensions or by their place in the drawing order, so resizing or reordering them in the model
 * changes what these tests look at. A mood is checked against a Manual frame whose sliders hold
 * the values the mood should produce.
 */
#include "models/robotdog/curves.h"
#include "tests/support/rig.h"

#include <algorithm>

namespace support {
namespace {

using plugin::pingPong;
using plugin::strokeRest;

// Positions in the "mood" list, so the order matters.
enum { Manual, Happy, Puzzled, Angry };

// The row with 90 a second over a span of 180 repeats every 4 seconds, and so does the strokeRest
// row at 420 over 105: 16 spans make 1680 counts. Adding this time must therefore leave their
// values unchanged.
constexpr double since1970 = 1'800'000'000; // A whole number of periods of every curve below.

TEST(RobotDogCurves, GiveKnownValues) {
    struct Case {
        // Both curves have to share this signature, or the table does not compile.
        decltype(&pingPong) curve;
        double from, to, start, rate;
        std::vector<double> times;
        std::vector<double> values;
    };
    // `start` is the value at time 0, and the ends may come in either order. Counts lose their
    // fraction: 45 + 90 * 0.25 is 67.5, and 67 is expected. strokeRest goes out and back in two
    // spans and then rests until the sixteenth, so a span of 10 at rate 1 moves until 20, rests
    // until 160 and starts again.
    const Case cases[] = {
        {pingPong, 0, 10, 0, 1, {0, 3, 9.5, 10, 15, 20, 25}, {0, 3, 9, 10, 5, 0, 5}},
        {pingPong, 10, 0, 0, 1, {0, 3, 10, 15}, {0, 3, 10, 5}},
        {pingPong, 0, 10, 10, -1, {0, 3, 10, 15, 20}, {10, 7, 0, 5, 10}},
        {pingPong, -90, 90, 45, 90, {0, 0.25, 0.5, 1, 1.5, 2.5, 4}, {45, 67, 90, 45, 0, -90, 45}},
        {pingPong, 0, 30, 30, 0, {0, 7}, {30, 30}},
        {pingPong, 0, 2.5, 0, 1, {0, 1, 2, 3, 4}, {0, 1, 2.5, 1.5, 0}},
        {strokeRest, 0, 10, 0, 1, {0, 4, 10, 14, 20, 100, 160, 164, 170}, {0, 4, 10, 6, 0, 0, 0, 4, 10}},
        {strokeRest, 10, 0, 10, 1, {0, 4, 10, 14, 20, 164}, {10, 6, 0, 4, 10, 6}},
        {strokeRest, 0, 10, 10, 1, {0, 4, 10, 150, 154, 160}, {10, 6, 0, 0, 4, 10}},
        {strokeRest, -20, 85, 85, -420, {0, 0.125, 0.25, 3.75, 3.875, 4}, {85, 33, -20, -20, 32, 85}},
        // Negative counts leave the range.
        {pingPong, 0, 10, 0, 1, {-3, -12, -23}, {-3, 12, -3}},
        {strokeRest, 0, 10, 0, 1, {-3, -12, -163}, {-3, 0, -3}},
        {strokeRest, 10, 0, 10, 1, {-3}, {13}},
        // Ends less than a unit apart.
        {pingPong, 5, 5, 0, 1, {3}, {5}},
        {pingPong, 5, 5.9, 0, 1, {3}, {5}},
        {pingPong, 5.5, 5, 0, 1, {3}, {5.5}},
        {strokeRest, 5, 5, 0, 1, {3}, {5}},
        {strokeRest, 5, 5.9, 0, 1, {3}, {5}},
        // Counts beyond 32 bits.
        {pingPong, -90, 90, 45, 90, {since1970, since1970 + 0.25, since1970 + 2.5}, {45, 67, -90}},
        {strokeRest, -20, 85, 85, -420, {since1970 + 0.125, since1970 + 3.875}, {33, 32}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (const double time : c.times)
            values.push_back(c.curve(c.from, c.to, c.start, c.rate, time));
        // Exact comparison works because the curves move in whole counts. `c` has to be a
        // reference into the array for the subtraction to give the case's index.
        EXPECT_EQ(values, c.values) << "case " << &c - cases;
    }
}

// Facing the camera from 10 units away, so that the torso's coordinates are eye space's moved by 11.
class RobotDog : public testing::Test {
protected:
    RobotDog() { rig.set({{"rotate", 0}, {"move closer", 0.1}}); }

    // The last test turns pixel indices into columns and rows with this width and centre.
    Rig rig{"Quorlen", {320, 240}};
};

// Relies on the tail being the last 60 shapes drawn. The result is a copy, so it may be taken from
// a temporary Frame.
Shapes tailOf(const Frame& frame) {
    return {frame.shapes.end() - 60, frame.shapes.end()};
}

TEST_F(RobotDog, TheTailTapersToAThirdOfItsNominalLength) {
    const Frame frame = rig.draw();
    const Shapes tail = tailOf(frame);
    EXPECT_THAT(tail.front().origin(), IsNear(0, 0.56568, -11.43432));
    EXPECT_THAT(tail.back().tip() - tail.front().origin(), IsNear(0, 0, -1.9089));
    // Link i goes from 0.15 - i / 600 to 0.15 - (i + 1) / 600, so each begins as thick as the one
    // before it ends. The last, i = 59, ends at 0.05.
    EXPECT_THAT(tail[2].size, IsNear(0.0987535, 0.15 - 2 / 600.0, 0.15 - 3 / 600.0));
    EXPECT_NEAR(tail.back().size.x, 0.0000312, 1e-7);
    EXPECT_NEAR(tail.back().size.z, 0.05, 1e-9);
    EXPECT_EQ(frame.clockReads, 0);

    // 1800 degrees over 60 links is 30 for each. The first link is already turned by 30, and the
    // third, at 90, points straight up.
    rig.set("tail curl", 1800);
    const Shapes curled = tailOf(rig.draw());
    EXPECT_THAT(curled[0].axis(), IsNear(0, sinDegrees(30), -cosDegrees(30)));
    EXPECT_THAT(curled[2].axis(), IsNear(0, 1, 0));
}

TEST_F(RobotDog, EachLegFollowsItsOwnSliders) {
    rig.set({{"upper leg2 tilt", 90}, {"lower leg2 tilt", -90}, {"claw2 tilt", 0}});
    const Shapes claws = rig.draw().cylinders(0.8, 0.2, 0.4);
    ASSERT_EQ(claws.size(), 4);
    // Tilts add up along a leg. 90 points the upper leg straight down, for the -0.7, and -90
    // brings the lower leg level again, for the 1 in z. The -11 leads from the torso's coordinates
    // to eye space.
    EXPECT_THAT(claws[2].tip(), IsNear(0.8, -0.7, 0.4 + 1 + 0.4 - 11));
    EXPECT_THAT(claws[0].tip() - claws[1].tip(), IsNear(1.6, 0, 0));
    EXPECT_THAT(claws[1].tip() - claws[3].tip(), IsNear(0, 0, 1.2));
}

TEST_F(RobotDog, AMoodOverridesSomeSlidersAndLeavesTheRest) {
    struct Case {
        double mood;
        double time;
        int clockReads;
        Settings overrides;
    };
    // `overrides` has to name every slider the mood replaces, as one left out keeps its own value
    // in the Manual frame and the shapes differ. Mood 4 is past the end of the list and must act
    // like Manual, without reading the clock.
    const Case cases[] = {
        {Happy,
         0.5,
         4,
         {{"neck tilt", 15},
          {"ears angle", 40},
          {"upper leg1 tilt", 51},
          {"lower leg1 tilt", -58},
          {"claw1 tilt", 12},
          {"tail wag", 90},
          {"tail curl", 240}}},
        {Puzzled,
         0,
         6,
         {{"head twist", 30}, {"ears angle", 40}, {"nose sniff amount", 0.85}, {"tail wag", 45}}},
        {Angry,
         0.5,
         17,
         {{"head angle", -5},
          {"head direction", 5 * std::sin(2.0)},
          {"ears angle", 0},
          {"eye xangle", -50},
          {"eye yangle", 0},
          {"tail tilt", 18},
          {"upper leg 0 tilt", 100},
          {"lower leg 0 tilt", -20},
          {"claw tilt 0", -90},
          {"upper leg1 tilt", 100},
          {"lower leg1 tilt", -20},
          {"claw1 tilt", -90},
          {"upper leg2 tilt", 100},
          {"lower leg2 tilt", -20},
          {"claw2 tilt", -90},
          {"upper leg3 tilt", 100},
          {"lower leg3 tilt", -20},
          {"claw3 tilt", -90}}},
        {4, 0.5, 0, {}},
    };
    for (const Case& c : cases) {
        // Every slider is away from where a mood would put it; "tail tilt" comes to -20.5.
        for (host::Control& control : rig.model().controls()) {
            // Repeated for each case, because the overrides of the case before are still in the
            // sliders. Lists and boxes are skipped, since a value part of the way along means
            // nothing to them.
            if (control.kind == host::Control::Kind::Slider)
                control.value = std::lerp(control.min, control.max, 0.15);
        }
        rig.set("mood", c.mood);
        const Frame inMood = rig.draw(c.time);
        EXPECT_EQ(inMood.clockReads, c.clockReads) << c.mood;

        rig.set("mood", Manual);
        rig.set(c.overrides);
        EXPECT_TRUE(sameShapes(inMood.shapes, rig.draw().shapes)) << c.mood;
    }
}

TEST_F(RobotDog, AnAngryDogDipsAndStampsWithAllFourLegs) {
    rig.set("mood", Angry);
    const Frame frame = rig.draw(0.125);
    EXPECT_THAT(frame.shapes.front().origin(), IsNear(0, -0.15, -11));
    for (std::size_t leg = 0; leg < 4; ++leg) {
        // 0 is level towards +z and 90 is straight down. The angles are sums along the leg, so the
        // claw ends up at 67 + 33 - 98, which is 2 degrees, almost level.
        const auto tilt = [&](const Shapes& bones) {
            return atan2Degrees(-bones.at(leg).axis().y, bones.at(leg).axis().z);
        };
        EXPECT_NEAR(tilt(frame.cylinders(0.7, 0.2, 0.2)), 67, 0.01);
        EXPECT_NEAR(tilt(frame.cylinders(1.0, 0.2, 0.2)), 67 + 33, 0.01);
        EXPECT_NEAR(tilt(frame.cylinders(0.8, 0.2, 0.4)), 67 + 33 - 98, 0.01);
    }
}

TEST_F(RobotDog, AngryPupilsFlashOnAnyClock) {
    rig.set("mood", Angry);
    // Near 1.8 billion a double still resolves less than a microsecond, while a float moves in
    // steps of 128 and would lose the flash.
    for (const auto& [time, red] :
         {std::pair{0.1, 0}, {0.3, 255}, {since1970 + 0.1, 0}, {since1970 + 0.3, 255}}) {
        const Frame frame = rig.draw(time);
        for (const std::size_t eye : {0U, 1U})
            EXPECT_THAT(frame.spheres(0.125).at(eye).diffuse, IsNear(red, 0, 0)) << time;
        // The tail is drawn after the pupils, so a red left behind by them would show here.
        EXPECT_THAT(frame.shapes.back().diffuse, IsNear(0.99, 0.88, 0.63));
    }
}

TEST_F(RobotDog, APuzzledDogSniffsAndRollsItsEyes) {
    // The head level and facing the camera.
    rig.set({{"mood", Puzzled}, {"head angle", -45}, {"eye xangle", 0}});
    const double time = std::numbers::pi / 32; // The nose at its largest.
    const Frame frame = rig.draw(time);
    // Rotation keeps a unit vector's length, so the norm is the nose's scale alone.
    EXPECT_NEAR(norm(frame.spheres(0.3).at(0).matrix.direction({0, 0, 1})), 1.05, tolerance);

    // From the centre of the eyeball to that of the pupil, 0.1875 apart. Turning the eye by two
    // angles leaves the product of their cosines in z, here about 0.136.
    const Vec3 gaze = frame.spheres(0.125).at(0).origin() - frame.spheres(0.25).at(0).origin();
    EXPECT_NEAR(gaze.z,
                0.1875 * cosDegrees(30 * std::cos(7 * time) - 30) * cosDegrees(45 * std::sin(13 * time)),
                tolerance);
}

TEST_F(RobotDog, OneTextureHoldsTheSpotHoweverManyFrames) {
    EXPECT_EQ(rig.draw().shapes.front().texture, 0);
    rig.set("texture", 1);
    const GLuint name = rig.draw().shapes.front().texture;
    ASSERT_NE(name, 0);

    // Each spotted frame loads the image again, whatever became of it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, "abc");
    // A solid frame is expected to leave the texture bound, so it reports the same name, unlike
    // the solid frame before the first spotted one.
    for (const double texture : {1, 0, 1, 0}) {
        rig.set("texture", texture);
        EXPECT_EQ(rig.draw().shapes.front().texture, name);
    }
    // Counts on texture names being handed out in sequence.
    EXPECT_FALSE(glIsTexture(name + 1));

    // Reads whatever texture the last frame left bound. Rows of 64 pixels are 192 bytes, a
    // multiple of OpenGL's default alignment of 4, so they arrive without padding.
    host::Pixel image[64][64] = {};
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, image);
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            // The rim belongs to the spot: column 44 of row 32 is in, column 45 is out.
            const bool inSpot = std::hypot(row - 32, column - 32) <= 12;
            const host::Pixel expected = inSpot ? host::Pixel{100, 54, 68} : host::Pixel{255, 255, 255};
            ASSERT_EQ(image[row][column], expected) << row << ", " << column;
        }
    }
}

TEST_F(RobotDog, TheSpotShowsOnTheTorsoAloneAndCullingLosesNothing) {
    rig.set("rotate", 270); // Side on.
    const auto picture = [&](double texture) {
        rig.set("texture", texture);
        rig.draw();
        return rig.pixels();
    };
    const auto solid = picture(0);
    const auto spotted = picture(1);

    // The torso is 2 long and at most 0.8 in radius, and a unit at its near side is 38 pixels.
    int darkened = 0;
    for (std::size_t i = 0; i < solid.size(); ++i) {
        if (std::abs(solid[i].g - spotted[i].g) <= 1)
            continue;
        ++darkened;
        // The spot has 54 of 255 in green, about a fifth, so even shaded it stays below half of
        // the solid picture.
        EXPECT_LT(spotted[i].g, solid[i].g / 2);
        // Half the torso's length is 38 pixels and its radius 0.8 * 38, about 30. One more is
        // allowed for rounding.
        EXPECT_NEAR(static_cast<double>(i % 320), 160, 39);
        EXPECT_NEAR(std::floor(static_cast<double>(i) / 320), 120, 31);
    }
    // Without this, a spot that never appeared would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(darkened, 200);

    // A spotted frame must leave nothing behind that alters a solid one, down to the last pixel.
    EXPECT_TRUE(picture(0) == solid);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

} // namespace
} // namespace support
