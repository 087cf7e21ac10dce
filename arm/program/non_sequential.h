// Non_sequential: a program statement whose elements, executables joined
// to the root by body relationships (of any subtype), run in no fixed
// order; besides, the executable attributes. Root entity
// machining_process_executable; objects come from find over an existing
// root.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Non_sequential(X) X(Non_sequential, AGGREGATE, its_elements, stp_machining_process_executable)

class Non_sequential_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Non_sequential(ARM_DECLARE)
};

class Non_sequential : public Non_sequential_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Non_sequential)
    ARM_CAST_TO(Non_sequential)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Non_sequential(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Non_sequential;
