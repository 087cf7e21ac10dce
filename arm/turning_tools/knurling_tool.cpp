// Knurling_tool's table: the turning tool groups with the kind word
// "knurling tool", its own "tool body" properties (the angle and pitch are
// named "cutting angle" and "cutting pitch") and its claim orders.
#include "arm/turning_tools/knurling_tool.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("knurl_pattern", "knurl pattern", ARM_TOOL_TEXT, KNURL),
    ARM_TOOL_BODY_NODES("cutting_length", "cutting length", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("angle", "cutting angle", ARM_TOOL_ANGLE, NONE),
    ARM_TOOL_BODY_NODES("pitch", "cutting pitch", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(cutting_length),
    ARM_TOOL_BODY_MEASURE(pitch),
    ARM_TOOL_BODY_TEXT(knurl_pattern),
    ARM_TOOL_BODY_MEASURE(angle),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmTurningMachineCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_TURNING_TOOL_BINDS ARM_ATTRS_Knurling_tool(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(a_dimension_on_f, I, B, P, R) "; " ARM_USAGE_CLAIM_RU "; " ARM_TOOL_CLAIM(f_dimension, P, I, B, R)
    "; " ARM_TOOL_CLAIM(functional_length, R, P, B, I) "; " ARM_TOOL_CLAIM(hand_of_tool, B, R, I, P) "; "
    ARM_TOOL_CLAIM(a_dimension_on_lf, P, R, B, I) "; " ARM_TOOL_CLAIM(angle, B, I, P, R) "; "
    ARM_TOOL_CLAIM(pitch, P, I, R, B) "; " ARM_TOOL_CLAIM(minimum_cutting_diameter, P, R, B, I) "; "
    ARM_TOOL_CLAIM(knurl_pattern, B, I, R, P) "; cutting_edge: cutting_edge_relationship cutting_edge; "
    ARM_TOOL_CLAIM(cutting_length, P, R, I, B);

}  // namespace

ARM_TURNING_TOOL_CLASS_DEF(Knurling_tool, "knurling tool", kClaims)
