#include "models/dog/pose.h"

#include "frame/arithmetic.h"
#include "frame/frame.h"
#include "models/dog/controls.h"

namespace plugin {
namespace {

Mood currentMood() {
    return Mood{controlIntValue(Control::Mood)};
}

// When the dog is sad or surprised no joint follows a slider, but some flip between two poses as one
// crosses bands of equal width. An odd band counts as -1, not 1, where the slider is negative.

int wideBand(int slider, double width) {
    return parity(controlValue(slider) / width);
}

int narrowBand(int slider) {
    constexpr int width = 5;
    return static_cast<int>(wholeRemainder(controlValue(slider), 2 * width)) / width;
}

} // namespace

void turnNeck() {
    switch (currentMood()) {
    case Mood::Normal:
        glRotated(controlValue(Control::NeckTilt), 0, 1, 0);
        break;
    case Mood::Happy:
        glRotated(-30, 0, 1, 0);
        break;
    case Mood::Sad:
        glRotated(-120 + 10 * wideBand(Control::NeckTilt, 30), 0, 1, 0);
        break;
    case Mood::Surprised:
        glRotated(0, 0, 1, 0);
        break;
    }
}

void turnEarBase(const Vec3& axis) {
    switch (currentMood()) {
    case Mood::Normal:
    case Mood::Happy:
        rotate({40, axis});
        break;
    case Mood::Sad:
        rotate({90, axis});
        break;
    case Mood::Surprised:
        rotate({30.0 - 60 * narrowBand(Control::NeckTilt), axis});
        break;
    }
}

void turnEarDroop(const Vec3& axis) {
    switch (currentMood()) {
    case Mood::Normal:
    case Mood::Happy:
        rotate({0, axis});
        break;
    case Mood::Sad:
        rotate({-30, axis});
        break;
    case Mood::Surprised:
        rotate({-95, axis});
        break;
    }
}

void turnTail(double wag) {
    switch (currentMood()) {
    case Mood::Normal:
        glRotated(controlValue(Control::TailTilt), 0, 1, 0);
        break;
    case Mood::Happy:
        glRotated(40, 0, 1, 0);
        glRotated(wag, 1, 0, 0);
        break;
    case Mood::Sad:
        glRotated(160 - 10 * wideBand(Control::TailTilt, 40), 0, 1, 0);
        break;
    case Mood::Surprised:
        glRotated(90 * narrowBand(Control::TailTilt), 0, 1, 0);
        break;
    }
}

} // namespace plugin
