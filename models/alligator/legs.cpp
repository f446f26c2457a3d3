/*
 * Draws one leg as a chain of nested frames, from hip through knee and ankle to the fingers. The
 * scopes in `drawLimb` stay open until it returns, so a turn at one joint carries everything
 * beyond it.
 */
#include "models/alligator/legs.h"

#include "frame/drawing.h"
#include "models/alligator/angles.h"
#include "models/alligator/motion.h"

#include <cmath>

namespace plugin {
namespace {

constexpr Color legColor{1, 0, 0};
constexpr double upperLegLength = 1.5;
constexpr double upperLegRadius = 0.3;
constexpr double lowerLegLength = 1.0;
constexpr double cageRodRadius = 0.03;
constexpr double fingerTilts[] = {40, 15, -15, -40};

/// The upper leg, along +z: a disc that carries a centre rod and five rods around it.
void drawLimbCage(double radius) {
    cylinder(0.02, radius, radius);
    {
        const MatrixScope centreRod;
        cylinder(upperLegLength, cageRodRadius, cageRodRadius);
    }
    const double circleRadius = 0.8 * radius;
    // The bound is inclusive, giving five rods at 72, 144, 216, 288 and 360 degrees. With a radius
    // of 0.3 they stand 0.24 from the centre.
    for (int degrees = 72; degrees <= 360; degrees += 72) {
        const double bearing = toRadians(degrees);
        const MatrixScope outerRod;
        glTranslated(circleRadius * std::cos(bearing), circleRadius * std::sin(bearing), 0);
        cylinder(upperLegLength, cageRodRadius, cageRodRadius);
    }
}

void drawFingers(int fingerIndex, int side) {
    const MatrixScope fan;
    for (const double tilt : fingerTilts) {
        // Without a scope for each finger, the tilts would add up from one to the next.
        const MatrixScope finger;
        // `side` mirrors the whole sum: a control at 0 gives 12 degrees on the right and -12 on
        // the left.
        glRotated((animatedValue(fingerIndex) + 12) * side, 0, 1, 0);
        glRotated(tilt, 1, 0, 0);
        cylinder(0.8, 0.12, 0.06);
    }
}

} // namespace

void drawLimb(int rotationIndex, int pitchIndex, int lowerIndex, int fingerIndex, int side) {
    setDiffuse(legColor);

    const MatrixScope hip;
    glRotated(90, 0, 1, 0);
    glRotated(animatedValue(rotationIndex) + 6.6, 1, 0, 0);
    // Only the 45 is mirrored, not the control, so a symmetrical pose needs opposite pitches: 20
    // on the right gives 65, -20 on the left gives -65.
    glRotated(animatedValue(pitchIndex) + side * 45, 0, 1, 0);
    drawLimbCage(upperLegRadius);

    const MatrixScope knee;
    glTranslated(0, 0, upperLegLength);
    sphere(0.3);

    const MatrixScope lowerLeg;
    // Lays the lower leg's +z along the upper leg's -y; the two turns after it bend the leg from
    // there.
    glRotated(90, 1, 0, 0);
    glRotated(side * -45, 0, 1, 0);
    glRotated(animatedValue(lowerIndex) - 30, 1, 0, 0);
    cylinder(lowerLegLength, 0.15, 0.15);

    const MatrixScope ankle;
    glTranslated(0, 0, lowerLegLength);
    sphere(0.25);
    drawFingers(fingerIndex, side);
}

} // namespace plugin
