// User_defined_turning_tool's table: the turning tool groups with the kind
// word "user defined turning tool", the identifier (its text item is made
// without a text, like the turning tools' hand) and its claim orders.
#include "arm/turning_tools/user_defined_turning_tool.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("identifier", "tool identifier", ARM_TOOL_TEXT, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_TEXT(identifier),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmTurningMachineCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_TURNING_TOOL_BINDS ARM_ATTRS_User_defined_turning_tool(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "cutting_edge: cutting_edge cutting_edge_relationship; " ARM_TOOL_CLAIM(hand_of_tool, I, R, B, P) "; "
    ARM_TOOL_CLAIM(a_dimension_on_f, B, I, P, R) "; " ARM_TOOL_CLAIM(f_dimension, R, B, I, P) "; "
    ARM_TOOL_CLAIM(functional_length, B, I, R, P) "; " ARM_TOOL_CLAIM(a_dimension_on_lf, I, B, P, R) "; "
    ARM_TOOL_CLAIM(minimum_cutting_diameter, P, B, R, I) "; " ARM_TOOL_CLAIM(identifier, I, R, B, P) "; "
    ARM_USAGE_CLAIM_RU;

}  // namespace

ARM_TURNING_TOOL_CLASS_DEF(User_defined_turning_tool, "user defined turning tool", kClaims)
