/*
 * Collects vertices and triangle indices patch by patch and sends them to OpenGL as one indexed
 * draw, either when the next patch would not fit or when the mesh is destroyed. Triangles name
 * vertices within their patch, so beginPatch comes first, then the vertices, then the triangles
 * that use them.
 */
#include "host/primitives/mesh.h"

#include <array>
#include <initializer_list>

namespace primitives {
namespace {

std::array<GLfloat, 3> currentNormal() {
    std::array<GLfloat, 3> normal{};
    glGetFloatv(GL_CURRENT_NORMAL, normal.data());
    return normal;
}

} // namespace

Mesh::Mesh(const std::optional<Eye>& eye) : eye_(eye) {}

// Drawing early empties the arrays, so a patch is never split between two draws. A size above the
// capacity would still overflow them.
void Mesh::beginPatch(int size) {
    if (vertexCount_ + size > capacity)
        draw();
    patchStart_ = vertexCount_;
}

void Mesh::addVertex(const Vec3& position, const Vec3& normal) {
    const auto single = [](double value) { return static_cast<GLfloat>(value); };
    vertices_[vertexCount_++] = {.normal = {single(normal.x), single(normal.y), single(normal.z)},
                                 .position = {single(position.x), single(position.y), single(position.z)}};
}

void Mesh::addTriangle(int a, int b, int c) {
    const auto at = [this](int corner) {
        const auto& [x, y, z] = vertices_[patchStart_ + corner].position;
        return Vec3{x, y, z};
    };
    // Counter-clockwise corners make the cross product point outward. A triangle seen exactly
    // edge-on gives 0 and is dropped as well.
    if (eye_ && dot(cross(at(b) - at(a), at(c) - at(a)), eye_->directionFrom(at(a))) <= 0)
        return;
    for (const int corner : {a, b, c})
        indices_[indexCount_++] = static_cast<GLushort>(patchStart_ + corner);
}

void Mesh::draw() {
    if (indexCount_ > 0) {
        const auto callersNormal = currentNormal();
        // glInterleavedArrays switches the caller's vertex arrays on and off, and the matching pop
        // restores them.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glInterleavedArrays(GL_N3F_V3F, 0, vertices_);
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, indices_);
        glPopClientAttrib();

        // OpenGL may have changed the current normal. Setting it regardless would slow the next shape.
        if (currentNormal() != callersNormal)
            glNormal3fv(callersNormal.data());
    }
    vertexCount_ = 0;
    indexCount_ = 0;
}

} // namespace primitives
