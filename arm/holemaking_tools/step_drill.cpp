// Step_drill's table: the shared tool groups with the kind word
// "step drill", the two step aggregates and the class's claim orders.
//
// Each element of a step aggregate holds a whole path of its own: a
// "tool body" property, its representation (an empty name), a body
// representation, a compound item named after the aggregate whose
// item_element selects a list, and the length item as a member of that
// list. A new element builds the path around a list of one member; the
// search takes every member of every list so named, so that the elements
// of one list share the nodes above it. A value without a name gets the
// empty one (a representation item's name is required: the file must not
// write $); a named one keeps its name.
#include "arm/holemaking_tools/step_drill.h"

namespace {

#define ARM_STEP_NODES(attr, list_name)                                                                           \
    {.name = attr "_property", .entity = "resource_property", .link = ArmLink::kInverse, .attribute = "resource", \
     .selects = "_action_resource", .created = "description=$", .always = "name=tool body",                       \
     .tests = "name=tool body", .element = attr},                                                                 \
    {.name = attr "_property_rep", .parent = attr "_property", .entity = "resource_property_representation",      \
     .link = ArmLink::kInverse, .attribute = "property", .created = "description=$;name=", .element = attr},      \
    {.name = attr "_body", .parent = attr "_property_rep", .entity = "machining_tool_body_representation",        \
     .factory = arm_factory_tool_body_representation, .link = ArmLink::kForward, .attribute = "representation",   \
     .element = attr},                                                                                            \
    {.name = attr "_list", .parent = attr "_body", .entity = "compound_representation_item",                      \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" list_name,                       \
     .tests = "name=" list_name, .element = attr},                                                                \
    {.name = attr, .parent = attr "_list", .entity = "measure_representation_item",                               \
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,      \
     .attribute = "item_element", .selects = "_list_representation_item", .always = "name?=",                     \
     .types = "length_measure_with_unit", .element = attr, .flags = kArmSelectedAggregate}

constexpr ArmNodeRow kNodes[] = {
    ARM_STEP_NODES("step_length", "step lengths"),
    ARM_STEP_NODES("diameters", "step diameters"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "step_length", .kind = ArmKind::kAggregate, .leaf = "step_length",
     .claim = "step_length_list step_length step_length_property_rep step_length_property root step_length_body"},
    {.name = "diameters", .kind = ArmKind::kAggregate, .leaf = "diameters",
     .claim = "diameters_body diameters_list diameters_property_rep diameters_property diameters root"},
};

#undef ARM_STEP_NODES

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Step_drill(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(coolant_through_tool, P, R, I, B) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, I, P, R, B) "; "
    ARM_TOOL_CLAIM(point_angle, R, P, I, B) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, R, B, I, P) "; "
    ARM_EDGE_CLAIM(REL, ROOT, COMP) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, R, P, B, I) "; "
    ARM_USAGE_CLAIM_UR "; "
    ARM_TOOL_CLAIM(hand_of_cut, P, I, R, B);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Step_drill, "step drill", kClaims, kArmRemoveAnswersKept)
