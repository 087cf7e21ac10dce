// Height_size_dimension: the height of a feature measured along a path,
// root entity dimensional_size_with_path, word "height".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

// This one row is expanded three ways: ARM_DECLARE in the _IF, ARM_IMPLEMENT in the class and
// ARM_BIND_ENTRY in the .cpp's kBinds.
#define ARM_ATTRS_Height_size_dimension(X) \
    X(Height_size_dimension, SINGLE, used_path, stp_representation)

class Height_size_dimension_IF : public virtual Size_dimension_IF,
                               public virtual Geometric_dimension_IF,
                               public virtual ARMObject {
public:
    ARM_ATTRS_Height_size_dimension(ARM_DECLARE)
};

// It casts only to itself, unlike the directed classes, which also cast to their parent.
class Height_size_dimension : public Height_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Height_size_dimension)
    ARM_CAST_TO(Height_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Height_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Height_size_dimension;
