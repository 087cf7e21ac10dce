// Derived_unit's table: the name is the attribute_value of a
// name_attribute whose named_item selects the unit, the pattern the unit
// table's derived units are built with. The search goes from the unit to
// the name_attribute (usedin on named_item) and takes the last one.
#include "arm/units/units.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"name_node", nullptr, "name_attribute", nullptr, nullptr, ArmLink::kInverse, "named_item", "_derived_unit",
     "attribute_value=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"name", ArmKind::kText, "name_node", "attribute_value", "name_node", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Derived_unit)

}  // namespace

ARM_OWN_CLASS_DEF(Derived_unit, "derived_unit", nullptr, nullptr, 0)
