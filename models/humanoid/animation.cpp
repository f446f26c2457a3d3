#include "models/humanoid/animation.h"

#include "frame/frame.h"
#include "models/humanoid/controls.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace plugin {
namespace {

constexpr int timePerTick = 14;
constexpr int fullAction = 200;
constexpr int flowerStartTime = 300;

/// A joint that moves from 0 to `target` in whole degrees, one every `timePerDegree` of animation time.
struct Track {
    double HumanoidPose::*joint;
    int timePerDegree;
    int target;
};

constexpr Track swordTracks[] = {
    // joint, timePerDegree, target
    {&HumanoidPose::rightUpperHand1, 1, -177},
    {&HumanoidPose::rightUpperHand2, 8, 8},
    {&HumanoidPose::rightUpperHand3, 2, 63},
    {&HumanoidPose::rightLowerHand, 4, 31},

    {&HumanoidPose::leftUpperHand1, 4, -44},
    {&HumanoidPose::leftUpperHand2, 4, 47},
    {&HumanoidPose::leftUpperHand3, 4, 15},
    {&HumanoidPose::leftLowerHand, 2, 84},
    {&HumanoidPose::leftFingers, 7, 10},

    {&HumanoidPose::upperLeftLeg, 5, 27},
    {&HumanoidPose::lowerLeftLeg, 4, 30},
    {&HumanoidPose::leftFoot, 7, 6},

    {&HumanoidPose::upperRightLeg, 2, 85},
    {&HumanoidPose::lowerRightLeg, 2, 95},
    {&HumanoidPose::rightFoot, 3, 44},

    {&HumanoidPose::neck, 5, 41},
};

constexpr Track flowerTracks[] = {
    // joint, timePerDegree, target
    {&HumanoidPose::rightUpperHand2, 8, 7},  {&HumanoidPose::rightUpperHand3, 4, 28},
    {&HumanoidPose::rightLowerHand, 3, 87},  {&HumanoidPose::rightFingers, 6, 10},

    {&HumanoidPose::leftUpperHand1, 3, -43}, {&HumanoidPose::leftUpperHand3, 3, 70},
    {&HumanoidPose::leftLowerHand, 3, 68},   {&HumanoidPose::leftFingers, 6, 24},

    {&HumanoidPose::upperLeftLeg, 2, 85},    {&HumanoidPose::lowerLeftLeg, 2, 95},
    {&HumanoidPose::leftFoot, 3, 37},

    {&HumanoidPose::upperRightLeg, 7, 8},    {&HumanoidPose::lowerRightLeg, 2, 95},
    {&HumanoidPose::rightFoot, 3, 36},
};

std::int32_t animationTicks = 0;

void playTracks(HumanoidPose& pose, std::span<const Track> tracks, int time) {
    for (const Track& track : tracks) {
        const int degrees = time / track.timePerDegree;
        pose.*track.joint = std::clamp(track.target, -degrees, degrees);
    }
}

/// The sword grows, and then the robot takes up the "kung-fu 1" stance.
void playDrawSword(HumanoidPose& pose, int time) {
    pose.swordAction = std::min(time, fullAction);
    if (time > fullAction)
        playTracks(pose, swordTracks, time - fullAction);
}

/// The robot kneels, and then the flower grows.
void playOfferFlower(HumanoidPose& pose, int time) {
    pose.rightUpperHand1 = 1;
    playTracks(pose, flowerTracks, time);
    pose.flowerAction = std::clamp(time - flowerStartTime, 0, fullAction);
}

} // namespace

void animatePose(HumanoidPose& pose) {
    if (!checkboxState(Control::Animate)) {
        animationTicks = 0;
        return;
    }
    pose = {};

    animationTicks = advanceTicks(animationTicks, getTime());
    const int animationTime = timePerTick * animationTicks;

    switch (Animation{controlIntValue(Control::AnimationMenu)}) {
    case Animation::DrawSword:
        playDrawSword(pose, animationTime);
        break;
    case Animation::OfferFlower:
        playOfferFlower(pose, animationTime);
        break;
    }
}

} // namespace plugin
