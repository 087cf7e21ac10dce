// Counterbore's table: the shared tool groups with the kind word
// "counterbore" and the class's claim orders.
#include "arm/holemaking_tools/counterbore.h"

namespace {

// Counterbore has no fragment of its own, so it reads the same three groups as the other plain
// drilling cutting tools.
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment};

// The binds are the shared tool binds followed by Drilling_cutting_tool's attributes. No
// Counterbore list exists.
constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)};

// Every attribute's four tool-body nodes are claimed in an order specific to this class. The last
// entry has no trailing "; ".
constexpr const char* kClaims =
    ARM_TOOL_CLAIM(coolant_through_tool, R, B, P, I) "; "
    ARM_TOOL_CLAIM(hand_of_cut, I, R, P, B) "; "
    ARM_EDGE_CLAIM(COMP, ROOT, REL) "; "
    ARM_TOOL_CLAIM(point_angle, B, R, P, I) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, P, R, I, B) "; "
    ARM_USAGE_CLAIM_UR "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, B, I, P, R) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, P, I, R);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Counterbore, "counterbore", kClaims, kArmRemoveAnswersKept)
