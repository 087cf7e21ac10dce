// Selective: a program structure whose elements are alternative
// executables tied to it by branch relationships, with the executable
// attributes; root entity machining_process_executable (shared with other
// executables, so find accepts any of them). Objects come from find over
// an existing root; the exporter makes none.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Selective(X) X(Selective, AGGREGATE, its_elements, stp_machining_process_executable)

class Selective_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Selective(ARM_DECLARE)
};

class Selective : public Selective_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Selective)
    ARM_CAST_TO(Selective)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Selective(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Selective;
