// Workpiece_assembly_component's table: the component is the root's
// related product definition; the transformation form hangs from a
// product definition shape of the root (context dependent representation,
// relationship with transformation, item defined transformation whose
// first and second items are the originating and resulting placements);
// the mapped form from a second shape (shape definition representation,
// shape representation, a mapped item whose target is the resulting
// placement and whose source map's origin is the originating one). No
// node carries a text that a search tests. Unset cuts the link into the
// placement (the map for the originating mapped placement) and keeps the
// shared nodes.
#include "arm/setup/workpiece_assembly_component.h"

#include "arm/framework/arm_table_patterns.h"
#include "arm/setup/transformation_nodes.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"component_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition,
     ArmLink::kForward, "related_product_definition", "_product_definition", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    ARM_ITEM_TRANSFORMATION_NODES("transformation_shape", "context_dependent_shape_representation",
                                  "transformation_relationship", "item_defined_transformation"),
    {"originating_placement", "item_defined_transformation", "axis2_placement_3d", nullptr, nullptr,
     ArmLink::kForward, "transform_item_1", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"resulting_placement", "item_defined_transformation", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForward,
     "transform_item_2", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"mapped_shape", nullptr, "product_definition_shape", nullptr, nullptr, ArmLink::kInverse, "definition",
     ARM_SHAPE_TO_ROOT_RELATIONSHIP, "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"shape_definition_representation", "mapped_shape", "shape_definition_representation", nullptr, nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"shape_representation", "shape_definition_representation", "shape_representation", nullptr,
     arm_factory_shape_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, 0},
    {"mapped_item", "shape_representation", "mapped_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"representation_map", "mapped_item", "representation_map", nullptr, nullptr, ArmLink::kForward,
     "mapping_source", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"originating_mapped_placement", "representation_map", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForward,
     "mapping_origin", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"resulting_mapped_placement", "mapped_item", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForward,
     "mapping_target", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"sc_assignment", nullptr, "applied_security_classification_assignment", nullptr, nullptr,
     ArmLink::kInverseAggregate, "items", "_product_definition_usage", nullptr, nullptr, nullptr, nullptr,
     "its_security_classification", 0},
};

// The orientation attributes: shared nodes with own copies, the candidate
// through the held shared nodes first, a put that unsets first forgetting
// the copies.
constexpr uint32_t kWacShared = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

constexpr ArmAttrRow kAttributes[] = {
    {"resulting_orientation_mapped", ArmKind::kSingle, "resulting_mapped_placement", nullptr,
     "mapped_shape shape_definition_representation shape_representation mapped_item resulting_mapped_placement",
     "resulting_mapped_placement", nullptr, nullptr, nullptr, kWacShared},
    {"originating_orientation_mapped", ArmKind::kSingle, "originating_mapped_placement", nullptr,
     "mapped_shape shape_definition_representation shape_representation mapped_item representation_map "
     "originating_mapped_placement",
     "representation_map", nullptr, nullptr, nullptr, kWacShared},
    {"component", ArmKind::kSingle, "component_definition", nullptr, "component_definition", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"reference_designator", ArmKind::kText, nullptr, "reference_designator", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"resulting_orientation", ArmKind::kSingle, "resulting_placement", nullptr,
     "item_defined_transformation context_dependent_shape_representation transformation_relationship "
     "transformation_shape resulting_placement",
     "resulting_placement", nullptr, nullptr, nullptr, kWacShared},
    {"its_security_classification", ArmKind::kAggregate, "sc_assignment", nullptr, "sc_assignment root", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"originating_orientation", ArmKind::kSingle, "originating_placement", nullptr,
     "item_defined_transformation context_dependent_shape_representation transformation_relationship "
     "transformation_shape originating_placement",
     "originating_placement", nullptr, nullptr, nullptr, kWacShared},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workpiece_assembly_component(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Workpiece_assembly_component = {
    "Workpiece_assembly_component", "next_assembly_usage_occurrence", "", nullptr, kFragments, nullptr, nullptr,
    nullptr, &Workpiece_assembly_component::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_assembly_component, kBinds)
