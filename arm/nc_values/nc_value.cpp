// The rows the NC constants and variables share: a name on the root's
// representation item part and, for the constants, the value on its
// literal number part. Both take every path in their binds.
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmAttrRow kConstantAttributes[] = {
    {"its_name", ArmKind::kText, nullptr, "representation_item.name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"its_value", ArmKind::kReal, nullptr, "literal_number.the_value", nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
};

constexpr ArmAttrRow kVariableAttributes[] = {
    {"its_name", ArmKind::kText, nullptr, "representation_item.name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmNcConstantFragment{{}, kConstantAttributes};
const ArmFragment kArmNcVariableNameFragment{{}, kVariableAttributes};
