// The tables of the tool attribute groups shared by every tool class on
// machining_tool: the root's resource kind, its_usage (a requirement whose
// resources hold the root and whose operations name the usage),
// its_cutting_edges (a relationship from the root to each component), the
// tool body properties of milling machine cutting tools, milling cutting
// tools and drilling cutting tools.
#include "arm/tools/machining_tool.h"

namespace {

// tool_kind reads the root's "kind" and always names it "milling cutting tool"; the usage
// requirement lists the root in "resources" and holds the machining_tool_usage among its
// operations, and both take the class's kind text in their descriptions, e.g. "endmill" for
// Endmill.
constexpr ArmNodeRow kMachiningToolNodes[] = {
    {.name = "tool_kind", .entity = "action_resource_type", .link = ArmLink::kForward, .attribute = "kind",
     .always = "name=milling cutting tool"},
    {.name = "usage_requirement", .entity = "requirement_for_action_resource", .link = ArmLink::kInverseAggregate,
     .attribute = "resources", .created = "name=;description=$"},
    {.name = "usage", .parent = "usage_requirement", .entity = "machining_tool_usage",
     .link = ArmLink::kForwardAggregate, .attribute = "operations", .selects = "_action_method",
     .created = "description=$;purpose=;consequence=;name="},
};

// its_id is a text on the root's own name, so it needs no node; its_usage claims the requirement
// with the usage.
constexpr ArmAttrRow kMachiningToolAttributes[] = {
    {.name = "its_usage", .kind = ArmKind::kSingle, .leaf = "usage", .claim = "usage_requirement usage"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

// hand_of_cut and coolant_through_tool are text items with fixed allowed descriptions; each
// cutting edge is one action_resource_relationship whose relating_resource is the root and whose
// related_resource is the component, both nodes marked as elements of its_cutting_edges.
constexpr ArmNodeRow kMillingMachineCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("overall_assembly_length", "overall assembly length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("effective_cutting_diameter", "effective cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_depth_of_cut", "maximum depth of cut", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("hand_of_cut", "hand of cut", ARM_TOOL_TEXT, HAND),
    ARM_TOOL_BODY_NODES("coolant_through_tool", "coolant through tool", ARM_TOOL_TEXT, COOLANT),
    {.name = "edge_relationship", .entity = "action_resource_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_resource", .created = "name=;description=$", .element = "its_cutting_edges"},
    {.name = "edge_component", .parent = "edge_relationship", .entity = "machining_cutting_component",
     .link = ArmLink::kForward, .attribute = "related_resource",
     .created = "action_resource.name=;action_resource.description=$;characterized_object.name=;"
                "characterized_object.description="
                "$", .element = "its_cutting_edges"},
};

// its_cutting_edges claims the relationship, then the root, then the component; Facemill passes
// its own claim order with the component first.
constexpr ArmAttrRow kMillingMachineCuttingToolAttributes[] = {
    ARM_TOOL_BODY_TEXT(coolant_through_tool),
    ARM_TOOL_BODY_MEASURE(effective_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(overall_assembly_length),
    ARM_TOOL_BODY_TEXT(hand_of_cut),
    {.name = "its_cutting_edges", .kind = ArmKind::kAggregate, .leaf = "edge_component",
     .claim = "edge_relationship root edge_component"},
    ARM_TOOL_BODY_MEASURE(maximum_depth_of_cut),
};

// number_of_effective_teeth is made by arm_factory_count_item, in the design's count unit, and
// read back as a real through the count row.
constexpr ArmNodeRow kMillingCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("number_of_effective_teeth", "number of effective teeth", ARM_TOOL_COUNT_UNIT, NONE),
    ARM_TOOL_BODY_NODES("edge_radius", "edge radius", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kMillingCuttingToolAttributes[] = {
    ARM_TOOL_BODY_MEASURE(edge_radius),
    ARM_TOOL_BODY_COUNT(number_of_effective_teeth),
};

// Drilling tools add only the point angle, an angle item.
constexpr ArmNodeRow kDrillingCuttingToolNodes[] = {
    ARM_TOOL_BODY_NODES("point_angle", "point angle", ARM_TOOL_ANGLE, NONE),
};

constexpr ArmAttrRow kDrillingCuttingToolAttributes[] = {
    ARM_TOOL_BODY_MEASURE(point_angle),
};

// A fragment of its own because Endmill and Facemill both list it while declaring the attribute in
// different interfaces.
constexpr ArmNodeRow kToolCuttingEdgeAngleNodes[] = {
    ARM_TOOL_BODY_NODES("tool_cutting_edge_angle", "tool cutting edge angle", ARM_TOOL_ANGLE, NONE),
};

constexpr ArmAttrRow kToolCuttingEdgeAngleAttributes[] = {
    ARM_TOOL_BODY_MEASURE(tool_cutting_edge_angle),
};

}  // namespace

// The fragments have external linkage so that each tool source can list the ones its interfaces
// need.
const ArmFragment kArmToolCuttingEdgeAngleFragment{kToolCuttingEdgeAngleNodes, kToolCuttingEdgeAngleAttributes};
const ArmFragment kArmMachiningToolFragment{kMachiningToolNodes, kMachiningToolAttributes};
const ArmFragment kArmMillingMachineCuttingToolFragment{kMillingMachineCuttingToolNodes,
                                                        kMillingMachineCuttingToolAttributes};
const ArmFragment kArmMillingCuttingToolFragment{kMillingCuttingToolNodes, kMillingCuttingToolAttributes};
const ArmFragment kArmDrillingCuttingToolFragment{kDrillingCuttingToolNodes, kDrillingCuttingToolAttributes};
