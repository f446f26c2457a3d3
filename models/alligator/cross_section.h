#pragma once

#include <array>

namespace plugin {

struct Vec2 {
    double x;
    double y;
};

/// The outline of one ring of the cage: a flattened octagon centred on the origin, x across and y up.
///
///         2 --- w --- 3
///       /               \  dy
///      1                 4
///      |                 | h
///      0                 5
///       \               /
///         7 --------- 6
///                      dx
///
/// With `h` 0 it is a hexagon, and still has eight vertices.
class CrossSection {
public:
    CrossSection(double width, double height, double run, double rise);

    /// A scaled copy of `source`.
    CrossSection(CrossSection source, double wFactor, double hFactor, double dxFactor, double dyFactor);

    double w;
    double h;
    double dx;
    double dy;
    double angle; ///< The slope of the slanted edges, in radians.
    std::array<Vec2, 8> vertices{};

private:
    void computeVertices();
};

/// The trunk, from its widest ring outward.
extern const CrossSection bodyProfile0, bodyProfile1, bodyProfile2, bodyProfile3;

/// The neck and the root of the tail.
extern const CrossSection jointProfile;

/// The tail, toward its tip.
extern const CrossSection tailProfile1, tailProfile2, tailProfile3, tailProfile4;

} // namespace plugin
