#include "models/robotdog/curves.h"

#include "frame/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace plugin {
namespace {

/// Whole numbers, both with the sign of the count of steps.
struct CyclePosition {
    double stroke; ///< Within the cycle.
    double step;   ///< Within the stroke.
};

/// Where a count of steps falls in a cycle of `strokes` strokes, each `span` steps long.
CyclePosition locate(double steps, double span, int strokes) {
    const double withinCycle = wholeRemainder(steps, strokes * span);
    return {.stroke = std::trunc(withinCycle / span), .step = wholeRemainder(withinCycle, span)};
}

double wholeSpan(double from, double to) {
    return std::trunc(std::abs(to - from));
}

} // namespace

double pingPong(double from, double to, double start, double rate, double time) {
    const double span = wholeSpan(from, to);
    if (span == 0)
        return from;

    const auto [low, high] = std::minmax(from, to);
    const auto [stroke, step] = locate(time * std::abs(rate) + start - low, span, 2);
    return stroke == 0 ? low + step : high - step;
}

double strokeRest(double from, double to, double start, double rate, double time) {
    const double span = wholeSpan(from, to);
    if (span == 0)
        return from;

    const double direction = from > to ? -1 : +1;
    const auto [stroke, step] = locate(time * std::abs(rate) + direction * (start - from), span, 16);
    if (stroke == 0)
        return from + direction * step;
    if (stroke == 1)
        return to - direction * step;
    return from;
}

} // namespace plugin
