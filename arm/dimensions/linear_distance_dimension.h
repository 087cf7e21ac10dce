// Linear_distance_dimension: a straight distance between an origin and a target
// shape aspect, root entity dimensional_location, word "linear distance".
// Also the interface of Directed_linear_distance_dimension.
#pragma once

#include "arm/dimensions/dimension_attributes.h"

#define ARM_ATTRS_Linear_distance_dimension(X) \
    X(Linear_distance_dimension, SINGLE, orientation, stp_placement)

class Linear_distance_dimension_IF : public virtual Location_dimension_IF,
                                   public virtual Geometric_dimension_IF,
                                   public virtual ARMObject {
public:
    ARM_ATTRS_Linear_distance_dimension(ARM_DECLARE)
};

class Linear_distance_dimension : public Linear_distance_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Linear_distance_dimension)
    ARM_CAST_TO(Linear_distance_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Linear_distance_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Linear_distance_dimension;
