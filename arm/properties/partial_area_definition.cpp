// Partial_area_definition's table: the placement and the two lengths are
// items, named "orientation", "maximum length" and "effective length"
// (written on every put and tested), of one shape representation with
// parameters that a property of the area represents. The three share that
// prefix; an attribute found or bound through another prefix keeps it as
// its own, and the search prefers the candidate through the held prefix.
#include "arm/properties/properties.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_AREA_ITEM_NODE(name_arg, entity_arg, made_arg, types_arg, text)                                   \
    {.name = name_arg, .parent = "area_rep", .entity = entity_arg, .made = made_arg,                          \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" text, .tests = "name=" text, \
     .types = types_arg}

constexpr ArmNodeRow kNodes[] = {
    {.name = "area_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    {.name = "area_link", .parent = "area_property", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "area_rep", .parent = "area_link", .entity = "shape_representation_with_parameters",
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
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

#define ARM_AREA_ITEM_ATTR(attr, item, claims)                                                                \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = item, .claim = claims, .flags = kPartialAreaPrefixFlags}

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
