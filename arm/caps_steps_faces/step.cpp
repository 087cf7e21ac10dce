// Step's table: a linear open boundary, a vee wall boundary and the
// bosses left standing ("uncut volume"), all on the feature shape that
// depth hangs on. Removing the last boss forgets the feature shape unless
// the element kept one of its own.
#include "arm/caps_steps_faces/caps_steps_faces.h"

namespace {

// The bosses use the same created texts as in Planar_face. The open boundary is a
// path_feature_component with description "linear", and the wall boundary is a vee_profile. Both
// usages relate to the feature shape through a shape_defining_relationship that has an empty name.
constexpr ArmNodeRow kNodes[] = {
    ARM_FEATURE_BOSS_NODES("name=;description=",
                           "shape_aspect.name=;shape_aspect.description=;characterized_object.name=;"
                           "characterized_object.description="),
    ARM_FEATURE_USAGE_NODES("open", "course of travel occurrence", "shape_defining_relationship", "name=",
                            "description=path feature component usage", "path_feature_component", nullptr, "name=",
                            "description=linear", "description=linear"),
    ARM_FEATURE_USAGE_NODES("wall", "removal boundary occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "vee_profile", nullptr, "name=;description=", nullptr,
                            nullptr),
};

// All three rows claim feature_shape, which depth also claims. Because of kArmForgetOnEmpty on
// its_boss, removing the last boss forgets that shared node unless the element kept one of its
// own.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_boss", .kind = ArmKind::kAggregate, .leaf = "boss",
     .claim = "root boss boss_usage feature_shape boss_component", .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty},
    {.name = "open_boundary", .kind = ArmKind::kSingle, .leaf = "open",
     .claim = "open_usage open_occurrence open feature_shape", .flags = kArmFeatureShapeFlags},
    {.name = "wall_boundary", .kind = ArmKind::kSingle, .leaf = "wall",
     .claim = "wall wall_occurrence feature_shape wall_usage", .flags = kArmFeatureShapeFlags},
};

// This is the last entry of the class's kFragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// Step takes kArmTwo5dFeatureSharedChainFragment because it has no own items in placement_rep, and
// it takes kArmMachiningFeatureShapeFragment for depth. With kArmRemoveAnswersKept, a remove
// answers whether the element is still there.
ARM_CAPS_STEPS_FACES_CLASS_DEF(Step, "instanced_feature_and_step", kArmTwo5dFeatureSharedChainFragment, kArmMachiningFeatureShapeFragment,
                               "feature_placement: placement_property placement_sdr placement placement_rep;"
                               "scra_applied_to_face: applied_face applied_relationship;"
                               "depth: depth_sdr feature_shape depth_rep depth_surface;"
                               "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                               "explicit_representation: root explicit_sdr explicit_rep explicit_property explicit_item;"
                               "its_workpiece: workpiece workpiece_shape", kArmRemoveAnswersKept)
