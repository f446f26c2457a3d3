/*
 * Paints a 64 by 64 image in memory and hands it to OpenGL as a sphere-mapped texture.
 * buildSpotImage fills the shared array without touching OpenGL; setupTexturing uploads whatever
 * the array holds at that moment, so the image must be built first for the spot to appear.
 */
#include "models/robotdog/texture.h"

#include <algorithm>
#include <cmath>

namespace plugin {
namespace {

struct Texel {
    GLubyte r;
    GLubyte g;
    GLubyte b;
};
static_assert(sizeof(Texel) == 3, "OpenGL takes the image tightly packed");

constexpr Texel coatTexel{255, 255, 255};
constexpr Texel spotTexel{100, 54, 68};

constexpr int imageSize = 64;
constexpr int spotCentre = 32;
constexpr int spotRadius = 12;
static_assert(spotCentre - spotRadius >= 0 && spotCentre + spotRadius < imageSize,
              "the spot lies within the image");

Texel spotImage[imageSize][imageSize]; // By row, then column.

constexpr GLenum capabilities[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_CULL_FACE, GL_LIGHTING,
                                   GL_LIGHT0,        GL_AUTO_NORMAL,   GL_NORMALIZE, GL_TEXTURE_2D};

void loadSpotImage() {
    constexpr GLint components = 3;
    // A row is 64 * 3 = 192 bytes without padding; an alignment of 1 keeps OpenGL reading it so
    // for any other imageSize too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The name is generated once, so a later setup reloads the image into the same texture object.
    if (textureName == 0)
        glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only level 0 is loaded, and the default minifying filter wants mipmaps, without which the
    // texture would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, components, imageSize, imageSize, 0, GL_RGB, GL_UNSIGNED_BYTE, spotImage);
}

} // namespace

GLuint textureName = 0;

void buildSpotImage() {
    for (auto& row : spotImage)
        std::ranges::fill(row, coatTexel);

    for (int i = -spotRadius; i <= spotRadius; ++i) {
        // Cut to whole texels: 12 at i = 0, sqrt(119) = 10.9 down to 10 at i = 5, and 0 at i = 12,
        // a single texel.
        const int halfHeight = static_cast<int>(std::sqrt(spotRadius * spotRadius - i * i));
        for (int j = -halfHeight; j <= halfHeight; ++j)
            spotImage[spotCentre + j][spotCentre + i] = spotTexel;
    }
}

void setupTexturing() {
    glClearColor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    loadSpotImage();

    // A sphere map puts the spot wherever the surface faces the viewer, so it slides as the dog turns.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    for (const GLenum capability : capabilities)
        glEnable(capability);
    glShadeModel(GL_SMOOTH);
}

} // namespace plugin
