// Material's table: the standard (an applied document reference naming the
// root, whose document's id is the standard identifier), the identifier
// (the root's name) and the properties (a characterization of the root
// whose material property representation holds the item).
#include "arm/tools/material.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Rows without a .parent start at the root, and each other row is reached from its parent through
// .attribute. That gives two chains: standard_reference then standard, and characterization,
// property_rep, property_representation, property_item. The four rows of the second chain carry
// .element set to material_property, the name of the aggregate attribute below.
constexpr ArmNodeRow kNodes[] = {
    {.name = "standard_reference", .entity = "applied_document_reference", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_material_designation", .created = "source="},
    {.name = "standard", .parent = "standard_reference", .entity = "document", .link = ArmLink::kForward,
     .attribute = "assigned_document", .created = "id=;name=;description="},
    {.name = "characterization", .entity = "material_designation_characterization", .link = ArmLink::kInverse,
     .attribute = "designation", .created = "name=;description=", .element = "material_property"},
    {.name = "property_rep", .parent = "characterization", .entity = "material_property_representation",
     .link = ArmLink::kForward, .attribute = "property", .selects = "_material_property_representation",
     .element = "material_property"},
    {.name = "property_representation", .parent = "property_rep", .entity = "representation",
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .element = "material_property"},
    {.name = "property_item", .parent = "property_representation", .entity = "representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .element = "material_property"},
};

// Each .claim lists node names from kNodes along the attribute's path, and .leaf names the node
// whose entity holds the value, so renaming a node means renaming it here too. material_identifier
// gives neither a leaf nor a claim.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "standard_identifier", .kind = ArmKind::kText, .leaf = "standard", .value = "id",
     .claim = "standard_reference standard"},
    {.name = "material_identifier", .kind = ArmKind::kText, .value = "name"},
    {.name = "material_property", .kind = ArmKind::kAggregate, .leaf = "property_item",
     .claim = "characterization property_rep property_representation property_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// Only this class's own fragment is listed; the tool classes in this document list shared
// fragments before their own.
const ArmFragment* const kFragments[] = {&kOwn};

// Expanded from the header's three-entry ARM_ATTRS_Material list, whose names match the three rows
// of kAttributes.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Material(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Material = {
    .name = "Material",
    .root = "material_designation",
    .kind_text = "",
    .init = "name=",
    .fragments = kFragments,
    .create_for_root = &Material::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Material, kBinds)

Material_IF* Material::find_attached(VeskObject* instance) {
    ARMObject* o = arm_engine_find_attached(&arm_engine_def_Material, instance);
    // A null result from the lookup stays null; otherwise the found object gives its Material_IF
    // view through its own cast.
    return o ? o->cast_to_Material_IF() : nullptr;
}
