// While_statement: a loop: its body, another executable joined to the
// root by a body relationship, runs while its condition (an expression
// item in the representation of an action property "condition") holds;
// besides, the executable attributes. Root entity
// machining_process_executable; objects come from find over an existing
// root.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_While_statement(X) \
    X(While_statement, SINGLE, body, stp_machining_process_executable) \
    X(While_statement, SINGLE, condition, stp_expression_representation_item)

class While_statement_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_While_statement(ARM_DECLARE)
};

class While_statement : public While_statement_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(While_statement)
    ARM_CAST_TO(While_statement)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_While_statement(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_While_statement;
