// If_statement: a condition (an expression item in the representation of
// an action property "condition") and two executables, joined to the root
// by branch relationships named "true branch" and "false branch"; besides,
// the executable attributes. Root entity machining_process_executable;
// objects come from find over an existing root.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_If_statement(X) \
    X(If_statement, SINGLE, true_branch, stp_machining_process_executable) \
    X(If_statement, SINGLE, condition, stp_expression_representation_item) \
    X(If_statement, SINGLE, false_branch, stp_machining_process_executable)

class If_statement_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_If_statement(ARM_DECLARE)
};

class If_statement : public If_statement_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(If_statement)
    ARM_CAST_TO(If_statement)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_If_statement(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_If_statement;
