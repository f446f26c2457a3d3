#include "models/humanoid/camera.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/humanoid/controls.h"

#include <cmath>

namespace plugin {
namespace {

constexpr double lightDistance = 100;
constexpr double lightHeight = 30;

enum class Axis { X, Y };

struct FixedView {
    View item;
    Axis axis;
    double angle;
};

constexpr FixedView fixedViews[] = {
    {.item = View::Above, .axis = Axis::X, .angle = 76},
    {.item = View::Below, .axis = Axis::X, .angle = -61},
    {.item = View::Right, .axis = Axis::Y, .angle = 70},
    {.item = View::Left, .axis = Axis::Y, .angle = -70},
};

/// 6.28318 is just short of a full turn, so the light at 360 degrees is not quite the light at 0.
double toRadians(double degrees) {
    return degrees / 360 * 6.28318;
}

double lightSine(double degrees) {
    return lightDistance * std::sin(toRadians(degrees));
}

double lightCosine(double degrees) {
    return lightDistance * std::cos(toRadians(degrees));
}

/// Makes light 0 shine from `direction` of the current frame.
void shineFrom(const Vec3& direction) {
    const GLfloat position[] = {single(direction.x), single(direction.y), single(direction.z), 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

/// The light follows its sliders or, once fixed, turns with the model as "camera view-Y" turns it.
void placeLight() {
    Vec3 direction{controlValue(Control::XLight), controlValue(Control::YLight),
                   controlValue(Control::ZLight)};
    if (checkboxState(Control::FixLightSource)) {
        direction = {lightSine(controlValue(Control::CameraViewY)), lightHeight,
                     lightCosine(controlValue(Control::CameraViewY))};
    }
    shineFrom(direction);
}

/// The view's light is set before its turn, so it follows the rotation sliders but not the view.
void applyFixedView(const FixedView& view) {
    if (view.axis == Axis::X) {
        shineFrom({0, lightSine(view.angle), lightCosine(view.angle)});
        glRotated(view.angle, 1, 0, 0);
    } else {
        shineFrom({lightSine(view.angle), lightHeight, lightCosine(view.angle)});
        glRotated(view.angle, 0, 1, 0);
    }
}

void turnToView() {
    if (!checkboxState(Control::UseFixedView)) {
        glRotated(controlValue(Control::CameraViewY), 0, 1, 0);
        return;
    }
    const View chosen{controlIntValue(Control::FixedView)};
    for (const FixedView& view : fixedViews) {
        if (view.item == chosen)
            applyFixedView(view);
    }
}

} // namespace

void placeCamera() {
    clearFrame();
    resetModelView();
    glTranslated(0, 2.1, -15);
    placeLight(); // Before any rotation, so its direction is in eye space.

    glTranslated(controlValue(Control::XTranslation), 0, 0);
    glTranslated(0, controlValue(Control::YTranslation), 0);
    glTranslated(0, 0, controlValue(Control::ZTranslation));
    glRotated(controlValue(Control::XRotation), 1, 0, 0);
    glRotated(controlValue(Control::YRotation), 0, 1, 0);
    glRotated(controlValue(Control::ZRotation), 0, 0, 1);

    if (checkboxState(Control::FixLightSource))
        turnToView();
}

} // namespace plugin
