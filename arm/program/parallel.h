// Parallel: a program statement whose branches, executables joined to the
// root by concurrent relationships, run at the same time; besides, the
// executable attributes. Root entity machining_process_executable;
// objects come from find over an existing root.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Parallel(X) X(Parallel, AGGREGATE, branches, stp_machining_process_executable)

class Parallel_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Parallel(ARM_DECLARE)
};

class Parallel : public Parallel_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Parallel)
    ARM_CAST_TO(Parallel)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Parallel(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Parallel;
