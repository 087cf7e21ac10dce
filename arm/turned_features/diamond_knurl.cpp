// Diamond_knurl's table: the knurl rows with two helix angle items ("helix
// angle", "helix second angle"), kind word "diamond", and its own claim
// orders.
#include "arm/turned_features/knurl_features.h"

namespace {

// The two angle items are told apart only by their names, "helix angle" and "helix second angle",
// so the two texts must stay different.
constexpr ArmNodeRow kNodes[] = {
    ARM_KNURL_NODES,
    ARM_KNURL_ANGLE_NODE("helix1_angle_item", "helix angle"),
    ARM_KNURL_ANGLE_NODE("helix2_angle_item", "helix second angle"),
};

// Both angle node names go to ARM_KNURL_ATTRS as one space-separated string.
constexpr ArmAttrRow kAttributes[] = {
    ARM_KNURL_ATTRS("helix1_angle_item helix2_angle_item"),
    ARM_KNURL_ITEM("helix2_angle"),
    ARM_KNURL_ITEM("helix1_angle"),
};

// Only node and attribute rows are given.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// Only the manufacturing feature fragment precedes the class's own rows.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Binds add Knurl and then Diamond_knurl after the manufacturing and 2.5D groups.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Knurl(ARM_BIND_ENTRY) ARM_ATTRS_Diamond_knurl(ARM_BIND_ENTRY)};

}  // namespace

// helix2_angle is written out in full as parameter_definition, parameter_shape, its item, then
// parameter_representation. The same attributes as Diagonal_knurl's claim their nodes in other
// orders: its_workpiece here lists workpiece_shape before workpiece, and Diagonal_knurl lists them
// the other way round.
ARM_FEATURE_CLASS_DEF(Diamond_knurl, "instanced_feature_and_turned_knurl", "diamond",
                      ARM_KNURL_CLAIM_DISR("root_fillet") ARM_KNURL_CLAIM_DSRI("helix1_angle")
                          ARM_KNURL_CLAIM_IDSR("number_of_teeth") ARM_KNURL_CLAIM_IDSR("diametral_pitch")
                              ARM_KNURL_CLAIM_DSRI("tooth_depth") ARM_KNURL_CLAIM_DSRI("nominal_diameter")
                                  ARM_KNURL_CLAIM_DSRI("major_diameter")
                      "helix2_angle: parameter_definition parameter_shape helix2_angle_item parameter_representation;"
                      "feature_placement: placement parameter_definition parameter_shape parameter_representation;"
                      "base_feature: base_feature_aspect base_feature_relationship parameter_shape base_feature;"
                      "partial_profile: partial_profile_aspect partial_profile_relationship parameter_shape "
                      "partial_profile;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "explicit_representation: explicit_sdr explicit_item root explicit_rep explicit_property;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1", kArmRemoveAnswersKept)
