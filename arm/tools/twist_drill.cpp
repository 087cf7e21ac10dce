// Twist_drill's table: the shared tool groups with the kind word "twist drill".
#include "arm/tools/twist_drill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Twist_drill, "twist drill", "its_cutting_edges: root edge_relationship edge_component", kArmRemoveAnswersKept)
