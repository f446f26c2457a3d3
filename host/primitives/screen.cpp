#include "host/primitives/screen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace primitives {
namespace {

constexpr double outlineTolerance = 0.25; // In pixels.
constexpr double shinyFacetWidth = 4;     // In pixels.
constexpr double facetsAcrossHighlight = 3;

// The coarsest leaves four slices; the finest holds the tolerance up to a radius of 3,000 pixels.
constexpr double coarsestFacetAngle = std::numbers::pi / 4;
constexpr double finestFacetAngle = std::numbers::pi / maxSlices;

/// The part of `v` that lies in the directions in which `bounds` is round.
Vec3 radial(const Vec3& v, const Bounds& bounds) {
    return {v.x, v.y, bounds.flat ? 0 : v.z};
}

/// The most that the linear map with the rows `u` and `v` lengthens a vector: its larger singular value.
double greatestStretch(const Vec3& u, const Vec3& v) {
    const double mean = (dot(u, u) + dot(v, v)) / 2;
    const double halfDifference = (dot(u, u) - dot(v, v)) / 2;
    return std::sqrt(mean + std::hypot(halfDifference, dot(u, v)));
}

/// How far the normal may turn before the current material's highlight, cos^shininess, has faded to half.
double highlightAngle() {
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    return shininess > 0 ? std::sqrt(2 * std::numbers::ln2 / shininess)
                         : std::numeric_limits<double>::infinity();
}

bool stateIs(GLenum name, GLint expected) {
    GLint values[2] = {}; // GL_POLYGON_MODE has two, the fronts' first.
    glGetIntegerv(name, values);
    return values[0] == expected;
}

bool usesClipPlanes() {
    constexpr GLenum planes[] = {GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_CLIP_PLANE2,
                                 GL_CLIP_PLANE3, GL_CLIP_PLANE4, GL_CLIP_PLANE5};
    return std::ranges::any_of(planes, glIsEnabled);
}

bool paintsOpaqueFronts() {
    return stateIs(GL_RENDER_MODE, GL_RENDER) && stateIs(GL_POLYGON_MODE, GL_FILL) &&
           stateIs(GL_BLEND, GL_FALSE) && stateIs(GL_CULL_FACE_MODE, GL_BACK) &&
           stateIs(GL_FRONT_FACE, GL_CCW);
}

} // namespace

double Screen::Row::atCentreOf(const Bounds& bounds) const {
    return gradient.z * bounds.length / 2 + offset;
}

double Screen::Row::spreadOver(const Bounds& bounds) const {
    return bounds.radius * norm(radial(gradient, bounds)) + std::abs(gradient.z * bounds.length / 2);
}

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
    z_ = clipRow(2);
    w_ = clipRow(3);
    halfWidth_ = viewport[2] / 2.0;
    halfHeight_ = viewport[3] / 2.0;
    eye_ = findEye();
}

double Screen::facetAngle(const Bounds& bounds) const {
    const double radius = pixelRadius(bounds);

    // A facet sags at its centre by radius * (1 - cos angle), which is at most radius * angle^2 / 2.
    const double forOutline = std::sqrt(2 * outlineTolerance / radius);

    // Light is worked out at the vertices only, so a highlight must not fall between them.
    const double forHighlight =
        std::fmax(highlightAngle() / facetsAcrossHighlight, shinyFacetWidth / 2 / radius);

    return std::fmax(std::fmin(std::fmin(forOutline, forHighlight), coarsestFacetAngle), finestFacetAngle);
}

std::optional<Eye> Screen::findEye() const {
    // The eye is where x, y and w all vanish (Cramer's rule), taken with the sign that makes z negative.
    const Vec3 yw = cross(y_.gradient, w_.gradient);
    const Vec3 wx = cross(w_.gradient, x_.gradient);
    const Vec3 xy = cross(x_.gradient, y_.gradient);
    const Vec3 position = x_.offset * yw + y_.offset * wx + w_.offset * xy;
    const double weight = -dot(x_.gradient, yw);

    const double z = dot(z_.gradient, position) + z_.offset * weight;
    if (!std::isnormal(z))
        return std::nullopt;
    return Eye{.position = (-1 / z) * position, .weight = (-1 / z) * weight, .mirrored = z > 0};
}

bool Screen::hidesFarSide(const Bounds& bounds) const {
    // A solid that a plane cuts open shows its inside.
    const Row beyondNearPlane{.gradient = z_.gradient + w_.gradient, .offset = z_.offset + w_.offset};
    const bool uncut =
        beyondNearPlane.atCentreOf(bounds) > beyondNearPlane.spreadOver(bounds) && !usesClipPlanes();
    return uncut && paintsOpaqueFronts() && eye_ && !eye_->mirrored;
}

/// The longest that the radius appears anywhere within `bounds`.
double Screen::pixelRadius(const Bounds& bounds) const {
    const double depth = w_.atCentreOf(bounds);
    const double depthSpread = w_.spreadOver(bounds);
    if (depth + depthSpread <= 0) // Wholly behind the eye.
        return 0;
    const double nearestDepth = depth - depthSpread;
    if (nearestDepth <= 0) // Reaching past the eye.
        return std::numeric_limits<double>::infinity();

    // The derivative of x / w is (x' - (x / w) w') / w. Its second term is the stretch that perspective
    // adds toward the edges of the view; what lies beyond them does not count.
    const auto derivative = [&](const Row& row) {
        const double offCentre = std::clamp(row.atCentreOf(bounds) / depth, -1.0, 1.0);
        return (1 / nearestDepth) * radial(row.gradient - offCentre * w_.gradient, bounds);
    };
    return bounds.radius * greatestStretch(halfWidth_ * derivative(x_), halfHeight_ * derivative(y_));
}

} // namespace primitives
