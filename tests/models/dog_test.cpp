/*
 * Checks the dog's pose, view and coat from the shapes that a Rig records. Small helpers find the
 * neck and tail by their sizes and turn their axes into angles, and the body is taken to be the
 * first shape drawn. Expected values are in eye space, with the body straight ahead at the zoom
 * distance. Drawing is part of the sequence in the coat tests, since a new Color takes effect only
 * when a frame is drawn.
 */
#include "tests/support/rig.h"

#include <limits>

namespace support {
namespace {

// The values of the "Mood" control, in the order of its items.
enum { Normal, Happy, Sad, Surprised };

// Unturned, the dog's head is to the left of the screen (-x), its back up (+y) and its right side away (-z).
class Dog : public testing::Test {
protected:
    Rig rig{"Pellam"};

    // Draws a new frame at each call, so calling it twice also tests that the coat lasts.
    Vec3 coat() { return rig.draw().shapes.front().diffuse; }
};

Shape neck(const Frame& frame) {
    return frame.cylinders(1.5, 0.5, 0.4).at(0);
}

Shape tail(const Frame& frame) {
    return frame.cylinders(2.5, 0.3, 0).at(0);
}

/// Degrees from straight up, toward the tail.
double lean(const Shape& shape) {
    // The tail lies toward +x, so a neck stretched toward the head has a negative lean.
    return atan2Degrees(shape.axis().x, shape.axis().y);
}

TEST_F(Dog, ZoomSetsTheDistanceForAnyInt) {
    constexpr double largest = std::numeric_limits<int>::max();
    // The distance is 2 * zoom + 2. For the largest int that is 2 to the 32nd, which the same sum
    // in ints could not hold.
    for (const auto& [zoom, distance] :
         {std::pair{1.0, 4.0}, {8, 18}, {20, 42}, {-1, 0}, {largest, 0x1p32}}) {
        rig.set("Zoom Level", zoom);
        EXPECT_THAT(rig.draw().shapes.front().origin(), IsNear(0, 0, -distance));
    }
}

TEST_F(Dog, EachViewShowsItsSide) {
    struct Case {
        double view;
        Vec3 toHead;
        Vec3 toBack;
    };
    const Case cases[] = {
        {0, {0, 0, 1}, {1, 0, 0}},   // "Custom", at 90 and 90
        {1, {-1, 0, 0}, {0, 0, 1}},  // "Above"
        {2, {-1, 0, 0}, {0, 0, -1}}, // "Below"
        {3, {0, 0, 1}, {0, 1, 0}},   // "Front"
        {4, {0, 0, -1}, {0, 1, 0}},  // "Tail"
        {5, {-1, 0, 0}, {0, 1, 0}},  // "Left"
        {6, {1, 0, 0}, {0, 1, 0}},   // "Right"
        {7, {-1, 0, 0}, {0, 1, 0}},  // no such item
    };
    // Both turns should matter only in view 0; the other views must show their side in spite of
    // them. View 7, which is past the items, looks like "Left".
    rig.set({{"body rotation", 90}, {"vertical body rotation", 90}});
    for (const Case& c : cases) {
        rig.set("Camera View", c.view);
        const Frame frame = rig.draw();
        const Shape& body = frame.shapes.front();
        // The neck starts 1.7 from the body's origin, so this offset points to the head whatever
        // the view.
        EXPECT_THAT(neck(frame).origin() - body.origin(), IsNear(1.7 * c.toHead)) << c.view;
        EXPECT_THAT(body.axis(), IsNear(c.toBack)) << c.view;
    }
}

TEST_F(Dog, MoodsPoseNeckEarsAndTailByBands) {
    struct Case {
        double mood, neckTilt, tailTilt;
        double neck, ears, tail;
    };
    // Normal takes the tilts as they are. The other figures fit bands of 30 degrees of neck and 40
    // of tail when sad, and 5 of either when surprised, where odd and even bands differ. A sad
    // neck at -29.9 is in band 0 and gives -120, at -30 in band 1 and gives -130, at -60 in band 2
    // and gives -120 again.
    const Case cases[] = {
        {Normal, -70, 25, -70, 40, 25},
        {Happy, -70, 25, -30, 40, 40},
        {Sad, -30, 110, -130, 90, 160},
        {Sad, -29.9, 45, -120, 90, 150},
        {Sad, -60, 120, -120, 90, 150},
        {Surprised, -30, 110, 0, 30, 0},
        {Surprised, -25, 105, 0, 90, 90},
        {Surprised, -24.9, 104.9, 0, 30, 0},
        {4, -70, 25, 0, 0, 0},
        // Beyond an int.
        {Sad, -30 * (0x1p40 + 1), 40 * (0x1p40 + 1), -130, 90, 150},
        {Surprised, -1e12 - 5, 1e12 + 7, 0, 90, 90},
        {Sad, -1e300, 1e300, -120, 90, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mood << ' ' << c.neckTilt << ' ' << c.tailTilt);
        rig.set({{"Mood", c.mood}, {"neck tilt", c.neckTilt}, {"tail tilt", c.tailTilt}});
        const Frame frame = rig.draw();
        EXPECT_NEAR(lean(neck(frame)), c.neck, 0.01);
        EXPECT_NEAR(lean(tail(frame)), c.tail, 0.01);
        // Ears are measured against the neck, not the vertical, so they don't depend on its pose.
        for (const std::size_t ear : {0U, 1U})
            EXPECT_NEAR(degreesBetween(neck(frame).axis(), frame.cylinders(0.4, 0.2, 0.2).at(ear).axis()),
                        c.ears, 0.01);
    }
}

TEST_F(Dog, OnlyAHappyTailWags) {
    // The wag turns through 6.28 * 15 / 20 = 4.71 radians a second, so a quarter of a swing lasts
    // about 0.3335 seconds.
    const double quarterPeriod = std::numbers::pi / 2 / (6.28 * 15 / 20);
    const auto sideways = [&](double time) { return tail(rig.draw(time)).axis().z; };
    EXPECT_NEAR(sideways(quarterPeriod), 0, tolerance);

    rig.set("Mood", Happy);
    EXPECT_NEAR(sideways(0), 0, tolerance);
    EXPECT_NEAR(sideways(quarterPeriod), sinDegrees(30), tolerance);
    EXPECT_NEAR(sideways(3 * quarterPeriod), -sinDegrees(30), tolerance);
    // A thousand whole swings, about 1334 seconds in.
    EXPECT_NEAR(sideways(4000 * quarterPeriod), 0, tolerance); // With a full 2 pi it would have drifted.
}

TEST_F(Dog, EachNewColorValueDrawsANewCoat) {
    const auto defaultCoat = IsNear(1.0, 0.8, 0.6);
    EXPECT_THAT(coat(), defaultCoat);

    rig.set("Color", 5);
    const Vec3 first = coat();
    EXPECT_THAT(first, testing::Not(defaultCoat));
    EXPECT_THAT(coat(), IsNear(first));

    rig.set("Color", 0);
    EXPECT_THAT(coat(), defaultCoat);
    // A return to 5 after the default draws no new coat.
    rig.set("Color", 5);
    EXPECT_THAT(coat(), defaultCoat);

    std::vector<double> components;
    // None of these values was set before in this test, so each draws a coat. The 285 components
    // must stay within 0 to 1 and come near both ends.
    for (int value = 6; value <= 100; ++value) {
        rig.set("Color", value);
        const Vec3 color = coat();
        components.insert(components.end(), {color.x, color.y, color.z});
    }
    const auto [darkest, brightest] = std::ranges::minmax(components);
    EXPECT_TRUE(darkest >= 0 && darkest < 0.1) << darkest;
    EXPECT_TRUE(brightest > 0.9 && brightest <= 1) << brightest;
}

TEST_F(Dog, TheCoatLeavesTheHostsGeneratorAlone) {
    std::srand(1);
    const int expected = std::rand();
    rig.draw();
    // Restarts the host's sequence before a coat is drawn. The next number must still be the first
    // one, so the plug-in may neither draw from this generator nor seed it.
    std::srand(1);
    rig.set("Color", 5);
    rig.draw();
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(Dog, AllButTheEyesWearTheCoat) {
    rig.set("Color", 9);
    const Frame frame = rig.draw();
    for (const Shape& shape : frame.shapes) {
        const bool isSphere = shape.kind == Shape::Kind::Sphere;
        if (isSphere && shape.size.x == 0.25)
            EXPECT_THAT(shape.diffuse, IsNear(1, 1, 1));
        else if (isSphere && shape.size.x == 0.1)
            EXPECT_THAT(shape.diffuse, IsNear(0, 0, 0));
        else
            EXPECT_THAT(shape.diffuse, IsNear(frame.shapes.front().diffuse));
    }
    // The eyes aren't quite symmetrical: one is 0.26 beyond the middle of the body and the other
    // 0.28 before it.
    EXPECT_NEAR(frame.spheres(0.25).at(0).origin().z, -18 - 0.26, tolerance);
    EXPECT_NEAR(frame.spheres(0.25).at(1).origin().z, -18 + 0.28, tolerance);
}

} // namespace
} // namespace support
