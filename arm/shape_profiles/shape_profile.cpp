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
    {.name = "floor_usage", .parent = "boundary_occurrence", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",
     .always = "description=profile floor usage", .tests = "description=profile floor usage"},
    {.name = "floor", .parent = "floor_usage", .entity = "profile_floor", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=", .always = "description?=complex",
     .tests = "description=planar|complex|through"},
    {.name = "direction_link", .parent = "feature_shape", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "direction_rep", .parent = "direction_link", .entity = "direction_shape_representation",
     .factory = factory_direction_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=removal direction", .tests = "name=removal direction"},
    {.name = "direction", .parent = "direction_rep", .entity = "direction", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
};

// Claim orders here are placeholders: each class gives its own.
constexpr ArmAttrRow kShapeProfileAttributes[] = {
    {.name = "profile_swept_shape", .kind = ArmKind::kSingle, .leaf = "swept",
     .claim = "swept_usage swept boundary_occurrence feature_shape", .flags = kArmFeatureShapeFlags},
    {.name = "floor_condition", .kind = ArmKind::kSingle, .leaf = "floor",
     .claim = "floor_usage floor boundary_occurrence feature_shape", .flags = kArmFeatureShapeFlags},
    {.name = "removal_direction", .kind = ArmKind::kSingle, .leaf = "direction",
     .claim = "direction_link direction_rep direction feature_shape", .flags = kArmFeatureShapeFlags},
};

}  // namespace

const ArmFragment kArmShapeProfileFragment{kShapeProfileNodes, kShapeProfileAttributes};
