/*
 * Checks how a slider's whole-number positions map to values and back. Position 0 is the initial
 * value and the others count steps from it, with both ends of the range as stops even where no
 * step lands on them.
 */
#include "host/viewer/slider_scale.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(SliderScale, StopsAtWholeStepsFromTheInitialValueAndAtBothEnds) {
    struct Case {
        float min, max, step, initial;
        int decimals;
        std::vector<double> stops;
    };
    // In the first case steps of 0.3 reach 0.9, and 1 is added as the end. A range of one value
    // with step 0 has a single stop.
    const Case cases[] = {
        {-1, 1, 0.3f, 0, 1, {-1, -0.9, -0.6, -0.3, 0, 0.3, 0.6, 0.9, 1}},
        {0.01f, 0.07f, 0.01f, 0.06f, 2, {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07}},
        {0.7f, 1, 0.1f, 1, 1, {0.7, 0.8, 0.9, 1}},
        {1, 4, 1, 1, 0, {1, 2, 3, 4}},
        {2, 2, 0, 2, 0, {2}},
    };
    for (const Case& c : cases) {
        const Control slider = makeSlider(0, "", c.min, c.max, c.step, c.initial);
        const SliderScale scale(slider);
        std::vector<double> stops;
        for (int position = scale.firstPosition(); position <= scale.lastPosition(); ++position) {
            stops.push_back(scale.valueAt(position));
            EXPECT_EQ(scale.positionNearest(stops.back()), position);
        }
        // Compared exactly: 0.3f widened to double is not 0.3, so the stops must be the decimal
        // values.
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(scale.valueAt(0), slider.initial);
        EXPECT_EQ(scale.decimals(), c.decimals);
    }
}

TEST(SliderScale, FindsTheNearestStopToAValueBetween) {
    const SliderScale scale(makeSlider(0, "", -35, 35, 0.3f, 0));
    // The last whole step is 116 * 0.3 = 34.8, so 34.85 goes there and not to the end at 35, while
    // -34.95 is nearer to -35.
    for (const auto& [value, stop] : {std::pair{0.1, 0.0}, {-0.2, -0.3}, {34.85, 34.8}, {-34.95, -35}})
        EXPECT_EQ(scale.valueAt(scale.positionNearest(value)), stop);
}

} // namespace
} // namespace host
