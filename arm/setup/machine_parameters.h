// Machine_parameters: what a machine tool can do (work volume, table,
// spindle, feed, axes, accuracy); root entity machining_execution_resource.
// Every attribute is a resource property of the root named after it, whose
// representation holds the value item; axis_travel is a list of lengths,
// each element with a property of its own.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Machine_parameters(X)                                                         \
    X(Machine_parameters, SINGLE, work_volume_length, stp_measure_representation_item)          \
    X(Machine_parameters, TEXT, table_indexing, char)                                           \
    X(Machine_parameters, SINGLE, work_volume_width, stp_measure_representation_item)           \
    X(Machine_parameters, SINGLE, number_of_simultaneous_axis, stp_measure_representation_item) \
    X(Machine_parameters, SINGLE, work_volume_height, stp_measure_representation_item)          \
    X(Machine_parameters, SINGLE, spindle_speed, stp_measure_representation_item)               \
    X(Machine_parameters, SINGLE, table_length, stp_measure_representation_item)                \
    X(Machine_parameters, SINGLE, spindle_power, stp_measure_representation_item)               \
    X(Machine_parameters, SINGLE, spindle_torque, stp_measure_representation_item)              \
    X(Machine_parameters, AGGREGATE, axis_travel, stp_measure_representation_item)              \
    X(Machine_parameters, SINGLE, feedrate, stp_measure_representation_item)                    \
    X(Machine_parameters, SINGLE, positioning_accuracy, stp_measure_representation_item)        \
    X(Machine_parameters, SINGLE, table_width, stp_measure_representation_item)                 \
    X(Machine_parameters, SINGLE, number_of_control_axis, stp_measure_representation_item)

class Machine_parameters_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Machine_parameters(ARM_DECLARE)
};

class Machine_parameters : public Machine_parameters_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Machine_parameters)
    ARM_CAST_TO(Machine_parameters)
    ARM_ATTRS_Machine_parameters(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Machine_parameters;
