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

#define ARM_RELATED_PROPERTY_NODES(prefix, text, entity, relationship_texts, created, every)                    \
    {prefix "_relationship", nullptr, "property_definition_relationship", nullptr, nullptr, ArmLink::kInverse,   \
     "relating_property_definition", nullptr, relationship_texts, nullptr, nullptr, nullptr, nullptr, 0},        \
    {prefix, prefix "_relationship", entity, nullptr, nullptr, ArmLink::kForward, "related_property_definition", \
     nullptr, created, every, every, nullptr, nullptr, 0}
#define ARM_NAMED_CHARACTERISTIC_NODES(prefix, text) \
    ARM_RELATED_PROPERTY_NODES(prefix, text, "property_definition", "name=" text ";description=", "description=", \
                               "name=" text)

constexpr ArmNodeRow kNodes[] = {
    ARM_NAMED_CHARACTERISTIC_NODES("part", "part property"),
    ARM_NAMED_CHARACTERISTIC_NODES("process", "process property"),
    {"aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_PROPERTY_REPRESENTATION_NODES("element", "element_item", "representation_item", "name=", kArmNoReachTest,
                                      "property_representation"),
    {"document_reference", nullptr, "applied_document_reference", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_property_definition", "source=", nullptr, nullptr, nullptr, nullptr, 0},
    {"document", "document_reference", "document", nullptr, nullptr, ArmLink::kForward, "assigned_document",
     nullptr, "description=;name=;id=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_NAMED_CHARACTERISTIC_NODES("surface", "surface property"),
    ARM_RELATED_PROPERTY_NODES("material", "", "material_property", "name=;description=", "description=;name=",
                               nullptr),
};

#define ARM_RELATED_PROPERTY_ATTR(attr, prefix, claims) \
    {attr, ArmKind::kSingle, prefix, nullptr, claims, nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmAttrRow kAttributes[] = {
    ARM_RELATED_PROPERTY_ATTR("surface_property_characteristic", "surface", "surface surface_relationship"),
    {"property_description", ArmKind::kSingle, "document", nullptr, "document_reference document", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"property_characteristic", ArmKind::kSingle, "aspect", nullptr, "aspect", nullptr, nullptr, nullptr, nullptr, 0},
    {"property_representation", ArmKind::kAggregate, "element_item", nullptr,
     "root element_rep element_item element_pdr", nullptr, nullptr, nullptr, nullptr, 0},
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
