// Directed_angular_location_dimension: an angular location dimension whose
// direction from origin to target counts, root entity
// angular_location_and_directed_dimensional_location, the empty word.
#pragma once

#include "arm/dimensions/angular_location_dimension.h"

// It adds no attributes of its own, and the bases are virtual, so each base reached along more
// than one path is a single shared subobject.
class Directed_angular_location_dimension_IF : public virtual Angular_location_dimension_IF,
                                             public virtual Location_dimension_IF,
                                             public virtual Geometric_dimension_IF,
                                             public virtual ARMObject {};

class Directed_angular_location_dimension : public Directed_angular_location_dimension_IF, public ArmDimensionObject {
    // The cast list covers its own class and then Angular_location_dimension; the parent's
    // attribute list is expanded with ARM_IMPLEMENT because the _IF declares nothing new.
    ARM_ENGINE_CLASS_DECL(Directed_angular_location_dimension)
    ARM_CAST_TO(Directed_angular_location_dimension)
    ARM_CAST_TO(Angular_location_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Angular_location_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Directed_angular_location_dimension;
