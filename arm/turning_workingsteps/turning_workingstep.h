// Turning_workingstep: a workingstep of a turning program naming the
// features it machines, its turning operation and its effect; root entity
// machining_workingstep, kind word "turning". Nothing in a design tells it
// from the other workingsteps on that root: its own paths (an operation
// relationship to a turning operation, feature sequence relationships)
// are what it reads.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Turning_workingstep(X)                                    \
    X(Turning_workingstep, AGGREGATE, its_features, stp_shape_aspect)        \
    X(Turning_workingstep, SINGLE, its_operation, stp_turning_type_operation) \
    X(Turning_workingstep, SINGLE, its_effect, stp_action_property)

class Turning_workingstep_IF : public virtual Workingstep_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Turning_workingstep(ARM_DECLARE)
};

class Turning_workingstep : public Turning_workingstep_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Turning_workingstep)
    ARM_CAST_TO(Turning_workingstep)
    ARM_CAST_TO(Workingstep)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Turning_workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Turning_workingstep;
