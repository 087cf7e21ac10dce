// Tapered_drill's table: the shared tool groups with the kind word
// "tapered drill", the taper angle and the class's claim orders.
#include "arm/holemaking_tools/tapered_drill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment, &kArmHoleTaperAngleFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Tapered_drill(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Tapered_drill, "tapered drill",
                             ARM_HOLE_CLAIM(hand_of_cut, R, P, L, B)
                             ARM_HOLE_CLAIM(overall_assembly_length, P, B, R, L)
                             ARM_HOLE_CLAIM_EDGES(COMP, REL, ROOT)
                             ARM_HOLE_CLAIM(point_angle, P, B, L, R)
                             ARM_HOLE_CLAIM(effective_cutting_diameter, P, R, B, L)
                             ARM_HOLE_CLAIM(taper_angle, B, L, P, R)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, B, P, L, R)
                             ARM_HOLE_CLAIM_REQUIREMENT_FIRST
                             ARM_HOLE_CLAIM(coolant_through_tool, L, P, R, B)
                             ARM_HOLE_CLAIM_END)
