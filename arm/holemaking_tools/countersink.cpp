// Countersink's table: the shared tool groups with the kind word
// "countersink", its two lengths of the tool body and the class's claim
// orders.
#include "arm/holemaking_tools/countersink.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("minimum_cutting_diameter", "minimum cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_usable_length", "maximum usable length", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(minimum_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(maximum_usable_length),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Countersink(ARM_BIND_ENTRY)};

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Countersink, "countersink",
                             ARM_HOLE_CLAIM(effective_cutting_diameter, L, P, B, R)
                             ARM_HOLE_CLAIM(hand_of_cut, L, B, R, P)
                             ARM_HOLE_CLAIM(maximum_depth_of_cut, B, P, L, R)
                             ARM_HOLE_CLAIM(overall_assembly_length, L, R, P, B)
                             ARM_HOLE_CLAIM(coolant_through_tool, R, B, L, P)
                             ARM_HOLE_CLAIM_EDGES(COMP, ROOT, REL)
                             ARM_HOLE_CLAIM_USAGE_FIRST
                             ARM_HOLE_CLAIM(minimum_cutting_diameter, B, L, R, P)
                             ARM_HOLE_CLAIM(point_angle, P, B, R, L)
                             ARM_HOLE_CLAIM(maximum_usable_length, P, B, R, L)
                             ARM_HOLE_CLAIM_END)
