#pragma once

#include "frame/drawing.h"

namespace plugin {

struct ColorPair {
    Color ambient;
    Color diffuse;
};

/// The body's colour, blue by its ambient half alone. Not every part puts it back: the face and the
/// shield leave their own colours set.
inline constexpr ColorPair bodyPair{.ambient = {0.08235, 0.3333, 0.9254901}, .diffuse = {0.6, 0.7, 0.7}};

/// One colour as both ambient and diffuse.
constexpr ColorPair plainPair(const Color& color) {
    return {.ambient = color, .diffuse = color};
}

inline void setPair(const ColorPair& pair) {
    setAmbient(pair.ambient);
    setDiffuse(pair.diffuse);
}

} // namespace plugin
