// Round shapes are surfaces of revolution: a profile turned around the z axis, ring by ring.
#pragma once

#include "host/primitives/mesh.h"
#include "host/primitives/screen.h"

namespace primitives {

/// Unit vectors at right angles: the axis to turn around, and the direction of the first slice.
struct Axes {
    Vec3 z{0, 0, 1};
    Vec3 x{1, 0, 0};
};

/// A point or a direction of a profile.
struct Meridional {
    double radial;
    double axial;
};

/// One point of a profile with its normal, turned to evenly spaced bearings.
struct Ring {
    Meridional position;
    Meridional normal;
    int slices;
};

/// How many slices a circle needs whose facets may reach `facetAngle` from their centres.
int slicesFor(double facetAngle);

/// The band between two rings, which may differ in their slices. `high` lies further along z.
void addBand(Mesh& mesh, const Axes& axes, const Ring& low, const Ring& high);

enum class Facing { Down, Up };

/// The flat polygon within a ring, its front toward -z or +z.
void addCap(Mesh& mesh, const Ring& ring, Facing facing);

} // namespace primitives
