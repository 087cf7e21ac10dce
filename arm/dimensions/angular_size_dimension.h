// Angular_size_dimension: the size of an angle of a feature, root entity
// angular_size, the empty word; its major angle is the root's angle
// selection, its angle type "full angle" or "half angle".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

#define ARM_ATTRS_Angular_size_dimension(X) \
    X(Angular_size_dimension, INTEGER, major_angle, int32_t) \
    X(Angular_size_dimension, TEXT, full, char)

class Angular_size_dimension_IF : public virtual Size_dimension_IF,
                                public virtual Geometric_dimension_IF,
                                public virtual ARMObject {
public:
    ARM_ATTRS_Angular_size_dimension(ARM_DECLARE)
};

class Angular_size_dimension : public Angular_size_dimension_IF, public ArmDimensionObject {
    ARM_ENGINE_CLASS_DECL(Angular_size_dimension)
    ARM_CAST_TO(Angular_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Angular_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Angular_size_dimension;
