// Property's table. The part, process and surface characteristics are
// property definitions that a relationship relates to the root, told
// apart by their names (written on every put and tested; the
// relationship's own texts are not); the material is a material property
// related the same way; the shape aspect is what the root's definition
// selects; the description a document whose reference's items hold the
// root; each representation element an item of a property definition
// representation of the root.
#include "arm/properties/properties.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_RELATED_PROPERTY_NODES(prefix, text, entity_arg, relationship_texts, created_arg, every)          \
    {.name = prefix "_relationship", .entity = "property_definition_relationship", .link = ArmLink::kInverse, \
     .attribute = "relating_property_definition", .created = relationship_texts},                             \
    {.name = prefix, .parent = prefix "_relationship", .entity = entity_arg, .link = ArmLink::kForward,       \
     .attribute = "related_property_definition", .created = created_arg, .always = every, .tests = every}
#define ARM_NAMED_CHARACTERISTIC_NODES(prefix, text) \
    ARM_RELATED_PROPERTY_NODES(prefix, text, "property_definition", "name=" text ";description=", "description=", \
                               "name=" text)

constexpr ArmNodeRow kNodes[] = {
    ARM_NAMED_CHARACTERISTIC_NODES("part", "part property"),
    ARM_NAMED_CHARACTERISTIC_NODES("process", "process property"),
    {.name = "aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    ARM_PROPERTY_REPRESENTATION_NODES("element", "element_item", "representation_item", "name=", kArmNoReachTest,
                                      "property_representation"),
    {.name = "document_reference", .entity = "applied_document_reference", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_property_definition", .created = "source="},
    {.name = "document", .parent = "document_reference", .entity = "document", .link = ArmLink::kForward,
     .attribute = "assigned_document", .created = "description=;name=;id="},
    ARM_NAMED_CHARACTERISTIC_NODES("surface", "surface property"),
    ARM_RELATED_PROPERTY_NODES("material", "", "material_property", "name=;description=", "description=;name=",
                               nullptr),
};

#define ARM_RELATED_PROPERTY_ATTR(attr, prefix, claims)                       \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix, .claim = claims}

constexpr ArmAttrRow kAttributes[] = {
    ARM_RELATED_PROPERTY_ATTR("surface_property_characteristic", "surface", "surface surface_relationship"),
    {.name = "property_description", .kind = ArmKind::kSingle, .leaf = "document",
     .claim = "document_reference document"},
    {.name = "property_characteristic", .kind = ArmKind::kSingle, .leaf = "aspect", .claim = "aspect"},
    {.name = "property_representation", .kind = ArmKind::kAggregate, .leaf = "element_item",
     .claim = "root element_rep element_item element_pdr"},
    ARM_RELATED_PROPERTY_ATTR("process_characteristic", "process", "process_relationship process"),
    ARM_RELATED_PROPERTY_ATTR("part_property_characteristic", "part", "part part_relationship"),
    ARM_RELATED_PROPERTY_ATTR("material_characteristic", "material", "material_relationship material"),
};

ARM_OWN_TABLE(Property)

}  // namespace

ARM_OWN_CLASS_DEF(Property, "property_definition", nullptr, nullptr, kArmRemoveAnswersKept)

#undef ARM_RELATED_PROPERTY_NODES
#undef ARM_NAMED_CHARACTERISTIC_NODES
#undef ARM_RELATED_PROPERTY_ATTR
