// Width_size_dimension: a size dimension measured along a path, root
// entity dimensional_size_with_path, word "width".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

// ARM_DECLARE, ARM_IMPLEMENT and ARM_BIND_ENTRY are each passed as X, so changing this row changes
// the interface, the class and kBinds together.
#define ARM_ATTRS_Width_size_dimension(X) \
    X(Width_size_dimension, SINGLE, used_path, stp_representation)

class Width_size_dimension_IF : public virtual Size_dimension_IF,
                              public virtual Geometric_dimension_IF,
                              public virtual ARMObject {
public:
    ARM_ATTRS_Width_size_dimension(ARM_DECLARE)
};

class Width_size_dimension : public Width_size_dimension_IF, public ArmDimensionObject {
    // Only its own class is listed as a cast target, and the size group and used_path are expanded
    // in the class, not in the _IF.
    ARM_ENGINE_CLASS_DECL(Width_size_dimension)
    ARM_CAST_TO(Width_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Width_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Width_size_dimension;
