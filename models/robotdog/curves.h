// Two ways to repeat a movement over time. Both start from the value `start` at time 0 and move in whole
// units, |`rate`| of them a second. Ends less than one unit apart give `from`.
//
// A negative time, or a `start` outside the ends, can carry the value beyond the ends.
#pragma once

namespace plugin {

/// Back and forth between `from` and `to`, rising first unless it starts at the upper end.
double pingPong(double from, double to, double start, double rate, double time);

/// One stroke from `from` out to `to`, one back, and a rest at `from` for fourteen strokes' time.
double strokeRest(double from, double to, double start, double rate, double time);

} // namespace plugin
