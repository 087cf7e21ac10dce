// Endmill's table: the shared tool groups with the kind word "endmill" and the tool
// cutting edge angle.
#include "arm/tools/endmill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmMillingCuttingToolFragment, &kArmToolCuttingEdgeAngleFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Endmill_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Milling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Endmill, "endmill", nullptr, kArmRemoveAnswersKept)
