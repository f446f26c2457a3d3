// What the robot carries. Each item is drawn in a frame whose +z runs along the forearm.
#pragma once

namespace plugin {

/// From the left elbow. Leaves the shield's colour set.
void drawShield(double shieldAction);

/// From the right wrist, as long as "sword-size" says. Leaves `bodyPair` set.
void drawWristBlade();

/// From the right wrist. Does nothing up to an action of 90; beyond it, leaves `bodyPair` set.
void drawSword(double swordAction);

/// Like the sword. Its colours are ambient only, over the diffuse colour that it finds.
void drawFlower(double flowerAction);

} // namespace plugin
