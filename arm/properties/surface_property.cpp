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
    {"specification_reference", nullptr, "applied_document_reference", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_property_definition", "source=", nullptr, nullptr, nullptr, "specifications", 0},
    {"specification", "specification_reference", "document", nullptr, nullptr, ArmLink::kForward,
     "assigned_document", nullptr, "description=surface finish;name=surface property;id=", nullptr, nullptr,
     nullptr, "specifications", 0},
    {"owner_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "definition",
     "_shape_definition _shape_aspect", "name=surface property;description=surface finish", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"related_relationship", nullptr, "property_definition_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_property_definition", nullptr, "name=surface property;description=surface finish", nullptr, nullptr,
     nullptr, "related_properties", 0},
    {"related", "related_relationship", "property_definition", nullptr, nullptr, ArmLink::kForward,
     "related_property_definition", nullptr, "description=surface finish;name=surface property", nullptr, nullptr,
     nullptr, "related_properties", kArmNoReachTest},
    {"owner_workpiece", nullptr, "product_definition", nullptr, arm_factory_product_definition, ArmLink::kForward,
     "definition", "_characterized_product_definition _product_definition", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"owner_workpiece", ArmKind::kSingle, "owner_workpiece", nullptr, "owner_workpiece", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"description", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"related_properties", ArmKind::kAggregate, "related", nullptr, "root related related_relationship", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"owner_shape_aspect", ArmKind::kSingle, "owner_aspect", nullptr, "owner_aspect", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"specifications", ArmKind::kAggregate, "specification", nullptr, "specification_reference specification root",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"surface_characteristics", ArmKind::kAggregate, "characteristic_item", nullptr,
     "characteristic_rep characteristic_pdr root characteristic_item", nullptr, nullptr, nullptr, nullptr, 0},
    {"is_surface_finish", ArmKind::kFlag, nullptr, "name=surface property;description=surface finish", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes, "owner_shape_aspect owner_workpiece"};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_General_property(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Surface_property(ARM_BIND_ENTRY)};

}  // namespace

ARM_OWN_CLASS_DEF(Surface_property, "property_definition", nullptr, nullptr, kArmRemoveAnswersKept)
