// Ordered_part's table: the quantity is the count measure of a measure
// item in the representation of a property of the ordered part (as its
// characterized object). Nothing on the path is tested but the entities.
#include "arm/orders/orders.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"quantity_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_characterized_object", "description=;name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"quantity_property_rep", "quantity_property", "property_definition_representation", nullptr, nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmNoReachTest},
    {"quantity_rep", "quantity_property_rep", "representation", nullptr, arm_factory_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"quantity_item", "quantity_rep", "measure_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"quantity_required", ArmKind::kReal, "quantity_item", "value_component/_count_measure",
     "quantity_property quantity_property_rep quantity_item quantity_rep", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Ordered_part)

}  // namespace

ARM_OWN_CLASS_DEF(Ordered_part, "ordered_part", nullptr, nullptr, 0)
