// Rotating_boring_cutting_tool's table: the shared tool groups with the kind word "boring tool", then its
// own tool body properties.
#include "arm/tools/rotating_boring_cutting_tool.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("retract_movement_forbidden", "retract movement", ARM_TOOL_TEXT, RETRACT),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_TEXT(retract_movement_forbidden),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Rotating_boring_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Rotating_boring_cutting_tool, "boring tool",
                             "its_cutting_edges: root edge_relationship edge_component", kArmRemoveAnswersKept)
