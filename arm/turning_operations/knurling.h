// Knurling: the knurling operation of turning on a
// knurling_turning_operation root, with the empty kind word; the turning
// operation fragments and nothing of its own.
#pragma once

#include "arm/turning_operations/turning_operation.h"

class Knurling : public Knurling_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Knurling)
    ARM_CAST_TO(Knurling)
    ARM_CAST_TO(Turning_machining_operation)
    ARM_CAST_TO(Machining_operation)
    ARM_CAST_TO(Operation)
    ARM_ATTRS_Turning_machining_operation(ARM_IMPLEMENT) ARM_ATTRS_Machining_operation(ARM_IMPLEMENT)
        ARM_ATTRS_Operation(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Knurling;
