// Real_constant's table: name and value on the root literal.
#include "arm/nc_values/nc_values.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmNcConstantFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Nc_constant(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Real_constant)

ARM_OWN_CLASS_DEF(Real_constant, "expression_representation_item_and_real_literal", nullptr, nullptr, 0)
