// Diameter_size_dimension: the diameter of a feature, root entity
// dimensional_size, word "diameter" (also written into the root by
// create_for_root with init).
#pragma once

#include "arm/dimensions/dimension_attributes.h"

class Diameter_size_dimension_IF : public virtual Size_dimension_IF,
                                 public virtual Geometric_dimension_IF,
                                 public virtual ARMObject {
};

class Diameter_size_dimension : public Diameter_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Diameter_size_dimension)
    ARM_CAST_TO(Diameter_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
};

extern const ArmClassDef arm_engine_def_Diameter_size_dimension;
