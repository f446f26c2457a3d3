/*
 * Turns the program's arguments into a Request, or throws an Error that tells the user what to
 * change. The text encoding is tested first, then Qt splits the words into options and models,
 * then the combination of options is checked, and only after that are single values parsed. The
 * later steps lean on the earlier ones: the combination check settles, for example, that a list
 * and a picture are never both asked for. Settings are passed on as plain text.
 */
#include "host/viewer/command_line.h"

#include "host/runtime/error.h"
#include "host/viewer/text.h"

#include <QCommandLineParser>

namespace host {

// The defaults in brackets are plain text: parsePicture leaves an option that is not given at
// Picture's own value, so the two must be kept in step.
const char* const usage = R"(Shows and poses Vantrel model plug-ins.

Usage:
  vantrel-view [MODEL...]       the window, with a tab for each model;
                                all built plug-ins by default
  vantrel-view MODEL --list     the model's controls
  vantrel-view MODEL --output FILE.png [--size WxH] [--time SECONDS] [--frames N]
                                a picture; like --list, it needs no display

MODEL is a plug-in's path, or the name of a built one: its file's or its
model's, in any letter case.

Options:
  --set CONTROL=VALUE   sets a control of the one MODEL; may be repeated.
                        CONTROL is an index or a label; VALUE is a number,
                        an item's label, on or off
  --size WxH            the picture's size in pixels (800x600)
  --time SECONDS        the clock at the first frame (0)
  --frames N            draws N frames 1/60 s apart and keeps the last (1)
  -h, --help            this text
)";

namespace {

constexpr int maxFrames = 100'000; // Close to half an hour of motion, and minutes of drawing.

Size parseSize(const std::string& text) {
    // 640x480 splits at 3 into 640 and 480. A part that is no number counts as 0, and so fails the
    // same test as a size of 0 or less.
    const std::size_t cross = text.find_first_of("xX");
    if (cross != std::string::npos) {
        const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
        const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
        if (width > 0 && height > 0)
            return {width, height};
    }
    throw Error("--size ", inQuotes(text),
                " can't be drawn. Give a width and a height in pixels, as in 800x600.");
}

double parseTime(const std::string& text) {
    if (const auto time = parseNumber<double>(text))
        return *time;
    throw Error("--time ", inQuotes(text), " is not a finite number. Give the clock in seconds, as in 1.5.");
}

int parseFrames(const std::string& text) {
    // Text that is no number becomes 0, which is out of range, so one message serves both cases.
    const int frames = parseNumber<int>(text).value_or(0);
    if (frames < 1 || frames > maxFrames)
        throw Error("--frames ", inQuotes(text), " can't be drawn. Give a whole number from 1 to ", maxFrames,
                    ".");
    return frames;
}

Picture parsePicture(const QCommandLineParser& parser) {
    // Of an option given several times, Qt returns the last value here.
    const auto value = [&](const char* option) { return parser.value(option).toStdString(); };
    Picture picture;
    picture.file = value("output");
    if (parser.isSet("size"))
        picture.size = parseSize(value("size"));
    if (parser.isSet("time"))
        picture.time = parseTime(value("time"));
    if (parser.isSet("frames"))
        picture.frames = parseFrames(value("frames"));
    return picture;
}

void requireOneModel(const char* option, const QStringList& models) {
    if (models.empty())
        throw Error("--", option, " needs exactly one MODEL. Name one; see --help.");
    if (models.size() > 1) {
        // In --set my label=1, the option takes only my, and label=1 is left over as a second
        // model; listing the words shows the user where that happened.
        std::vector<std::string> words;
        for (const QString& model : models)
            words.push_back(inQuotes(model.toStdString()));
        throw Error("--", option,
                    " needs exactly one MODEL, but these words were taken for models: ", joined(words),
                    ". A label with spaces needs quotes, as in --set \"my label=1\".");
    }
}

void checkCombination(const QCommandLineParser& parser) {
    for (const char* option : {"output", "set"}) {
        if (parser.isSet(option) && parser.isSet("list"))
            throw Error("--", option, " does not go with --list. Leave one of them out.");
    }
    // These would otherwise be ignored, since parsePicture runs only with --output.
    for (const char* option : {"size", "time", "frames"}) {
        if (parser.isSet(option) && !parser.isSet("output"))
            throw Error("--", option, " is for pictures. Add --output FILE.png, or leave it out.");
    }
    for (const char* option : {"list", "output", "set"}) {
        if (parser.isSet(option))
            requireOneModel(option, parser.positionalArguments());
    }
}

std::vector<std::string> toStrings(const QStringList& list) {
    std::vector<std::string> strings;
    for (const QString& text : list)
        strings.push_back(text.toStdString());
    return strings;
}

} // namespace

Request parseCommandLine(int argc, const char* const* argv) {
    // Qt would replace the bytes that it can't decode, and so read or write another file.
    for (int i = 1; i < argc; ++i) {
        if (QString::fromUtf8(argv[i]).toStdString() != argv[i])
            throw Error(inQuotes(argv[i]), " is not UTF-8. Use a name that is.");
    }

    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("list"));
    // The last argument makes Qt expect a value after the option; the two above are plain
    // switches.
    for (const char* option : {"output", "size", "time", "frames", "set"})
        parser.addOption(QCommandLineOption(option, {}, "value"));
    // Unlike Qt's process(), parse() neither prints nor exits, so the failure can be thrown. Qt
    // takes the first word for the program's name.
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw Error(parser.errorText().toStdString(), " See --help.");

    Request request;
    // Answered before the combinations are checked, so --help works next to options that don't fit
    // together.
    if (parser.isSet("help")) {
        request.action = Request::Action::Help;
        return request;
    }
    checkCombination(parser);
    request.models = toStrings(parser.positionalArguments());
    request.settings = toStrings(parser.values("set"));
    if (parser.isSet("list"))
        request.action = Request::Action::List;
    if (parser.isSet("output")) {
        request.action = Request::Action::Picture;
        request.picture = parsePicture(parser);
    }
    return request;
}

} // namespace host
