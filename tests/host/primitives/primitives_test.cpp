/*
 * Checks the drawn primitives against exact geometry and against OpenGL's lighting formula.
 * Pictures are rendered offscreen and read back, then compared pixel by pixel with rays cast at an
 * equivalent solid, or sampled for colour. The fixture sets up view, light and material for each
 * test. The current matrix carries over from one statement to the next, so the order of resets,
 * light and transforms matters throughout.
 */
#include "frame/primitives.h"
#include "host/runtime/offscreen.h"
#include "tests/support/geometry.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace support {
namespace {

using host::Pixel;
using Pixels = std::vector<Pixel>;
using Names = std::vector<GLenum>;

constexpr int side = 200;           // Of the square picture.
constexpr double focalLength = 200; // In pixels.
constexpr Pixel background{0, 0, 255};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// A call of a primitive, and the exact solid that it stands for.
struct Solid {
    // The name only labels a failure. Both functions work in the solid's own coordinates: draw
    // under the current matrix, isHitBy with a ray already taken back through its inverse.
    const char* name;
    std::function<void()> draw;
    std::function<bool(const Ray&)> isHitBy;
};

Solid ball(double radius) {
    // The cross product with a unit direction is as long as the centre's distance from the line.
    // The whole line counts, even behind the eye, so the ball must lie in front of it.
    return {"sphere", [=] { sphere(radius); },
            [=](const Ray& ray) { return norm(cross(ray.origin, normalized(ray.direction))) <= radius; }};
}

Solid frustum(const char* name, double length, double baseRadius, double topRadius) {
    const auto isHitBy = [=](const Ray& ray) {
        // Between the two end planes, distance^2 - radius^2 is a quadratic in the fraction u of the way.
        const auto outside = [&](double u) {
            // The point where the ray meets the plane z = u * length. Below zero, the returned
            // difference means that the point is within the radius there.
            const Vec3 p = ray.origin + (u * length - ray.origin.z) / ray.direction.z * ray.direction;
            return p.x * p.x + p.y * p.y - std::pow(std::lerp(baseRadius, topRadius, u), 2);
        };
        // For a * u^2 + b * u + c the bracket is a / 2, so this is 2 * a, the second derivative.
        // The difference of the ends is the slope at 0.5, and one Newton step from there finds the
        // extremum exactly. A disc has length 0, which makes this 0 and the extremum NaN; the
        // comparisons with it are then false and the end planes decide alone.
        const double curvature = 4 * (outside(0) - 2 * outside(0.5) + outside(1));
        const double extremum = 0.5 - (outside(1) - outside(0)) / curvature;
        // The ray passes through an end plane inside its circle, or dips below the surface
        // somewhere between the two. A maximum between the ends does no harm, since the ends are
        // then lower and have been tested already.
        return outside(0) <= 0 || outside(1) <= 0 || (extremum > 0 && extremum < 1 && outside(extremum) <= 0);
    };
    return {name, [=] { cylinder(length, baseRadius, topRadius); }, isHitBy};
}

Solid cuboid(const Vec3& corner) {
    // Narrows the ray to its stretch between 0 and the corner along each axis in turn. It hits if
    // something is left, that is, if it enters the last slab before it leaves the first. Starting
    // at 0 leaves out what is behind the eye.
    const auto isHitBy = [=](const Ray& ray) {
        double enter = 0;
        double leave = 1e9;
        for (double Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            // For a negative corner coordinate a and b change places, which the min and max below
            // put right.
            const double a = -(ray.origin.*axis) / ray.direction.*axis;
            const double b = (corner.*axis - ray.origin.*axis) / ray.direction.*axis;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    };
    return {"box", [=] { box(corner.x, corner.y, corner.z); }, isHitBy};
}

const Solid solids[] = {
    ball(1),
    frustum("tube", 1.5, 0.7, 0.7),
    frustum("cone", 1.5, 1, 0),
    frustum("funnel", 1, 0, 1),
    frustum("backward frustum", -1, 1, 0.4),
    frustum("disc", 0, 1, 1),
    cuboid({1, 0.7, 1.2}),
    cuboid({-1, 0.7, 1.2}),
};

struct Placement {
    Vec3 offset;
    double angle; ///< About a skew axis.
    Vec3 scale{1, 1, 1};

    // OpenGL applies the last call first: a point is scaled, then turned, then moved.
    void apply() const {
        glLoadIdentity();
        glTranslated(offset.x, offset.y, offset.z);
        glRotated(angle, 3, 2, 1);
        glScaled(scale.x, scale.y, scale.z);
    }

    // Undoes the steps of apply in the opposite order and lets OpenGL multiply them. This
    // overwrites the current matrix, so it has to come before apply, not between apply and the
    // drawing.
    [[nodiscard]] Matrix inverse() const {
        glLoadIdentity();
        glScaled(1 / scale.x, 1 / scale.y, 1 / scale.z);
        glRotated(-angle, 3, 2, 1);
        glTranslated(-offset.x, -offset.y, -offset.z);
        return Matrix::modelView();
    }
};

const Placement placements[] = {
    {.offset = {0.3, 0.2, -60}, .angle = 20},                     // Three pixels across.
    {.offset = {5, -4, -14}, .angle = 160},                       // In a corner, from behind.
    {.offset = {0, 0, -3}, .angle = 70},                          // Filling the view.
    {.offset = {0, 0, -8}, .angle = 230, .scale = {3, 0.5, 1.2}}, // Stretched.
    {.offset = {0, 0, -6}, .angle = 40, .scale = {-1, 1, 1}},     // Mirrored.
};

/// White shapes under one light from the eye, without ambient light: red is 255 times the cosine.
class Primitives : public testing::Test {
protected:
    Primitives() {
        // This is 100 / 200 = 0.5 at the near plane, whose distance is 1. A length of 1 at
        // distance d therefore spans 200 / d pixels, in keeping with the rays of wrongPixels.
        constexpr double halfSide = side / 2.0 / focalLength;
        constexpr GLfloat none[] = {0, 0, 0, 1};
        glViewport(0, 0, side, side);
        glMatrixMode(GL_PROJECTION);
        glFrustum(-halfSide, halfSide, -halfSide, halfSide, 1, 100);
        glMatrixMode(GL_MODELVIEW);
        glClearColor(0, 0, 1, 1);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        for (const GLenum capability : Names{GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_NORMALIZE})
            glEnable(capability);
        diffuse_color(1, 1, 1);
    }

    // One check at the end is enough, as OpenGL holds an error until it is asked for.
    void TearDown() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

    Pixels picture(const std::function<void()>& draw) const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        return offscreen_.readPixels();
    }

    // With an even side the true centre is a corner shared by four pixels; row 100, column 100 is
    // the one below it and to the right.
    static Pixel centre(const Pixels& pixels) { return pixels[side / 2 * side + side / 2]; }

    static void lightFrom(const Vec3& direction) {
        const auto single = [](double value) { return static_cast<GLfloat>(value); };
        const GLfloat position[] = {single(direction.x), single(direction.y), single(direction.z), 0};
        // OpenGL transforms a light's position by the current matrix, so the identity makes the
        // direction relative to the eye. The last component of 0 makes it a direction, not a
        // place. The identity stays behind, and callers build their transforms on it.
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, position);
    }

