// Ordered_part's table: the quantity is the count measure of a measure
// item in the representation of a property of the ordered part (as its
// characterized object). Nothing on the path is tested but the entities.
#include "arm/orders/orders.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "quantity_property", .entity = "property_definition", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_characterized_object", .created = "description=;name="},
    {.name = "quantity_property_rep", .parent = "quantity_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "quantity_rep", .parent = "quantity_property_rep", .entity = "representation",
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "quantity_item", .parent = "quantity_rep", .entity = "measure_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "quantity_required", .kind = ArmKind::kReal, .leaf = "quantity_item",
     .value = "value_component/_count_measure",
     .claim = "quantity_property quantity_property_rep quantity_item quantity_rep"},
};

ARM_OWN_TABLE(Ordered_part)

}  // namespace

ARM_OWN_CLASS_DEF(Ordered_part, "ordered_part", nullptr, nullptr, 0)
