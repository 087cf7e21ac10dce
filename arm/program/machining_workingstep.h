// Machining_workingstep: one step of a machining program, one operation on
// one feature, with a security plane, a toolpath orientation and the
// features that exist once the step is done; root entity
// machining_workingstep. Its feature keeps a back pointer to it.
#pragma once

#include "arm/program/executable.h"

#define ARM_ATTRS_Machining_workingstep(X)                                           \
    X(Machining_workingstep, SINGLE, toolpath_orientation, stp_axis2_placement_3d)   \
    X(Machining_workingstep, SINGLE, its_feature, stp_shape_aspect)                  \
    X(Machining_workingstep, SINGLE, its_operation, stp_machining_operation)         \
    X(Machining_workingstep, AGGREGATE, final_features, stp_shape_aspect)

class Machining_workingstep_IF : public virtual Workingstep_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Machining_workingstep(ARM_DECLARE)
};

class Machining_workingstep : public Machining_workingstep_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Machining_workingstep)
    ARM_CAST_TO(Machining_workingstep)
    ARM_CAST_TO(Workingstep)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Machining_workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Machining_workingstep;
// The back-pointer class of its_feature.
inline constexpr char kArmInverseItsFeature[] = "Machining_workingstep_IF::Inverse_its_feature";
