#include "models/dog/camera.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/dog/controls.h"

namespace plugin {
namespace {

struct FixedView {
    View item;
    Rotation turn;
};

// View::Left is how the dog stands already.
constexpr FixedView fixedViews[] = {
    {.item = View::Above, .turn = {90, {1, 0, 0}}},  // The back to the viewer,
    {.item = View::Below, .turn = {-90, {1, 0, 0}}}, // the belly,
    {.item = View::Front, .turn = {90, {0, 0, 1}}},  // the head,
    {.item = View::Tail, .turn = {-90, {0, 0, 1}}},  // the tail,
    {.item = View::Right, .turn = {180, {0, 0, 1}}}, // the right side.
};

} // namespace

void placeCamera() {
    clearFrame();
    resetModelView();
    const double zoom = controlIntValue(Control::ZoomLevel);
    glTranslated(0, 0, -2 * (zoom + 1));
    glRotated(-90, 1, 0, 0);
}

void turnToView() {
    const View chosen{controlIntValue(Control::CameraView)};
    if (chosen == View::Custom) {
        glRotated(controlValue(Control::BodyRotation), 0, 0, 1);
        glRotated(controlValue(Control::VerticalBodyRotation), 1, 0, 0);
        return;
    }
    for (const FixedView& view : fixedViews) {
        if (view.item == chosen)
            rotate(view.turn);
    }
}

} // namespace plugin
