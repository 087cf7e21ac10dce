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
    {"property_characteristic", ArmKind::kSingle, "characteristic_item", nullptr,
     "characteristic_rep characteristic_pdr characteristic_item", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Part_property)

}  // namespace

ARM_OWN_CLASS_DEF(Part_property, "property_definition", nullptr, nullptr, 0)
