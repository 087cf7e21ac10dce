// Countersink's table: the shared tool groups with the kind word
// "countersink", its two lengths of the tool body and the class's claim
// orders.
#include "arm/holemaking_tools/countersink.h"

namespace {

// There are two tool-body chains, each typed as a tool length. The first argument is the node
// prefix that ARM_TOOL_BODY_MEASURE and the claims below repeat, and the second is the item name
// the search looks for.
constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("minimum_cutting_diameter", "minimum cutting diameter", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("maximum_usable_length", "maximum usable length", ARM_TOOL_LENGTH, NONE),
};

// Each measure reads the chain with the same name in kNodes, so the names here must match those
// prefixes.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(minimum_cutting_diameter),
    ARM_TOOL_BODY_MEASURE(maximum_usable_length),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The own fragment comes after the three shared drilling tool groups.
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment,
                                         &kArmDrillingCuttingToolFragment, &kOwn};

// The Countersink binds follow the Drilling_cutting_tool binds, in the same order as the attribute
// lists in the header.
constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_Drilling_cutting_tool(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Countersink(ARM_BIND_ENTRY)};

// The two countersink lengths are claimed last, after point_angle. Every entry but the final one
// ends with "; ".
constexpr const char* kClaims =
    ARM_TOOL_CLAIM(effective_cutting_diameter, I, P, B, R) "; "
    ARM_TOOL_CLAIM(hand_of_cut, I, B, R, P) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, P, I, R) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, I, R, P, B) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, R, B, I, P) "; "
    ARM_EDGE_CLAIM(COMP, ROOT, REL) "; "
    ARM_USAGE_CLAIM_UR "; "
    ARM_TOOL_CLAIM(minimum_cutting_diameter, B, I, R, P) "; "
    ARM_TOOL_CLAIM(point_angle, P, B, R, I) "; "
    ARM_TOOL_CLAIM(maximum_usable_length, P, B, R, I);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Countersink, "countersink", kClaims, kArmRemoveAnswersKept)
