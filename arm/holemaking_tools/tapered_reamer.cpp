// Tapered_reamer's table: the shared tool groups with the kind word
// "tapered reamer", the taper length and angle and the class's claim
// orders.
#include "arm/holemaking_tools/tapered_reamer.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment, &kArmHoleTaperAngleFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Tapered_reamer(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Tapered_reamer, "tapered reamer",
                             ARM_HOLE_CLAIM(taper_length, L, P, R, B)
                             ARM_HOLE_CLAIM(coolant_through_tool, B, L, R, P)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, B, R, P, L)
                             ARM_HOLE_CLAIM(taper_angle, P, B, L, R)
                             ARM_HOLE_CLAIM_EDGES(COMP, REL, ROOT)
                             ARM_HOLE_CLAIM(hand_of_cut, B, P, R, L)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, P, B, L, R)
                             ARM_HOLE_CLAIM(overall_assembly_length, R, B, L, P)
                             ARM_HOLE_CLAIM_REQUIREMENT_FIRST
                             ARM_HOLE_CLAIM_END)
