// Spade_drill's table: the shared tool groups with the kind word
// "spade drill" and the class's claim orders.
#include "arm/holemaking_tools/spade_drill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Spade_drill, "spade drill",
                             ARM_HOLE_CLAIM(hand_of_cut, R, B, L, P)
                             ARM_HOLE_CLAIM(point_angle, P, L, B, R)
                             ARM_HOLE_CLAIM(coolant_through_tool, L, P, R, B)
                             ARM_HOLE_CLAIM_EDGES(ROOT, REL, COMP)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, P, L, B, R)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, B, R, L, P)
                             ARM_HOLE_CLAIM_USAGE_FIRST
                             ARM_HOLE_CLAIM(overall_assembly_length, R, L, P, B)
                             ARM_HOLE_CLAIM_END)
