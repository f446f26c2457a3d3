#pragma once

#include "host/runtime/controls.h"

#include <QScrollArea>

#include <functional>

namespace host {

/// A scrolling column of widgets, which write to `controls` and then call `changed`. The controls must
/// outlive it.
class ControlPanel : public QScrollArea {
public:
    ControlPanel(Controls& controls, const std::function<void()>& changed);
};

} // namespace host
