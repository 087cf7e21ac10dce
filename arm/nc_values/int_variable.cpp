// Int_variable's table: the name on the root, the initial value in an
// integer literal (claimed before its relationship).
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_INITIAL_VALUE_NODES("expression_representation_item_and_int_literal")};
constexpr ArmAttrRow kAttributes[] = {ARM_INITIAL_VALUE_ATTR("initial_literal initial_relationship")};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmNcVariableNameFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Nc_variable(ARM_BIND_ENTRY) ARM_ATTRS_Int_variable(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Int_variable)

ARM_OWN_CLASS_DEF(Int_variable, "expression_representation_item_and_int_numeric_variable", nullptr, nullptr, 0)
