// Curved_size_dimension: a size measured along a curve, root entity
// dimensional_size, word "curve length" (also written into the root by
// create_for_root with init).
#pragma once

#include "arm/dimensions/dimension_attributes.h"

class Curved_size_dimension_IF : public virtual Size_dimension_IF,
                               public virtual Geometric_dimension_IF,
                               public virtual ARMObject {
};

class Curved_size_dimension : public Curved_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Curved_size_dimension)
    ARM_CAST_TO(Curved_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
};

extern const ArmClassDef arm_engine_def_Curved_size_dimension;
