/*
 * Loads a fixture plug-in and checks how its controls reach the drawing and how its use of the
 * clock is reported. Tests set a control's value, draw a frame, and read the answer from the sizes
 * of the recorded shapes.
 */
#include "host/runtime/model.h"
#include "host/runtime/offscreen.h"
#include "tests/support/recorder.h"

namespace support {
namespace {

class Runtime : public testing::Test {
protected:
    Shapes draw(double time = 0) {
        return record([&] { model.draw(time); }).shapes;
    }

    // Counts places in the list, not the plug-in's own indices: 1 is "clock".
    host::Control& control(std::ptrdiff_t position) { return model.controls().begin()[position]; }

    // Declared before the model, so it exists when the library is loaded and is destroyed after
    // it.
    host::Offscreen offscreen{{8, 8}, /*samples=*/0};
    host::Model model{FIXTURE_DIRECTORY "/probe.so"};
};

TEST_F(Runtime, ARepeatedIndexReplacesTheEarlierControl) {
    std::vector<std::string> labels;
    for (const host::Control& declared : model.controls())
        labels.push_back(declared.label);
    EXPECT_THAT(labels, testing::ElementsAre("level", "clock", "pick", "on at first"));
    EXPECT_THAT(control(2).items, testing::ElementsAre("a", "b", "c"));
}

TEST_F(Runtime, ControlsStartAsDeclaredAndAnUndeclaredOneReadsZero) {
    const Shapes shapes = draw();
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes[0].size.x, 0.1);
    EXPECT_EQ(shapes[0].size.z, 0);
    EXPECT_THAT(shapes[1].size, IsNear(1, 1, 1));
}

TEST_F(Runtime, AnIntIsTheNearest) {
    // -2.7 must give -3; adding a half and cutting would give -2.
    for (const auto& [value, nearest] : {std::pair{2.4, 2}, {2.7, 3}, {-2.7, -3}}) {
        control(0).value = value;
        EXPECT_THAT(draw().at(0).size, IsNear(value, nearest, 0));
    }
}

TEST_F(Runtime, KnowsWhetherTheLastFrameReadTheClock) {
    control(1).value = 1;
    EXPECT_EQ(draw(2.5).at(2).size.x, 2.5);
    EXPECT_TRUE(model.readsClock());
    // A second frame shows that the answer is renewed with each draw.
    control(1).value = 0;
    draw();
    EXPECT_FALSE(model.readsClock());
}

} // namespace
} // namespace support
