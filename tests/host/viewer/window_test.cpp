// These need a display, and its keyboard to themselves.

#include "host/viewer/catalog.h"
#include "host/viewer/control_text.h"
#include "host/viewer/window.h"
#include "tests/support/rig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QOpenGLWidget>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QTest>

namespace support {
namespace {

constexpr int patience = 20'000; // In milliseconds; waited out only when a test fails.

/// Many short waits, so that a stall of the machine can't use up the time before a frame is drawn.
void settle() {
    // At least 200 ms in all, with Qt's events handled during each wait.
    for (int i = 0; i < 20; ++i)
        QTest::qWait(10);
}

// Drives a real host::Window inside one QApplication that the whole suite shares, since Qt allows
// a single one per process at a time. The window is declared after the models it was built from,
// so it is destroyed before them.
class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps references to the count and the array, so both must live as long as
        // it does; hence the statics.
        static char name[] = "window_tests";
        static char* arguments[] = {name, nullptr};
        static int argumentCount = 1;
        application = std::make_unique<QApplication>(argumentCount, arguments);
    }

    static void TearDownTestSuite() { application.reset(); }

    void open(const std::vector<std::string>& names, const std::vector<const char*>& settings = {}) {
        models = host::loadModels(names);
        // Settings go to the first model only, and before the window is built, so that its widgets
        // start from these values.
        for (const char* setting : settings)
            host::applySetting(models.front().controls(), setting);
        window = std::make_unique<host::Window>(models);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), patience));
        settle();
    }

    template <typename Widget>
    Widget* first() {
        // Searches the shown tab only, and gives null when it has no such widget.
        return window->currentWidget()->findChild<Widget*>();
    }

    /// What is drawn in the next while.
    static Recording watch() { return record(settle); }

    static inline std::unique_ptr<QApplication> application;
    std::vector<host::Model> models;
    std::unique_ptr<host::Window> window;
};

constexpr const char* probe = FIXTURE_DIRECTORY "/probe.so";

// Takes each recorded box for one frame of the probe.
std::size_t probeFrames(const Recording& recording) {
    return recording.ofKind(Shape::Kind::Box).size();
}

TEST_F(WindowTest, ThePanelShowsLabelsAndTheValuesThatWereSet) {
    open({probe}, {"level=-2.85", "pick=c"});
    std::vector<std::string> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    for (const QCheckBox* box : window->findChildren<QCheckBox*>())
        texts.push_back(box->text().toStdString() + (box->isChecked() ? ": on" : ": off"));
    EXPECT_THAT(texts, testing::UnorderedElementsAre("level", "pick", "clock: off", "on at first: on"));
    EXPECT_EQ(first<QDoubleSpinBox>()->text().toStdString(), "-2.85");
    // (-2.85 - 0.1) / 0.3 is -9.83, so the slider rests at stop -10, which stands for -2.9, while
    // the field keeps the exact -2.85.
    EXPECT_EQ(first<QSlider>()->value(), -10); // Steps of 0.3 from 0.1.
    EXPECT_EQ(first<QComboBox>()->currentText().toStdString(), "c");
}