    /// The pixels that are drawn though the solid misses them, or are not though it covers all within a
    /// quarter of a pixel around them.
    [[nodiscard]] int wrongPixels(const Solid& solid, const Placement& placement) const {
        constexpr double slack = 0.01; // The rasteriser's own precision.
        const Matrix toObject = placement.inverse();
        const auto isHit = [&](int column, int row, double right, double up) {
            // Through the middle of the pixel, moved by `right` and `up`. Rows count downwards
            // while y grows upwards: column 100, row 99 gives (0.5, 0.5, -200).
            const Vec3 direction{column + 0.5 - side / 2.0 + right, side / 2.0 - row - 0.5 + up,
                                 -focalLength};
            return solid.isHitBy({toObject.point({0, 0, 0}), toObject.direction(direction)});
        };
        // Casts 12 rays, one every 30 degrees, on a circle around the middle of the pixel.
        const auto hitsAround = [&](int column, int row, double distance) {
            int hits = 0;
            for (int degrees = 0; degrees < 360; degrees += 30)
                hits += isHit(column, row, distance * cosDegrees(degrees), distance * sinDegrees(degrees))
                            ? 1
                            : 0;
            return hits;
        };

        placement.apply();
        const Pixels pixels = picture(solid.draw);
        // An undrawn pixel is wrong only where the whole circle fits in the solid, so a very thin
        // solid could otherwise pass without being drawn.
        EXPECT_LT(std::ranges::count(pixels, background), side * side);
        int wrong = 0;
        for (int i = 0; i < side * side; ++i) {
            const bool drawn = pixels[static_cast<std::size_t>(i)] != background;
            // The circle is tried only where picture and ray disagree. A drawn pixel is wrong if
            // none of the 12 rays at 0.01 pixels hits, an undrawn one if all 12 at 0.26 pixels do.
            if (drawn != isHit(i % side, i / side, 0, 0))
                wrong +=
                    hitsAround(i % side, i / side, drawn ? slack : 0.25 + slack) == (drawn ? 0 : 12) ? 1 : 0;
        }
        return wrong;
    }

private:
    // Made anew with the fixture for each test, and before the constructor's body, whose OpenGL
    // calls need a context.
    host::Offscreen offscreen_{{side, side}, /*samples=*/0};
};

