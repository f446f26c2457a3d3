#pragma once

namespace plugin {

/// Ten digits only. The motions' phases depend on it, and drift from a full pi's as the clock grows.
inline constexpr double PI = 3.141592654;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

} // namespace plugin
