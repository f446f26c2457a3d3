#include "host/viewer/slider_scale.h"

#include <cmath>
#include <initializer_list>

namespace host {
namespace {

constexpr int maxDecimals = 9;
constexpr double maxSteps = 1e6; // What a slider gets that declares no step, or an absurdly fine one.

double rounded(double value, int decimals) {
    const double unitsPerOne = std::pow(10, decimals);
    return std::round(value * unitsPerOne) / unitsPerOne;
}

int decimalsOf(std::initializer_list<double> values) {
    int decimals = 0;
    for (const double value : values) {
        while (decimals < maxDecimals && rounded(value, decimals) != value)
            ++decimals;
    }
    return decimals;
}

/// How many steps it takes to cover `distance`, a last short one included.
int stepsToCover(double distance, double step) {
    constexpr double roundingNoise = 1e-6;
    if (!(distance > 0))
        return 0;
    return static_cast<int>(std::fmin(std::ceil(distance / step - roundingNoise), maxSteps));
}

} // namespace

SliderScale::SliderScale(const Control& slider)
    : min_(slider.min), max_(slider.max), initial_(slider.initial),
      step_(std::fmax(slider.step, (max_ - min_) / maxSteps)),
      decimals_(decimalsOf({min_, max_, initial_, step_, slider.value})),
      firstPosition_(-stepsToCover(initial_ - min_, step_)),
      lastPosition_(stepsToCover(max_ - initial_, step_)) {}

double SliderScale::valueAt(int position) const {
    return std::fmin(std::fmax(rounded(initial_ + position * step_, decimals_), min_), max_);
}

int SliderScale::positionNearest(double value) const {
    // The first stop at or beyond the value, seen from position 0, or the one before it.
    const int outward = value < initial_ ? -1 : +1;
    const int beyond = outward * stepsToCover(std::abs(value - initial_), step_);
    const int within = beyond - outward;
    return std::abs(valueAt(within) - value) < std::abs(valueAt(beyond) - value) ? within : beyond;
}

} // namespace host
