// Radial_size_dimension: a size dimension whose value is a radius, root entity
// dimensional_size, word "radius" (also written into the root by
// create_for_root with init); its radius type is "centred" or "adjoining".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

#define ARM_ATTRS_Radial_size_dimension(X) \
    X(Radial_size_dimension, TEXT, radius_type, char)

class Radial_size_dimension_IF : public virtual Size_dimension_IF,
                               public virtual Geometric_dimension_IF,
                               public virtual ARMObject {
public:
    ARM_ATTRS_Radial_size_dimension(ARM_DECLARE)
};

class Radial_size_dimension : public Radial_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Radial_size_dimension)
    ARM_CAST_TO(Radial_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Radial_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Radial_size_dimension;