TEST_F(WindowTest, ASliderAndItsFieldReachEveryEndAndTheStart) {
    open({probe});
    const auto expectLevel = [&](double level, const char* shown) {
        // The probe's first shape carries the level as its width. With no redraw after the key,
        // at(0) would throw, so this also checks that a frame came.
        EXPECT_EQ(watch().shapes.at(0).size.x, level);
        EXPECT_EQ(first<QDoubleSpinBox>()->text().toStdString(), shown);
    };
    EXPECT_EQ(first<QDoubleSpinBox>()->text().toStdString(), "0.1");
    QTest::keyClick(first<QSlider>(), Qt::Key_Right);
    expectLevel(0.4, "0.4");
    QTest::keyClick(first<QSlider>(), Qt::Key_Left);
    expectLevel(0.1, "0.1");
    // 35 is not on a stop: 116 steps up from 0.1 give 34.9 and the next would be 35.2. The end
    // must be reachable all the same.
    QTest::keyClick(first<QSlider>(), Qt::Key_End);
    expectLevel(35, "35.0");
    // This end is a stop, 117 steps of 0.3 below 0.1.
    QTest::keyClick(first<QSlider>(), Qt::Key_Home);
    expectLevel(-35, "-35.0");

    // Selected text is replaced by what is typed; Return then commits it.
    first<QDoubleSpinBox>()->selectAll();
    QTest::keyClicks(first<QDoubleSpinBox>(), "1,.1"); // The comma is refused.
    QTest::keyClick(first<QDoubleSpinBox>(), Qt::Key_Return);
    expectLevel(1.1, "1.1");
    QTest::keyClick(first<QSlider>(), Qt::Key_Right); // From the nearest stop, 1.0.
    expectLevel(1.3, "1.3");
    // The field steps by 0.3 too, from the value it holds.
    QTest::keyClick(first<QDoubleSpinBox>(), Qt::Key_Up);
    expectLevel(1.6, "1.6");
}

TEST_F(WindowTest, DrawsOnlyWhileThereIsSomethingNewToSee) {
    // The probe is named twice but gets a single tab.
    open({probe, pluginFile("alligator"), probe});
    ASSERT_EQ(window->count(), 2);
    EXPECT_EQ(probeFrames(watch()), 0);

    QTest::keyClick(first<QComboBox>(), Qt::Key_Down);
    const Recording afterChange = watch();
    EXPECT_EQ(probeFrames(afterChange), 1);
    EXPECT_EQ(afterChange.cylinders(2, 2, 1).size(), 1);

    // With the clock read, frames keep coming, but no faster for a control that keeps changing.
    QTest::keyClick(first<QCheckBox>(), Qt::Key_Space);
    QElapsedTimer elapsed;
    elapsed.start();
    const Recording moving = record([&] {
        // A hundred changes in little more than 300 ms would ask for far more than 60 frames a
        // second if each one drew its own.
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(first<QSlider>(), Qt::Key_Right);
            QTest::qWait(3);
        }
        settle();
    });
    // Over 500 ms this allows 500 * 60 / 1000 + 2 = 32 frames; the 2 leaves room for a frame at
    // either end.
    EXPECT_LE(probeFrames(moving), elapsed.elapsed() * 60 / 1000 + 2);
    // The probe's spheres carry the clock in seconds as their size, so the first and last tell how
    // far it ran. That can't exceed the time measured around the recording; 1 ms is added because
    // elapsed() drops fractions.
    const Shapes clock = moving.ofKind(Shape::Kind::Sphere);
    ASSERT_GE(clock.size(), 2);
    EXPECT_THAT(
        clock.back().size.x - clock.front().size.x,
        testing::AllOf(testing::Gt(0), testing::Le(static_cast<double>(elapsed.elapsed() + 1) / 1000)));
    EXPECT_GT(probeFrames(watch()), 0);

    // A hidden tab must stop drawing even though its model still reads the clock.
    window->setCurrentIndex(1);
    EXPECT_EQ(probeFrames(watch()), 0);
    window->setCurrentIndex(0);
    // Lets the redraw caused by the switch itself pass, so that the frames counted next come from
    // the clock.
    watch();
    EXPECT_GT(probeFrames(watch()), 0);
}

