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

#define ARM_STEP_NODES(attr, list_name)                                                                          \
    {attr "_property", nullptr, "resource_property", nullptr, nullptr, ArmLink::kInverse, "resource",             \
     "_action_resource", "description=$", "name=tool body", "name=tool body", nullptr, attr, 0},                  \
    {attr "_property_rep", attr "_property", "resource_property_representation", nullptr, nullptr,               \
     ArmLink::kInverse, "property", nullptr, "description=$;name=", nullptr, nullptr, nullptr, attr, 0},          \
    {attr "_body", attr "_property_rep", "machining_tool_body_representation", nullptr,                          \
     arm_factory_tool_body_representation, ArmLink::kForward, "representation", nullptr, nullptr, nullptr,      \
     nullptr, nullptr, attr, 0},                                                                                 \
    {attr "_list", attr "_body", "compound_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,   \
     "items", nullptr, nullptr, "name=" list_name, "name=" list_name, nullptr, attr, 0},                          \
    {attr, attr "_list", "measure_representation_item", "length_measure_with_unit_and_measure_representation_item", \
     nullptr, ArmLink::kForwardAggregate, "item_element", "_list_representation_item", nullptr, "name?=", nullptr, \
     "length_measure_with_unit", attr, kArmSelectedAggregate}

constexpr ArmNodeRow kNodes[] = {
    ARM_STEP_NODES("step_length", "step lengths"),
    ARM_STEP_NODES("diameters", "step diameters"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"step_length", ArmKind::kAggregate, "step_length", nullptr,
     "step_length_list step_length step_length_property_rep step_length_property root step_length_body", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"diameters", ArmKind::kAggregate, "diameters", nullptr,
     "diameters_body diameters_list diameters_property_rep diameters_property diameters root", nullptr, nullptr,
     nullptr, nullptr, 0},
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
