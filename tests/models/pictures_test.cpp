// Each model in a few poses, against the approved pictures in approved/.

#include "host/viewer/control_text.h"
#include "tests/support/rig.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace support {
namespace {

using Assignments = std::vector<const char*>; ///< Each CONTROL=VALUE, as on the command line.

// Takes its first list by value, so the shared slider lists stay as they are and the sum is a new
// vector. The second list's settings come last, and draw() applies them in that order.
Assignments operator+(Assignments first, const Assignments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The sliders are all off their initial values and no two are alike, so that none can pass for another.

const Assignments alligatorSliders{
    "Jaw Angle=24",
    "Head Angle=14",
    "upper x-wiggle=0.8",
    "lower x-wiggle=-0.6",
    "upper y-wiggle=0.5",
    "lower y-wiggle=-0.9",
    "Tail Angle x=-55",
    "Tail Angle y=48",
    "left front legs(upper) rotation=35",
    "left front legs(upper) pitch=-13",
    "left front legs(lower) angle=28",
    "left front finger angle=-21",
    "right front legs(upper) rotation=-25",
    "right front legs(upper) pitch=10",
    "right front legs(lower) angle=-38",
    "right front finger angle=17",
    "left back legs(upper) rotation=-42",
    "left back legs(upper) pitch=27",
    "left back legs(lower) angle=-18",
    "left backfinger angle=23",
    "right back legs(upper) rotation=21",
    "right back legs(upper) pitch=-30",
    "right back legs(lower) angle=39",
    "right back finger angle=-15",
};

// Shared by the sword, face and flower poses. The other humanoid poses set none of these, so their
// limbs are left to the mood, the animation and the initial values.
const Assignments humanoidSliders{
    "left-upper-hand 1=-35",  "left-upper-hand 2=48",   "left-upper-hand 3=22",
    "left-lower-hand=75",     "right-upper-hand 1=-20", "right-upper-hand 2=28",
    "right-upper-hand 3=-15", "right-lower-hand=62",    "upper-left-leg=55",
    "lower-left-leg=70",      "left-foot=18",           "upper-right-leg=-12",
    "lower-right-leg=33",     "right-foot=44",          "left-fingers=26",
    "right-fingers=52",       "waist-move=16",          "neck=-38",
};

// The labels are uneven: leg 0 has "upper leg 0 tilt" and "claw tilt 0", leg 1 has "upper leg1
// tilt" and "claw1 tilt". The robot dog's own tests use the same spellings, so evening them out
// here would stop them naming the same controls.
const Assignments robotDogSliders{
    "upper leg 0 tilt=45", "upper leg 0 twist=28", "lower leg 0 tilt=32",  "lower leg 0 twist=-36",
    "claw tilt 0=-60",     "upper leg1 tilt=115",  "upper leg1 twist=-22", "lower leg1 tilt=-55",
    "lower leg1 twist=41", "claw1 tilt=-30",       "upper leg2 tilt=140",  "upper leg2 twist=-33",
    "lower leg2 tilt=-42", "lower leg2 twist=19",  "claw2 tilt=-110",      "upper leg3 tilt=80",
    "upper leg3 twist=38", "lower leg3 tilt=56",   "lower leg3 twist=-26", "claw3 tilt=21",
    "tail tilt=12",        "tail wag=35",          "tail curl=420",        "head angle=-48",
    "neck tilt=-11",       "head twist=-17",       "head direction=24",    "nose sniff amount=0.75",
    "ears angle=26",       "eye xangle=-8",        "eye yangle=30",
};

// An aggregate filled by position in the table below, so a new member belongs at the end, with a
// default. A pose that sets `frames` has to spell out `time` as well, as in the "0, 22" of
// humanoid-drawing-sword.
struct Pose {
    const char* name; ///< Its picture's as well.
    const char* plugin;
    host::Size size;
    Assignments settings;
    double time = 0;
    int frames = 1; ///< All drawn at `time`; the humanoid's animations count them.
};

// Sizes of the approved pictures, not of the rendering: draw() renders the wide one at 1440 by
// 810. After a change here the approved pictures no longer match in size, and the test counts
// every pixel of those poses as changed.
constexpr host::Size wide{480, 270};
constexpr host::Size square{360, 360};
constexpr host::Size tall{270, 400};

/// The box and the list share the label "another view", so they go by index: 38 and 37.
const Assignments fixedViews{"fix the light source=on", "38=on"};

// The slider lists and fixedViews have to stay above this table. They are vectors filled at
// start-up, in order of definition, so a table placed before them would add up lists that do not
// exist yet. Names must be unique, or two poses would share one approved file and one changed
// file.
const Pose poses[] = {
    {"alligator-above", "alligator", wide,
     alligatorSliders + Assignments{"camera rotation=100", "camera pitch=-70", "camera zoom=23"}},
    {"alligator-head", "alligator", wide,
     alligatorSliders + Assignments{"camera rotation=19", "camera pitch=-8", "camera zoom=24"}},
    {"alligator-walk",
     "alligator",
     wide,
     {"Walk=on", "camera rotation=-75", "camera pitch=-55", "camera zoom=22"},
     0.6},
    {"alligator-swim",
     "alligator",
     wide,
     {"SWIM=on", "camera rotation=120", "camera pitch=40", "camera zoom=23"},
     0.35},

    {"humanoid-sword-and-shield", "Brastok", square,
     humanoidSliders + Assignments{"mood=no face", "sword-action=170", "shield-action=85", "x-rotation=8",
                                   "y-rotation=-42", "z-rotation=6", "x-translation=0.3",
                                   "y-translation=-0.2", "z-translation=4", "x_light=-60", "y_light=40",
                                   "z_light=180"}},
    {"humanoid-face-and-blade", "Brastok", square,
     humanoidSliders + Assignments{"mood=add face", "sword-size=1.4", "x-translation=-0.6",
                                   "y-translation=-1.7", "z-translation=7", "fix the light source=on",
                                   "camera view-Y=65"}},
    {"humanoid-flower", "Brastok", square,
     humanoidSliders + Assignments{"flower-action=185", "shield-action=40", "x-rotation=35", "y-rotation=25",
                                   "y-translation=-1.3", "z-translation=7"}},
    {"humanoid-angry",
     "Brastok",
     square,
     {"mood=angry", "y-rotation=20", "y-translation=-1.6", "z-translation=7"}},
    {"humanoid-kung-fu", "Brastok", square,
     fixedViews + Assignments{"mood=kung-fu 1", "shield-action=60", "37=view 3", "y-rotation=-45",
                              "y-translation=-1.2", "z-translation=1.5"}},
    {"humanoid-love", "Brastok", square,
     fixedViews + Assignments{"mood=love U!", "37=view 4", "y-rotation=25", "y-translation=-0.5",
                              "z-translation=5.5"}},
    {"humanoid-drawing-sword", "Brastok", square,
     fixedViews + Assignments{"animate=on", "animation menu=ani 1", "37=view 2", "x-rotation=40",
                              "y-rotation=20", "y-translation=-1.2", "z-translation=1"},
     0, 22},
    {"humanoid-kneeling", "Brastok", tall,
     fixedViews + Assignments{"animate=on", "animation menu=ani 2", "37=view 1", "x-rotation=-55",
                              "y-translation=-0.3", "z-translation=4"},
     0, 10},

    {"robotdog-manual-left", "Quorlen", square,
     robotDogSliders + Assignments{"mood=manual", "texture=solid", "rotate=308", "move closer=0.11"}},
    {"robotdog-manual-right", "Quorlen", wide,
     robotDogSliders + Assignments{"texture=spotted", "rotate=80", "move closer=0.15"}},
    {"robotdog-happy", "Quorlen", wide, {"mood=happy", "rotate=60", "move closer=0.15"}, 0.4},
    {"robotdog-puzzled", "Quorlen", square, {"mood=puzzled", "rotate=340", "move closer=0.12"}, 0.7},
    {"robotdog-angry", "Quorlen", square, {"mood=angry", "rotate=325", "move closer=0.12"}, 3.9},

    {"dog-normal",
     "Pellam",
     square,
     {"Mood=Normal", "Camera View=Custom", "body rotation=38", "vertical body rotation=14", "neck tilt=-50",
      "tail tilt=65", "Color=7", "Zoom Level=5"}},
    {"dog-happy-front", "Pellam", tall, {"Mood=Happy", "Camera View=Front", "Zoom Level=5"}, 0.25},
    {"dog-happy-above", "Pellam", wide, {"Mood=Happy", "Camera View=Above", "Zoom Level=3"}, 0.9},
    {"dog-sad-left", "Pellam", wide, {"Mood=Sad", "Camera View=Left", "Zoom Level=4"}},
    {"dog-sad-below",
     "Pellam",
     wide,
     {"Mood=Sad", "Camera View=Below", "neck tilt=-70", "tail tilt=45", "Zoom Level=3"}},
    {"dog-surprised-right", "Pellam", wide, {"Mood=Surprised", "Camera View=Right", "Zoom Level=4"}},
    {"dog-surprised-tail",
     "Pellam",
     tall,
     {"Mood=Surprised", "Camera View=Tail", "neck tilt=-25", "tail tilt=105", "Zoom Level=4"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Pose's namespace.
// Without it, messages would show a pose's raw bytes instead of its name.
void PrintTo(const Pose& pose, std::ostream* out) {
    *out << pose.name;
}

/// Drawn large and scaled down, because drivers differ in how they anti-alias.
QImage draw(const Pose& pose) {
    // Each pixel of the result blends roughly a 3 by 3 block of rendered ones, which evens out
    // differences along edges.
    constexpr int scale = 3;
    const host::Size large{scale * pose.size.width, scale * pose.size.height};
    Rig rig(pose.plugin, large);
    // All settings go in before the first frame, because an animation that counts frames would
    // otherwise advance with the wrong controls.
    for (const char* setting : pose.settings)
        host::applySetting(rig.model().controls(), setting);
    // The clock stands still here, so only a model that counts its frames changes from one draw to
    // the next. The pixels are read after the last, so the 22 frames of humanoid-drawing-sword
    // yield one picture.
    for (int frame = 0; frame < pose.frames; ++frame)
        rig.draw(pose.time);

    // QImage wraps this buffer without copying it, so the vector needs a name and has to outlive
    // `image`.
    const std::vector<host::Pixel> pixels = rig.pixels();
    // The row length is given because QImage otherwise expects rows padded to a multiple of 4
    // bytes. A tall pose renders 810 pixels across, or 2430 bytes, where QImage would assume 2432
    // and the picture would slant.
    const QImage image(&pixels.front().r, large.width, large.height,
                       large.width * qsizetype{sizeof(host::Pixel)}, QImage::Format_RGB888);
    // Scaling to another size makes an image with its own memory. With a scale of 1, Qt would hand
    // back the same image, still pointing into `pixels` after the vector is gone.
    return image.scaled(pose.size.width, pose.size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The spread of one colour channel over a pixel and its neighbours.
int contrastAround(const QImage& image, QPoint pixel, int (*channel)(QRgb)) {
    // Clipped to the image, so a corner pixel is judged by 4 pixels and one on a side by 6. The
    // pixel itself must lie inside, or nothing is left to measure and the result is -255.
    const QRect around = QRect(pixel - QPoint(1, 1), QSize(3, 3)) & image.rect();
    int low = 255;
    int high = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            low = std::min(low, channel(image.pixel(x, y)));
            high = std::max(high, channel(image.pixel(x, y)));
        }
    }
    return high - low;
}

/// Another driver may shade a little differently, and may put an edge a fraction of a pixel away, which
/// changes a pixel by that fraction of the edge's contrast.
int countChangedPixels(const QImage& drawn, const QImage& approved) {
    // On a flat area a difference of 3 passes and 4 counts. Where the approved neighbourhood spans
    // 100 levels, a third of that is allowed on top: 36 leaves an excess of 33 and passes, 37
    // leaves 34 and counts.
    constexpr int shadingTolerance = 3;       // Of 255.
    constexpr double edgeTolerance = 1.0 / 3; // In pixels.
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Contrast is taken from the approved picture alone, so a faulty drawing cannot widen
            // its own tolerance. Testing for an excess above 0 first does not alter the answer,
            // but spares most pixels the scan of their neighbours.
            const auto changed = [&](int (*channel)(QRgb)) {
                const int excess =
                    std::abs(channel(drawn.pixel(x, y)) - channel(approved.pixel(x, y))) - shadingTolerance;
                return excess > 0 && excess > edgeTolerance * contrastAround(approved, {x, y}, channel);
            };
            // A pixel counts once, however many of its channels have changed.
            count += changed(qRed) || changed(qGreen) || changed(qBlue) ? 1 : 0;
        }
    }
    return count;
}

class EveryPose : public testing::TestWithParam<Pose> {};
// The empty prefix leaves test names that end in the pose's index, such as
// LooksLikeItsApprovedPicture/0, so a pose inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, EveryPose, testing::ValuesIn(poses));

TEST_P(EveryPose, LooksLikeItsApprovedPicture) {
    constexpr int strayPixels = 4; // Where two surfaces coincide, rounding decides which of them shows.
    const std::string file = std::string(GetParam().name) + ".png";
    const std::filesystem::path approvedFile = std::filesystem::path(APPROVED_PICTURES) / file;
    const std::filesystem::path changedFile = std::filesystem::path(CHANGED_PICTURES) / file;
    // Removing a file that is not there is no error, so a first run gets past this.
    std::filesystem::remove(changedFile); // Or an earlier run's could be approved by mistake.

    const QImage drawn = draw(GetParam());
    const QImage approved(approvedFile.c_str());
    // A missing or unreadable approved file loads as an empty image, whose size never matches. A
    // new pose therefore fails with all its pixels changed, 129600 for a wide one, and leaves its
    // picture to be approved. The size check also keeps countChangedPixels() from reading outside
    // the approved image.
    const int changed = approved.size() == drawn.size() ? countChangedPixels(drawn, approved)
                                                        : drawn.width() * drawn.height();
    if (changed <= strayPixels)
        return;

    std::filesystem::create_directories(CHANGED_PICTURES);
    // EXPECT rather than ASSERT, so that the difference is still reported when the picture cannot
    // be saved.
    EXPECT_TRUE(drawn.save(changedFile.c_str()));
    FAIL() << GetParam().name << " differs from " << approvedFile << " in " << changed
           << " pixels. The new picture is " << changedFile << ".";
}

} // namespace
} // namespace support
