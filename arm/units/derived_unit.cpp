// Derived_unit's table: the name is the attribute_value of a
// name_attribute whose named_item selects the unit, the pattern the unit
// table's derived units are built with. The search goes from the unit to
// the name_attribute (usedin on named_item) and takes the last one.
#include "arm/units/units.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "name_node", .entity = "name_attribute", .link = ArmLink::kInverse, .attribute = "named_item",
     .selects = "_derived_unit", .created = "attribute_value="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "name", .kind = ArmKind::kText, .leaf = "name_node", .value = "attribute_value", .claim = "name_node"},
};

ARM_OWN_TABLE(Derived_unit)

}  // namespace

ARM_OWN_CLASS_DEF(Derived_unit, "derived_unit", nullptr, nullptr, 0)
