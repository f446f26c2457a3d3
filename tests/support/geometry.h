/*
 * Gives tests vector comparison within a tolerance, angles in degrees and a copy of OpenGL's
 * model-view matrix. Matrix::modelView needs a current context and returns a snapshot, which later
 * OpenGL calls leave unchanged. The recorder compares with the same tolerance as IsNear, so a
 * change to it moves both.
 */
#pragma once

#include "host/primitives/vec3.h"

#include <GL/gl.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

namespace primitives {

inline std::ostream& operator<<(std::ostream& out, const Vec3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace primitives

namespace support {

using primitives::Vec3;

/// OpenGL keeps its matrices in single precision, and the models stand up to 50 units from the eye.
inline constexpr double tolerance = 2e-4;

MATCHER_P3(IsNear, x, y, z, "") {
    return norm(arg - Vec3{static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}) <=
           tolerance;
}

inline auto IsNear(const Vec3& v) {
    return IsNear(v.x, v.y, v.z);
}

inline double sinDegrees(double angle) {
    return std::sin(angle * std::numbers::pi / 180);
}

inline double cosDegrees(double angle) {
    return std::cos(angle * std::numbers::pi / 180);
}

inline double atan2Degrees(double y, double x) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

// The vectors need not be unit length, as both arguments grow by the same factor: (2,0,0) and
// (0,3,0) give atan2(6, 0), so 90. The result lies between 0 and 180.
inline double degreesBetween(const Vec3& a, const Vec3& b) {
    return atan2Degrees(norm(cross(a, b)), dot(a, b));
}

/// An affine map, in OpenGL's order.
struct Matrix {
    std::array<double, 16> m{};

    static Matrix modelView() {
        Matrix matrix;
        glGetDoublev(GL_MODELVIEW_MATRIX, matrix.m.data());
        return matrix;
    }

    [[nodiscard]] Vec3 direction(const Vec3& v) const {
        // Columns are contiguous in OpenGL's order; the translation in m[12] to m[14] is left out,
        // since directions do not move.
        return v.x * Vec3{m[0], m[1], m[2]} + v.y * Vec3{m[4], m[5], m[6]} + v.z * Vec3{m[8], m[9], m[10]};
    }

    [[nodiscard]] Vec3 point(const Vec3& v) const { return direction(v) + Vec3{m[12], m[13], m[14]}; }
};

} // namespace support
