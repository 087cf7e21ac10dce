// Spotdrill's table: the shared tool groups with the kind word "spot drill".
#include "arm/tools/spotdrill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Spotdrill, "spot drill", "its_cutting_edges: root edge_relationship edge_component", kArmRemoveAnswersKept)
