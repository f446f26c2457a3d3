// These run the real program, without a display, in an empty directory.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

struct Outcome {
    int status; ///< -1 for a crash.
    std::string out;
    std::string err;
};

// Each test has its own temporary directory, which is also the program's working directory, so
// relative names such as out.png land there and vanish with the fixture.
class CommandLine : public testing::Test {
protected:
    /// `prefix` is a command that goes on to run its arguments.
    [[nodiscard]] Outcome run(const QStringList& arguments, const QStringList& prefix = {}) const {
        QProcess process;
        process.setWorkingDirectory(directory.path());
        // Unsetting these variables hides the display of whoever runs the tests. `prefix` comes
        // after them, so it can set one again, since env accepts assignments such as DISPLAY=:no
        // such, or can wrap the program in a shell.
        process.start("env", QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_SESSION_TYPE",
                                         "-u", "QT_QPA_PLATFORM"} +
                                 prefix + QStringList{VIEWER} + arguments);
        // Waits without a time limit, so a program that hangs also hangs the test.
        process.waitForFinished(-1);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
    }

    // Each call writes the same out.png, so the bytes are read back at once and a later call
    // cannot change them.
    [[nodiscard]] QByteArray png(const QStringList& arguments) const {
        const Outcome outcome = run(arguments + QStringList{"--output", "out.png"});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return read(directory.filePath("out.png"));
    }

    // A file that cannot be opened reads as empty, so callers need another check, such as the exit
    // status, to tell the two apart.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& contents) const {
        QFile file(directory.filePath(name));
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir directory;
};

// Counts the pixels for which `wanted`, a predicate on a QColor, holds.
int countPixels(const QImage& image, const auto& wanted) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

TEST_F(CommandLine, APictureShowsItsModel) {
    const std::pair<const char*, int> hues[] = {
        {"alligator", 135}, {"brastok", 215}, {"QUOR", 42}, {"Pellam", 30}};
    for (const auto& modelAndHue : hues) {
        const QImage image = QImage::fromData(png({modelAndHue.first}), "PNG");
        EXPECT_EQ(image.size(), QSize(800, 600));
        EXPECT_FALSE(image.hasAlphaChannel());
        // The hue may be off by 6 degrees to allow for shading, and the saturation keeps out greys
        // and pale colours, whose hue means little.
        const auto isModel = [&](const QColor& color) {
            return color.saturation() > 50 && std::abs(color.hue() - modelAndHue.second) <= 6;
        };
        EXPECT_GT(countPixels(image, isModel), 1500) << modelAndHue.first;
    }
}

TEST_F(CommandLine, APictureIsUprightAndAntiAliased) {
    // At three bytes a pixel, a width of 301 makes rows of 903 bytes, no multiple of 4, so a
    // mistake in row padding would skew the picture.
    const QImage image = QImage::fromData(png({"Brastok", "--size", "301x200"}), "PNG");
    ASSERT_EQ(image.size(), QSize(301, 200));
    // Rows count from the top, so this point is high up in the middle; upside down, it would not
    // fall on the head.
    const QColor head = image.pixelColor(150, 45);
    EXPECT_GT(head.red(), head.blue());

    // A blend of the blue legs and the pale background is redder than the one and darker than the other.
    const int background = image.pixelColor(0, 0).red();
    const auto isBlend = [&](const QColor& color) { return color.red() > 150 && color.red() < background; };
    // Looks only at rows 125 to 154, where edges of the legs are expected, and asks for more than
    // a stray pixel or two.
    EXPECT_GT(countPixels(image.copy(0, 125, 301, 30), isBlend), 20);
}

TEST_F(CommandLine, CommandsThatMeanTheSameGiveTheSameFile) {
    // The pairs differ in the case of names, in library name against path, in label against index,
    // and in item against number. In the last pair both end at the same moment if frames are 1/60
    // apart: -0.25 + 30 / 60 = 0 + 15 / 60 = 0.25.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"dog", "--set", "Color=7"}, {PLUGIN_DIRECTORY "/Pellam.so", "--set", "10=7"}},
        {{"PELLAM.so", "--set", "mood=sad"}, {"Dog", "--set", "Mood=1", "--set", "7=2"}},
        {{"alligator", "--set", "Walk=on", "--time", "-0.25", "--frames", "31"},
         {"alligator", "--set", "Walk=1", "--time", "0", "--frames", "16"}},
    };
    const QStringList small{"--size", "160x120"};
    for (const auto& [one, other] : cases) {
        const QByteArray file = png(one + small);
        EXPECT_TRUE(file == png(other + small)) << one.join(' ').toStdString();
        // The settings must also change the picture, or two commands whose options were ignored
        // would pass as equal.
        EXPECT_FALSE(file == png(QStringList{one.front()} + small));
    }
}

TEST_F(CommandLine, ListsControlsAndExplainsItself) {
    const Outcome list = run({FIXTURE_DIRECTORY "/probe.so", "--list"});
    EXPECT_EQ(list.status, 0);
    // The text is compared whole, column widths and final newline included. The rows are not
    // sorted by index: 7 comes before 2.
    EXPECT_EQ(list.out, R"(index  kind       label          range or items       initial
7      slider     "level"        -35 to 35, step 0.3  0.1
2      check box  "clock"        off, on              off
30     choice     "pick"         "a", "b", "c"        "b"
4      check box  "on at first"  off, on              on
)");
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("--set CONTROL=VALUE"));
}

