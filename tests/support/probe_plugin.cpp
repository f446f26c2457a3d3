// A plug-in that draws what it reads, so that a recording shows what the host told it:
//   a box of ("level", "level" as an int, an undeclared control),
//   a cylinder of ("pick", "pick" as an int, "on at first"),
//   and, while "clock" is ticked, a sphere of the time.

#include "frame/frame.h"
#include "frame/primitives.h"

namespace plugin {

enum Index { Level = 7, Clock = 2, Pick = 30, OnAtFirst = 4, Undeclared = 99 };

const char* const modelName = "Probe";

extern "C" bool init() {
    addCheckbox(Level, "replaced", 0);
    addCheckbox(Clock, "clock", 0);
    addChoice(Pick, "pick", 1, "a", "b", "c", endOfItems);
    addCheckbox(OnAtFirst, "on at first", 1);
    addSlider(Level, "level", -35, 35, 0.3f, 0.1f);
    return INIT_SUCCEEDS;
}

void drawModel(std::int32_t /*drawParam*/) {
    box(controlValue(Level), controlIntValue(Level), controlValue(Undeclared));
    cylinder(controlValue(Pick), controlIntValue(Pick), checkboxState(OnAtFirst) ? 1 : 0);
    if (checkboxState(Clock))
        sphere(getTime());
}

} // namespace plugin
