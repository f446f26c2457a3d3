/*
 * Sets one material colour at a time through glMaterialfv, for front and back faces alike and with
 * alpha fixed at 1.
 */
#include "frame/primitives.h"

#include <GL/gl.h>

namespace {

void setMaterial(GLenum component, double r, double g, double b) {
    const GLfloat color[] = {static_cast<GLfloat>(r), static_cast<GLfloat>(g), static_cast<GLfloat>(b), 1};
    glMaterialfv(GL_FRONT_AND_BACK, component, color);
}

} // namespace

void diffuse_color(double r, double g, double b) {
    setMaterial(GL_DIFFUSE, r, g, b);
}

void ambient_color(double r, double g, double b) {
    setMaterial(GL_AMBIENT, r, g, b);
}
