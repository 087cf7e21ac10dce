// The interfaces of the drilling-type operations over the milling
// machining operation ones (operation.h): Drilling_type_operation_IF
// (cutting depth, previous diameter, dwell at the bottom, feed on retract,
// the drilling strategy), Drilling_operation_IF, Boring_operation_IF
// (spindle stop, test cut depth, waiting position) and the fragments of
// their attributes; and the node rows of the named measures (the dwell
// times and the retract feed).
//
// Not here: the classes (drilling.h, boring.h, tapping.h) and the rows of
// the operation interfaces they share with the milling operations.
#pragma once

#include "arm/framework/arm_measure_patterns.h"
#include "arm/milling/operation.h"

#define ARM_ATTRS_Drilling_type_operation(X)                                                          \
    X(Drilling_type_operation, SINGLE, cutting_depth, stp_measure_representation_item)                \
    X(Drilling_type_operation, SINGLE, previous_diameter, stp_measure_representation_item)            \
    X(Drilling_type_operation, SINGLE, dwell_time_bottom, stp_measure_representation_item)            \
    X(Drilling_type_operation, SINGLE, feed_on_retract, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Drilling_type_operation, SINGLE, its_machining_strategy, stp_drilling_type_strategy)

#define ARM_ATTRS_Boring_operation(X)                                                  \
    X(Boring_operation, TEXT, spindle_stop_at_bottom, char)                           \
    X(Boring_operation, SINGLE, waiting_position_rep, stp_representation)             \
    X(Boring_operation, SINGLE, depth_of_testcut, stp_measure_representation_item)    \
    X(Boring_operation, SINGLE, waiting_position, stp_cartesian_point)

class Drilling_type_operation_IF : public virtual Milling_machining_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Drilling_type_operation(ARM_DECLARE)
};

class Drilling_operation_IF : public virtual Drilling_type_operation_IF, public virtual ARMObject {};

class Boring_operation_IF : public virtual Drilling_type_operation_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Boring_operation(ARM_DECLARE)
};

// The rows of each interface's attributes.
extern const ArmFragment kArmDrillingTypeOperationFragment;
extern const ArmFragment kArmBoringOperationFragment;

// ---- Node rows ---------------------------------------------------------------------------

// A measure whose property representation, representation (a subtype
// of its own, made by `rep_factory`) and item carry the fixed name
// `fixed`: the representation and the item get it on every put and the
// search tests it on both.
#define ARM_NAMED_MEASURE_NODES(prefix, property_name, fixed, rep_entity, rep_factory, item_entity, item_made,       \
                                item_types)                                                                          \
    {.name = prefix "_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",  \
     .selects = "_action_method", .created = "description=$", .always = "name=" property_name,                       \
     .tests = "name=" property_name},                                                                                \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "action_property_representation",       \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=" fixed ";description=$"},                 \
    {.name = prefix "_rep", .parent = prefix "_property_rep", .entity = rep_entity, .factory = rep_factory,          \
     .link = ArmLink::kForward, .attribute = "representation", .always = "name=" fixed, .tests = "name=" fixed},     \
    ARM_MEASURE_ITEM_NODE(prefix "_item", prefix "_rep", item_entity, item_made, item_types, nullptr, "name=" fixed)

// The dwell time of the bottom or of each step: "dwell time" everywhere
// below the property.
#define ARM_DWELL_TIME_NODES(prefix, property_name)                                                        \
    ARM_NAMED_MEASURE_NODES(prefix, property_name, "dwell time", "machining_dwell_time_representation",   \
                            arm_factory_dwell_time_representation, "measure_representation_item",           \
                            "measure_representation_item_and_time_measure_with_unit", "time_measure_with_unit")


// ---- Class macros --------------------------------------------------------------------------------

// The fragments of a drilling-type operation, outermost interface first;
// a class appends its own.
#define ARM_DRILLING_TYPE_OPERATION_FRAGMENTS                                                         \
    &kArmOperationFragment, &kArmMachiningOperationFragment, &kArmMillingMachiningOperationFragment, \
        &kArmDrillingTypeOperationFragment

#define ARM_DRILLING_TYPE_OPERATION_BINDS(X)                                                         \
    ARM_ATTRS_Operation(X) ARM_ATTRS_Machining_operation(X) ARM_ATTRS_Milling_machining_operation(X) \
        ARM_ATTRS_Drilling_type_operation(X)

#define ARM_DRILLING_TYPE_OPERATION_IMPLEMENT                                                        \
    ARM_CAST_TO(Operation)                                                                           \
    ARM_CAST_TO(Machining_operation)                                                                 \
    ARM_CAST_TO(Milling_machining_operation)                                                         \
    ARM_CAST_TO(Drilling_type_operation)                                                             \
    ARM_ATTRS_Operation(ARM_IMPLEMENT) ARM_ATTRS_Machining_operation(ARM_IMPLEMENT)                  \
        ARM_ATTRS_Milling_machining_operation(ARM_IMPLEMENT) ARM_ATTRS_Drilling_type_operation(ARM_IMPLEMENT)
