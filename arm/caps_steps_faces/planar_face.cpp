// Planar_face's table: three occurrences of the feature shape (course of
// travel, removal boundary, enclosed face boundary), the bosses left
// standing, the removal depth as a measure item of the placement's
// representation and the removal direction on a property chain of its own.
// A face boundary is found only as one of the four closed profiles; a put
// without a value makes a general closed profile (closed_path_profile)
// rather than a plain shape aspect, so that it is found again.
#include "arm/caps_steps_faces/caps_steps_faces.h"

namespace {

// The direction_rep row below names this as its factory, so the direction_shape_representation of
// a removal direction is made by arm_new_direction_shape_representation in design d.
VeskObject* factory_planar_face_direction_rep(VeskDesign* d) { return arm_new_direction_shape_representation(d); }

// The face boundary usage is searched as shape_aspect but tested by isa against the four closed
// profile entities. Its made entity is closed_path_profile, which is one of those four, so a made
// boundary passes the test. The removal direction chain reaches property_definition and then
// property_definition_representation, both through the inverse of definition. It then follows
// used_representation forward to a representation that is always named "removal direction" and
// tested for that name, so only such a representation is taken. The direction is the last step, an
// element of that representation's items.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_BOSS_NODES("name=;description=",
                           "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;"
                           "characterized_object.description="),
    ARM_FEATURE_USAGE_NODES("course", "course of travel occurrence", "shape_defining_relationship", nullptr,
                            "name=course of travel;description=path feature component usage",
                            "path_feature_component", nullptr, "name=", "description=linear", "description=linear"),
    ARM_FEATURE_USAGE_NODES("removal_boundary", "removal boundary occurrence", "shape_defining_relationship", nullptr,
                            "name=removal boundary;description=profile usage", "linear_profile", nullptr,
                            "name=;description=", nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("face_boundary", "enclosed boundary occurrence", "shape_defining_relationship", nullptr,
                            "name=boundary;description=profile usage", "shape_aspect", "closed_path_profile",
                            "name=;description=", nullptr,
                            "isa=circular_closed_profile|closed_path_profile|ngon_closed_profile|"
                            "rectangular_closed_profile"),
    ARM_MEASURED_VALUE_ITEM_NODE("removal_depth_item", "placement_rep", kArmLengthItem, "length_measure_with_unit",
                                 "removal depth"),
    {.name = "direction_property", .entity = "property_definition", .made = "product_definition_shape",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_shape_definition _shape_aspect",
     .created = "name=;description="},
    {.name = "direction_link", .parent = "direction_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "direction_rep", .parent = "direction_link", .entity = "direction_shape_representation",
     .factory = factory_planar_face_direction_rep, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=removal direction", .tests = "name=removal direction"},
    {.name = "direction", .parent = "direction_rep", .entity = "direction", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
};

// Each claim names the nodes on the attribute's path. The three shape rows carry
// kArmFeatureShapeFlags, and all of them claim the one feature_shape node. its_boss also carries
// kArmForgetOnEmpty, as Step's its_boss does. removal_depth uses kArmMeasureSharedFlags because
// its item sits in the placement's placement_rep. removal_direction has no flags, and it claims
// only the four nodes of its own direction chain.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "removal_boundary", .kind = ArmKind::kSingle, .leaf = "removal_boundary",
     .claim = "removal_boundary_occurrence feature_shape removal_boundary_usage removal_boundary",
     .flags = kArmFeatureShapeFlags},
    {.name = "its_boss", .kind = ArmKind::kAggregate, .leaf = "boss",
     .claim = "boss_component feature_shape root boss_usage boss", .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty},
    {.name = "removal_direction", .kind = ArmKind::kSingle, .leaf = "direction",
     .claim = "direction_link direction direction_property direction_rep"},
    {.name = "removal_depth", .kind = ArmKind::kSingle, .leaf = "removal_depth_item",
     .claim = "removal_depth_item placement_rep placement_sdr placement_property", .flags = kArmMeasureSharedFlags},
    {.name = "course_of_travel", .kind = ArmKind::kSingle, .leaf = "course",
     .claim = "course_usage feature_shape course_occurrence course", .flags = kArmFeatureShapeFlags},
    {.name = "face_boundary", .kind = ArmKind::kSingle, .leaf = "face_boundary",
     .claim = "feature_shape face_boundary_usage face_boundary face_boundary_occurrence",
     .flags = kArmFeatureShapeFlags},
};

// This is the last entry of kFragments in ARM_CAPS_STEPS_FACES_CLASS_DEF, placed after the
// manufacturing feature, 2.5D and machining shape fragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// Because removal_depth_item lives in placement_rep, a put of feature_placement_rep forgets that
// item together with the placement. The class definition that follows takes this fragment as its
// 2.5D part and kArmMachiningFeatureShapeFragment as its depth.
ARM_CAPS_STEPS_FACES_TWO5D(Planar_face, "placement removal_depth_item")

ARM_CAPS_STEPS_FACES_CLASS_DEF(Planar_face, "flat_face_and_instanced_feature", kTwo5d_Planar_face, kArmMachiningFeatureShapeFragment,
                               "explicit_representation: explicit_property root explicit_sdr explicit_rep explicit_item;"
                               "its_workpiece: workpiece workpiece_shape;"
                               "scra_applied_to_face: applied_face applied_relationship;"
                               "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                               "feature_placement: placement_rep placement_sdr placement placement_property;"
                               "depth: depth_rep feature_shape depth_surface depth_sdr", kArmRemoveAnswersKept)
