#pragma once

#include "host/primitives/vec3.h"

#include <GL/gl.h>

#include <initializer_list>

namespace primitives {

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

/// One shape's triangles, from glBegin to glEnd. Immediate mode needs no OpenGL object and is blind to
/// the caller's vertex arrays; the one thing it disturbs, the current normal, is put back.
class Triangles {
public:
    Triangles() {
        glGetFloatv(GL_CURRENT_NORMAL, callersNormal_);
        glBegin(GL_TRIANGLES);
    }

    ~Triangles() {
        glEnd();
        glNormal3fv(callersNormal_);
    }

    Triangles(const Triangles&) = delete;
    Triangles& operator=(const Triangles&) = delete;

    /// The corners run counter-clockwise, seen from outside.
    void add(const Vertex& a, const Vertex& b, const Vertex& c) {
        for (const Vertex* corner : {&a, &b, &c}) {
            glNormal3d(corner->normal.x, corner->normal.y, corner->normal.z);
            glVertex3d(corner->position.x, corner->position.y, corner->position.z);
        }
    }

private:
    GLfloat callersNormal_[3]{};
};

} // namespace primitives
