// Reaming_cutting_tool's table: the shared tool groups with the kind word
// "reamer", the taper length and the class's claim orders.
#include "arm/holemaking_tools/reaming_cutting_tool.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmHoleTaperLengthFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Reaming_cutting_tool_base(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Reaming_cutting_tool, "reamer",
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, P, B, L, R)
                             ARM_HOLE_CLAIM_EDGES(COMP, ROOT, REL)
                             ARM_HOLE_CLAIM_REQUIREMENT_FIRST
                             ARM_HOLE_CLAIM(hand_of_cut, P, R, B, L)
                             ARM_HOLE_CLAIM(coolant_through_tool, R, P, B, L)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, L, B, P, R)
                             ARM_HOLE_CLAIM(overall_assembly_length, R, L, B, P)
                             ARM_HOLE_CLAIM(taper_length, L, B, R, P)
                             ARM_HOLE_CLAIM_END)
