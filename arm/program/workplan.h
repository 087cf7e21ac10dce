// Workplan: an ordered list of executables (workingsteps, nested
// workplans) that may name a setup, a channel and minimum machine
// parameters; root entity machining_workplan. Its elements are keyed by
// the sequence positions of their relationships.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Workplan(X)                                                         \
    X(Workplan, SINGLE, its_setup, stp_product_definition_formation)                  \
    X(Workplan, KEYED, its_elements, stp_machining_process_executable)                \
    X(Workplan, SINGLE, its_minimum_machine_params, stp_machining_execution_resource) \
    X(Workplan, SINGLE, its_channel, stp_representation)

class Workplan_IF : public virtual Program_structure_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Workplan(ARM_DECLARE)
};

class Workplan : public Workplan_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Workplan)
    ARM_CAST_TO(Workplan)
    ARM_CAST_TO(Program_structure)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Workplan(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Workplan;
