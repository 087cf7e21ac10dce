// Dovetail_mill's table: the milling cutting tool's groups with the kind
// word "dovetail mill", the included angle (a plane angle item) and the
// class's claim orders.
#include "arm/milling_cutters/dovetail_mill.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("included_angle", "included angle", ARM_TOOL_ANGLE, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(included_angle),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {ARM_MILLING_CUTTER_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Dovetail_mill(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, R, B, I, P) "; " ARM_TOOL_CLAIM(maximum_depth_of_cut, P, I, B, R) "; "
    ARM_USAGE_CLAIM_RU "; " ARM_TOOL_CLAIM(edge_radius, B, R, P, I) "; " ARM_EDGE_CLAIM(COMP, REL, ROOT) "; "
    ARM_TOOL_CLAIM(coolant_through_tool, P, I, R, B) "; " ARM_TOOL_CLAIM(effective_cutting_diameter, B, R, I, P) "; "
    ARM_TOOL_CLAIM(included_angle, R, I, P, B) "; " ARM_TOOL_CLAIM(number_of_effective_teeth, I, R, P, B) "; "
    ARM_TOOL_CLAIM(overall_assembly_length, B, I, P, R);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Dovetail_mill, "dovetail mill", kClaims, kArmRemoveAnswersKept)
