/*
 * Works out the corner points of the cage's rings. Each constructor sets the dimensions and slope,
 * then derives the corners once, so a dimension changed later would leave `vertices` and `angle`
 * out of date.
 */
#include "models/alligator/cross_section.h"

#include <cmath>
#include <cstddef>

namespace plugin {

CrossSection::CrossSection(double width, double height, double run, double rise)
    : w(width), h(height), dx(run), dy(rise), angle(std::atan2(rise, run)) {
    computeVertices();
}

CrossSection::CrossSection(CrossSection source, double wFactor, double hFactor, double dxFactor,
                           double dyFactor)
    : CrossSection(source.w * wFactor, source.h * hFactor, source.dx * dxFactor, source.dy * dyFactor) {}

void CrossSection::computeVertices() {
    // Seven edges link eight corners; the closing edge, from corner 7 back to 0, is left to the
    // user of the ring. For `bodyProfile0` the walk starts at (-1.8515, -0.175) and goes up to
    // (-1.8515, 0.175).
    const Vec2 edges[] = {{0, h}, {dx, dy}, {w, 0}, {dx, -dy}, {0, -h}, {-dx, -dy}, {-w, 0}};
    vertices[0] = {-w / 2 - dx, -h / 2};
    for (std::size_t i = 0; i < std::size(edges); ++i)
        vertices[i + 1] = {vertices[i].x + edges[i].x, vertices[i].y + edges[i].y};
}

// The order matters: these are constructed from top to bottom, and later ones scale earlier ones.
const CrossSection bodyProfile0(1.8515, 0.35, 0.92575, 0.4);
const CrossSection bodyProfile1(bodyProfile0, 0.92, 0.92, 0.9, 0.9);
const CrossSection bodyProfile2(bodyProfile0, 0.73, 0.4, 0.55, 0.725);
const CrossSection bodyProfile3(bodyProfile0, 0.6, 0.2, 0.55, 0.725);
// The height factor of 0 makes corners 0 and 1 coincide, and 4 and 5. The rest comes to w = 1.25,
// dx = 0.433 and dy = 0.25.
const CrossSection jointProfile(bodyProfile0, 0.6751282744, 0, 0.4677288685, 0.625);
// `dx` and `dy` share one factor in each tail ring, which keeps the joint's slope of 30 degrees.
const CrossSection tailProfile1(jointProfile, 0.8, 0, 0.8, 0.8);
const CrossSection tailProfile2(jointProfile, 0.6, 0, 0.6, 0.6);
const CrossSection tailProfile3(jointProfile, 0.4, 0, 0.4, 0.4);
const CrossSection tailProfile4(jointProfile, 0.2, 0, 0.2, 0.2);

} // namespace plugin