// Every case must exit with status 1, print one line that contains all its mentions, and leave the
// directory and old.png as they were.
TEST_F(CommandLine, BadInputGetsAMessageAndHarmsNoFile) {
    struct Case {
        QString arguments; ///< Split at commas; "--output,old.png" is added where "..." stands.
        std::vector<const char*> mentions;
        QStringList prefix{};
    };
    // The shell limits the size of files to two blocks and then becomes the program, which
    // inherits the limit. The last word serves as the shell's $0, so that "$@" begins with the
    // program. Crossing the limit normally kills a process by a signal, which would give status -1
    // here instead of the message.
    const QStringList sizeLimit{"sh", "-c", "ulimit -f 2; exec \"$@\"", "size limit"};
    // The case with printf has the shell make the name, since octal 351 is a lone byte 0xE9, é in
    // Latin-1 but not valid UTF-8, and a QString does not hold raw bytes.
    const Case cases[] = {
        {"cat,...", {"\"cat\"", "Alligator", "Dog (Pellam)"}},
        {"./old.png,--list", {"old.png", "library"}},
        {"half.so,--list", {"half.so", "library"}},
        {"incomplete.so,...", {"getExportModelName, patchControl, redraw_driver"}},
        {"refuses.so,...", {"refuses.so", "init"}},
        {"dog,--set,wings=1,...", {"\"wings\"", "--list"}},
        {"dog,--set,4=1,...", {"\"4\"", "--list"}},
        {"dog,--set,Mood,...", {"CONTROL=VALUE"}},
        {"dog,--set,Mood=Bored,...", {"\"Bored\"", "\"Surprised\""}},
        {"dog,--set,Mood=4,...", {"\"4\"", "\"Surprised\""}},
        {"dog,--set,Mood=1.5,...", {"\"1.5\""}},
        {"brastok,--set,another view=1,...", {"38", "37"}},
        {"brastok,--set,animate=maybe,...", {"\"maybe\"", "off, on"}},
        {"dog,--set,neck tilt=0.1,...", {"\"0.1\"", "-120 to 0"}},
        {"dog,--set,Color=nan,...", {"\"nan\""}},
        {"dog,--set,Color=1e999,...", {"\"1e999\""}},
        {"dog,--set,Color=5x,...", {"\"5x\""}},
        {"dog,--size,0x10,...", {"0x10"}},
        {"dog,--size,10x-1,...", {"10x-1"}},
        {"dog,--size,10,...", {"800x600"}},
        {"dog,--size,100000x100000,...", {"100000x100000", "smaller"}},
        {"dog,--size,99999999999x1,...", {"99999999999x1"}},
        {"dog,--frames,0,...", {"--frames", "1 to"}},
        {"dog,--frames,-2,...", {"--frames"}},
        {"dog,--frames,2000000000,...", {"--frames"}},
        {"dog,--time,inf,...", {"--time"}},
        {"dog,--output,no/such.png", {"no/such.png", "--output"}},
        {"dog,--output,.", {"--output"}},
        {"dog,--output,pipe.png", {"pipe.png", "regular file"}},
        {"dog,--output", {"UTF-8"}, {"sh", "-c", "exec \"$@\" \"$(printf 'caf\\351.png')\"", "Latin-1"}},
        // Out of room partway, with a picture larger than Qt's write buffer and with a smaller one.
        {"dog,...", {"old.png", "File too large"}, sizeLimit},
        {"dog,--size,200x150,...", {"old.png", "File too large"}, sizeLimit},
        {"dog,...", {"OpenGL", "Mesa"}, {"__EGL_VENDOR_LIBRARY_FILENAMES=none"}},
        {"dog", {"display", "--output"}},
        {"dog", {"display", "--output"}, {"DISPLAY=:no such"}},
        {"dog", {"OpenGL", "--output"}, {"QT_QPA_PLATFORM=minimal"}},
        {"...", {"one MODEL"}},
        {"dog,quor,--set,1=0", {"one MODEL"}},
        {"dog,--set,Zoom,Level=5,...", {R"("dog", "Level=5")", "quotes"}},
        {"dog,--time,1", {"--time", "--output"}},
        {"dog,--list,...", {"--list"}},
        {"--colour", {"colour", "--help"}},
    };
    const QByteArray plugin = read(PLUGIN_DIRECTORY "/Pellam.so");
    // The first third of a real library: it begins correctly but is cut short, unlike old.png,
    // which is no library at all.
    write("half.so", plugin.left(plugin.size() / 3));
    write("incomplete.so", read(FIXTURE_DIRECTORY "/incomplete.so"));
    ASSERT_TRUE(QFile::link(FIXTURE_DIRECTORY "/refuses.so", directory.filePath("refuses.so")));
    // Opening a pipe for writing waits for a reader, and there is none, so a program that simply
    // opened it would never return.
    ASSERT_EQ(mkfifo(qPrintable(directory.filePath("pipe.png")), S_IRWXU), 0);
    write("old.png", "an earlier picture");
    // Taken once all the fixtures are in place, so a temporary file left behind or a file removed
    // by a case shows as a difference.
    const QStringList files = QDir(directory.path()).entryList();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.toStdString());
        const Outcome outcome =
            run(QString(c.arguments).replace("...", "--output,old.png").split(','), c.prefix);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, testing::StartsWith("vantrel-view: "));
        // One newline means one line: no usage text and no extra warnings from libraries.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        for (const char* mention : c.mentions)
            EXPECT_THAT(outcome.err, HasSubstr(mention));
        EXPECT_EQ(read(directory.filePath("old.png")).toStdString(), "an earlier picture");
        EXPECT_TRUE(QDir(directory.path()).entryList() == files);
    }
}

} // namespace
