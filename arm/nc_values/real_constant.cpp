// Real_constant's table: name and value on the root literal.
#include "arm/nc_values/nc_values.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmNcConstantFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Nc_constant(ARM_BIND_ENTRY)};

}  // namespace

ARM_OWN_CLASS_DEF(Real_constant, "expression_representation_item_and_real_literal", nullptr, nullptr, 0)
