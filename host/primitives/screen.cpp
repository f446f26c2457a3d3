#include "host/primitives/screen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace primitives {
namespace {

constexpr double outlineTolerance = 0.25; // In pixels.

/// A facet that reaches `angle` from its centre sags there by radius * (1 - cos angle), which is at most
/// radius * angle^2 / 2.
double facetAngle(double pixelRadius) {
    return std::sqrt(2 * outlineTolerance / pixelRadius);
}

/// The most that the linear map with the rows `u` and `v` lengthens a vector: its larger singular value.
double greatestStretch(const Vec3& u, const Vec3& v) {
    const double mean = (dot(u, u) + dot(v, v)) / 2;
    const double halfDifference = (dot(u, u) - dot(v, v)) / 2;
    return std::sqrt(mean + std::hypot(halfDifference, dot(u, v)));
}

} // namespace

Screen::Screen() {
    // OpenGL's matrices are indexed by column, then row.
    GLdouble modelView[4][4];
    GLdouble projection[4][4];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, &modelView[0][0]);
    glGetDoublev(GL_PROJECTION_MATRIX, &projection[0][0]);
    glGetIntegerv(GL_VIEWPORT, viewport);

    const auto clipRow = [&](int row) {
        double product[4] = {};
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 4; ++k)
                product[column] += projection[k][row] * modelView[column][k];
        }
        return Row{.gradient = {product[0], product[1], product[2]}, .offset = product[3]};
    };
    x_ = clipRow(0);
    y_ = clipRow(1);
    w_ = clipRow(3);
    halfWidth_ = viewport[2] / 2.0;
    halfHeight_ = viewport[3] / 2.0;
}

double Screen::sphereFacetAngle(double radius) const {
    return facetAngle(pixelRadius(radius, 0, /*flat=*/false));
}

double Screen::circleFacetAngle(double radius, double length) const {
    return facetAngle(pixelRadius(radius, length, /*flat=*/true));
}

bool Screen::seesTopOfXyPlane() const {
    // The determinant of the plane's projective map to the screen says whether it keeps the winding.
    const auto inPlane = [](const Row& row) { return Vec3{row.gradient.x, row.gradient.y, row.offset}; };
    return dot(inPlane(x_), cross(inPlane(y_), inPlane(w_))) > 0;
}

/// The longest that `radius` appears on a ball, or a `flat` circle, anywhere from z = 0 to z = `length`.
double Screen::pixelRadius(double radius, double length, bool flat) const {
    const auto radial = [flat](const Vec3& v) { return Vec3{v.x, v.y, flat ? 0 : v.z}; };

    const Vec3 centre{0, 0, length / 2};
    const double depth = w_.at(centre);
    const double depthSpread = radius * norm(radial(w_.gradient)) + std::abs(w_.gradient.z * centre.z);
    if (depth + depthSpread <= 0) // Wholly behind the eye.
        return 0;
    const double nearestDepth = depth - depthSpread;
    if (nearestDepth <= 0) // Reaching past the eye.
        return std::numeric_limits<double>::infinity();

    // The derivative of x / w is (x' - (x / w) w') / w. Its second term is the stretch that perspective
    // adds toward the edges of the view; what lies beyond them does not count.
    const auto derivative = [&](const Row& row) {
        const double offCentre = std::clamp(row.at(centre) / depth, -1.0, 1.0);
        return (1 / nearestDepth) * radial(row.gradient - offCentre * w_.gradient);
    };
    return radius * greatestStretch(halfWidth_ * derivative(x_), halfHeight_ * derivative(y_));
}

} // namespace primitives
