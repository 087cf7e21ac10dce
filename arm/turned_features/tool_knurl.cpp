// Tool_knurl's table: the knurl rows without a helix angle, kind word
// "tool", and its own claim orders.
#include "arm/turned_features/knurl_features.h"

namespace {

// The knurl node rows are used as they stand, with no rows added for this class.
constexpr ArmNodeRow kNodes[] = {ARM_KNURL_NODES};

// The knurl attribute rows, expanded with an empty-string argument.
constexpr ArmAttrRow kAttributes[] = {ARM_KNURL_ATTRS("")};

// Pairs this class's node rows with its attribute rows as one fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The shared manufacturing-feature fragment comes before this class's own fragment.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Binds the Manufacturing_feature, Two5d_manufacturing_feature and Knurl attribute groups, the
// groups whose attributes Tool_knurl implements.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Knurl(ARM_BIND_ENTRY)};

}  // namespace

// The claim text is one concatenated string of "attribute: node node ...;" entries. The six
// ARM_KNURL_CLAIM_* macros supply the parameter items, and the literal entries cover the
// placement, base feature, partial profile, workpiece, explicit representation and face
// attributes. The last entry has no trailing semicolon.
ARM_FEATURE_CLASS_DEF(Tool_knurl, "instanced_feature_and_turned_knurl", "tool",
                      ARM_KNURL_CLAIM_DSRI("tooth_depth") ARM_KNURL_CLAIM_DSRI("major_diameter")
                          ARM_KNURL_CLAIM_IDSR("nominal_diameter") ARM_KNURL_CLAIM_DSRI("root_fillet")
                              ARM_KNURL_CLAIM_DISR("diametral_pitch") ARM_KNURL_CLAIM_DISR("number_of_teeth")
                      "feature_placement: parameter_definition parameter_shape placement parameter_representation;"
                      "base_feature: base_feature_aspect parameter_shape base_feature_relationship base_feature;"
                      "partial_profile: partial_profile_aspect parameter_shape partial_profile_relationship "
                      "partial_profile;"
                      "its_workpiece: workpiece workpiece_shape;"
                      "explicit_representation: explicit_item root explicit_rep explicit_sdr explicit_property;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1", kArmRemoveAnswersKept)
