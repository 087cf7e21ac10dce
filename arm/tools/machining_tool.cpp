// The tables of the tool attribute groups shared by every tool class on
// machining_tool: the root's resource kind, its_usage (a requirement whose
// resources hold the root and whose operations name the usage),
// its_cutting_edges (a relationship from the root to each component), the
// tool body properties of milling machine cutting tools, milling cutting
// tools and drilling cutting tools.
#include "arm/tools/machining_tool.h"

namespace {

constexpr ArmNodeRow kMachiningToolNodes[] = {
    {"tool_kind", nullptr, "action_resource_type", nullptr, nullptr, ArmLink::kForward, "kind", nullptr, nullptr,
     "name=milling cutting tool", nullptr, nullptr, nullptr, 0},
    {"usage_requirement", nullptr, "requirement_for_action_resource", nullptr, nullptr, ArmLink::kInverseAggregate,
     "resources", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"usage", "usage_requirement", "machining_tool_usage", nullptr, nullptr, ArmLink::kForwardAggregate, "operations",
     "_action_method", "description=$;purpose=;consequence=;name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kMachiningToolAttributes[] = {
    {"its_usage", ArmKind::kSingle, "usage", nullptr, "usage_requirement usage", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kMillingMachineCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("overall_assembly_length", "overall assembly length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("effective_cutting_diameter", "effective cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_depth_of_cut", "maximum depth of cut", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("hand_of_cut", "hand of cut", ARM_TOOL_TEXT, HAND),
    ARM_TOOL_BODY_NODES("coolant_through_tool", "coolant through tool", ARM_TOOL_TEXT, COOLANT),
    {"edge_relationship", nullptr, "action_resource_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_resource", nullptr, "name=;description=$", nullptr, nullptr, nullptr, "its_cutting_edges", 0},
    {"edge_component", "edge_relationship", "machining_cutting_component", nullptr, nullptr, ArmLink::kForward,
     "related_resource", nullptr,
     "action_resource.name=;action_resource.description=$;characterized_object.name=;characterized_object.description="
     "$",
     nullptr, nullptr, nullptr, "its_cutting_edges", 0},
};

constexpr ArmAttrRow kMillingMachineCuttingToolAttributes[] = {
    ARM_TOOL_BODY_TEXT(coolant_through_tool),
    ARM_TOOL_BODY_MEASURE(effective_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(overall_assembly_length),
    ARM_TOOL_BODY_TEXT(hand_of_cut),
    {"its_cutting_edges", ArmKind::kAggregate, "edge_component", nullptr, "edge_relationship root edge_component",
     nullptr, nullptr, nullptr, nullptr, 0},
    ARM_TOOL_BODY_MEASURE(maximum_depth_of_cut),
};

constexpr ArmNodeRow kMillingCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("number_of_effective_teeth", "number of effective teeth", ARM_TOOL_COUNT_UNIT, NONE),
    ARM_TOOL_BODY_NODES("edge_radius", "edge radius", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kMillingCuttingToolAttributes[] = {
    ARM_TOOL_BODY_MEASURE(edge_radius),
    ARM_TOOL_BODY_COUNT(number_of_effective_teeth),
};

constexpr ArmNodeRow kDrillingCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("point_angle", "point angle", ARM_TOOL_ANGLE, NONE),
};

constexpr ArmAttrRow kDrillingCuttingToolAttributes[] = {
    ARM_TOOL_BODY_MEASURE(point_angle),
};

constexpr ArmNodeRow kToolCuttingEdgeAngleNodes[] = {
    ARM_TOOL_BODY_NODES("tool_cutting_edge_angle", "tool cutting edge angle", ARM_TOOL_ANGLE, NONE),
};

constexpr ArmAttrRow kToolCuttingEdgeAngleAttributes[] = {
    ARM_TOOL_BODY_MEASURE(tool_cutting_edge_angle),
};

}  // namespace

const ArmFragment kArmToolCuttingEdgeAngleFragment{kToolCuttingEdgeAngleNodes, kToolCuttingEdgeAngleAttributes};
const ArmFragment kArmMachiningToolFragment{kMachiningToolNodes, kMachiningToolAttributes};
const ArmFragment kArmMillingMachineCuttingToolFragment{kMillingMachineCuttingToolNodes,
                                                        kMillingMachineCuttingToolAttributes};
const ArmFragment kArmMillingCuttingToolFragment{kMillingCuttingToolNodes, kMillingCuttingToolAttributes};
const ArmFragment kArmDrillingCuttingToolFragment{kDrillingCuttingToolNodes, kDrillingCuttingToolAttributes};
