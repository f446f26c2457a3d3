#include "models/alligator/rods.h"

#include "models/alligator/angles.h"

#include <cmath>
#include <cstddef>

namespace plugin {
namespace {

constexpr double rodRadius = 0.06;
constexpr double ballRadius = 0.16;
constexpr Color ballColor{0, 0.2, 0.7};

/// Sums, not a cross product. With a = +z it gives -(a x b), the sign that rod coordinates call for.
/// "Correcting" it to a x b would tilt every rod the opposite way.
void rodAxis(double ax, double ay, double az, double bx, double by, double bz, double& outX, double& outY,
             double& outZ) {
    outX = ay * bz + by * az;
    outY = -(ax * bz + bx * az);
    outZ = ax * by + bx * ay;
}

/// Turns +z onto the direction (dx, dy, dz) of rod coordinates.
void aimAlong(double dx, double dy, double dz) {
    if (dx == 0 && dy == 0) {
        // The axis would be the zero vector, about which OpenGL defines no rotation.
        if (dz < 0)
            glRotated(180, 1, 0, 0);
        return;
    }
    Vec3 axis{};
    rodAxis(0, 0, 1, dx, dy, dz, axis.x, axis.y, axis.z);
    const double elevation = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
    rotate({toDegrees(PI / 2 - elevation), axis});
}

void drawRing(const CrossSection& profile) {
    const auto& vertices = profile.vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2& start = vertices[i];
        const Vec2& end = vertices[(i + 1) % vertices.size()];
        drawRod(start.x, start.y, 0, end.x, end.y, 0, withBall);
    }
}

void drawConnectingRods(const BodySection& section) {
    for (std::size_t i = 0; i < section.from->vertices.size(); ++i) {
        const Vec2& start = section.from->vertices[i];
        const Vec2& end = section.to->vertices[i];
        drawRod({section.fromX + start.x, section.fromY + start.y, 0},
                {section.toX + end.x, section.toY + end.y, section.length}, noBall);
    }
}

} // namespace

void drawRod(double x0, double y0, double z0, double x1, double y1, double z1, bool joint) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double dz = z1 - z0;
    {
        const MatrixScope rod;
        glTranslated(-x0, -y0, z0);
        aimAlong(dx, dy, dz);
        cylinder(std::sqrt(dx * dx + dy * dy + dz * dz), rodRadius, rodRadius);
    }
    if (joint) {
        const MatrixScope ball;
        glTranslated(-x1, -y1, z1);
        setDiffuse(ballColor);
        sphere(ballRadius);
        setDiffuse(rodColor);
    }
}

void drawSection(BodySection section, bool connect) {
    glTranslated(-section.fromX, -section.fromY, 0);
    drawRing(*section.from);
    glTranslated(section.fromX, section.fromY, 0);
    if (connect)
        drawConnectingRods(section);
}

} // namespace plugin
