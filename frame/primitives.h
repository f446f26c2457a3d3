// The shapes and colours of the host's drawing library.
// [during redraw_driver, on the thread whose OpenGL context is current]
//
// A shape is drawn in the current model-view matrix, and leaves it and all other OpenGL state as they
// were. A colour holds across push and pop until the next colour call.
#pragma once

/// A closed solid along +z, of `baseRadius` at the origin and `topRadius` at z = `length`. A radius of
/// 0 gives a cone; a length of 0 gives a disc of `baseRadius`.
void cylinder(double length, double baseRadius, double topRadius);

/// Placed and sized as cylinder().
void smoothCylinder(double length, double baseRadius, double topRadius);

/// The same, for a caller that has bound `texture` and generates texture coordinates. Whether
/// texturing is on remains the caller's choice.
void smoothCylinder(double length, double baseRadius, double topRadius, unsigned int texture);

/// A sphere centred on the origin.
void sphere(double radius);

/// The axis-aligned box from the origin to the corner (x, y, z).
void box(double x, double y, double z);

/// The diffuse colour of all that is drawn from now on. Components above 1 are passed on unchanged.
void diffuse_color(double r, double g, double b);

/// The ambient colour, likewise.
void ambient_color(double r, double g, double b);
