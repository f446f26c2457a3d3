#pragma once

#include "host/primitives/screen.h"
#include "host/primitives/vec3.h"

#include <GL/gl.h>

#include <optional>

namespace primitives {

/// Gathers one shape's triangles on the stack and hands them to OpenGL in as few calls as it has room for,
/// the last when it goes out of scope.
class Mesh {
public:
    /// With an eye, the triangles that face away from it are left out.
    explicit Mesh(const std::optional<Eye>& eye = std::nullopt);
    ~Mesh() { draw(); }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Starts a patch of up to `size` vertices, numbered from 0, and as many triangles.
    void beginPatch(int size);

    void addVertex(const Vec3& position, const Vec3& normal);

    /// Three vertices of the current patch, counter-clockwise seen from outside.
    void addTriangle(int a, int b, int c);

private:
    static constexpr int capacity = 8 * maxSlices;

    /// Laid out as GL_N3F_V3F.
    struct Vertex {
        GLfloat normal[3];
        GLfloat position[3];
    };

    void draw();

    std::optional<Eye> eye_;
    int patchStart_ = 0;
    int vertexCount_ = 0;
    int indexCount_ = 0;
    Vertex vertices_[capacity];
    GLushort indices_[3 * capacity];
};

} // namespace primitives
