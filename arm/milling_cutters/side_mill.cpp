// Side_mill's table: the milling cutting tool's groups with the kind word
// "side mill", the cutter width (a length item) and the class's claim
// orders.
#include "arm/milling_cutters/side_mill.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("cutter_width", "cutter width", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(cutter_width),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {ARM_MILLING_CUTTER_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Side_mill(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(overall_assembly_length, P, I, R, B) "; " ARM_TOOL_CLAIM(coolant_through_tool, I, R, P, B) "; "
    ARM_USAGE_CLAIM_RU "; " ARM_TOOL_CLAIM(edge_radius, P, I, B, R) "; "
    ARM_TOOL_CLAIM(number_of_effective_teeth, R, B, P, I) "; " ARM_TOOL_CLAIM(cutter_width, P, B, I, R) "; "
    ARM_TOOL_CLAIM(hand_of_cut, I, P, B, R) "; " ARM_TOOL_CLAIM(effective_cutting_diameter, P, I, B, R) "; "
    ARM_EDGE_CLAIM(REL, COMP, ROOT) "; " ARM_TOOL_CLAIM(maximum_depth_of_cut, I, P, R, B);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Side_mill, "side mill", kClaims, kArmRemoveAnswersKept)
