// The probing workingsteps. Touch_probing_IF (a workingstep that is also an
// operation, with the measured offset) and the two classes on a
// machining_touch_probing root that implement it, Workpiece_probing and
// Workpiece_complete_probing; and Compensation_workingstep, a workingstep
// on a machining_workingstep root that names a measurement, a compensation
// definition, error limits and a compensation stage. Reference attributes
// hold AIM instances (a tool, an evaluation, ...), never ARM objects.
//
// The two touch probings take each other's roots and read each other's
// chains wherever the property names agree; only the process of
// its_workpiece carries the class's kind text in its name, and only there
// is it tested.
//
// Not here: Touch_probe (touch_probe.h), whose root a probing's its_probe
// names.
#pragma once

#include "arm/milling/operation.h"
#include "arm/program/executable.h"

#define ARM_ATTRS_Touch_probing(X) X(Touch_probing, SINGLE, measured_offset, stp_expression_representation_item)

#define ARM_ATTRS_Workpiece_probing(X)                                            \
    X(Workpiece_probing, SINGLE, its_direction, stp_direction)                    \
    X(Workpiece_probing, SINGLE, its_old_probe, stp_representation)               \
    X(Workpiece_probing, SINGLE, start_position, stp_axis2_placement_3d)          \
    X(Workpiece_probing, SINGLE, its_workpiece, stp_product_definition)           \
    X(Workpiece_probing, SINGLE, its_probe, stp_machining_tool)                   \
    X(Workpiece_probing, SINGLE, expected_value, stp_measure_representation_item) \
    X(Workpiece_probing, SINGLE, start_position_rep, stp_representation)

#define ARM_ATTRS_Workpiece_complete_probing(X)                                                          \
    X(Workpiece_complete_probing, SINGLE, computed_offset, stp_machining_offset_vector_representation)   \
    X(Workpiece_complete_probing, SINGLE, probing_distance, stp_measure_representation_item)             \
    X(Workpiece_complete_probing, SINGLE, its_old_probe, stp_representation)                             \
    X(Workpiece_complete_probing, SINGLE, its_workpiece, stp_product_definition)                         \
    X(Workpiece_complete_probing, SINGLE, its_probe, stp_machining_tool)

#define ARM_ATTRS_Compensation_workingstep(X)                                                      \
    X(Compensation_workingstep, SINGLE, its_lower_error, stp_machining_compensation_error_control) \
    X(Compensation_workingstep, SINGLE, its_corrections, stp_machining_compensation_definition)    \
    X(Compensation_workingstep, SINGLE, its_upper_error, stp_machining_compensation_error_control) \
    X(Compensation_workingstep, SINGLE, its_measurements, stp_machining_measurement_evaluation)     \
    X(Compensation_workingstep, SINGLE, its_pass, stp_machining_compensation_stage)

class Touch_probing_IF : public virtual Workingstep_IF, public virtual Operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Touch_probing(ARM_DECLARE)
};

class Workpiece_probing_IF : public virtual Touch_probing_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Workpiece_probing(ARM_DECLARE)
};

class Workpiece_complete_probing_IF : public virtual Touch_probing_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Workpiece_complete_probing(ARM_DECLARE)
};

class Compensation_workingstep_IF : public virtual Workingstep_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Compensation_workingstep(ARM_DECLARE)
};

// A touch probing class: its casts and the implementations of every
// interface it has.
#define ARM_TOUCH_PROBING_CLASS(C)                                                                 \
    class C : public C##_IF, public ArmPathObject {                                                \
        ARM_ENGINE_CLASS_DECL(C)                                                                   \
        ARM_CAST_TO(C)                                                                             \
        ARM_CAST_TO(Touch_probing)                                                                 \
        ARM_CAST_TO(Workingstep)                                                                   \
        ARM_CAST_TO(Operation)                                                                     \
        ARM_CAST_TO(Executable)                                                                    \
        ARM_ATTRS_##C(ARM_IMPLEMENT) ARM_ATTRS_Touch_probing(ARM_IMPLEMENT)                        \
            ARM_ATTRS_Workingstep(ARM_IMPLEMENT) ARM_ATTRS_Operation(ARM_IMPLEMENT)                \
                ARM_ATTRS_Executable(ARM_IMPLEMENT)                                                \
    };                                                                                             \
    extern const ArmClassDef arm_engine_def_##C;

ARM_TOUCH_PROBING_CLASS(Workpiece_probing)
ARM_TOUCH_PROBING_CLASS(Workpiece_complete_probing)

class Compensation_workingstep : public Compensation_workingstep_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Compensation_workingstep)
    ARM_CAST_TO(Compensation_workingstep)
    ARM_CAST_TO(Workingstep)
    ARM_CAST_TO(Executable)

    ARM_ATTRS_Compensation_workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Workingstep(ARM_IMPLEMENT)
    ARM_ATTRS_Executable(ARM_IMPLEMENT)
};
extern const ArmClassDef arm_engine_def_Compensation_workingstep;

// The measured offset (a "measured offset" property whose representation,
// context by lookup alone, holds an expression item).
extern const ArmFragment kArmTouchProbingFragment;

// The fragments of a touch probing, outermost interface first; a class
// appends its own.
#define ARM_TOUCH_PROBING_FRAGMENTS \
    &kArmOperationExecutableFragment, &kArmWorkingstepFragment, &kArmOperationFragment, &kArmTouchProbingFragment
#define ARM_TOUCH_PROBING_BINDS(C)                                                                          \
    ARM_ATTRS_##C(ARM_BIND_ENTRY) ARM_ATTRS_Touch_probing(ARM_BIND_ENTRY) ARM_ATTRS_Workingstep(ARM_BIND_ENTRY) \
        ARM_ATTRS_Operation(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)

// The rows both touch probings have of their own: the workpiece (a process
// named `word`, the class's kind text, with its association and product
// definition), the probe (a tool whose usage holds the root) and the old
// probe (a "probe" property whose representation is the value).
#define ARM_PROBING_OWN_NODES(word)                                                                                \
    {.name = "workpiece_process", .entity = "product_definition_process", .link = ArmLink::kInverse,               \
     .attribute = "chosen_method", .created = "identification=;description=$", .always = "name=" word,             \
     .tests = "name=" word},                                                                                       \
    {.name = "workpiece_association", .parent = "workpiece_process", .entity = "process_product_association",      \
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description=$"},                         \
    {.name = "workpiece", .parent = "workpiece_association", .entity = "product_definition",                       \
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product",         \
     .selects = "_product_definition"},                                                                            \
    {.name = "probe", .entity = "machining_tool", .link = ArmLink::kInverseAggregate, .attribute = "usage",        \
     .selects = "_action_method", .created = "description=$;name="},                                               \
    ARM_PROPERTY_CHAIN_NODES("old_probe", "probe", "old_probe", "representation", arm_factory_representation, "$")

#define ARM_PROBING_OWN_ATTRIBUTES                                                      \
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece"},           \
    {.name = "its_probe", .kind = ArmKind::kSingle, .leaf = "probe", .claim = "probe"}, \
    {.name = "its_old_probe", .kind = ArmKind::kSingle, .leaf = "old_probe"}
