// Angular_location_dimension: an angular location dimension between an origin and
// a target shape aspect, root entity angular_location, the empty word.
// Also the interface of Directed_angular_location_dimension.
#pragma once

#include "arm/dimensions/dimension_attributes.h"

#define ARM_ATTRS_Angular_location_dimension(X) \
    X(Angular_location_dimension, SINGLE, orientation, stp_placement)

class Angular_location_dimension_IF : public virtual Location_dimension_IF,
                                    public virtual Geometric_dimension_IF,
                                    public virtual ARMObject {
public:
    ARM_ATTRS_Angular_location_dimension(ARM_DECLARE)
};

class Angular_location_dimension : public Angular_location_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Angular_location_dimension)
    ARM_CAST_TO(Angular_location_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Angular_location_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Angular_location_dimension;
