// Real_variable's table: the name on the root, the initial value in a
// real literal (claimed after its relationship).
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_INITIAL_VALUE_NODES("expression_representation_item_and_real_literal")};
constexpr ArmAttrRow kAttributes[] = {ARM_INITIAL_VALUE_ATTR("initial_relationship initial_literal")};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmNcVariableNameFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Nc_variable(ARM_BIND_ENTRY) ARM_ATTRS_Real_variable(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Real_variable)

ARM_OWN_CLASS_DEF(Real_variable, "expression_representation_item_and_real_numeric_variable", nullptr, nullptr, 0)
