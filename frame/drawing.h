// The small vocabulary that the models draw with, on top of OpenGL 1.1 and the host's primitives.
// Angles are in degrees.
#pragma once

#include "frame/primitives.h"

#include <GL/gl.h>

namespace plugin {

/// Pushes the current matrix, and pops it at the end of the scope.
class MatrixScope {
public:
    MatrixScope() { glPushMatrix(); }
    ~MatrixScope() { glPopMatrix(); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;
};

struct Vec3 {
    double x;
    double y;
    double z;
};

struct Rotation {
    double angle;
    Vec3 axis;
};

struct Color {
    double r;
    double g;
    double b;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};

/// For OpenGL's single-precision calls.
constexpr GLfloat single(double value) {
    return static_cast<GLfloat>(value);
}

inline void translate(const Vec3& offset) {
    glTranslated(offset.x, offset.y, offset.z);
}

inline void rotate(const Rotation& rotation) {
    glRotated(rotation.angle, rotation.axis.x, rotation.axis.y, rotation.axis.z);
}

inline void setDiffuse(const Color& color) {
    diffuse_color(color.r, color.g, color.b);
}

inline void setAmbient(const Color& color) {
    ambient_color(color.r, color.g, color.b);
}

inline void clearFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Selects the model-view matrix and returns it to eye space.
inline void resetModelView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace plugin
