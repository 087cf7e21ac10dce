// Circular_pattern's table: the pattern rows, the count of features and
// three measure items on the placement chain, and the relocated and missing
// copies.
#include "arm/patterns/replicate_feature.h"

namespace {

// The parameter shape node gets property_definition with product_definition_shape as its second
// argument, whereas General_pattern passes product_definition_shape alone. The angle, diameter and
// rotation items each get a measure kind and a unit entity. The count item gets neither, and its
// value is read below as a count measure. The relocated copies use the LAST membership rows and
// the missing copies the FIRST ones.
constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("property_definition", "product_definition_shape"),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "property_definition_representation",
                              "shape_definition_representation"),
    ARM_FEATURE_FACE_NODES,
    ARM_REPLICATE_BASE_NODES,
    ARM_PATTERN_ITEM_NODE("angle_item", kArmAngleItem, "angular spacing", "plane_angle_measure_with_unit"),
    ARM_PATTERN_ITEM_NODE("count_item", nullptr, "number of features", nullptr),
    ARM_PATTERN_SHAPE_NODE,
    ARM_PATTERN_ITEM_NODE("diameter_item", kArmLengthItem, "diameter", "length_measure_with_unit"),
    ARM_PATTERN_ITEM_NODE("rotation_item", kArmAngleItem, "base feature rotation", "plane_angle_measure_with_unit"),
    ARM_PATTERN_MEMBERSHIP_LAST_NODES("relocated", "relocated_base_feature", "pattern_offset_membership"),
    ARM_PATTERN_MEMBERSHIP_FIRST_NODES("missing", "missing_base_feature", "pattern_omit_membership"),
};

// The two5d rows take the parameter shape node and the names of the four items that hang on its
// chain. The number of features is a real read from the count item's count measure, with no flags
// passed. The rotation, diameter and angular spacing come through the pattern item rows, and both
// copy attributes come from the copy rows.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "angle_item count_item diameter_item rotation_item"),
    ARM_REPLICATE_BASE_ATTR,
    ARM_PARAMETER_ITEM_ATTR("number_of_feature", ArmKind::kReal, "count_item", "value_component/_count_measure",
                            nullptr),
    ARM_PATTERN_ITEM_ATTR("base_feature_rotation", "rotation_item"),
    ARM_PATTERN_COPY_ATTR("missing_base_feature"),
    ARM_PATTERN_COPY_ATTR("relocated_base_feature"),
    ARM_PATTERN_ITEM_ATTR("base_feature_diameter", "diameter_item"),
    ARM_PATTERN_ITEM_ATTR("angle_increment", "angle_item"),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature's shared rows are listed first, then this class's own. Any further row
// has to go into one of these two fragments.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// There is one bind entry for each attribute of each of the four interfaces, from
// Manufacturing_feature down to Circular_pattern.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Replicate_feature(ARM_BIND_ENTRY) ARM_ATTRS_Circular_pattern(ARM_BIND_ENTRY)};

}  // namespace

// Each claims entry names an attribute, then the nodes it claims, and entries are separated by
// semicolons. The four item attributes and feature_placement all claim parameter_shape,
// parameter_definition and parameter_representation as well as their own item or placement, so
// those three nodes are shared by five attributes. Only the two copy entries and the explicit
// representation entry claim root.
ARM_FEATURE_CLASS_DEF(
    Circular_pattern, "circular_pattern_and_instanced_feature", "",
    "relocated_base_feature: relocated_base_feature relocated_modified_relationship relocated_membership "
    "relocated_base pattern_shape relocated_modified root relocated_base_relationship;"
    "replicate_base_feature: basis_relationship base_feature;"
    "feature_placement: placement parameter_representation parameter_definition parameter_shape;"
    "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
    "base_feature_diameter: diameter_item parameter_representation parameter_definition parameter_shape;"
    "scra_applied_to_face: applied_relationship applied_face;"
    "base_feature_rotation: rotation_item parameter_representation parameter_definition parameter_shape;"
    "missing_base_feature: missing_base_feature missing_modified missing_base pattern_shape missing_membership "
    "missing_base_relationship missing_modified_relationship root;"
    "its_workpiece: workpiece_shape workpiece;"
    "explicit_representation: explicit_property explicit_item explicit_sdr root explicit_rep;"
    "number_of_feature: parameter_representation parameter_definition count_item parameter_shape;"
    "angle_increment: parameter_representation parameter_definition angle_item parameter_shape", kArmRemoveAnswersKept)
