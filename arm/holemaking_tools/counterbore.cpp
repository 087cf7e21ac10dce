// Counterbore's table: the shared tool groups with the kind word
// "counterbore" and the class's claim orders.
#include "arm/holemaking_tools/counterbore.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Counterbore, "counterbore",
                             ARM_HOLE_CLAIM(coolant_through_tool, R, B, P, L)
                             ARM_HOLE_CLAIM(hand_of_cut, L, R, P, B)
                             ARM_HOLE_CLAIM_EDGES(COMP, ROOT, REL)
                             ARM_HOLE_CLAIM(point_angle, B, R, P, L)
                             ARM_HOLE_CLAIM(overall_assembly_length, P, R, L, B)
                             ARM_HOLE_CLAIM_USAGE_FIRST
                             ARM_HOLE_CLAIM(effective_cutting_diameter, B, L, P, R)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, B, P, L, R)
                             ARM_HOLE_CLAIM_END)
