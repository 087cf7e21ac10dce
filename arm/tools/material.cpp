// Material's table: the standard (an applied document reference naming the
// root, whose document's id is the standard identifier), the identifier
// (the root's name) and the properties (a characterization of the root
// whose material property representation holds the item).
#include "arm/tools/material.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"standard_reference", nullptr, "applied_document_reference", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_material_designation", "source=", nullptr, nullptr, nullptr, nullptr, 0},
    {"standard", "standard_reference", "document", nullptr, nullptr, ArmLink::kForward, "assigned_document", nullptr,
     "id=;name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"characterization", nullptr, "material_designation_characterization", nullptr, nullptr, ArmLink::kInverse,
     "designation", nullptr, "name=;description=", nullptr, nullptr, nullptr, "material_property", 0},
    {"property_rep", "characterization", "material_property_representation", nullptr, nullptr, ArmLink::kForward,
     "property", "_material_property_representation", nullptr, nullptr, nullptr, nullptr, "material_property", 0},
    {"property_representation", "property_rep", "representation", nullptr, arm_factory_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, "material_property", 0},
    {"property_item", "property_representation", "representation_item", nullptr, nullptr,
     ArmLink::kForwardAggregate, "items", nullptr, "name=", nullptr, nullptr, nullptr, "material_property", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"standard_identifier", ArmKind::kText, "standard", "id", "standard_reference standard", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"material_identifier", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"material_property", ArmKind::kAggregate, "property_item", nullptr,
     "characterization property_rep property_representation property_item", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Material(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Material = {
    "Material", "material_designation", "", "name=", kFragments, nullptr, nullptr, nullptr,
    &Material::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Material, kBinds)

Material_IF* Material::find_attached(VeskObject* instance) {
    ARMObject* o = arm_engine_find_attached(&arm_engine_def_Material, instance);
    return o ? o->cast_to_Material_IF() : nullptr;
}
