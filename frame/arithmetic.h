#pragma once

#include <cmath>

namespace plugin {

/// `int(value) % divisor` for a whole `divisor`, without the limits of int: a host's clock may count
/// seconds since 1970. As with `%`, the result has the sign of `value`. An infinite `value` gives 0.
inline double wholeRemainder(double value, double divisor) {
    if (!std::isfinite(value))
        return 0;
    return std::fmod(std::trunc(value), divisor);
}

/// `int(value) % 2`, likewise: 0 if the whole part is even, and otherwise 1 or -1 by its sign.
inline int parity(double value) {
    return static_cast<int>(wholeRemainder(value, 2));
}

} // namespace plugin
