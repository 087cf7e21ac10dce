// The rows of Boss_IF's slope and boss_height. A put writes the value's
// kind ("angle taper", "linear") also on a value it is given, and the
// search requires it.
#include "arm/features/boss.h"

namespace {

constexpr ArmNodeRow kBossNodes[] = {
    ARM_FEATURE_USAGE_NODES("slope", "change in boundary occurrence", "feature_component_relationship", "name=",
                            "description=taper usage", "taper", nullptr, "name=", "description=angle taper",
                            "description=angle taper"),
    ARM_FEATURE_USAGE_NODES("boss_height", "boss height occurrence", "shape_defining_relationship", nullptr,
                            "description=path feature component usage;name=boss height", "path_feature_component",
                            nullptr, "name=", "description=linear", "description=linear"),
};

constexpr ArmAttrRow kBossAttributes[] = {
    {.name = "slope", .kind = ArmKind::kSingle, .leaf = "slope",
     .claim = "slope_usage slope feature_shape slope_occurrence", .flags = kArmFeatureShapeFlags},
    {.name = "boss_height", .kind = ArmKind::kSingle, .leaf = "boss_height",
     .claim = "boss_height feature_shape boss_height_usage boss_height_occurrence", .flags = kArmFeatureShapeFlags},
};

}  // namespace

const ArmFragment kArmBossFragment{kBossNodes, kBossAttributes};
