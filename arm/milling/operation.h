// The operation interfaces that every machining operation class builds on:
// Operation_IF (tool direction, security classifications, toolpaths),
// Machining_operation_IF (machine functions, start point, tool, retract
// plane, technology, id), Milling_machining_operation_IF (overcut length)
// and Milling_type_operation_IF (approach, retract). Each interface's
// attributes are one table fragment; an operation class lists the
// fragments of the interfaces it has and adds only its own rows. "$" texts
// take the class's kind text (the empty text, "roughing", "finishing").
//
// Not here: the classes (freeform_operation.h, ...), the tool,
// technology and machine functions classes (their roots are referred to
// as plain AIM instances).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Operation(X)                                                                       \
    X(Operation, SINGLE, its_tool_direction, stp_machining_tool_direction_representation)            \
    X(Operation, AGGREGATE, its_op_security_classification, stp_applied_security_classification_assignment) \
    X(Operation, KEYED, its_toolpath, stp_machining_toolpath)

#define ARM_ATTRS_Machining_operation(X)                                       \
    X(Machining_operation, SINGLE, its_machine_functions, stp_machining_functions) \
    X(Machining_operation, SINGLE, start_point, stp_cartesian_point)          \
    X(Machining_operation, SINGLE, its_tool, stp_machining_tool)              \
    X(Machining_operation, SINGLE, retract_plane, stp_measure_representation_item) \
    X(Machining_operation, SINGLE, its_technology, stp_machining_technology)  \
    X(Machining_operation, TEXT, its_id, char)

#define ARM_ATTRS_Milling_machining_operation(X) \
    X(Milling_machining_operation, SINGLE, overcut_length, stp_measure_representation_item)

#define ARM_ATTRS_Milling_type_operation(X)                                              \
    X(Milling_type_operation, SINGLE, approach, stp_machining_approach_retract_strategy) \
    X(Milling_type_operation, SINGLE, retract, stp_machining_approach_retract_strategy)

class Operation_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Operation(ARM_DECLARE)
};

class Machining_operation_IF : public virtual Operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Machining_operation(ARM_DECLARE)
};

class Milling_machining_operation_IF : public virtual Machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_machining_operation(ARM_DECLARE)
};

class Milling_type_operation_IF : public virtual Milling_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_type_operation(ARM_DECLARE)
};

// The rows of each interface's attributes.
extern const ArmFragment kArmOperationFragment;
extern const ArmFragment kArmMachiningOperationFragment;
extern const ArmFragment kArmMillingMachiningOperationFragment;
extern const ArmFragment kArmMillingTypeOperationFragment;

// A strategy joined to the operation by a machining_strategy_relationship
// named `word` (written on every put, tested by find).
#define ARM_STRATEGY_NODES(prefix, word, leaf, strategy)                                                  \
    ARM_METHOD_RELATIONSHIP_NODES(prefix, "machining_strategy_relationship", leaf, strategy, "name=" word, \
                                  "name=" word)

// A length measure item in a representation's items: made as the
// combination, found and bound as a measure item that is also a length.
#define ARM_LENGTH_ITEM_NODE(name_arg, parent_arg)                                                           \
    {.name = name_arg, .parent = parent_arg, .entity = "measure_representation_item",                        \
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate, \
     .attribute = "items", .created = "name=", .types = "length_measure_with_unit"}

// The fragments of a milling type operation, outermost interface first;
// a class appends its own.
#define ARM_MILLING_TYPE_OPERATION_FRAGMENTS                                                  \
    &kArmOperationFragment, &kArmMachiningOperationFragment, &kArmMillingMachiningOperationFragment, \
        &kArmMillingTypeOperationFragment

// The bind entries of the four interfaces, for a class's descriptor.
#define ARM_MILLING_TYPE_OPERATION_BINDS(X)                                                      \
    ARM_ATTRS_Operation(X) ARM_ATTRS_Machining_operation(X) ARM_ATTRS_Milling_machining_operation(X) \
        ARM_ATTRS_Milling_type_operation(X)

// The implementations and casts of the four interfaces, for a class body.
#define ARM_MILLING_TYPE_OPERATION_IMPLEMENT                       \
    ARM_CAST_TO(Operation)                                         \
    ARM_CAST_TO(Machining_operation)                               \
    ARM_CAST_TO(Milling_machining_operation)                       \
    ARM_CAST_TO(Milling_type_operation)                            \
    ARM_ATTRS_Operation(ARM_IMPLEMENT) ARM_ATTRS_Machining_operation(ARM_IMPLEMENT) \
        ARM_ATTRS_Milling_machining_operation(ARM_IMPLEMENT) ARM_ATTRS_Milling_type_operation(ARM_IMPLEMENT)
