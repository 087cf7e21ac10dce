// Combined_drill_and_reamer's table: the shared tool groups with the kind
// word "combined drill and reamer", the taper and drill lengths and the
// class's claim orders.
#include "arm/holemaking_tools/combined_drill_and_reamer.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment, &kArmHoleDrillLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Combined_drill_and_reamer(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Combined_drill_and_reamer, "combined drill and reamer",
                             ARM_HOLE_CLAIM(taper_length, L, B, P, R)
                             ARM_HOLE_CLAIM(overall_assembly_length, P, R, L, B)
                             ARM_HOLE_CLAIM_EDGES(REL, COMP, ROOT)
                             ARM_HOLE_CLAIM(drill_length, L, B, P, R)
                             ARM_HOLE_CLAIM_REQUIREMENT_FIRST
                             ARM_HOLE_CLAIM(coolant_through_tool, P, B, L, R)
                             ARM_HOLE_CLAIM(hand_of_cut, P, R, B, L)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, B, L, P, R)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, L, R, P, B)
                             ARM_HOLE_CLAIM_END)
