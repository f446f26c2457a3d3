// The rods that the cage is made of.
//
// Their end points are given in rod coordinates, whose x and y axes point against OpenGL's and whose z
// is the same. The camera is rolled upside down to match, so rod coordinates are upright on screen,
// while glTranslated moves the other way in x and y.
#pragma once

#include "frame/drawing.h"
#include "models/alligator/cross_section.h"

namespace plugin {

inline constexpr Color rodColor{0, 0.8, 0.2};

// The values of `joint`.
inline constexpr bool withBall = true;
inline constexpr bool noBall = false;

/// A rod in the current colour. With `joint`, a blue ball follows at the second point and leaves
/// `rodColor` set, so a colour left by another part shows on the rods up to the first ball.
void drawRod(double x0, double y0, double z0, double x1, double y1, double z1, bool joint);

inline void drawRod(const Vec3& from, const Vec3& to, bool joint) {
    drawRod(from.x, from.y, from.z, to.x, to.y, to.z, joint);
}

/// A length of the cage between two rings that face along z.
struct BodySection {
    BodySection(const CrossSection* fromRing, const CrossSection* toRing, double x0, double y0, double x1,
                double y1, double depth)
        : from(fromRing), to(toRing), fromX(x0), fromY(y0), toX(x1), toY(y1), length(depth) {}

    const CrossSection* from; ///< The ring at z = 0.
    const CrossSection* to;   ///< The ring at z = `length`.
    double fromX;             ///< The rings' centres, in rod coordinates.
    double fromY;
    double toX;
    double toY;
    double length;
};

/// The section's first ring and, with `connect`, the rods to its second, which the next section draws.
/// Leaves `rodColor` set.
void drawSection(BodySection section, bool connect);

} // namespace plugin
