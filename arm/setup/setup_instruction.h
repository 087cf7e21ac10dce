// Setup_instruction: one instruction to the machine operator for a
// workpiece setup, a free text on the root and the id of an external
// document in the root's documents; root entity
// machining_operator_instruction. Objects come from find only.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Setup_instruction(X)                      \
    X(Setup_instruction, TEXT, external_document, char)     \
    X(Setup_instruction, TEXT, description, char)

class Setup_instruction_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Setup_instruction(ARM_DECLARE)
};

class Setup_instruction : public Setup_instruction_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Setup_instruction)
    ARM_CAST_TO(Setup_instruction)
    ARM_ATTRS_Setup_instruction(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Setup_instruction;
