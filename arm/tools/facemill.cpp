// Facemill's table: the shared tool groups with the kind word "facemill" and the tool
// cutting edge angle.
#include "arm/tools/facemill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmMillingCuttingToolFragment, &kArmToolCuttingEdgeAngleFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Facemill(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Milling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Facemill, "facemill", "its_cutting_edges: edge_component root edge_relationship", kArmRemoveAnswersKept)
