// What must hold for every plug-in, alone and in company.

#include "host/runtime/error.h"
#include "tests/support/rig.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>

namespace support {
namespace {

using host::Control;

// What one plug-in is expected to declare and draw. The tests of EveryPlugin run once for each
// entry of the table below.
struct Plugin {
    const char* file;
    const char* modelName;
    std::vector<int> indices;          ///< In the order of declaration.
    std::array<std::size_t, 4> shapes; ///< In the first frame: cylinders, smooth ones, spheres, boxes.
    Settings stirring;                 ///< Makes it change whatever state it has, or leaves in OpenGL.
    bool still = false;                ///< Even when stirred, it looks the same from frame to frame.
};

const Plugin plugins[] = {
    {"alligator",
     "Alligator",
     {52, 54, 1,  2,  3,  41, 42, 46, 48, 47, 49, 38, 39, 22, 23,
      24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
     {320, 0, 136, 0},
     {{"Walk", 1}}},
    {"Brastok",
     "Brastok",
     {34, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
      19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 36, 33, 39, 35, 38, 37},
     {40, 0, 48, 3},
     {{"animate", 1}, {"animation menu", 1}, {"x_light", -100}}},
    {"Quorlen",
     "QUOR",
     {132, 133, 0,   1,   105, 109, 113, 117, 121, 106, 110, 114, 118, 122, 107, 111, 115, 119,
      123, 108, 112, 116, 120, 124, 129, 130, 131, 2,   4,   5,   3,   6,   7,   9,   10},
     {1, 76, 9, 0},
     {{"texture", 1}, {"mood", 3}, {"rotate", 270}}},
    {"Pellam", "Dog", {1, 9, 2, 3, 10, 6, 7, 8}, {14, 0, 17, 0}, {{"Color", 5}, {"Mood", 1}}},
};

// GoogleTest finds this by the argument's type, so it must stay in Plugin's namespace; otherwise
// failures would print the parameter as raw bytes.
void PrintTo(const Plugin& plugin, std::ostream* out) {
    *out << plugin.file;
}

class EveryPlugin : public testing::TestWithParam<Plugin> {};
INSTANTIATE_TEST_SUITE_P(, EveryPlugin, testing::ValuesIn(plugins));

/// The names in a library's dynamic symbol table, without their versions.
std::set<std::string> symbols(const std::filesystem::path& library, const char* which) {
    std::set<std::string> names;
    // The path goes through the environment and is expanded inside quotes, so the shell takes it
    // as one word whatever characters it holds.
    setenv("LIBRARY_TO_LIST", library.c_str(), 1);
    const std::string command =
        host::concat(NM, " --dynamic --just-symbols ", which, " \"$LIBRARY_TO_LIST\"");
    FILE* const listing = popen(command.c_str(), "r");
    // Takes the text up to an @ or the line's end, skips the rest and eats the newline:
    // name@VERSION gives name. A line without a version fails the skipping part, but that part
    // isn't counted, so the result is still 1.
    for (char name[512]; std::fscanf(listing, "%511[^@\n]%*[^\n]", name) == 1; std::fgetc(listing))
        names.insert(name);
    EXPECT_EQ(pclose(listing), 0);
    return names;
}

void expectOnlyOpenGL11AndNoAllocation(const std::filesystem::path& library) {
    // The header declares the versions in their order.
    std::string header;
    // The header holds no null character, so this reads the whole of it.
    std::getline(std::ifstream(GL_HEADER), header, '\0');
    const std::size_t version12 = header.find(" * OpenGL 1.2");
    // Were the mark missing, its position would be the largest there is, and any function named in
    // the header would count as old enough.
    ASSERT_NE(version12, std::string::npos);

    const std::set<std::string> imports = symbols(library, "--undefined-only");
    // Guards against an empty listing, with which the loop below would check nothing.
    EXPECT_THAT(imports, testing::Contains(testing::StartsWith("gl")));
    for (const std::string& name : imports) {
        // The space and the parenthesis make it a whole name, so that glColor3f isn't found in
        // glColor3fv. A name that the header lacks gives npos, which is not below the mark, and
        // fails.
        EXPECT_TRUE(!name.starts_with("gl") || header.find(" " + name + "(") < version12) << name;
        // _Znw and _Zna begin the mangled names of operator new and new[].
        EXPECT_THAT(name, testing::Not(testing::ContainsRegex("^(malloc|calloc|realloc|_Zn[wa])")));
    }
}

// Draws values that favour the edges. A slider from -90 to 90 has an overshoot of 30, so it draws
// from -120 to 120 and clamps; about one value in eight lands on each end.
double randomValue(const Control& control, std::mt19937& random) {
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    if (control.kind == Control::Kind::Checkbox)
        return std::round(between(0, 1));
    if (control.kind == Control::Kind::Choice)
        return std::floor(between(-1, control.max + 2));      // One past the items, either way.
    const double overshoot = (control.max - control.min) / 6; // Lands on the ends.
    return std::clamp(between(control.min - overshoot, control.max + overshoot), control.min, control.max);
}

// A NaN or an infinity in any component carries through the norm and the sum, so one test covers
// three vectors.
bool isFinite(const Shape& shape) {
    return std::isfinite(norm(shape.size) + norm(shape.diffuse) + norm(shape.ambient)) &&
           std::ranges::all_of(shape.matrix.m, [](double value) { return std::isfinite(value); });
}

// An int read would lose the fraction of a slider with finer steps, so it suits only controls
// whose step is 1.
bool suits(const Read& read, const Control& control) {
    if (control.kind == Control::Kind::Checkbox)
        return read.as == Read::As::Checkbox;
    return read.as == Read::As::Double || (read.as == Read::As::Int && control.step == 1);
}

using Film = std::vector<std::vector<host::Pixel>>;
constexpr int filmLength = 4;

// The time follows from the film's own length: 0, 0.21, 0.42, 0.63. A film is thus timed alike
// whether it is shot alone or in turn with others. These times also fall in even tenths of a
// second, in which the humanoid's animation ticks.
void addFrame(Rig& rig, Film& film) {
    rig.draw(0.21 * static_cast<double>(film.size()));
    film.push_back(rig.pixels());
}

// The rig lives only for this call, so each film starts from a newly made one. Its size must match
// that of the rigs in the test of all plug-ins together, as the pixels are compared.
Film filmAlone(const Plugin& plugin) {
    Rig rig(plugin.file, {200, 150});
    rig.set(plugin.stirring);
    Film film;
    while (film.size() < filmLength)
        addFrame(rig, film);
    return film;
}

TEST_P(EveryPlugin, DeclaresItsControlsAndDrawsItsShapes) {
    Rig rig(GetParam().file);
    EXPECT_EQ(rig.model().name(), GetParam().modelName);
    std::vector<int> indices;
    for (const Control& control : rig.model().controls())
        indices.push_back(control.index);
    EXPECT_EQ(indices, GetParam().indices);

    using enum Shape::Kind;
    const Frame frame = rig.draw();
    EXPECT_THAT(GetParam().shapes,
                testing::ElementsAre(frame.ofKind(Cylinder).size(), frame.ofKind(SmoothCylinder).size(),
                                     frame.ofKind(Sphere).size(), frame.ofKind(Box).size()));
}

TEST_P(EveryPlugin, ExportsFiveFunctionsAndImportsLittle) {
    const std::filesystem::path file = pluginFile(GetParam().file);
    EXPECT_THAT(
        symbols(file, "--defined-only"),
        testing::ElementsAre("assignID", "getExportModelName", "init", "patchControl", "redraw_driver"));
    expectOnlyOpenGL11AndNoAllocation(file);
}

TEST(DrawingLibrary, ExportsSevenFunctionsAndImportsLittle) {
    EXPECT_EQ(symbols(DRAWING_LIBRARY, "--defined-only").size(), 7);
    expectOnlyOpenGL11AndNoAllocation(DRAWING_LIBRARY);
}

TEST_P(EveryPlugin, IsSoundInRandomFrames) {
    // Besides an ordinary clock: a negative one, two outside the range of a 32-bit int, and one so
    // large that adding a few seconds no longer changes the double.
    constexpr double clockOrigins[] = {0, -1000, 0x1p31, -0x1p33, 1e18};
    Rig rig(GetParam().file);
    host::Controls& controls = rig.model().controls();
    // A fixed seed repeats the same values in each run, and the trace names the frame that failed.
    std::mt19937 random(2026);
    std::set<int> everRead;

    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        for (Control& control : controls)
            control.value = randomValue(control, random);
        // A new ID for each frame shows up a plug-in that goes on reading with an earlier one.
        rig.modelID = 1000 + i;
        const Frame frame = rig.draw(clockOrigins[i % 5] + i * 0.037);

        ASSERT_EQ(glGetError(), GL_NO_ERROR);
        GLint stackDepth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackDepth);
        // Depth 1 means that each pushed matrix was popped; a leftover would pile up from frame to
        // frame.
        ASSERT_EQ(stackDepth, 1);
        ASSERT_TRUE(std::ranges::all_of(frame.shapes, isFinite));
        // A rotation about a zero vector has no direction.
        ASSERT_TRUE(std::ranges::all_of(frame.rotationAxes, [](const Vec3& axis) { return norm(axis) > 0; }));
        for (const Read& read : frame.reads) {
            const auto control = std::ranges::find(controls, read.index, &Control::index);
            ASSERT_TRUE(control != controls.end() && suits(read, *control)) << read.index;
            ASSERT_EQ(read.modelID, rig.modelID);
            everRead.insert(read.index);
        }
    }
    // Some controls are read only in certain states, so the reads are gathered over all frames.
    // Together they must be exactly the declared controls.
    EXPECT_THAT(everRead, testing::UnorderedElementsAreArray(GetParam().indices));
}

TEST_P(EveryPlugin, StartsAfreshWhenLoadedAgain) {
    const Film first = filmAlone(GetParam());
    // RTLD_NOLOAD gives a handle only if the library is still loaded. Null shows that the first
    // film's rig unloaded it, so the second film starts with new static state.
    EXPECT_EQ(dlopen(pluginFile(GetParam().file).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_TRUE(filmAlone(GetParam()) == first);
    // No entry of the table sets still, so the first and last pictures must differ; otherwise the
    // comparison above would prove little.
    EXPECT_EQ(first.front() == first.back(), GetParam().still);
}

TEST(AllPlugins, DrawnInTurnGiveThePicturesThatEachGivesAlone) {
    std::vector<Film> alone;
    for (const Plugin& plugin : plugins)
        alone.push_back(filmAlone(plugin));

    // All rigs are alive at once and take turns frame by frame, so state that one plug-in leaves
    // behind would show in the next one's picture.
    std::vector<std::unique_ptr<Rig>> rigs;
    for (const Plugin& plugin : plugins)
        rigs.emplace_back(std::make_unique<Rig>(plugin.file, host::Size{200, 150}))->set(plugin.stirring);
    std::vector<Film> together(rigs.size());
    for (int frame = 0; frame < filmLength; ++frame) {
        for (std::size_t i = 0; i < rigs.size(); ++i)
            addFrame(*rigs[i], together[i]);
    }
    for (std::size_t i = 0; i < rigs.size(); ++i)
        EXPECT_TRUE(together[i] == alone[i]) << plugins[i].file;
}

} // namespace
} // namespace support
