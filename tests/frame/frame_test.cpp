/*
 * Tests the frame from both of its sides: it defines the model's name and drawing function itself,
 * and passes patchControl callbacks whose answers can be recognised. What is patched or assigned
 * stays in force between calls, so each test patches first.
 */
#include "frame/frame.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

std::function<void(std::int32_t)> onDraw;

// Each callback's answer tells which it was, and what it was asked.
template <typename Value, int tag>
Value answer(int modelID, int index) {
    // For tag 4, model 5 and index 12 this is 40'000 + 500 + 12, written 4'05'12 in the tests. It
    // stays readable while the index is below 100.
    return tag * 10'000 + modelID * 100 + index;
}

bool ticked(int modelID, int index) {
    return modelID == index;
}

template <int tag>
void patch() {
    patchControl(
        0, nullptr, nullptr, nullptr, answer<double, tag>, answer<int, tag + 1>, ticked,
        [] { return double{tag}; }, 0, answer<OtherValue, tag + 2>);
}

} // namespace

const char* const plugin::modelName = "Tiny";

void plugin::drawModel(std::int32_t drawParam) {
    onDraw(drawParam);
}

using namespace plugin;

TEST(Frame, GivesTheNameAndItsNulAndNothingMore) {
    patchControl(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    std::string buffer = "########";
    getExportModelName(buffer.data());
    // The length of 8 takes the string past the NUL, so the three characters behind it are
    // compared as well.
    EXPECT_EQ(buffer, std::string("Tiny\0###", 8));
}

TEST(Frame, EachAccessorAsksItsCallbackOfTheLatestPatch) {
    patch<1>();
    // Other tags than the first patch, so a callback kept from that one would answer with the
    // wrong leading digit.
    patch<4>();
    assignID(5);
    EXPECT_EQ(controlValue(12), 4'05'12);
    EXPECT_EQ(controlValueAlt(13), 4'05'13);
    EXPECT_EQ(controlIntValue(14), 5'05'14);
    EXPECT_EQ(controlOtherValue(15), 6'05'15);
    EXPECT_TRUE(checkboxState(5));
    EXPECT_FALSE(checkboxState(6));
    EXPECT_EQ(getTime(), 4);
}

TEST(Frame, ARedrawSetsTheIdentifierBeforeItDrawsAndLeavesItSet) {
    patch<1>();
    assignID(5);
    double readWhileDrawing = 0;
    onDraw = [&](std::int32_t drawParam) { readWhileDrawing = controlValue(drawParam); };
    redraw_driver(7, 42);
    EXPECT_EQ(readWhileDrawing, 1'07'42);
    EXPECT_EQ(controlValue(0), 1'07'00);
}
