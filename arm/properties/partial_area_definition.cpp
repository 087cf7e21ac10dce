// Partial_area_definition's table: the placement and the two lengths are
// items, named "orientation", "maximum length" and "effective length"
// (written on every put and tested), of one shape representation with
// parameters that a property of the area represents. The three share that
// prefix; an attribute found or bound through another prefix keeps it as
// its own, and the search prefers the candidate through the held prefix.
#include "arm/properties/properties.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_AREA_ITEM_NODE(name, entity, made, types, text)                                                     \
    {name, "area_rep", entity, made, nullptr, ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=" text, \
     "name=" text, types, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"area_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"area_link", "area_property", "property_definition_representation", "shape_definition_representation", nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmNoReachTest},
    {"area_rep", "area_link", "shape_representation_with_parameters", nullptr, arm_factory_parameter_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_AREA_ITEM_NODE("placement_item", "axis2_placement_3d", nullptr, nullptr, "orientation"),
    ARM_AREA_ITEM_NODE("effective_item", "measure_representation_item",
                       "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit",
                       "effective length"),
    ARM_AREA_ITEM_NODE("maximum_item", "measure_representation_item",
                       "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit",
                       "maximum length"),
};

// The flags of an attribute through the shared prefix.
constexpr uint32_t kPartialAreaPrefixFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

#define ARM_AREA_ITEM_ATTR(attr, item, claims) \
    {attr, ArmKind::kSingle, item, nullptr, claims, nullptr, nullptr, nullptr, nullptr, kPartialAreaPrefixFlags}

constexpr ArmAttrRow kAttributes[] = {
    ARM_AREA_ITEM_ATTR("placement", "placement_item", "area_property area_rep placement_item area_link"),
    ARM_AREA_ITEM_ATTR("effective_length", "effective_item", "effective_item area_property area_rep area_link"),
    ARM_AREA_ITEM_ATTR("maximum_length", "maximum_item", "area_property area_rep maximum_item area_link"),
};

ARM_OWN_TABLE(Partial_area_definition)

}  // namespace

ARM_OWN_CLASS_DEF(Partial_area_definition, "applied_area", nullptr, nullptr, 0)

#undef ARM_AREA_ITEM_NODE
#undef ARM_AREA_ITEM_ATTR
