// Machine_parameters' table: per attribute a resource property of the root
// (named on every put, tested by the search), its property representation
// and representation and the value item. Feed rate and spindle speed name
// their representation and item ("feed speed"; "spindle speed" and
// "rotational speed") and the search tests those names; table indexing is
// the design's shared constant text, found as "required" or "not required".
#include "arm/setup/machine_parameters.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// The item kinds: the entity held, the entity made, further types required.
#define ARM_MP_LENGTH \
    "measure_representation_item", "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit"
#define ARM_MP_MEASURE "measure_representation_item", nullptr, nullptr

// The four nodes of the property `words`: prefix "_property",
// "_property_rep" (made with the name `pr_name`), "_rep" (made by
// `factory`, named `named` on every put and in the search when not null)
// and "_item" (named `item_name` alike, or tested by `accept`); `element`
// names the aggregate.
#define ARM_MP_NODES(prefix, words, pr_name, rep_entity, factory, named, item, item_name, element)                  \
    ARM_MP_NODES_(prefix, words, pr_name, rep_entity, factory, named, item, item_name, item_name, element)
#define ARM_MP_NODES_(prefix, words, pr_name, rep_entity, factory, named, entity, made, types, item_name, accept,   \
                      element)                                                                                     \
    {prefix "_property", nullptr, "resource_property", nullptr, nullptr, ArmLink::kInverse, "resource",             \
     "_action_resource", "description=", "name=" words, "name=" words, nullptr, element, 0},                       \
    {prefix "_property_rep", prefix "_property", "resource_property_representation", nullptr, nullptr,             \
     ArmLink::kInverse, "property", nullptr, "name=" pr_name ";description=", nullptr, nullptr, nullptr, element, 0}, \
    {prefix "_rep", prefix "_property_rep", rep_entity, nullptr, factory, ArmLink::kForward, "representation",      \
     nullptr, nullptr, named, named, nullptr, element, 0},                                                          \
    {prefix "_item", prefix "_rep", entity, made, nullptr, ArmLink::kForwardAggregate, "items", nullptr, "name=",   \
     item_name, accept, types, element, 0}

#define ARM_MP_PLAIN(prefix, words, item) \
    ARM_MP_NODES_(prefix, words, "", "representation", arm_factory_representation, nullptr, item, nullptr, nullptr, nullptr)

constexpr ArmNodeRow kNodes[] = {
    ARM_MP_PLAIN("work_volume_length", "work volume length", ARM_MP_LENGTH),
    ARM_MP_PLAIN("work_volume_width", "work volume width", ARM_MP_LENGTH),
    ARM_MP_PLAIN("number_of_simultaneous_axis", "number of simultaneous axis", ARM_MP_MEASURE),
    ARM_MP_PLAIN("work_volume_height", "work volume height", ARM_MP_LENGTH),
    ARM_MP_NODES("spindle_speed", "spindle", "rotational speed", "machining_spindle_speed_representation",
                 arm_factory_spindle_speed_representation, "name=spindle speed", ARM_MP_MEASURE,
                 "name=rotational speed", nullptr),
    ARM_MP_PLAIN("table_length", "table length", ARM_MP_LENGTH),
    ARM_MP_PLAIN("spindle_power", "spindle power", ARM_MP_MEASURE),
    ARM_MP_PLAIN("spindle_torque", "spindle torque", ARM_MP_MEASURE),
    ARM_MP_NODES("axis_travel", "axis travel", "", "representation", arm_factory_representation, nullptr,
                 ARM_MP_LENGTH, nullptr, "axis_travel"),
    ARM_MP_NODES("feedrate", "feedrate", "feed speed", "machining_feed_speed_representation",
                 arm_factory_feed_speed_representation, "name=feed speed", ARM_MP_MEASURE, "name=feed speed", nullptr),
    ARM_MP_PLAIN("positioning_accuracy", "positioning accuracy", ARM_MP_LENGTH),
    ARM_MP_PLAIN("table_width", "table width", ARM_MP_LENGTH),
    ARM_MP_PLAIN("number_of_control_axis", "number of control axis", ARM_MP_MEASURE),
    // Table indexing: the item is the design's constant text item.
    ARM_MP_NODES_("table_indexing", "table indexing", "", "representation", arm_factory_representation, nullptr,
                  "descriptive_representation_item", nullptr, nullptr, nullptr, "description=required|not required",
                  nullptr),
};

#define ARM_MP_ATTRIBUTE(attr, kind, value, flags)                                                               \
    {#attr, kind, #attr "_item", value, #attr "_property " #attr "_property_rep " #attr "_rep " #attr "_item",    \
     nullptr, nullptr, nullptr, nullptr, flags}
#define ARM_MP_MEASURE_ATTRIBUTE(attr) ARM_MP_ATTRIBUTE(attr, ArmKind::kSingle, nullptr, 0)

constexpr ArmAttrRow kAttributes[] = {
    ARM_MP_MEASURE_ATTRIBUTE(work_volume_length),
    ARM_MP_ATTRIBUTE(table_indexing, ArmKind::kText, "description", kArmConstantText),
    ARM_MP_MEASURE_ATTRIBUTE(work_volume_width),
    ARM_MP_MEASURE_ATTRIBUTE(number_of_simultaneous_axis),
    ARM_MP_MEASURE_ATTRIBUTE(work_volume_height),
    ARM_MP_MEASURE_ATTRIBUTE(spindle_speed),
    ARM_MP_MEASURE_ATTRIBUTE(table_length),
    ARM_MP_MEASURE_ATTRIBUTE(spindle_power),
    ARM_MP_MEASURE_ATTRIBUTE(spindle_torque),
    {"axis_travel", ArmKind::kAggregate, "axis_travel_item", nullptr,
     "axis_travel_property axis_travel_property_rep axis_travel_rep axis_travel_item root", nullptr, nullptr, nullptr,
     nullptr, 0},
    ARM_MP_MEASURE_ATTRIBUTE(feedrate),
    ARM_MP_MEASURE_ATTRIBUTE(positioning_accuracy),
    ARM_MP_MEASURE_ATTRIBUTE(table_width),
    ARM_MP_MEASURE_ATTRIBUTE(number_of_control_axis),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Machine_parameters(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Machine_parameters = {
    "Machine_parameters", "machining_execution_resource", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Machine_parameters::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Machine_parameters, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_MP_LENGTH
#undef ARM_MP_MEASURE
#undef ARM_MP_NODES
#undef ARM_MP_NODES_
#undef ARM_MP_PLAIN
#undef ARM_MP_ATTRIBUTE
#undef ARM_MP_MEASURE_ATTRIBUTE
