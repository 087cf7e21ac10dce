// Combined_drill_and_tap's table: the shared tool groups with the kind
// word "combined drill and tap", the thread's tool body properties, the
// drill length and the class's claim orders.
#include "arm/holemaking_tools/combined_drill_and_tap.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmTappingCuttingToolBaseFragment, &kArmHoleDrillLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Tapping_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Combined_drill_and_tap(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Combined_drill_and_tap, "combined drill and tap",
                             ARM_HOLE_CLAIM(taper_thread_count, L, B, P, R)
                             ARM_HOLE_CLAIM(thread_size, L, P, R, B)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, B, R, P, L)
                             ARM_HOLE_CLAIM_USAGE_FIRST
                             ARM_HOLE_CLAIM_EDGES(COMP, REL, ROOT)
                             ARM_HOLE_CLAIM(overall_assembly_length, L, B, R, P)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, P, R, B, L)
                             ARM_HOLE_CLAIM(thread_pitch, P, L, R, B)
                             ARM_HOLE_CLAIM(drill_length, L, P, B, R)
                             ARM_HOLE_CLAIM(coolant_through_tool, L, P, R, B)
                             ARM_HOLE_CLAIM(hand_of_cut, R, L, B, P)
                             ARM_HOLE_CLAIM(thread_form_type, L, R, B, P)
                             ARM_HOLE_CLAIM_END)
