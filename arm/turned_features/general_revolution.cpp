// General_revolution's table: the revolved feature rows and the outer edge
// profile, an open_path_profile described "outer edge shape"; kind word
// "open profile".
#include "arm/turned_features/turning_feature.h"

namespace {

// The revolved feature rows come first, then the profile rows for outer_edge_profile. The profile
// is searched as open_path_profile itself. Unlike Groove's sweep, it has no separate made type and
// no extra test text. So only an open_path_profile with the fixed descriptions is taken.
constexpr ArmNodeRow kNodes[] = {
    ARM_REVOLVED_FEATURE_NODES,
    ARM_TURNING_PROFILE_NODES("outer_edge_profile", "outer edge shape", "outer edge shape occurrence",
                              "open_path_profile", nullptr, ""),
};

// The shared revolved feature attributes, plus one profile attribute whose leaf is the
// outer_edge_profile node.
constexpr ArmAttrRow kAttributes[] = {ARM_REVOLVED_FEATURE_ATTRS, ARM_TURNING_PROFILE_ATTR("outer_edge_profile")};

// Pairs the node rows with the attribute rows into this class's own fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment comes first and this class's own fragment second.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// One bind entry for each attribute of each interface level, from Manufacturing_feature down to
// General_revolution.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Revolved_feature(ARM_BIND_ENTRY) ARM_ATTRS_General_revolution(ARM_BIND_ENTRY)};

}  // namespace

// The claim string holds one entry per attribute, written as "attribute: nodes" and separated by
// semicolons. The outer_edge_profile entry names the four profile nodes built from that prefix.
ARM_FEATURE_CLASS_DEF(General_revolution, "instanced_feature_and_revolved_profile", "open profile",
                      "feature_placement: parameter_shape placement parameter_definition parameter_representation;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "outer_edge_profile: outer_edge_profile_usage outer_edge_profile outer_edge_profile_occurrence "
                      "outer_edge_profile_property;"
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "radius: parameter_shape parameter_definition radius_item parameter_representation;"
                      "explicit_representation: root explicit_sdr explicit_rep explicit_property explicit_item;"
                      "material_side: material_representation material_side material_shape material_definition",
                           kArmRemoveAnswersKept)