// With backs culled this shows that the fronts wind counter-clockwise; with fronts culled, that each solid
// is closed behind.
TEST_F(Primitives, OutlinesAreTrueToAQuarterOfAPixelWhicheverSideIsCulled) {
    glEnable(GL_CULL_FACE);
    // A closed solid has the same outline whichever half of it is drawn, so the rays need no
    // notion of culling.
    for (const GLenum culled : Names{GL_BACK, GL_FRONT}) {
        glCullFace(culled);
        for (const Solid& solid : solids) {
            for (const Placement& placement : placements)
                EXPECT_EQ(wrongPixels(solid, placement), 0) << solid.name << " at " << placement.offset;
        }
    }
}

TEST_F(Primitives, AnOutlineStaysTrueInACloseUp) {
    // Each fills one side of the view with an arc of some 1,000 pixels' radius.
    for (int degrees = 0; degrees < 60; degrees += 20) {
        // The centre is as far off the axis as the disc's radius, so the rim runs through the
        // middle of the view. The radius comes to 40 * 200 / 8 = 1,000 pixels.
        const Vec3 offset{40 * cosDegrees(degrees), 40 * sinDegrees(degrees), -8};
        EXPECT_EQ(wrongPixels(frustum("disc", 0, 40, 40), {.offset = offset, .angle = 0}), 0) << degrees;
        EXPECT_EQ(wrongPixels(ball(1), {.offset = offset, .angle = 0, .scale = {40, 40, 1}}), 0) << degrees;
    }
}

