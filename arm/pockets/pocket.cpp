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
    {"its_boss", ArmKind::kAggregate, "boss", nullptr, "feature_shape root boss_usage boss boss_component", nullptr,
     nullptr, nullptr, nullptr, kArmFeatureShapeFlags | kArmForgetOnEmpty},
    {"bottom_at_path_end", ArmKind::kText, "end_relationship", "name", "feature_shape end_relationship end_occurrence",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
    {"top_fillet_radius", ArmKind::kSingle, "fillet_item", nullptr,
     "placement_rep placement_sdr fillet_item placement_property", nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
    {"slope", ArmKind::kSingle, "slope", nullptr, "slope_usage feature_shape slope slope_occurrence", nullptr, nullptr,
     nullptr, nullptr, kArmFeatureShapeFlags},
    {"bottom_condition", ArmKind::kSingle, "bottom", nullptr, "bottom_occurrence bottom_usage feature_shape bottom",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
    {"orthogonal_radius", ArmKind::kSingle, "orthogonal_item", nullptr,
     "placement_rep placement_sdr orthogonal_item placement_property", nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
    {"course_of_travel", ArmKind::kSingle, "course", nullptr, "feature_shape course course_occurrence course_usage",
     nullptr, nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
    {"bottom_at_path_end_alt", ArmKind::kText, "alt_item", "description",
     "alt_bottom alt_relationship alt_property feature_shape alt_occurrence alt_sdr alt_rep alt_item", nullptr,
     nullptr, nullptr, nullptr, kArmFeatureShapeFlags},
};

}  // namespace

const ArmFragment kArmPocketFragment{kPocketNodes, kPocketAttributes};
