// T_slot_mill's table: the milling cutting tool's groups with the kind word
// "tee slot mill", the cutting width (a length item) and the class's claim
// orders.
#include "arm/milling_cutters/t_slot_mill.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("cutting_width", "cutting width", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(cutting_width),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {ARM_MILLING_CUTTER_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_T_slot_mill(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_EDGE_CLAIM(REL, COMP, ROOT) "; " ARM_TOOL_CLAIM(effective_cutting_diameter, I, P, R, B) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, B, P, R, I) "; " ARM_TOOL_CLAIM(overall_assembly_length, I, B, R, P) "; "
    ARM_TOOL_CLAIM(edge_radius, R, B, I, P) "; " ARM_TOOL_CLAIM(coolant_through_tool, P, I, R, B) "; "
    ARM_TOOL_CLAIM(number_of_effective_teeth, R, P, B, I) "; " ARM_TOOL_CLAIM(hand_of_cut, B, P, R, I) "; "
    ARM_USAGE_CLAIM_RU "; " ARM_TOOL_CLAIM(cutting_width, B, R, I, P);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(T_slot_mill, "tee slot mill", kClaims, kArmRemoveAnswersKept)
