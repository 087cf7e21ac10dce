// Shouldermill's table: the milling cutting tool's groups with the kind
// word "shoulder mill" and the class's claim orders.
#include "arm/milling_cutters/shouldermill.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_MILLING_CUTTER_FRAGMENTS};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(edge_radius, R, B, I, P) "; " ARM_USAGE_CLAIM_UR "; " ARM_TOOL_CLAIM(coolant_through_tool, R, P, I, B)
    "; " ARM_EDGE_CLAIM(ROOT, REL, COMP) "; " ARM_TOOL_CLAIM(effective_cutting_diameter, P, R, B, I) "; "
    ARM_TOOL_CLAIM(hand_of_cut, P, R, I, B) "; " ARM_TOOL_CLAIM(number_of_effective_teeth, R, B, P, I) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, B, I, P, R) "; " ARM_TOOL_CLAIM(maximum_depth_of_cut, B, R, I, P);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Shouldermill, "shoulder mill", kClaims, kArmRemoveAnswersKept)