TEST_F(WindowTest, EachModelHasAContextOfItsOwnThatFollowsTheViewsSize) {
    open({pluginFile("Quorlen"), pluginFile("Pellam")});
    // This choice makes the model leave face culling on, a mark by which the two contexts can be
    // told apart.
    window->currentWidget()->findChildren<QComboBox*>().at(1)->setCurrentText("spotted");
    watch();
    // OpenGL queries answer for the current context, so the view's own must be made current first.
    first<QOpenGLWidget>()->makeCurrent();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));

    window->setCurrentIndex(1);
    window->resize(900, 500);
    watch();
    auto* view = first<QOpenGLWidget>();
    view->makeCurrent();
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));

    GLdouble projection[16] = {};
    GLint viewport[4] = {};
    GLint samples = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_NEAR(viewport[2], view->width() * view->devicePixelRatio(), 0.5);
    EXPECT_NEAR(viewport[3], view->height() * view->devicePixelRatio(), 0.5);
    // The matrix is stored by columns, so elements 0 and 5 scale x and y. Multiplied by the
    // viewport's sides they must agree, or a circle would look like an ellipse.
    EXPECT_NEAR(projection[0] * viewport[2], projection[5] * viewport[3], 0.01);
    // The cotangent of half the vertical field of view, here 38 degrees.
    EXPECT_NEAR(projection[5], cosDegrees(19) / sinDegrees(19), tolerance);
    EXPECT_GE(samples, 4);
}

/// The left part of the screen, where the program has its view and no control.
QImage grabView() {
    return QGuiApplication::primaryScreen()->grabWindow(0, 0, 60, 700, 560).toImage();
}

// Splits at each space, so no single argument can contain one.
bool xdotool(const QString& command) {
    return QProcess::execute("xdotool", command.split(' ')) == 0;
}

/// Waits for a strong colour of this hue to show in the view.
bool viewShowsHue(int hue) {
    const auto shows = [hue] {
        const QImage view = grabView();
        // Reads one row in eight but whole rows, so a patch of colour eight rows high can't be
        // missed.
        for (int y = 0; y < view.height(); y += 8) {
            for (int x = 0; x < view.width(); ++x) {
                const QColor color = view.pixelColor(x, y);
                // Grey has no saturation and drops out here; for hue 135 the range is 126 to 144.
                if (color.saturation() > 120 && std::abs(color.hue() - hue) < 10)
                    return true;
            }
        }
        return false;
    };
    return QTest::qWaitFor(shows, patience);
}

/// The real program, for the length of a scope.
struct Viewer {
    explicit Viewer(const QStringList& arguments) { process.start(VIEWER, arguments); }

    ~Viewer() {
        // Waits for the program to end, so that its window doesn't linger on the screen that the
        // next test grabs.
        process.terminate();
        process.waitForFinished();
    }

    QProcess process;
};

TEST_F(WindowTest, TheRealProgramOpensWithTheValuesThatWereSet) {
    const Viewer viewer({"brastok", "--set", "shield-action=100", "--set", "y-rotation=-90"});
    EXPECT_TRUE(viewShowsHue(351)); // The shield.
}

TEST_F(WindowTest, TheRealProgramRedrawsWhenItsControlsAreWorkedByKeyboard) {
    const Viewer viewer({});
    ASSERT_TRUE(viewShowsHue(135)); // The alligator's rods.
    // The search takes a pattern: the dot matches the character between the words, where a space
    // would split the argument.
    ASSERT_TRUE(xdotool("search --sync --onlyvisible --name Vantrel.models windowfocus --sync"));

    // The focus starts on the tabs, and goes through the controls in their order.
    const std::pair<const char*, const char*> steps[] = {
        {"key Right", "the humanoid"},       {"key Tab Down", "its mood"},
        {"key Tab Prior", "its x-rotation"}, {"key ctrl+shift+Tab", "the alligator"},
        {"key space", "its Walk"},
    };
    for (const auto& [keys, what] : steps) {
        // The previous step's redraw must be over before the reference picture is taken, or its
        // late arrival would pass for this step's effect.
        settle();
        const QImage shown = grabView();
        ASSERT_TRUE(xdotool(keys));
        EXPECT_TRUE(QTest::qWaitFor([&] { return grabView() != shown; }, patience)) << what;
    }
}

} // namespace
} // namespace support
