// Surface_property's table. The owner is what the root's definition
// selects, a product definition or a shape aspect (one select, so the
// two exclude each other); the description is the root's; the flag
// is_surface_finish reads the root's name and description. Each
// characteristic is an item of the representation of a property
// definition representation of the root; each specification a document
// whose reference's items hold the root; each related property one that a
// relationship relates to the root. The texts the puts write are not
// tested.
#include "arm/properties/properties.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_REPRESENTATION_NODES("characteristic", "characteristic_item", "representation_item",
                                      "name=surface property", 0, "surface_characteristics"),
    {.name = "specification_reference", .entity = "applied_document_reference", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_property_definition", .created = "source=", .element = "specifications"},
    {.name = "specification", .parent = "specification_reference", .entity = "document", .link = ArmLink::kForward,
     .attribute = "assigned_document", .created = "description=surface finish;name=surface property;id=",
     .element = "specifications"},
    {.name = "owner_aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=surface property;description=surface finish"},
    {.name = "related_relationship", .entity = "property_definition_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_property_definition", .created = "name=surface property;description=surface finish",
     .element = "related_properties"},
    {.name = "related", .parent = "related_relationship", .entity = "property_definition", .link = ArmLink::kForward,
     .attribute = "related_property_definition", .created = "description=surface finish;name=surface property",
     .element = "related_properties", .flags = kArmNoReachTest},
    {.name = "owner_workpiece", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kForward, .attribute = "definition",
     .selects = "_characterized_product_definition _product_definition"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "owner_workpiece", .kind = ArmKind::kSingle, .leaf = "owner_workpiece", .claim = "owner_workpiece"},
    {.name = "description", .kind = ArmKind::kText, .value = "description"},
    {.name = "related_properties", .kind = ArmKind::kAggregate, .leaf = "related",
     .claim = "root related related_relationship"},
    {.name = "owner_shape_aspect", .kind = ArmKind::kSingle, .leaf = "owner_aspect", .claim = "owner_aspect"},
    {.name = "specifications", .kind = ArmKind::kAggregate, .leaf = "specification",
     .claim = "specification_reference specification root"},
    {.name = "surface_characteristics", .kind = ArmKind::kAggregate, .leaf = "characteristic_item",
     .claim = "characteristic_rep characteristic_pdr root characteristic_item"},
    {.name = "is_surface_finish", .kind = ArmKind::kFlag, .value = "name=surface property;description=surface finish"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes, "owner_shape_aspect owner_workpiece"};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_General_property(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Surface_property(ARM_BIND_ENTRY)};

}  // namespace

ARM_OWN_CLASS_DEF(Surface_property, "property_definition", nullptr, nullptr, kArmRemoveAnswersKept)
