#include "models/robotdog/tail.h"

#include "frame/drawing.h"
#include "frame/frame.h"
#include "models/robotdog/controls.h"
#include "models/robotdog/curves.h"

namespace plugin {
namespace {

constexpr double happyCurl = 240;

/// An angry tail beats up and down, the faster the further `tilt` is from 30.
double tiltInMood(double tilt) {
    if (bodyMoodIs(Mood::Angry))
        return pingPong(0, 30, 30, (tilt - 30) / 2, getTime());
    return tilt;
}

double wagAtRate(double rate) {
    return pingPong(-90, 90, 45, rate, getTime());
}

double wagInMood(double wag) {
    if (bodyMoodIs(Mood::Happy))
        return wagAtRate(90);
    if (bodyMoodIs(Mood::Puzzled))
        return wagAtRate(30);
    return wag;
}

double curlInMood(double curl) {
    return bodyMoodIs(Mood::Happy) ? happyCurl : curl;
}

} // namespace

void drawTail(double tilt, double wag, double curl, double tailLength, double rootRadius, double tipRadius,
              int segmentCount) {
    const double count = segmentCount;
    const auto radiusAt = [=](int joint) {
        return tipRadius + (rootRadius - tipRadius) * (1 - joint / count);
    };

    glRotated(tiltInMood(tilt), 1, 0, 0);
    glRotated(wagInMood(wag), 0, 1, 0);

    double segmentLength = tailLength / count;
    for (int i = 0; i < segmentCount; ++i) {
        // Lengths shrink as a running product, so the tail comes out about a third of tailLength.
        segmentLength *= 1 - (i / count) / 4;
        glRotated(curlInMood(curl) / count, 1, 0, 0);
        smoothCylinder(segmentLength, radiusAt(i), radiusAt(i + 1));
        glTranslated(0, 0, segmentLength);
    }
}

} // namespace plugin
