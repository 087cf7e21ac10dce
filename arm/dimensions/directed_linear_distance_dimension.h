// Directed_linear_distance_dimension: a linear distance whose direction from
// origin to target counts, root entity directed_dimensional_location,
// word "linear distance".
#pragma once

#include "arm/dimensions/linear_distance_dimension.h"

// It declares nothing new: orientation comes from Linear_distance_dimension_IF, whose own bases
// are listed again, all virtual so each stays a single subobject.
class Directed_linear_distance_dimension_IF : public virtual Linear_distance_dimension_IF,
                                            public virtual Location_dimension_IF,
                                            public virtual Geometric_dimension_IF,
                                            public virtual ARMObject {};

class Directed_linear_distance_dimension : public Directed_linear_distance_dimension_IF, public ArmDimensionObject {
    // The class casts to itself and to Linear_distance_dimension; the parent's one-row list,
    // expanded with ARM_IMPLEMENT, covers orientation.
    ARM_ENGINE_CLASS_DECL(Directed_linear_distance_dimension)
    ARM_CAST_TO(Directed_linear_distance_dimension)
    ARM_CAST_TO(Linear_distance_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Linear_distance_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Directed_linear_distance_dimension;
