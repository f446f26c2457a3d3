/*
 * Small vector arithmetic for the shape code: each operation returns a new value and leaves its
 * operands as they were.
 */
#pragma once

#include <cmath>

namespace primitives {

struct Vec3 {
    double x;
    double y;
    double z;
};

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vec3 operator*(double factor, const Vec3& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
}

constexpr double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double norm(const Vec3& v) {
    return std::sqrt(dot(v, v));
}

// The length must not be zero: 1 / 0 is infinity, and infinity times a zero component is NaN.
inline Vec3 normalized(const Vec3& v) {
    return (1 / norm(v)) * v;
}

} // namespace primitives
