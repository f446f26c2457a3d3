/*
 * Checks the humanoid by comparing whole lists of recorded shapes: a pose built from sliders alone
 * serves as the expected picture for an animation or a mood preset. The helper posed resets the
 * rig before and after its frame, so it must run before a test makes the settings it wants to try.
 * The helper animated leaves the animation on and its ticks counted. Lists with and without a face
 * are lined up by dropping the face's shapes from the one and the plain head from the other, which
 * relies on the drawing order.
 */
#include "models/humanoid/animation.h"
#include "tests/support/rig.h"

#include <limits>

namespace support {
namespace {

// The values of the "mood" control; those from Angry on are presets that pose the body too.
enum { NoFace, AddFace, Angry, KungFu, Love };

constexpr int useFixedView = 38; // Both are labelled "another view".
constexpr int fixedView = 37;

// Where the robot stands in eye space; tests subtract it to get positions relative to the body.
constexpr Vec3 root{0, 2.1, -15};
// A face is drawn before the body, so these are the first shapes of a frame that has one.
constexpr std::ptrdiff_t faceShapes = 12;
constexpr std::ptrdiff_t shapesBelowHead = 7; // Torso and neck.

/// The arms' joints from shoulder to fingers, and the legs' from hip to foot.
struct Limbs {
    std::array<double, 5> leftArm{};
    std::array<double, 5> rightArm{};
    std::array<double, 3> leftLeg{};
    std::array<double, 3> rightLeg{};
    Settings rest{};
};

class Humanoid : public testing::Test {
protected:
    /// What the sliders alone draw. Rewinds the animations.
    Shapes posed(const Limbs& limbs) {
        // Clears whatever the test had set, so that only these limbs count.
        rig.reset();
        // Pairs indices and values by position, so the lists must follow the order of the arrays
        // in Limbs.
        const auto setAll = [&](std::initializer_list<int> indices, const auto& values) {
            for (std::size_t i = 0; i < values.size(); ++i)
                rig.set(indices.begin()[i], values[i]);
        };
        setAll({7, 8, 9, 10, 23}, limbs.leftArm);
        setAll({11, 12, 13, 14, 24}, limbs.rightArm);
        setAll({17, 19, 21}, limbs.leftLeg);
        setAll({18, 20, 22}, limbs.rightLeg);
        rig.set(limbs.rest);
        Shapes shapes = rig.draw().shapes;
        // Leaves the rig at its start again, for the settings under test.
        rig.reset();
        return shapes;
    }

    /// The last of so many frames, all in an even tenth of a second.
    Shapes animated(int animation, int ticks) {
        // The animation stays on after the call, and ticks from earlier calls are kept unless the
        // rig is reset between.
        rig.set({{"animate", 1}, {"animation menu", static_cast<double>(animation)}});
        for (int tick = 1; tick < ticks; ++tick)
            rig.draw();
        return rig.draw().shapes;
    }

