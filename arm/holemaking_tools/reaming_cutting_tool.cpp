// Reaming_cutting_tool's table: the shared tool groups with the kind word
// "reamer", the taper length and the class's claim orders.
#include "arm/holemaking_tools/reaming_cutting_tool.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(maximum_depth_of_cut, P, B, I, R) "; "
    ARM_EDGE_CLAIM(COMP, ROOT, REL) "; "
    ARM_USAGE_CLAIM_RU "; "
    ARM_TOOL_CLAIM(hand_of_cut, P, R, B, I) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, R, P, B, I) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, I, B, P, R) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, R, I, B, P) "; "
    ARM_TOOL_CLAIM(taper_length, I, B, R, P);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Reaming_cutting_tool, "reamer", kClaims, kArmRemoveAnswersKept)
