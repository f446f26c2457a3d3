#include "models/dog/color.h"

#include "frame/frame.h"
#include "models/dog/controls.h"

#include <random>

namespace plugin {
namespace {

constexpr Color defaultColor{1.0, 0.8, 0.6};

Color bodyColor{};
int lastColorValue = 0;

// Integers from 0 to 32767. The C library's generator has another range and is shared with the host.
std::independent_bits_engine<std::mt19937, 15, unsigned> rand;

double randomComponent() {
    return rand() / 32767.0;
}

} // namespace

Color chooseBodyColor() {
    const int value = controlIntValue(Control::Color);
    if (value == 0) {
        // lastColorValue stays, so going back to that value keeps the default colour.
        bodyColor = defaultColor;
    } else if (value != lastColorValue) {
        bodyColor = {.r = randomComponent(), .g = randomComponent(), .b = randomComponent()};
        lastColorValue = value;
    }
    return bodyColor;
}

} // namespace plugin
