#pragma once

#include "host/runtime/controls.h"

namespace host {

/// The stops of a slider: whole steps either way from its initial value, which is position 0, and its two
/// ends, however far those lie from the last whole step.
class SliderScale {
public:
    explicit SliderScale(const Control& slider);

    [[nodiscard]] int firstPosition() const { return firstPosition_; }
    [[nodiscard]] int lastPosition() const { return lastPosition_; }

    /// How many decimals it takes to show every stop, and the value that the slider had at construction.
    [[nodiscard]] int decimals() const { return decimals_; }

    [[nodiscard]] double valueAt(int position) const;
    [[nodiscard]] int positionNearest(double value) const;

private:
    double min_;
    double max_;
    double initial_;
    double step_;
    int decimals_;
    int firstPosition_;
    int lastPosition_;
};

} // namespace host
