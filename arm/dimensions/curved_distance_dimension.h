// Curved_distance_dimension: a distance along a path between an origin and a
// target shape aspect, root entity dimensional_location_with_path, word
// "curved distance". Also the interface of
// Directed_curved_distance_dimension.
#pragma once

#include "arm/dimensions/dimension_attributes.h"

#define ARM_ATTRS_Curved_distance_dimension(X) \
    X(Curved_distance_dimension, SINGLE, used_path, stp_representation)

class Curved_distance_dimension_IF : public virtual Location_dimension_IF,
                                   public virtual Geometric_dimension_IF,
                                   public virtual ARMObject {
public:
    ARM_ATTRS_Curved_distance_dimension(ARM_DECLARE)
};

class Curved_distance_dimension : public Curved_distance_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Curved_distance_dimension)
    ARM_CAST_TO(Curved_distance_dimension)
    ARM_LOCATION_DIMENSION_IMPLEMENT
    ARM_ATTRS_Curved_distance_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Curved_distance_dimension;
