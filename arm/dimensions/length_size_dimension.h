// Length_size_dimension: a size dimension measured along a path, root
// entity dimensional_size_with_path, word "length".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

// It is a SINGLE used_path of type stp_representation, the same row Height_, Thickness_ and
// Width_size_dimension write under their own class names.
#define ARM_ATTRS_Length_size_dimension(X) \
    X(Length_size_dimension, SINGLE, used_path, stp_representation)

// Size_dimension_IF, not Location_dimension_IF, is the group base, and virtual inheritance keeps
// each shared base single.
class Length_size_dimension_IF : public virtual Size_dimension_IF,
                               public virtual Geometric_dimension_IF,
                               public virtual ARMObject {
public:
    ARM_ATTRS_Length_size_dimension(ARM_DECLARE)
};

class Length_size_dimension : public Length_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Length_size_dimension)
    ARM_CAST_TO(Length_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Length_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Length_size_dimension;
