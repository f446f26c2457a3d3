// A sphere is an icosahedron whose faces are divided and pushed out to the surface. For the same
// outline, that takes about three fifths of the triangles of a grid of latitudes and longitudes.

#include "frame/primitives.h"
#include "host/primitives/screen.h"
#include "host/primitives/triangles.h"

#include <cmath>
#include <numbers>

namespace primitives {
namespace {

using std::numbers::phi;

constexpr Vec3 corners[] = {{-1, phi, 0}, {1, phi, 0}, {-1, -phi, 0}, {1, -phi, 0},
                            {0, -1, phi}, {0, 1, phi}, {0, -1, -phi}, {0, 1, -phi},
                            {phi, 0, -1}, {phi, 0, 1}, {-phi, 0, -1}, {-phi, 0, 1}};

/// Three corners, counter-clockwise from outside.
struct Face {
    int a;
    int b;
    int c;
};

constexpr Face faces[] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                          {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};

/// A face's circumradius over its distance from the centre. Of a face divided n times, the widest facet
/// is the middle one, and reaches at most 1/n of this, in radians.
constexpr double faceReach = 2 / (phi * phi);

constexpr int maxDivisions = 60; // Enough for a radius of 3,000 pixels.

void addFace(Triangles& triangles, const Face& face, int divisions, double radius) {
    // With whole weights, two faces arrive at the very same points along the edge that they share.
    const auto vertex = [&](int i, int j) {
        const Vec3 normal =
            normalized((divisions - i - j) * corners[face.a] + i * corners[face.b] + j * corners[face.c]);
        return Vertex{radius * normal, normal};
    };
    for (int j = 0; j < divisions; ++j) {
        for (int i = 0; i + j < divisions; ++i) {
            const Vertex towardB = vertex(i + 1, j);
            const Vertex towardC = vertex(i, j + 1);
            triangles.add(vertex(i, j), towardB, towardC);
            if (i + j + 1 < divisions)
                triangles.add(towardB, vertex(i + 1, j + 1), towardC);
        }
    }
}

void drawSphere(double radius) {
    if (radius == 0)
        return;
    const int divisions = static_cast<int>(
        std::fmin(std::fmax(std::ceil(faceReach / Screen().sphereFacetAngle(radius)), 1), maxDivisions));
    Triangles triangles;
    for (const Face& face : faces)
        addFace(triangles, face, divisions, radius);
}

} // namespace
} // namespace primitives

void sphere(double radius) {
    primitives::drawSphere(std::abs(radius));
}
