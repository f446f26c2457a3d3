#pragma once

#include "host/primitives/vec3.h"

#include <optional>

namespace primitives {

inline constexpr int maxSlices = 256;

/// What a round shape fits in: a ball or a flat circle around the z axis, swept from z = 0 to `length`.
struct Bounds {
    double radius;
    double length;
    bool flat;
};

/// The viewer's place in object space, in homogeneous form: under a parallel projection `weight` is 0 and
/// `position` is the direction toward the viewer.
struct Eye {
    Vec3 position;
    double weight;
    bool mirrored; ///< The matrices reverse the winding, so OpenGL takes the far side for the front.

    [[nodiscard]] Vec3 directionFrom(const Vec3& point) const { return position - weight * point; }
};

/// How OpenGL's current state puts object space on the screen.
///
/// On software OpenGL a frame costs what its triangles cost. So a shape is cut only as finely as its size
/// on the screen calls for, and its far side is sent only if it can show.
class Screen {
public:
    Screen();

    /// How far a facet may reach from its centre, in radians of the surface's curve, for the outline to
    /// stay within a quarter of a pixel and a highlight to stay round.
    [[nodiscard]] double facetAngle(const Bounds& bounds) const;

    /// None if the matrices flatten space.
    [[nodiscard]] const std::optional<Eye>& eye() const { return eye_; }

    /// Whether a convex solid within `bounds` would hide every face of its own that looks away from the eye.
    [[nodiscard]] bool hidesFarSide(const Bounds& bounds) const;

private:
    /// An affine function of a point of object space.
    struct Row {
        Vec3 gradient;
        double offset;

        [[nodiscard]] double atCentreOf(const Bounds& bounds) const;

        /// How far it can stray from that within `bounds`.
        [[nodiscard]] double spreadOver(const Bounds& bounds) const;
    };

    [[nodiscard]] std::optional<Eye> findEye() const;
    [[nodiscard]] double pixelRadius(const Bounds& bounds) const;

    // The clip coordinates.
    Row x_{};
    Row y_{};
    Row z_{};
    Row w_{};

    double halfWidth_ = 0;
    double halfHeight_ = 0;
    std::optional<Eye> eye_;
};

} // namespace primitives
