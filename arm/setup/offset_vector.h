// Offset_vector: an offset made of two ordered lists of expression values,
// rotate and translate; root entity machining_offset_vector_representation.
// Each element owns its whole path: a compound item named "rotate" or
// "translate" in the root's items whose list holds the expression item.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Offset_vector(X)                                        \
    X(Offset_vector, AGGREGATE, rotate, stp_expression_representation_item) \
    X(Offset_vector, AGGREGATE, translate, stp_expression_representation_item)

class Offset_vector_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Offset_vector(ARM_DECLARE)
};

class Offset_vector : public Offset_vector_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Offset_vector)
    ARM_CAST_TO(Offset_vector)
    ARM_ATTRS_Offset_vector(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Offset_vector;
