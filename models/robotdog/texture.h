#pragma once

#include <GL/gl.h>

namespace plugin {

/// The plug-in's one texture object: 0 until the first call of setupTexturing, and never deleted.
extern GLuint textureName;

/// Fills the image, white with one round spot. Needs no OpenGL context.
void buildSpotImage();

/// Loads the image and switches on lit, sphere-mapped texturing. Only GL_TEXTURE_2D is ever switched
/// off again: culling and coordinate generation stay on in the host's context, even back in "solid".
void setupTexturing();

} // namespace plugin
