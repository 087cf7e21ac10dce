// Outer_diameter's table: the placement chain with the diameter and length
// items, and the reduced size, a taper used by an own shape of the feature;
// kind word "outer diameter". The search takes a taper only with the
// description "angle taper" or "diameter taper": the put describes a taper
// that has no description "angle taper", so that the feature finds again
// what it built.
#include "arm/turned_features/turning_feature.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TURNING_CHAIN_NODES("property_definition", "property_definition_representation"),
    ARM_TURNING_LENGTH_NODE("diameter_item", "diameter"),
    ARM_TURNING_LENGTH_NODE("length_item", "length"),
    {.name = "reduced_size_property", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"},
    {.name = "reduced_size_occurrence", .parent = "reduced_size_property", .entity = "shape_aspect",
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = "name=",
     .always = "description=reduced size occurrence", .tests = "description=reduced size occurrence"},
    {.name = "reduced_size_usage", .parent = "reduced_size_occurrence", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect",
     .always = "name=reduced size;description=taper usage", .tests = "name=reduced size;description=taper usage"},
    {.name = "reduced_size", .parent = "reduced_size_usage", .entity = "taper", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=", .always = "description?=angle taper",
     .tests = "description=angle taper|diameter taper"},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "diameter_item length_item"),
    ARM_TURNING_ITEM_ATTR("diameter_at_placement", "diameter_item"),
    ARM_TURNING_PROFILE_ATTR("reduced_size"),
    ARM_TURNING_ITEM_ATTR("feature_length", "length_item"),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Outer_diameter(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF(Outer_diameter, "instanced_feature_and_outer_round", "outer diameter",
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "feature_length: length_item parameter_shape parameter_definition parameter_representation;"
                      "reduced_size: reduced_size_occurrence reduced_size_property reduced_size reduced_size_usage;"
                      "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                      "feature_placement: placement parameter_shape parameter_definition parameter_representation;"
                      "explicit_representation: explicit_item explicit_sdr root explicit_property explicit_rep;"
                      "diameter_at_placement: parameter_shape diameter_item parameter_definition "
                      "parameter_representation;"
                      "its_workpiece: workpiece_shape workpiece",
                           kArmRemoveAnswersKept)
