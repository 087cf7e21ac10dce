// Thickness_size_dimension: a size dimension measured along a path, root
// entity dimensional_size_with_path, word "thickness size".
#pragma once

#include "arm/dimensions/dimension_attributes.h"

// This is the single-line form of the used_path row that the other path size dimensions write over
// two lines.
#define ARM_ATTRS_Thickness_size_dimension(X) X(Thickness_size_dimension, SINGLE, used_path, stp_representation)

// No attribute beyond used_path is declared; the rest come through the virtual bases.
class Thickness_size_dimension_IF : public virtual Size_dimension_IF,
                                    public virtual Geometric_dimension_IF,
                                    public virtual ARMObject {
public:
    ARM_ATTRS_Thickness_size_dimension(ARM_DECLARE)
};

class Thickness_size_dimension : public Thickness_size_dimension_IF, public ArmDimensionObject {
    // ARM_SIZE_DIMENSION_IMPLEMENT covers the inherited group, then ARM_IMPLEMENT expands the
    // used_path row.
    ARM_ENGINE_CLASS_DECL(Thickness_size_dimension)
    ARM_CAST_TO(Thickness_size_dimension)
    ARM_SIZE_DIMENSION_IMPLEMENT
    ARM_ATTRS_Thickness_size_dimension(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Thickness_size_dimension;
