// The rows the NC constants and variables share: a name on the root's
// representation item part and, for the constants, the value on its
// literal number part. Both take every path in their binds.
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmAttrRow kConstantAttributes[] = {
    {.name = "its_name", .kind = ArmKind::kText, .value = "representation_item.name"},
    {.name = "its_value", .kind = ArmKind::kReal, .value = "literal_number.the_value"},
};

constexpr ArmAttrRow kVariableAttributes[] = {
    {.name = "its_name", .kind = ArmKind::kText, .value = "representation_item.name"},
};

}  // namespace

const ArmFragment kArmNcConstantFragment{{}, kConstantAttributes};
const ArmFragment kArmNcVariableNameFragment{{}, kVariableAttributes};
