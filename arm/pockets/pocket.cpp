// Pocket_IF's rows. Three paths start with an occurrence "bottom condition
// occurrence": bottom_condition's relationship reads "pocket bottom usage",
// bottom_at_path_end's name is its value, and bottom_at_path_end_alt ends
// in a descriptive item under a pocket_bottom of its own. The radii are
// items of the placement representation, found under any property chain
// of the root and keeping another chain as their own nodes.
#include "arm/pockets/pocket.h"

namespace {

constexpr ArmNodeRow kPocketNodes[] = {
    // its_boss: each element a composite aspect of the feature shape whose
    // "uncut volume" relationship relates the boss.
    ARM_FEATURE_BOSS_NODES("name=;description=$",
                           "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"
                           "characterized_object.description=$"),
    ARM_FEATURE_USAGE_NODES("slope", "change in boundary occurrence", "feature_component_relationship", "name=",
                            "description=taper usage", "taper", nullptr, "name=", "description=angle taper",
                            "description=angle taper"),
    ARM_FEATURE_USAGE_NODES("bottom", "bottom condition occurrence", "feature_component_relationship", "name=",
                            "description=pocket bottom usage", "pocket_bottom", nullptr, "name=;description=$",
                            nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("course", "pocket depth occurrence", "shape_defining_relationship", nullptr,
                            "name=pocket depth;description=path feature component usage", "path_feature_component",
                            nullptr, "name=", "description=linear", "description=linear"),
    ARM_MEASURED_VALUE_ITEM_NODE("fillet_item", "placement_rep", kArmLengthItem, "length_measure_with_unit",
                                 "fillet radius"),
    ARM_MEASURED_VALUE_ITEM_NODE("orthogonal_item", "placement_rep", kArmLengthItem, "length_measure_with_unit",
                                 "orthogonal fillet radius"),
    ARM_BOTTOM_AT_PATH_END_NODES("pocket depth", "pocket bottom orientation", "pocket_bottom", "$"),
};

// Claim orders here are placeholders: each class gives its own.
constexpr ArmAttrRow kPocketAttributes[] = {
    {.name = "its_boss", .kind = ArmKind::kAggregate, .leaf = "boss",
     .claim = "feature_shape root boss_usage boss boss_component", .flags = kArmFeatureShapeFlags | kArmForgetOnEmpty},
    {.name = "bottom_at_path_end", .kind = ArmKind::kText, .leaf = "end_relationship", .value = "name",
     .claim = "feature_shape end_relationship end_occurrence", .flags = kArmFeatureShapeFlags},
    {.name = "top_fillet_radius", .kind = ArmKind::kSingle, .leaf = "fillet_item",
     .claim = "placement_rep placement_sdr fillet_item placement_property", .flags = kArmMeasureSharedFlags},
    {.name = "slope", .kind = ArmKind::kSingle, .leaf = "slope",
     .claim = "slope_usage feature_shape slope slope_occurrence", .flags = kArmFeatureShapeFlags},
    {.name = "bottom_condition", .kind = ArmKind::kSingle, .leaf = "bottom",
     .claim = "bottom_occurrence bottom_usage feature_shape bottom", .flags = kArmFeatureShapeFlags},
    {.name = "orthogonal_radius", .kind = ArmKind::kSingle, .leaf = "orthogonal_item",
     .claim = "placement_rep placement_sdr orthogonal_item placement_property", .flags = kArmMeasureSharedFlags},
    {.name = "course_of_travel", .kind = ArmKind::kSingle, .leaf = "course",
     .claim = "feature_shape course course_occurrence course_usage", .flags = kArmFeatureShapeFlags},
    {.name = "bottom_at_path_end_alt", .kind = ArmKind::kText, .leaf = "alt_item", .value = "description",
     .claim = "alt_bottom alt_relationship alt_property feature_shape alt_occurrence alt_sdr alt_rep alt_item",
     .flags = kArmFeatureShapeFlags},
};

}  // namespace

const ArmFragment kArmPocketFragment{kPocketNodes, kPocketAttributes};
