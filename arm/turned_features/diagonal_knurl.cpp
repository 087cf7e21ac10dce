// Diagonal_knurl's table: the knurl rows with one helix angle item ("helix
// angle"), kind word "diagonal", and its own claim orders.
#include "arm/turned_features/knurl_features.h"

namespace {

// The shared knurl rows plus one angle item, found and named by the text "helix angle".
constexpr ArmNodeRow kNodes[] = {
    ARM_KNURL_NODES,
    ARM_KNURL_ANGLE_NODE("helix_angle_item", "helix angle"),
};

// ARM_KNURL_ATTRS receives this class's angle node name, and ARM_KNURL_ITEM adds the helix_angle
// attribute.
constexpr ArmAttrRow kAttributes[] = {
    ARM_KNURL_ATTRS("helix_angle_item"),
    ARM_KNURL_ITEM("helix_angle"),
};

// Only node and attribute rows are given.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// Only the manufacturing feature fragment precedes the class's own rows.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Binds add Knurl and then Diagonal_knurl after the manufacturing and 2.5D groups.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Knurl(ARM_BIND_ENTRY) ARM_ATTRS_Diagonal_knurl(ARM_BIND_ENTRY)};

}  // namespace

// The claim macros and the literal entries that follow are adjacent strings that join into one
// claim text. The last entry has no trailing semicolon. Changing a macro here changes only this
// class's claim order.
ARM_FEATURE_CLASS_DEF(Diagonal_knurl, "instanced_feature_and_turned_knurl", "diagonal",
                      ARM_KNURL_CLAIM_DSRI("tooth_depth") ARM_KNURL_CLAIM_DISR("number_of_teeth")
                          ARM_KNURL_CLAIM_DSRI("nominal_diameter") ARM_KNURL_CLAIM_DSRI("helix_angle")
                              ARM_KNURL_CLAIM_DSRI("root_fillet") ARM_KNURL_CLAIM_DSRI("diametral_pitch")
                                  ARM_KNURL_CLAIM_DSRI("major_diameter")
                      "feature_placement: parameter_definition parameter_shape parameter_representation placement;"
                      "base_feature: base_feature_relationship base_feature parameter_shape base_feature_aspect;"
                      "partial_profile: parameter_shape partial_profile_aspect partial_profile_relationship "
                      "partial_profile;"
                      "its_workpiece: workpiece workpiece_shape;"
                      "explicit_representation: explicit_item explicit_property explicit_rep explicit_sdr root;"
                      "scra_applied_to_face: applied_face applied_relationship;"
                      "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1", kArmRemoveAnswersKept)
