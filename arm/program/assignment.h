// Assignment: the program statement that gives a variable a value: its
// lvalue receives the value of its rvalue expression. Each is an
// expression item in the representation of an action property ("lvalue",
// "rvalue") on the root; besides, the executable attributes. Root entity
// machining_process_executable; objects come from find over an existing
// root.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Assignment(X) \
    X(Assignment, SINGLE, its_lvalue, stp_expression_representation_item) \
    X(Assignment, SINGLE, its_rvalue, stp_expression_representation_item)

class Assignment_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Assignment(ARM_DECLARE)
};

class Assignment : public Assignment_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Assignment)
    ARM_CAST_TO(Assignment)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Assignment(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Assignment;
