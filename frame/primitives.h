// The shapes and colours of the host's drawing library.
// [during redraw_driver, from the thread that called it]
//
// To place a shape, transform the model-view matrix first; drawing it changes no OpenGL state. Colours
// are not on the matrix stack, so a pop does not bring an earlier one back.
#pragma once

/// A closed solid along +z, of `baseRadius` at the origin and `topRadius` at z = `length`. Either end
/// may narrow to a point. With no length, only the base is drawn, as a flat disc.
void cylinder(double length, double baseRadius, double topRadius);

/// Placed and sized as cylinder().
void smoothCylinder(double length, double baseRadius, double topRadius);

/// The same, for a caller that has bound `texture` and generates texture coordinates. Whether
/// texturing is on remains the caller's choice.
void smoothCylinder(double length, double baseRadius, double topRadius, unsigned int texture);

/// A sphere centred on the origin.
void sphere(double radius);

/// A box with its edges along the axes. The origin and (x, y, z) are opposite corners.
void box(double x, double y, double z);

/// The diffuse colour of all that is drawn from now on. Components above 1 are passed on unchanged.
void diffuse_color(double r, double g, double b);

/// The ambient colour, likewise.
void ambient_color(double r, double g, double b);
