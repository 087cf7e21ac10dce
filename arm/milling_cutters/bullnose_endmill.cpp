// Bullnose_endmill's table: the end mill's groups with the kind word
// "bullnose endmill" and the class's claim orders.
#include "arm/milling_cutters/bullnose_endmill.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_END_MILL_FRAGMENTS};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Endmill_base(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, B, R, P, I) "; " ARM_USAGE_CLAIM_UR "; " ARM_TOOL_CLAIM(coolant_through_tool, B, R, P, I)
    "; " ARM_TOOL_CLAIM(number_of_effective_teeth, P, R, I, B) "; " ARM_TOOL_CLAIM(edge_radius, I, B, R, P) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, P, R, I, B) "; " ARM_EDGE_CLAIM(COMP, ROOT, REL) "; "
    ARM_TOOL_CLAIM(tool_cutting_edge_angle, R, I, P, B) "; " ARM_TOOL_CLAIM(effective_cutting_diameter, B, I, P, R) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, P, R, I);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Bullnose_endmill, "bullnose endmill", kClaims, kArmRemoveAnswersKept)
