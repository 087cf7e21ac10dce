// General_pattern's table: the feature groups on the placement chain (the
// feature shape found as a product_definition_shape only), the base feature,
// and the locations, axis placements in the list of one compound item
// "base feature placement" of the chain's representation, shared by every
// location and forgotten with the last.
#include "arm/patterns/replicate_feature.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("product_definition_shape", nullptr),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "property_definition_representation",
                              "shape_definition_representation"),
    ARM_FEATURE_FACE_NODES,
    ARM_REPLICATE_BASE_NODES,
    {.name = "location_list", .parent = "parameter_representation", .entity = "compound_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=base feature placement",
     .tests = "name=base feature placement"},
    {.name = "location", .parent = "location_list", .entity = "axis2_placement_3d", .link = ArmLink::kForwardAggregate,
     .attribute = "item_element", .selects = "_list_representation_item", .created = "name=",
     .element = "replicate_locations", .flags = kArmSelectedAggregate},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_FEATURE_FACE_224E1_ATTR,
    {.name = "feature_placement_rep", .kind = ArmKind::kSingle, .leaf = "parameter_representation",
     .claim = "parameter_definition parameter_representation parameter_shape",
     .clears = "placement location_list replicate_locations", .flags = kArmSkipWalk},
    // Besides the representation (a prefix) only the locations share the
    // chain, and an aggregate's path makes no node shared: the prefix's
    // nodes count as shared, so that the unset takes the placement out of
    // the items and leaves the chain the locations hang on, and a chain
    // found elsewhere is the placement's own.
    {.name = "feature_placement", .kind = ArmKind::kSingle, .leaf = "placement",
     .claim = "parameter_definition parameter_representation parameter_shape placement",
     .flags = kArmMeasureSharedFlags | kArmSharedPrefix},
    ARM_FEATURE_FACE_ATTR,
    ARM_REPLICATE_BASE_ATTR,
    {.name = "replicate_locations", .kind = ArmKind::kAggregate, .leaf = "location",
     .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Replicate_feature(ARM_BIND_ENTRY) ARM_ATTRS_General_pattern(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF(
    General_pattern, "feature_pattern_and_instanced_feature", "",
    "scra_applied_to_face: applied_face applied_relationship;"
    "its_workpiece: workpiece_shape workpiece;"
    "explicit_representation: root explicit_item explicit_sdr explicit_property explicit_rep;"
    "replicate_locations: parameter_shape parameter_definition root parameter_representation location_list location;"
    "replicate_base_feature: base_feature basis_relationship;"
    "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
    "feature_placement: parameter_shape parameter_definition parameter_representation placement", kArmRemoveAnswersKept)
