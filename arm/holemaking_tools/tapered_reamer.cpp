// Tapered_reamer's table: the shared tool groups with the kind word
// "tapered reamer", the taper length and angle and the class's claim
// orders.
#include "arm/holemaking_tools/tapered_reamer.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment, &kArmHoleTaperAngleFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Tapered_reamer(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(taper_length, I, P, R, B) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, B, I, R, P) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, B, R, P, I) "; "
    ARM_TOOL_CLAIM(taper_angle, P, B, I, R) "; "
    ARM_EDGE_CLAIM(COMP, REL, ROOT) "; "
    ARM_TOOL_CLAIM(hand_of_cut, B, P, R, I) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, P, B, I, R) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, R, B, I, P) "; "
    ARM_USAGE_CLAIM_RU;

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Tapered_reamer, "tapered reamer", kClaims, kArmRemoveAnswersKept)
