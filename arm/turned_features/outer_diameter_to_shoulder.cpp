// Outer_diameter_to_shoulder's table: the placement chain, searched and
// bound with the narrower types product_definition_shape and
// shape_definition_representation, with the diameter item, and the v-shape
// boundary, a vee_profile used by the placement shape; kind word "outer
// diameter to shoulder".
#include "arm/turned_features/turning_feature.h"

namespace {

// The chain is found only as product_definition_shape and shape_definition_representation. The
// three v-shape rows each write their description on put and test that same text on search. These
// are "v-shape boundary occurrence", "profile usage" and "v-shape". A relationship with any other
// description is skipped, and what a put builds always passes the next search.
constexpr ArmNodeRow kNodes[] = {
    ARM_TURNING_CHAIN_NODES("product_definition_shape", "shape_definition_representation"),
    ARM_TURNING_LENGTH_NODE("diameter_item", "diameter"),
    {.name = "v_shape_boundary_aspect", .parent = "parameter_shape", .entity = "shape_aspect",
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = "name=",
     .always = "description=v-shape boundary occurrence", .tests = "description=v-shape boundary occurrence"},
    {.name = "v_shape_boundary_relationship", .parent = "v_shape_boundary_aspect",
     .entity = "shape_defining_relationship", .link = ArmLink::kInverse, .attribute = "related_shape_aspect",
     .created = "name=", .always = "description=profile usage", .tests = "description=profile usage"},
    {.name = "v_shape_boundary", .parent = "v_shape_boundary_relationship", .entity = "vee_profile",
     .link = ArmLink::kForward, .attribute = "relating_shape_aspect", .created = "name=",
     .always = "description=v-shape", .tests = "description=v-shape"},
};

// The placement group hangs on parameter_shape, and diameter_item is in its clears list. So a put
// of the placement representation forgets the placement and the diameter item together.
// v_shape_boundary reads the vee_profile leaf with the feature shape flags.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "diameter_item"),
    ARM_TURNING_ITEM_ATTR("diameter_at_placement", "diameter_item"),
    {.name = "v_shape_boundary", .kind = ArmKind::kSingle, .leaf = "v_shape_boundary", .flags = kArmFeatureShapeFlags},
};

// Pairs this class's node and attribute rows into one fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment comes first and this class's own fragment second.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Bind entries cover the Manufacturing_feature, Two5d_manufacturing_feature and
// Outer_diameter_to_shoulder attribute lists. There is no revolved feature level.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Outer_diameter_to_shoulder(ARM_BIND_ENTRY)};

}  // namespace

// The root is the same as Outer_diameter's, instanced_feature_and_outer_round. The
// v_shape_boundary claim starts at parameter_shape and then takes the relationship, aspect and
// profile nodes.
ARM_FEATURE_CLASS_DEF(Outer_diameter_to_shoulder, "instanced_feature_and_outer_round", "outer diameter to shoulder",
                      "feature_placement: parameter_shape placement parameter_representation parameter_definition;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "diameter_at_placement: parameter_shape diameter_item parameter_representation "
                      "parameter_definition;"
                      "v_shape_boundary: parameter_shape v_shape_boundary_relationship v_shape_boundary_aspect "
                      "v_shape_boundary;"
                      "explicit_representation: explicit_property explicit_rep root explicit_sdr explicit_item",
                           kArmRemoveAnswersKept)
