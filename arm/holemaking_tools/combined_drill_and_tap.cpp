// Combined_drill_and_tap's table: the shared tool groups with the kind
// word "combined drill and tap", the thread's tool body properties, the
// drill length and the class's claim orders.
#include "arm/holemaking_tools/combined_drill_and_tap.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmTappingCuttingToolBaseFragment, &kArmHoleDrillLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Tapping_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Combined_drill_and_tap(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(taper_thread_count, I, B, P, R) "; "
    ARM_TOOL_CLAIM(thread_size, I, P, R, B) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, R, P, I) "; "
    ARM_USAGE_CLAIM_UR "; "
    ARM_EDGE_CLAIM(COMP, REL, ROOT) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, I, B, R, P) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, P, R, B, I) "; "
    ARM_TOOL_CLAIM(thread_pitch, P, I, R, B) "; "
    ARM_TOOL_CLAIM(drill_length, I, P, B, R) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, I, P, R, B) "; "
    ARM_TOOL_CLAIM(hand_of_cut, R, I, B, P) "; "
    ARM_TOOL_CLAIM(thread_form_type, I, R, B, P);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Combined_drill_and_tap, "combined drill and tap", kClaims, kArmRemoveAnswersKept)
