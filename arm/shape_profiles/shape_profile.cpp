// Shape_profile_IF's rows and the swept shape's. The floor is found only
// with one of the three floor kinds as its description, which a put leaves
// alone; a floor without a description is described "complex" (a floor of
// no known kind is a general one), so that it is found again.
// The removal direction hangs under a property representation of the
// feature shape itself (no property of its own).
#include "arm/shape_profiles/shape_profile.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

VeskObject* factory_direction_shape_representation(VeskDesign* d) {
    return arm_new_direction_shape_representation(d);
}

constexpr ArmNodeRow kShapeProfileNodes[] = {
    ARM_PROFILE_SWEPT_SHAPE_NODES("boundary_occurrence"),
    {"floor_usage", "boundary_occurrence", "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse,
     "related_shape_aspect", nullptr, "name=", "description=profile floor usage", "description=profile floor usage",
     nullptr, nullptr, 0},
    {"floor", "floor_usage", "profile_floor", nullptr, nullptr, ArmLink::kForward, "relating_shape_aspect", nullptr,
     "name=", "description?=complex", "description=planar|complex|through", nullptr, nullptr, 0},
    {"direction_link", "feature_shape", "property_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"direction_rep", "direction_link", "direction_shape_representation", nullptr,
     factory_direction_shape_representation, ArmLink::kForward, "used_representation", nullptr, nullptr,
     "name=removal direction", "name=removal direction", nullptr, nullptr, 0},
    {"direction", "direction_rep", "direction", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

// Claim orders here are placeholders: each class gives its own.
constexpr ArmAttrRow kShapeProfileAttributes[] = {
    {"profile_swept_shape", ArmKind::kSingle, "swept", nullptr,
     "swept_usage swept boundary_occurrence feature_shape", nullptr, nullptr, nullptr, nullptr,
     kArmFeatureShapeFlags},
    {"floor_condition", ArmKind::kSingle, "floor", nullptr, "floor_usage floor boundary_occurrence feature_shape",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
    {"removal_direction", ArmKind::kSingle, "direction", nullptr, "direction_link direction_rep direction feature_shape",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
};

}  // namespace

const ArmFragment kArmShapeProfileFragment{kShapeProfileNodes, kShapeProfileAttributes};
