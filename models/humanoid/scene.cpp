// The humanoid robot. It faces +z, +x is its left side and +y is up; the origin lies between its
// shoulders.

#include "frame/frame.h"
#include "models/humanoid/animation.h"
#include "models/humanoid/body.h"
#include "models/humanoid/camera.h"
#include "models/humanoid/controls.h"
#include "models/humanoid/pose.h"

namespace plugin {

void drawModel(std::int32_t /*drawParam*/) {
    HumanoidPose pose = readPose();
    placeCamera();

    // An animation overrides the sliders, and a mood's preset overrides both.
    animatePose(pose);
    const int mood = controlIntValue(Control::Mood);
    applyMood(pose, mood);

    drawUpperBody(pose, mood);
    drawLowerBody(pose);
}

} // namespace plugin
