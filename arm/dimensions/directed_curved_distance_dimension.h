// Directed_curved_distance_dimension: a curved distance whose direction from
// origin to target counts, root entity
// dimensional_location_with_path_and_directed_dimensional_location, word
// "curved distance".
#pragma once

#include "arm/dimensions/curved_distance_dimension.h"

// All its attributes are inherited, and Curved_distance_dimension_IF's are the ones the class
// expands; the virtual bases keep each base that is reached twice as a single subobject.
class Directed_curved_distance_dimension_IF : public virtual Curved_distance_dimension_IF,
                                            public virtual Location_dimension_IF,
                                            public virtual Geometric_dimension_IF,
                                            public virtual ARMObject {};

class Directed_curved_distance_dimension : public Directed_curved_distance_dimension_IF, public ArmDimensionObject {
    // Its own cast comes first, then Curved_distance_dimension's; the location group and the
    // parent's attribute list are expanded here, the same lists the .cpp's kBinds expands with
    // ARM_BIND_ENTRY.
    ARM_ENGINE_CLASS_DECL(Directed_curved_distance_dimension)
    ARM_CAST_TO(Directed_curved_distance_dimension)
    ARM_CAST_TO(Curved_distance_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Curved_distance_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Directed_curved_distance_dimension;
