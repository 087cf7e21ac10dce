// The table fragment of Turning_machine_cutting_tool_IF: the five lengths
// and the hand of tool as "tool body" properties, and the cutting edge.
#include "arm/turning_tools/turning_tool.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("functional_length", "functional length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("f_dimension", "f dimension", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("minimum_cutting_diameter", "minimum cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("a_dimension_on_f", "a dimension on f", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("a_dimension_on_lf", "a dimension on lf", ARM_TOOL_LENGTH, NONE),
    {"cutting_edge_relationship", nullptr, "action_resource_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_resource", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"cutting_edge", "cutting_edge_relationship", "machining_cutting_component", nullptr, nullptr, ArmLink::kForward,
     "related_resource", nullptr,
     "action_resource.name=;action_resource.description=$;characterized_object.name=;characterized_object.description="
     "$",
     nullptr, nullptr, nullptr, nullptr, 0},
    ARM_TOOL_BODY_NODES("hand_of_tool", "hand of cut", ARM_TOOL_TEXT, TURNING_HAND),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(functional_length),
    ARM_TOOL_BODY_MEASURE(minimum_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(a_dimension_on_f),
    {"cutting_edge", ArmKind::kSingle, "cutting_edge", nullptr, "cutting_edge_relationship cutting_edge", nullptr,
     nullptr, nullptr, nullptr, 0},
    ARM_TOOL_BODY_MEASURE(a_dimension_on_lf),
    ARM_TOOL_BODY_MEASURE(f_dimension),
    ARM_TOOL_BODY_TEXT(hand_of_tool),
};

}  // namespace

const ArmFragment kArmTurningMachineCuttingToolFragment{kNodes, kAttributes};
