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
    {.name = "component_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kForward, .attribute = "related_product_definition", .selects = "_product_definition"},
    ARM_ITEM_TRANSFORMATION_NODES("transformation_shape", "context_dependent_shape_representation",
                                  "transformation_relationship", "item_defined_transformation"),
    {.name = "originating_placement", .parent = "item_defined_transformation", .entity = "axis2_placement_3d",
     .link = ArmLink::kForward, .attribute = "transform_item_1", .created = "name="},
    {.name = "resulting_placement", .parent = "item_defined_transformation", .entity = "axis2_placement_3d",
     .link = ArmLink::kForward, .attribute = "transform_item_2", .created = "name="},
    {.name = "mapped_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = ARM_SHAPE_TO_ROOT_RELATIONSHIP, .created = "name=;description="},
    {.name = "shape_definition_representation", .parent = "mapped_shape", .entity = "shape_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "shape_representation", .parent = "shape_definition_representation", .entity = "shape_representation",
     .factory = arm_factory_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "mapped_item", .parent = "shape_representation", .entity = "mapped_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
    {.name = "representation_map", .parent = "mapped_item", .entity = "representation_map", .link = ArmLink::kForward,
     .attribute = "mapping_source"},
    {.name = "originating_mapped_placement", .parent = "representation_map", .entity = "axis2_placement_3d",
     .link = ArmLink::kForward, .attribute = "mapping_origin", .created = "name="},
    {.name = "resulting_mapped_placement", .parent = "mapped_item", .entity = "axis2_placement_3d",
     .link = ArmLink::kForward, .attribute = "mapping_target", .created = "name="},
    {.name = "sc_assignment", .entity = "applied_security_classification_assignment",
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_product_definition_usage",
     .element = "its_security_classification"},
};

// The orientation attributes: shared nodes with own copies, the candidate
// through the held shared nodes first, a put that unsets first forgetting
// the copies.
constexpr uint32_t kWacShared = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

constexpr ArmAttrRow kAttributes[] = {
    {.name = "resulting_orientation_mapped", .kind = ArmKind::kSingle, .leaf = "resulting_mapped_placement",
     .claim = "mapped_shape shape_definition_representation shape_representation mapped_item "
              "resulting_mapped_placement", .cut = "resulting_mapped_placement", .flags = kWacShared},
    {.name = "originating_orientation_mapped", .kind = ArmKind::kSingle, .leaf = "originating_mapped_placement",
     .claim = "mapped_shape shape_definition_representation shape_representation mapped_item representation_map "
              "originating_mapped_placement", .cut = "representation_map", .flags = kWacShared},
    {.name = "component", .kind = ArmKind::kSingle, .leaf = "component_definition", .claim = "component_definition"},
    {.name = "reference_designator", .kind = ArmKind::kText, .value = "reference_designator"},
    {.name = "resulting_orientation", .kind = ArmKind::kSingle, .leaf = "resulting_placement",
     .claim = "item_defined_transformation context_dependent_shape_representation transformation_relationship "
              "transformation_shape resulting_placement", .cut = "resulting_placement", .flags = kWacShared},
    {.name = "its_security_classification", .kind = ArmKind::kAggregate, .leaf = "sc_assignment",
     .claim = "sc_assignment root"},
    {.name = "originating_orientation", .kind = ArmKind::kSingle, .leaf = "originating_placement",
     .claim = "item_defined_transformation context_dependent_shape_representation transformation_relationship "
              "transformation_shape originating_placement", .cut = "originating_placement", .flags = kWacShared},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workpiece_assembly_component(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Workpiece_assembly_component = {
    .name = "Workpiece_assembly_component",
    .root = "next_assembly_usage_occurrence",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Workpiece_assembly_component::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_assembly_component, kBinds)
