// Spade_drill's table: the shared tool groups with the kind word
// "spade drill" and the class's claim orders.
#include "arm/holemaking_tools/spade_drill.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, R, B, I, P) "; "
    ARM_TOOL_CLAIM(point_angle, P, I, B, R) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, I, P, R, B) "; "
    ARM_EDGE_CLAIM(ROOT, REL, COMP) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, P, I, B, R) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, B, R, I, P) "; "
    ARM_USAGE_CLAIM_UR "; "
    ARM_TOOL_CLAIM(overall_assembly_length, R, I, P, B);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Spade_drill, "spade drill", kClaims, kArmRemoveAnswersKept)
