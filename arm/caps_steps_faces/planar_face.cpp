// Planar_face's table: three occurrences of the feature shape (course of
// travel, removal boundary, enclosed face boundary), the bosses left
// standing, the removal depth as a measure item of the placement's
// representation and the removal direction on a property chain of its own.
// A face boundary is found only as one of the four closed profiles; a put
// without a value makes a general closed profile (closed_path_profile)
// rather than a plain shape aspect, so that it is found again.
#include "arm/caps_steps_faces/caps_steps_faces.h"

namespace {

VeskObject* factory_planar_face_direction_rep(VeskDesign* d) { return arm_new_direction_shape_representation(d); }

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
    {"direction_property", nullptr, "property_definition", "product_definition_shape", nullptr, ArmLink::kInverse,
     "definition", "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"direction_link", "direction_property", "property_definition_representation", nullptr, nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"direction_rep", "direction_link", "direction_shape_representation", nullptr, factory_planar_face_direction_rep,
     ArmLink::kForward, "used_representation", nullptr, nullptr, "name=removal direction", "name=removal direction",
     nullptr, nullptr, 0},
    {"direction", "direction_rep", "direction", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"removal_boundary", ArmKind::kSingle, "removal_boundary", nullptr,
     "removal_boundary_occurrence feature_shape removal_boundary_usage removal_boundary", nullptr, nullptr, nullptr,
     nullptr, kArmFeatureShapeFlags},
    {"its_boss", ArmKind::kAggregate, "boss", nullptr, "boss_component feature_shape root boss_usage boss", nullptr,
     nullptr, nullptr, nullptr, kArmFeatureShapeFlags | kArmForgetOnEmpty},
    {"removal_direction", ArmKind::kSingle, "direction", nullptr,
     "direction_link direction direction_property direction_rep", nullptr, nullptr, nullptr, nullptr, 0},
    {"removal_depth", ArmKind::kSingle, "removal_depth_item", nullptr,
     "removal_depth_item placement_rep placement_sdr placement_property", nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
    {"course_of_travel", ArmKind::kSingle, "course", nullptr, "course_usage feature_shape course_occurrence course",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
    {"face_boundary", ArmKind::kSingle, "face_boundary", nullptr,
     "feature_shape face_boundary_usage face_boundary face_boundary_occurrence", nullptr, nullptr, nullptr, nullptr,
     kArmFeatureShapeFlags},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

ARM_CAPS_STEPS_FACES_TWO5D(Planar_face, "placement removal_depth_item")

ARM_CAPS_STEPS_FACES_CLASS_DEF(Planar_face, "flat_face_and_instanced_feature", kTwo5d_Planar_face, kArmMachiningFeatureShapeFragment,
                               "explicit_representation: explicit_property root explicit_sdr explicit_rep explicit_item;"
                               "its_workpiece: workpiece workpiece_shape;"
                               "scra_applied_to_face: applied_face applied_relationship;"
                               "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                               "feature_placement: placement_rep placement_sdr placement placement_property;"
                               "depth: depth_rep feature_shape depth_surface depth_sdr", kArmRemoveAnswersKept)
