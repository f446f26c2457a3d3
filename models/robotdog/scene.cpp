// The robot dog. Its torso runs along +z from the rump at z = 0 to the chest at z = 2; +x is its left
// side and +y is up. It clears nothing, and leaves that to the host.

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/robotdog/colors.h"
#include "models/robotdog/controls.h"
#include "models/robotdog/curves.h"
#include "models/robotdog/head.h"
#include "models/robotdog/legs.h"
#include "models/robotdog/tail.h"
#include "models/robotdog/texture.h"

namespace plugin {
namespace {

constexpr double torsoLength = 2.0;
constexpr Vec3 legMounts[legCount] = {{0.6, 0, 1.6}, {-0.6, 0, 1.6}, {0.6, 0, 0.4}, {-0.6, 0, 0.4}};

void setMaterial() {
    constexpr GLfloat specular[] = {1, 1, 1, 1};
    constexpr GLfloat shininess[] = {128};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, shininess);
    setAmbient({0.44, 0.44, 0.44});
    setDiffuse(bodyColor);
}

void placeCamera() {
    glTranslated(0, 0, -1 / controlValueAlt(Control::MoveCloser));
    if (bodyMoodIs(Mood::Angry)) // The body dips as the legs stamp.
        glTranslated(0, strokeRest(0, -30, 0, 120, getTime()) / 100, 0);
    glRotated(controlValueAlt(Control::Rotate), 0, 1, 0);
    glTranslated(0, 0, -torsoLength / 2);
}

/// The only part that wears the texture, and then only if setupTexturing has switched it on.
void drawTorso() {
    glBindTexture(GL_TEXTURE_2D, textureName);
    smoothCylinder(torsoLength, 0.8, 0.6, textureName);
    glDisable(GL_TEXTURE_2D);
}

void mountNeck() {
    const MatrixScope mount;
    glTranslated(0, 0.15, torsoLength);
    drawNeck();
}

void mountLeg(int leg) {
    const MatrixScope mount;
    translate(legMounts[leg]);
    drawLeg(leg);
}

/// The root floats a little behind the rump.
void mountTail() {
    const MatrixScope mount;
    glTranslated(0, 0.56568, 0.56568 - 1);
    glRotated(180, 1, 0, 0);
    const double tilt = controlValueAlt(Control::TailTilt);
    const double wag = controlValueAlt(Control::TailWag);
    const double curl = controlValueAlt(Control::TailCurl);
    drawTail(tilt, wag, curl, /*tailLength=*/6.0, /*rootRadius=*/0.15, /*tipRadius=*/0.05,
             /*segmentCount=*/60);
}

} // namespace

void drawModel(std::int32_t /*drawParam*/) {
    resetModelView();
    setMaterial();
    if (controlIntValue(Control::Texture) != 0)
        setupTexturing();
    placeCamera();

    drawTorso();
    mountNeck();
    for (int leg = 0; leg < legCount; ++leg)
        mountLeg(leg);
    mountTail();
}

} // namespace plugin
