// Part_property's table: the characteristic is an item of the
// representation of a property definition representation of the root;
// one the put makes is named "part property". No text is tested.
#include "arm/properties/properties.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_REPRESENTATION_NODES("characteristic", "characteristic_item", "representation_item",
                                      "name=part property", kArmNoReachTest, nullptr),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "property_characteristic", .kind = ArmKind::kSingle, .leaf = "characteristic_item",
     .claim = "characteristic_rep characteristic_pdr characteristic_item"},
};

ARM_OWN_TABLE(Part_property)

}  // namespace

ARM_OWN_CLASS_DEF(Part_property, "property_definition", nullptr, nullptr, 0)
