// Tapping: the tapping operation on a tapping_operation root (kind text
// "tapping"). Its interface lies directly over Drilling_type_operation_IF,
// with one attribute of its own: the compensation chuck, a text held by
// the design's constant text pair.
#pragma once

#include "arm/holemaking/drilling_type_operation.h"

#define ARM_ATTRS_Tapping(X) X(Tapping, TEXT, compensation_chuck, char)

class Tapping_IF : public virtual Drilling_type_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Tapping(ARM_DECLARE)
};

class Tapping : public Tapping_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tapping)
    ARM_CAST_TO(Tapping)
    ARM_DRILLING_TYPE_OPERATION_IMPLEMENT
    ARM_ATTRS_Tapping(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tapping;
