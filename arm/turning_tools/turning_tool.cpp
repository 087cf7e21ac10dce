// The table fragment of Turning_machine_cutting_tool_IF: the five lengths
// and the hand of tool as "tool body" properties, and the cutting edge.
#include "arm/turning_tools/turning_tool.h"

namespace {

// The cutting edge is a two-step path. It goes inverse from the root through an
// action_resource_relationship's relating_resource, then forward along related_resource to a
// machining_cutting_component. New entities get empty names and "$" descriptions. The hand row is
// named "hand of cut", and TURNING_HAND picks its accept test of left, right or neutral.
constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("functional_length", "functional length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("f_dimension", "f dimension", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("minimum_cutting_diameter", "minimum cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("a_dimension_on_f", "a dimension on f", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("a_dimension_on_lf", "a dimension on lf", ARM_TOOL_LENGTH, NONE),
    {.name = "cutting_edge_relationship", .entity = "action_resource_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_resource", .created = "name=;description=$"},
    {.name = "cutting_edge", .parent = "cutting_edge_relationship", .entity = "machining_cutting_component",
     .link = ArmLink::kForward, .attribute = "related_resource",
     .created = "action_resource.name=;action_resource.description=$;characterized_object.name=;"
                "characterized_object.description="
                "$"},
    ARM_TOOL_BODY_NODES("hand_of_tool", "hand of cut", ARM_TOOL_TEXT, TURNING_HAND),
};

// cutting_edge is single-valued. Its leaf is the component node, and its claim covers both path
// nodes.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(functional_length),
    ARM_TOOL_BODY_MEASURE(minimum_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(a_dimension_on_f),
    {.name = "cutting_edge", .kind = ArmKind::kSingle, .leaf = "cutting_edge",
     .claim = "cutting_edge_relationship cutting_edge"},
    ARM_TOOL_BODY_MEASURE(a_dimension_on_lf),
    ARM_TOOL_BODY_MEASURE(f_dimension),
    ARM_TOOL_BODY_TEXT(hand_of_tool),
};

}  // namespace

// This is defined outside the anonymous namespace, so each turning tool's kFragments can list it.
const ArmFragment kArmTurningMachineCuttingToolFragment{kNodes, kAttributes};