    Rig rig{"Brastok"};
};

Shapes withoutPlainHead(Shapes shapes) {
    // The plain head is the eighth shape, right after the torso and neck.
    shapes.erase(shapes.begin() + shapesBelowHead);
    return shapes;
}

Shapes withoutFace(const Shapes& shapes) {
    return {shapes.begin() + faceShapes, shapes.end()};
}

/// How far the index finger of a hand is bent at its knuckle.
double grip(const Frame& frame, std::size_t hand) {
    // Hand 0 is the left and 1 the right.
    return degreesBetween(frame.cylinders(0.27, 0.17, 0.22).at(hand).axis(),
                          frame.cylinders(0.17, 0.043, 0.043).at(hand).axis());
}

TEST_F(Humanoid, AtRestTheArmsHangAndTheRightIsLonger) {
    const Frame frame = rig.draw();
    const Shapes palms = frame.cylinders(0.27, 0.17, 0.22);
    EXPECT_THAT(palms.at(0).origin() - root, IsNear(1, -2.1, 0));
    // The robot's left is at +x; its right palm hangs 0.2 lower.
    EXPECT_THAT(palms.at(1).origin() - root, IsNear(-1, -2.3, 0));
    EXPECT_THAT(frame.shapes.at(shapesBelowHead).origin() - root, IsNear(0, 0.75, 0));
    EXPECT_EQ(frame.clockReads, 0);

    // The order of the reads is checked as well; 25 comes after 28.
    std::vector<int> firstReads;
    for (std::size_t i = 0; i < 21; ++i)
        firstReads.push_back(frame.reads.at(i).index);
    EXPECT_THAT(firstReads, testing::ElementsAreArray({7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18,
                                                       19, 20, 21, 22, 23, 24, 26, 27, 28, 25}));
}

TEST_F(Humanoid, EqualAnglesGiveMirroredLimbs) {
    // Wrapped in a Recording only for its search by size.
    const Recording drawn{.shapes =
                              posed({{-50, 30, 20, 70}, {-50, 30, 20, 70}, {60, 40, 10}, {60, 40, 10}})};
    const auto mirrored = [](const Vec3& v) { return Vec3{-v.x, v.y, v.z}; };
    // The upper arms differ in length, 1 and 1.1, so their directions are compared; the legs are
    // equal, so there the ends must mirror.
    EXPECT_THAT(drawn.cylinders(1, 0.2, 0.15).at(0).axis(),
                IsNear(mirrored(drawn.cylinders(1.1, 0.2, 0.15).at(0).axis())));
    const Shapes shins = drawn.cylinders(1.7, 0.23, 0.2);
    EXPECT_THAT(shins.at(0).tip(), IsNear(mirrored(shins.at(1).tip())));
    EXPECT_GT(shins[0].origin().z, root.z + 1); // The knee is forward.
}

TEST_F(Humanoid, AnimationsPassThroughKnownPoses) {
    struct Case {
        int animation;
        int tick;
        Limbs pose;
    };
    const auto kneeling = [](double flower) {
        return Limbs{
            {-43, 0, 70, 68, 24}, {1, 7, 28, 87, 10}, {85, 95, 37}, {8, 95, 36}, {{"flower-action", flower}}};
    };
    // The sword and the flower grow by 14 a tick and stop at 200: the sword is at 98 on tick 7 and
    // full by tick 15, where 14 * 15 would be 210. The flower goes from 106 on tick 29 to 190 on
    // tick 35, then 200. Animation 2 moves nothing but still overrides the sliders.
    const Case cases[] = {
        {0, 7, {.rest = {{"sword-action", 98}}}},
        {0,
         15,
         {{-2, 2, 2, 5, 1}, {-10, 1, 5, 2, 0}, {2, 2, 1}, {5, 5, 3}, {{"sword-action", 200}, {"neck", 2}}}},
        {1, 10, {{-43, 0, 46, 46, 23}, {1, 7, 28, 46, 10}, {70, 70, 37}, {8, 70, 36}}},
        {1, 29, kneeling(106)},
        {1, 35, kneeling(190)},
        {1, 36, kneeling(200)},
        {1, 100, kneeling(200)},
        {2, 10, {}},
    };
    for (const Case& c : cases) {
        // Must come first, as it resets the rig and would wipe the settings below.
        const Shapes expected = posed(c.pose);
        rig.set({{"waist-move", 30}, {"left-fingers", 50}}); // Overridden.
        EXPECT_TRUE(sameShapes(animated(c.animation, c.tick), expected)) << c.animation << " at " << c.tick;
    }
}

TEST_F(Humanoid, SwitchingAnimationsKeepsTheTick) {
    // Ten ticks spent in the other animation must count: after them, one frame of animation 0
    // shows its eleventh tick.
    const Shapes expected = animated(0, 11);
    posed({});
    animated(1, 10);
    EXPECT_TRUE(sameShapes(animated(0, 1), expected));
}

TEST_F(Humanoid, OnlyFramesInAnEvenTenthTick) {
    // Whole tenths are counted: 0.31 is in the third and doesn't tick, 0.42 is in the fourth and
    // does. The large times have more tenths than a 32-bit int can count, and ten times the
    // largest double is beyond a double.
    const std::pair<double, bool> cases[] = {
        {0.31, false},
        {0.42, true},
        {-0.31, false},
        {-0.42, true},
        {1'800'000'000.15, false},
        {1'800'000'000.25, true},
        {std::numeric_limits<double>::max(), true},
    };
    for (const auto& [time, ticks] : cases) {
        // Rewinds, so each time is tried on the first tick.
        posed({});
        rig.set("animate", 1);
        const Frame frame = rig.draw(time);
        // One tick brings the sword to 14, and the hand closes by as many degrees.
        EXPECT_NEAR(grip(frame, 1), ticks ? 14 : 0, 0.01) << time; // The hand closes on the sword.
        EXPECT_EQ(frame.clockReads, 1);
    }
}

TEST(HumanoidTicks, StopGrowingOnceBothAnimationsAreOver) {
    std::int32_t ticks = 0;
    for (int frame = 0; frame < 1000; ++frame)
        ticks = plugin::advanceTicks(ticks, 0);
    // 36 is the tick on which the flower is full grown. Stopping there keeps the count from
    // running on toward overflow.
    EXPECT_EQ(ticks, 36);
}

TEST_F(Humanoid, TheFirstAnimationEndsInTheKungFuPreset) {
    // Tick 29 is past the sword's growth, with the animation at its end.
    const Shapes ending = withoutPlainHead(animated(0, 29));
    rig.reset();
    rig.set("mood", KungFu);
    EXPECT_TRUE(sameShapes(withoutFace(rig.draw().shapes), ending));
}

TEST_F(Humanoid, PresetsWinOverSlidersAndAnimation) {
    const std::pair<int, Limbs> cases[] = {
        {Angry, {{3, 34, 70, 90, 8}, {3, 34, 70, 90, 8}, {}, {}, {{"neck", 25}}}},
        {Love,
         {{-43, 0, 70, 68, 24},
          {1, 7, 28, 87, 12},
          {85, 95, 37},
          {8, 95, 36},
          {{"flower-action", 200}, {"waist-move", -1}}}},
    };
    for (const auto& [mood, pose] : cases) {
        // The pose that the preset should give, built from sliders while no mood is set. The
        // values set next differ from it and must have no effect.
        const Shapes expected = withoutPlainHead(posed(pose));
        rig.set({{"mood", static_cast<double>(mood)},
                 {"neck", 25},
                 {"waist-move", 40},
                 {"sword-action", 150},
                 {"left-foot", 9}});
        EXPECT_TRUE(sameShapes(withoutFace(rig.draw().shapes), expected)) << mood;
        if (mood == Love) {
            // Adds an animation on top, with the mood still set.
            EXPECT_TRUE(sameShapes(withoutFace(animated(0, 20)), expected));
        }
    }
}

TEST_F(Humanoid, OnlyTheAddedFaceTurnsWithWaistAndNeck) {
    struct Case {
        double mood;
        double eyeRadius;
        Vec3 leftEye;
        double earReach;
    };
    const double turnedEarReach = 0.2 + 0.21 * cosDegrees(15);
    // Waist and neck add up to a quarter turn. It takes the added face's eye from x 0.15 and z
    // 0.25 to x 0.25 and z -0.15, while the presets' faces keep theirs.
    const Case cases[] = {{AddFace, 0.1, {0.25, 1.05, -0.15}, -0.1 + 0.21 * sinDegrees(15)},
                          {Angry, 0.12, {0.15, 0.8, 0.25}, 0.61},
                          {KungFu, 0.1, {0.15, 0.8, 0.25}, turnedEarReach},
                          {Love, 0.11, {0.15, 0.8, 0.25}, turnedEarReach}};
    rig.set({{"waist-move", 40}, {"neck", 50}});
    for (const Case& c : cases) {
        rig.set("mood", c.mood);
        const Frame frame = rig.draw();
        const Shape eye = frame.spheres(c.eyeRadius).at(0);
        EXPECT_THAT(eye.origin() - root, IsNear(c.leftEye)) << c.mood;
        EXPECT_THAT(eye.ambient, IsNear(0.08235, 0.3333, 0.92549));
        EXPECT_NEAR(frame.cylinders(0.21, 0.17, 0.17).at(0).tip().x, c.earReach, tolerance) << c.mood;
    }
}

TEST_F(Humanoid, ItemsAppearAtTheirThresholds) {
    struct Case {
        Setting action;
        std::size_t addedShapes;
    };
    // Each pair of values straddles a threshold that is itself still too low. The counts are
    // totals over the bare robot, so going from 110 to 111 adds one shape to the four.
    const Case cases[] = {
        {{"sword-action", 90}, 0},   {{"sword-action", 91}, 4},    {{"sword-action", 110}, 4},
        {{"sword-action", 111}, 5},  {{"flower-action", 90}, 0},   {{"flower-action", 91}, 1},
        {{"flower-action", 125}, 1}, {{"flower-action", 126}, 15},
    };
    const std::size_t bare = posed({}).size();
    for (const Case& c : cases)
        EXPECT_EQ(posed({.rest = {c.action}}).size(), bare + c.addedShapes)
            << c.action.label << c.action.value;
}

TEST_F(Humanoid, FullGrownItemsHaveTheirSizes) {
    rig.set({{"sword-action", 200}, {"sword-size", 2}});
    const Frame frame = rig.draw();
    const Shape point = frame.cylinders(0.3, 0.1, 0).at(0);
    const Shape wristBlade = frame.cylinders(1, 0.125, 0).at(0);
    // 110 is how far 200 lies past the threshold of 90; the last 0.3 is the length of the point
    // itself.
    EXPECT_THAT(point.tip() - root, IsNear(-0.9, -2.5, 110.0 / 36 + 0.3));
    EXPECT_THAT(point.diffuse, IsNear(1.1, 1.3, 0.2));
    EXPECT_THAT(wristBlade.tip() - root, IsNear(-1, -4.3, 0));
    EXPECT_EQ(frame.cylinders(0.2, 0.2, 0.3).size(), 1); // The guard.
}

TEST_F(Humanoid, TheFlowerTakesTheDiffuseColourThatItFinds) {
    // Draws a frame at each call. Its length, 110 / 150, again counts from 90.
    const auto cup = [&] { return rig.draw().cylinders(110.0 / 150, 0.1, 0.3).at(0); };
    rig.set("flower-action", 200);
    EXPECT_THAT(cup().ambient, IsNear(53 / 255.0, 184 / 255.0, 0));
    EXPECT_THAT(cup().diffuse, IsNear(0.968627, 0.8627, 0.75294));
    // The sword leaves its own diffuse colour behind, and the flower, which sets only its ambient
    // one, takes that over.
    rig.set("sword-action", 100);
    EXPECT_THAT(cup().diffuse, IsNear(0.6, 0.7, 0.7));
}

TEST_F(Humanoid, APresetTurnsTheShieldsDiscsIntoCones) {
    rig.set("shield-action", 40);
    EXPECT_EQ(rig.draw().cylinders(0.15, 0.08, 0.08).size(), 1);
    EXPECT_EQ(rig.draw().cylinders(0.15, 0.25, 0.25).size(), 1);
    rig.set("mood", Angry);
    // The same lengths and far radii as before, but the near radius is now 0.
    EXPECT_EQ(rig.draw().cylinders(0.15, 0, 0.08).size(), 1);
    EXPECT_EQ(rig.draw().cylinders(0.15, 0, 0.25).size(), 1);
}

TEST_F(Humanoid, TheRightHandClosesOnItsItemsUpTo80Degrees) {
    struct Case {
        double fingers, sword, flower;
        double grip;
    };
    // The right hand takes the largest of its slider, the sword and the flower, but no more than
    // 80: 20, 60 and 70 give 70, and a sword of 200 gives 80. The left follows its slider alone,
    // even to 90.
    for (const Case& c :
         {Case{20, 60, 70, 70}, Case{20, 60, 0, 60}, Case{85, 0, 0, 80}, Case{0, 200, 0, 80}}) {
        rig.set({{"left-fingers", 90},
                 {"right-fingers", c.fingers},
                 {"sword-action", c.sword},
                 {"flower-action", c.flower}});
        const Frame frame = rig.draw();
        EXPECT_NEAR(grip(frame, 0), 90, 0.01);
        EXPECT_NEAR(grip(frame, 1), c.grip, 0.01);
    }
}

TEST_F(Humanoid, TheCheckBoxesChooseTheLightAndTheView) {
    struct Case {
        double fixLight, useView, view, xRotation;
        Vec3 light;  ///< In eye space.
        Vec3 facing; ///< The robot's +z.
    };
    // Where +z ends up after a turn about x; aboutY does the same for y.
    const auto aboutX = [](double angle) { return Vec3{0, -sinDegrees(angle), cosDegrees(angle)}; };
    const auto aboutY = [](double angle) { return Vec3{sinDegrees(angle), 0, cosDegrees(angle)}; };
    // With the light not fixed, only x-rotation turns the robot. With it fixed but no view chosen,
    // camera view-Y does and x-rotation doesn't. In views 2 and 3 the light goes round with the
    // robot: (0, 30, 100) turned by 70 degrees about y is (93.97, 30, 34.20). View 0 adds
    // x-rotation to its own 76 degrees, which makes 166.
    const Case cases[] = {
        {0, 0, 0, 0, {-20, 100, 300}, aboutY(0)},       {0, 1, 2, 90, {-20, 100, 300}, aboutX(90)},
        {1, 0, 0, 0, {100, 30, 0}, aboutY(90)},         {1, 0, 0, 90, {100, 30, 0}, aboutY(90)},
        {1, 1, 0, 0, {0, 97.03, 24.19}, aboutX(76)},    {1, 1, 0, 90, {0, -24.19, 97.03}, aboutX(166)},
        {1, 1, 1, 0, {0, -87.46, 48.48}, aboutX(-61)},  {1, 1, 2, 0, {93.97, 30, 34.20}, aboutY(70)},
        {1, 1, 3, 0, {-93.97, 30, 34.20}, aboutY(-70)}, {1, 1, 4, 0, {100, 30, 0}, aboutY(0)},
    };
    rig.set({{"x_light", -20}, {"z_light", 300}, {"camera view-Y", 90}});
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        rig.set({{"fix the light source", c.fixLight}, {"x-rotation", c.xRotation}});
        rig.set(useFixedView, c.useView);
        rig.set(fixedView, c.view);
        EXPECT_THAT(rig.draw().shapes.front().axis(), IsNear(c.facing));

        GLfloat light[4] = {};
        // OpenGL stores a light's position already transformed to eye space, so it compares
        // directly with the cases.
        glGetLightfv(GL_LIGHT0, GL_POSITION, light);
        EXPECT_LT(norm(Vec3{light[0], light[1], light[2]} - c.light), 0.01);
        // A fourth component of 0 makes the light directional, so the vector is a direction and
        // not a place.
        EXPECT_EQ(light[3], 0);
    }
}

} // namespace
} // namespace support
