// Profiled_end_mill's table: the end mill's groups with the kind word
// "profiled endmill" and the class's claim orders.
#include "arm/milling_cutters/profiled_end_mill.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_END_MILL_FRAGMENTS};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Endmill_base(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(coolant_through_tool, B, I, P, R) "; " ARM_TOOL_CLAIM(maximum_depth_of_cut, B, I, R, P) "; "
    ARM_TOOL_CLAIM(tool_cutting_edge_angle, R, B, I, P) "; " ARM_TOOL_CLAIM(overall_assembly_length, P, R, B, I) "; "
    ARM_EDGE_CLAIM(ROOT, REL, COMP) "; " ARM_TOOL_CLAIM(hand_of_cut, P, B, R, I) "; " ARM_USAGE_CLAIM_RU "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, R, I, P, B) "; " ARM_TOOL_CLAIM(edge_radius, R, P, B, I) "; "
    ARM_TOOL_CLAIM(number_of_effective_teeth, I, R, P, B);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Profiled_end_mill, "profiled endmill", kClaims, kArmRemoveAnswersKept)