TEST_F(Primitives, NormalsPointOutward) {
    struct Case {
        const char* name;
        double turn; ///< About y: at 90 the shape's +z points to the right.
        std::function<void()> draw;
        Vec3 normal; ///< At the centre of the picture.
    };
    // Moves the shape back by half its length, so that the turn about y pivots on its middle and
    // the wanted face stays at the centre of the picture.
    const auto centred = [](double length, double baseRadius, double topRadius) {
        return [=] {
            glTranslated(0, 0, -length / 2);
            smoothCylinder(length, baseRadius, topRadius);
        };
    };
    const auto centredBox = [] {
        glTranslated(-1, -1, -1);
        box(2, 2, 2);
    };
    // The slanted normals follow from the profile: over a length of 2 the cone's radius falls by
    // 1.5, so its normal is (2, 1.5) / 2.5, or 0.8 outward and 0.6 along +z, which the turn of 90
    // points to the right. The funnel widens instead, hence -0.6.
    const Case cases[] = {
        {"sphere", 40, [] { sphere(1); }, {0, 0, 1}},
        {"wall", 90, centred(2, 1, 1), {0, 0, 1}},
        {"cone", 90, centred(2, 1.5, 0), {0.6, 0, 0.8}},
        {"funnel", 90, centred(2, 0, 1.5), {-0.6, 0, 0.8}},
        {"top", 0, centred(2, 1, 1), {0, 0, 1}},
        {"base", 180, centred(2, 1, 1), {0, 0, 1}},
        {"disc", 30, centred(0, 1, 0), {0.5, 0, 0.866}},
        {"back of a disc", 210, centred(0, 1, 0), {0.5, 0, 0.866}},
        {"box", 30, centredBox, {0.5, 0, 0.866}},
        {"side of a box", 120, centredBox, {0.5, 0, 0.866}},
    };
    for (const Case& c : cases) {
        // Two lights tell a normal from its mirror image. For the cone the first gives 255 * (0.36
        // + 0.64) = 255 and the second 255 * (0.64 - 0.36) = 71.
        for (const Vec3& light : {Vec3{0.6, 0, 0.8}, Vec3{-0.6, 0, 0.8}}) {
            lightFrom(light);
            glTranslated(0, 0, -5);
            glRotated(c.turn, 0, 1, 0);
            EXPECT_NEAR(centre(picture(c.draw)).r, 255 * dot(c.normal, light), 5) << c.name;
        }
    }
}

TEST_F(Primitives, ASolidCutOpenByTheNearPlaneShowsItsInside) {
    // At 0 the eye is in the middle of the sphere; at 1.5 it is outside, but the front, 0.3 away,
    // is cut off by the near plane at 1. Either way only the far wall is left to see. The
    // cylinder, moved 2 further, likewise shows the inside of its base.
    for (const double distance : {0.0, 1.5}) {
        glLoadIdentity();
        glTranslated(0, 0, -distance);
        EXPECT_NE(centre(picture([] { sphere(1.2); })), background) << distance;
        glTranslated(0, 0, -2);
        EXPECT_NE(centre(picture([] { cylinder(3, 1, 1); })), background) << distance;
    }
}

TEST_F(Primitives, TheFarSideIsThereWheneverItCanShow) {
    const auto centreOfSphere = [&] { return centre(picture([] { sphere(1); })); };
    glTranslated(0, 0, -5);

    // The plane is taken through the matrix in force at glClipPlane, so it passes through the
    // sphere's centre and keeps z <= 0, the half away from the eye. A sphere that left out its
    // hidden half would vanish here.
    constexpr GLdouble keepFarHalf[] = {0, 0, -1, 0};
    glClipPlane(GL_CLIP_PLANE3, keepFarHalf);
    glEnable(GL_CLIP_PLANE3);
    EXPECT_NE(centreOfSphere(), background);
    glDisable(GL_CLIP_PLANE3);

    glEnable(GL_CULL_FACE);
    // With clockwise fronts the near half counts as back and is culled, so again only the far half
    // can show.
    glFrontFace(GL_CW);
    EXPECT_NE(centreOfSphere(), background);
}

TEST_F(Primitives, ADiscThatCrossesTheNearPlaneIsLitOnTheSideThatIsSeen) {
    // The near edge of the disc comes to 1.2 - sin(30) = 0.7 from the eye, in front of the near
    // plane. At 210 the other face is seen, at the same slant, so both must give 255 * cos(30) =
    // 221.
    for (const double turn : {30, 210}) {
        glLoadIdentity();
        glTranslated(0, 0, -1.2);
        glRotated(turn, 0, 1, 0);
        for (const Pixel& pixel : picture([] { cylinder(0, 1, 1); }))
            ASSERT_TRUE(pixel == background || std::abs(pixel.r - 255 * cosDegrees(30)) < 1) << turn;
    }
}

