#include "host/runtime/stage.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr double verticalFieldOfView = 38; // In degrees; it just holds the humanoid's raised sword.
constexpr double nearPlane = 0.2;
constexpr double farPlane = 200;

// Pale, so that both thin green rods and a black nose stand out.
constexpr GLfloat background[] = {0.90f, 0.93f, 0.97f};

// Strong, because the humanoid's blue and its flowers are ambient colours only.
constexpr GLfloat sceneAmbient[] = {0.4f, 0.4f, 0.4f, 1};

struct Light {
    GLenum name;
    GLfloat direction[4]; ///< Toward the light, in eye space.
    GLfloat diffuse;
    GLfloat specular;
};

// The key light, which a model may move, and a weaker fill from the other side.
constexpr Light lights[] = {
    {.name = GL_LIGHT0, .direction = {1, 1, 1, 0}, .diffuse = 0.7f, .specular = 0.8f},
    {.name = GL_LIGHT1, .direction = {-1, 0.1f, 0.8f, 0}, .diffuse = 0.35f, .specular = 0.3f},
};

void switchOn(const Light& light) {
    const GLfloat diffuse[] = {light.diffuse, light.diffuse, light.diffuse, 1};
    const GLfloat specular[] = {light.specular, light.specular, light.specular, 1};
    glLightfv(light.name, GL_POSITION, light.direction);
    glLightfv(light.name, GL_DIFFUSE, diffuse);
    glLightfv(light.name, GL_SPECULAR, specular);
    glEnable(light.name);
}

} // namespace

void setUpStage() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE); // The models scale their shapes.
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    for (const Light& light : lights)
        switchOn(light);
}

void clearStage(Size size) {
    const double top = nearPlane * std::tan(verticalFieldOfView / 2 * std::numbers::pi / 180);
    const double right = top * size.width / size.height;
    glViewport(0, 0, size.width, size.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-right, right, -top, top, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);

    // Every frame, since a model may clear nothing and may set a clear colour of its own.
    glClearColor(background[0], background[1], background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawFrame(Model& model, Size size, double time) {
    clearStage(size);
    model.draw(time);
}

} // namespace host
