// Combined_drill_and_reamer's table: the shared tool groups with the kind
// word "combined drill and reamer", the taper and drill lengths and the
// class's claim orders.
#include "arm/holemaking_tools/combined_drill_and_reamer.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment, &kArmHoleDrillLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Combined_drill_and_reamer(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(taper_length, I, B, P, R) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, P, R, I, B) "; "
    ARM_EDGE_CLAIM(REL, COMP, ROOT) "; "
    ARM_TOOL_CLAIM(drill_length, I, B, P, R) "; "
    ARM_USAGE_CLAIM_RU "; "
    ARM_TOOL_CLAIM(coolant_through_tool, P, B, I, R) "; "
    ARM_TOOL_CLAIM(hand_of_cut, P, R, B, I) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, I, P, R) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, I, R, P, B);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Combined_drill_and_reamer, "combined drill and reamer", kClaims, kArmRemoveAnswersKept)
