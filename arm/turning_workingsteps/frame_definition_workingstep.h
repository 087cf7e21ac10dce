// Frame_definition_workingstep: a workingstep that names the measurement
// evaluation giving the origin frame and the one giving the frame it
// defines; root entity machining_workingstep, kind word "frame
// definition". Both frames are relationships from the root told apart by
// their names.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Frame_definition_workingstep(X)                                                 \
    X(Frame_definition_workingstep, SINGLE, defined_frame, stp_machining_measurement_evaluation) \
    X(Frame_definition_workingstep, SINGLE, origin_frame, stp_machining_measurement_evaluation)

class Frame_definition_workingstep_IF : public virtual Workingstep_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Frame_definition_workingstep(ARM_DECLARE)
};

class Frame_definition_workingstep : public Frame_definition_workingstep_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Frame_definition_workingstep)
    ARM_CAST_TO(Frame_definition_workingstep)
    ARM_CAST_TO(Workingstep)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Frame_definition_workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Frame_definition_workingstep;