TEST_F(Primitives, AHighlightDoesNotFallBetweenVertices) {
    constexpr GLfloat white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    // Without diffuse colour, what red there is comes from the highlight alone.
    diffuse_color(0, 0, 0);
    for (int degrees = 0; degrees < 80; degrees += 3) {
        lightFrom({sinDegrees(degrees), 0.3, cosDegrees(degrees)});
        glTranslated(0, 0, -5);
        // At shininess 128 the highlight fades fast: 255 * cos(4.9 degrees)^128 is about 160. Some
        // lit point must therefore have its normal within about 5 degrees of the ideal one,
        // wherever the light stands.
        EXPECT_GT(std::ranges::max(picture([] { sphere(1); }), {}, &Pixel::r).r, 160) << degrees;
    }
}

TEST_F(Primitives, DegenerateSizesLeaveNoMarkAndNoNaN) {
    const auto drawAll = [] {
        glLoadIdentity();
        glTranslated(0.01, 0.01, -5);
        // Now +z runs to the right, so a shape without width lies across the view, where even a
        // line would show.
        glRotated(90, 0, 1, 0);
        cylinder(1, 0, 0);
        cylinder(0, 0, 0);
        cylinder(0, 0, 1);
        sphere(0);
        box(0, 0, 1);
        // Makes the matrix singular, so anything worked out from its inverse is at risk of a
        // division by zero.
        glScaled(0, 0, 0);
        for (const Solid& solid : solids)
            solid.draw();
    };
    EXPECT_EQ(std::ranges::count(picture(drawAll), background), side * side);

    // Feedback mode returns the vertices as numbers, so a NaN that leaves no mark in the picture
    // is still found. The unused end of the buffer stays 0 and passes.
    std::vector<GLfloat> feedback(100'000);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR, feedback.data());
    glRenderMode(GL_FEEDBACK);
    drawAll();
    // Replaces the zero scale with an ordinary placement, so that the thin cylinder is drawn at a
    // real size.
    placements[2].apply();
    cylinder(0.00003, 0.0517, 0.05);
    // Leaving feedback mode returns the count of values written, or a negative number if the
    // buffer was too small; both that and an empty result fail.
    EXPECT_GT(glRenderMode(GL_RENDER), 0);
    EXPECT_TRUE(std::ranges::all_of(feedback, [](GLfloat value) { return std::isfinite(value); }));
}

TEST_F(Primitives, ShapesLeaveOpenGLAsTheyFoundIt) {
    // Each entry has room for a matrix and starts as zeros, so a name that yields fewer values
    // still compares equal in the rest.
    const auto state = [] {
        std::vector<std::array<GLdouble, 16>> values;
        for (const GLenum name :
             Names{GL_MODELVIEW_MATRIX, GL_MODELVIEW_STACK_DEPTH, GL_CURRENT_NORMAL, GL_VERTEX_ARRAY,
                   GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_CLIENT_ATTRIB_STACK_DEPTH, GL_CULL_FACE, GL_TEXTURE_2D,
                   GL_TEXTURE_BINDING_2D})
            glGetDoublev(name, values.emplace_back().data());
        return values;
    };
    placements[2].apply();
    // The normal and the colour array differ from OpenGL's defaults, so a shape that reset them
    // instead of restoring them would be noticed.
    glNormal3d(0.6, 0.8, 0);
    glEnableClientState(GL_COLOR_ARRAY);
    const auto before = state();
    for (const Solid& solid : solids)
        solid.draw();
    smoothCylinder(1, 1, 1, 7);
    EXPECT_EQ(state(), before);
}

TEST_F(Primitives, ColoursAboveOnePassUnchanged) {
    constexpr GLfloat sceneAmbient[] = {0.5f, 0.5f, 0.5f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
    diffuse_color(1.6, 0, 0);
    ambient_color(0, 1.2, 0);
    glTranslated(0, 0, -5);
    glRotated(60, 0, 1, 0);
    const Pixel lit = centre(picture([] { cylinder(0, 1, 1); }));
    // The slant keeps the result below 255: 1.6 * 0.5 gives 204, where a colour cut to 1 would
    // give 127.5. The ambient part likewise gives 153, not 127.5.
    EXPECT_NEAR(lit.r, 255 * 1.6 * cosDegrees(60), 1);
    EXPECT_NEAR(lit.g, 255 * 1.2 * 0.5, 1);
}

} // namespace
} // namespace support
