#pragma once

namespace plugin {

struct Control {
    enum Index : int {
        BodyRotation = 1,
        NeckTilt = 2,
        TailTilt = 3,
        ZoomLevel = 6,
        Mood = 7,
        CameraView = 8,
        VerticalBodyRotation = 9,
        Color = 10,
    };
};

// The items of the choice lists.
enum class Mood { Normal, Happy, Sad, Surprised };
enum class View { Custom, Above, Below, Front, Tail, Left, Right };

} // namespace plugin
