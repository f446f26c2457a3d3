/*
 * Replaces the caller's pose with one computed from a tick count while the animation is switched
 * on. The count becomes an animation time, and tables of tracks turn that time into joint angles.
 * The count is the sole state kept between frames: a pose is built afresh from the time, never
 * from the pose before it.
 */
#include "models/humanoid/animation.h"

#include "frame/frame.h"
#include "models/humanoid/controls.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace plugin {
namespace {

// The count stops at 36, so time ends at 36 * 14 = 504, just past the 500 at which the flower is
// full. A shorter tick would leave it unfinished.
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
    {.joint = &HumanoidPose::rightUpperHand1, .timePerDegree = 1, .target = -177},
    {.joint = &HumanoidPose::rightUpperHand2, .timePerDegree = 8, .target = 8},
    {.joint = &HumanoidPose::rightUpperHand3, .timePerDegree = 2, .target = 63},
    {.joint = &HumanoidPose::rightLowerHand, .timePerDegree = 4, .target = 31},

    {.joint = &HumanoidPose::leftUpperHand1, .timePerDegree = 4, .target = -44},
    {.joint = &HumanoidPose::leftUpperHand2, .timePerDegree = 4, .target = 47},
    {.joint = &HumanoidPose::leftUpperHand3, .timePerDegree = 4, .target = 15},
    {.joint = &HumanoidPose::leftLowerHand, .timePerDegree = 2, .target = 84},
    {.joint = &HumanoidPose::leftFingers, .timePerDegree = 7, .target = 10},

    {.joint = &HumanoidPose::upperLeftLeg, .timePerDegree = 5, .target = 27},
    {.joint = &HumanoidPose::lowerLeftLeg, .timePerDegree = 4, .target = 30},
    {.joint = &HumanoidPose::leftFoot, .timePerDegree = 7, .target = 6},

    {.joint = &HumanoidPose::upperRightLeg, .timePerDegree = 2, .target = 85},
    {.joint = &HumanoidPose::lowerRightLeg, .timePerDegree = 2, .target = 95},
    {.joint = &HumanoidPose::rightFoot, .timePerDegree = 3, .target = 44},

    {.joint = &HumanoidPose::neck, .timePerDegree = 5, .target = 41},
};

// The slowest track, the right elbow, needs 87 * 3 = 261, so the kneeling is over before
// flowerStartTime.
constexpr Track flowerTracks[] = {
    {.joint = &HumanoidPose::rightUpperHand2, .timePerDegree = 8, .target = 7},
    {.joint = &HumanoidPose::rightUpperHand3, .timePerDegree = 4, .target = 28},
    {.joint = &HumanoidPose::rightLowerHand, .timePerDegree = 3, .target = 87},
    {.joint = &HumanoidPose::rightFingers, .timePerDegree = 6, .target = 10},

    {.joint = &HumanoidPose::leftUpperHand1, .timePerDegree = 3, .target = -43},
    {.joint = &HumanoidPose::leftUpperHand3, .timePerDegree = 3, .target = 70},
    {.joint = &HumanoidPose::leftLowerHand, .timePerDegree = 3, .target = 68},
    {.joint = &HumanoidPose::leftFingers, .timePerDegree = 6, .target = 24},

    {.joint = &HumanoidPose::upperLeftLeg, .timePerDegree = 2, .target = 85},
    {.joint = &HumanoidPose::lowerLeftLeg, .timePerDegree = 2, .target = 95},
    {.joint = &HumanoidPose::leftFoot, .timePerDegree = 3, .target = 37},

    {.joint = &HumanoidPose::upperRightLeg, .timePerDegree = 7, .target = 8},
    {.joint = &HumanoidPose::lowerRightLeg, .timePerDegree = 2, .target = 95},
    {.joint = &HumanoidPose::rightFoot, .timePerDegree = 3, .target = 36},
};

std::int32_t animationTicks = 0;

// `time` must not be negative, or the bounds of the clamp would cross.
void playTracks(HumanoidPose& pose, std::span<const Track> tracks, int time) {
    for (const Track& track : tracks) {
        const int degrees = time / track.timePerDegree;
        // The bounds widen with time until they take in the target, whatever its sign. For target
        // -44 at 4 per degree, time 14 gives -3 and time 176 or later gives -44.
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
    // No flower track moves this joint, so it holds 1 degree from the start.
    pose.rightUpperHand1 = 1;
    playTracks(pose, flowerTracks, time);
    pose.flowerAction = std::clamp(time - flowerStartTime, 0, fullAction);
}

} // namespace

void animatePose(HumanoidPose& pose) {
    if (!checkboxState(Control::Animate)) {
        // Leaves the caller's pose as it is.
        animationTicks = 0;
        return;
    }
    // Without this, joints that have no track would keep the angles the caller put in.
    pose = {};

    animationTicks = advanceTicks(animationTicks, getTime());
    const int animationTime = timePerTick * animationTicks;

    // Both animations share the count, so switching the menu midway carries on at the same time
    // instead of starting over.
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
