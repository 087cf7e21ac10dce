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
#define ARM_MP_NODES_(prefix, words, pr_name, rep_entity, factory_arg, named, entity_arg, made_arg, types_arg,      \
                      item_name, accept, element_arg)                                                               \
    {.name = prefix "_property", .entity = "resource_property", .link = ArmLink::kInverse, .attribute = "resource", \
     .selects = "_action_resource", .created = "description=", .always = "name=" words, .tests = "name=" words,     \
     .element = element_arg},                                                                                       \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "resource_property_representation",    \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=" pr_name ";description=",                \
     .element = element_arg},                                                                                       \
    {.name = prefix "_rep", .parent = prefix "_property_rep", .entity = rep_entity, .factory = factory_arg,         \
     .link = ArmLink::kForward, .attribute = "representation", .always = named, .tests = named,                     \
     .element = element_arg},                                                                                       \
    {.name = prefix "_item", .parent = prefix "_rep", .entity = entity_arg, .made = made_arg,                       \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .always = item_name,             \
     .tests = accept, .types = types_arg, .element = element_arg}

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
    {.name = "axis_travel", .kind = ArmKind::kAggregate, .leaf = "axis_travel_item",
     .claim = "axis_travel_property axis_travel_property_rep axis_travel_rep axis_travel_item root"},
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
    .name = "Machine_parameters",
    .root = "machining_execution_resource",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Machine_parameters::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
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
