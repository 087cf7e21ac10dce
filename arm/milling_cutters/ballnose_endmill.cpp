// Ballnose_endmill's table: the end mill's groups with the kind word
// "ballnose endmill" and the class's claim orders.
#include "arm/milling_cutters/ballnose_endmill.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_END_MILL_FRAGMENTS};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Endmill_base(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, I, P, R, B) "; " ARM_TOOL_CLAIM(coolant_through_tool, B, P, R, I) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, I, R, P, B) "; " ARM_TOOL_CLAIM(number_of_effective_teeth, P, R, I, B) "; "
    ARM_TOOL_CLAIM(tool_cutting_edge_angle, I, B, P, R) "; " ARM_TOOL_CLAIM(maximum_depth_of_cut, I, R, B, P) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, P, B, R, I) "; " ARM_USAGE_CLAIM_UR "; "
    ARM_EDGE_CLAIM(REL, COMP, ROOT) "; " ARM_TOOL_CLAIM(edge_radius, R, B, P, I);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Ballnose_endmill, "ballnose endmill", kClaims, kArmRemoveAnswersKept)
