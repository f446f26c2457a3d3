// The dog. Its head points toward -x, +y is its right side and +z is up.

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/dog/body.h"
#include "models/dog/camera.h"
#include "models/dog/color.h"
#include "models/dog/head.h"

namespace plugin {

void drawModel(std::int32_t /*drawParam*/) {
    placeCamera();
    const Color bodyColor = chooseBodyColor();
    setDiffuse(bodyColor);
    turnToView();

    drawTrunk();
    drawHeadGroup(bodyColor);
    drawLegs();
    drawTail();
}

} // namespace plugin
