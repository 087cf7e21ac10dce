// Groove's table: the revolved feature rows and the sweep, an open profile
// described "sweep"; kind word "groove". A sweep put without a value makes
// an open_path_profile, one of the profiles the search takes, so that the
// feature finds again what its put built.
#include "arm/turned_features/turning_feature.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_REVOLVED_FEATURE_NODES,
    ARM_TURNING_PROFILE_NODES("sweep", "sweep", "sweep occurrence", "shape_aspect", "open_path_profile",
                              ";isa=tee_profile|open_path_profile|partial_circular_profile|square_u_profile|"
                              "vee_profile|rounded_u_profile"),
};

constexpr ArmAttrRow kAttributes[] = {ARM_REVOLVED_FEATURE_ATTRS, ARM_TURNING_PROFILE_ATTR("sweep")};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Revolved_feature(ARM_BIND_ENTRY) ARM_ATTRS_Groove(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF(Groove, "instanced_feature_and_revolved_profile", "groove",
                      "explicit_representation: explicit_sdr root explicit_property explicit_rep explicit_item;"
                      "scra_applied_to_face: applied_face applied_relationship;"
                      "feature_placement: placement parameter_shape parameter_definition parameter_representation;"
                      "material_side: material_side material_representation material_shape material_definition;"
                      "sweep: sweep_property sweep_occurrence sweep_usage sweep;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "radius: parameter_shape radius_item parameter_definition parameter_representation;"
                      "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1",
                           kArmRemoveAnswersKept)
