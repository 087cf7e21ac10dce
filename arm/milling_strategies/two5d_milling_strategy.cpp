// The tables of the strategy attributes. Every attribute is an action
// property of the strategy named after it: the overlap's representation
// holds a ratio measure item, the feed direction's (a representation in
// the shared geometric context) a direction, and the texts are the
// design's constant text pairs, found only with the texts of their
// vocabulary.
#include "arm/milling_strategies/two5d_milling_strategy.h"

namespace {

#define ARM_CHAIN_CLAIM_IN_ORDER(prefix) ARM_CLAIM_CHAIN(prefix, P, PR, R, I)

constexpr ArmNodeRow kMillingStrategyNodes[] = {
    ARM_ACTION_PROPERTY_NODES("overlap", "overlap ratio", "overlap_rep", arm_factory_representation),
    {.name = "overlap_item", .parent = "overlap_rep", .entity = "measure_representation_item",
     .made = "measure_representation_item_and_ratio_measure_with_unit", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .types = "ratio_measure_with_unit"},
    ARM_CONSTANT_TEXT_NODES("allow_multiple_passes", "multiple passes",
                            "multiple passes allowed|multiple passes not allowed"),
};

constexpr ArmAttrRow kMillingStrategyAttributes[] = {
    ARM_CONSTANT_TEXT_ATTR("allow_multiple_passes", ARM_CHAIN_CLAIM_IN_ORDER("allow_multiple_passes")),
    {.name = "overlap", .kind = ArmKind::kSingle, .leaf = "overlap_item", .claim = ARM_CHAIN_CLAIM_IN_ORDER("overlap")},
};

constexpr ArmNodeRow kStrategyFeedDirectionNodes[] = {
    ARM_ACTION_PROPERTY_NODES("feed_direction", "feed direction", "feed_direction_rep",
                              arm_factory_context_representation),
    {.name = "feed_direction_item", .parent = "feed_direction_rep", .entity = "direction",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kStrategyFeedDirectionAttributes[] = {
    {.name = "feed_direction", .kind = ArmKind::kSingle, .leaf = "feed_direction_item",
     .claim = ARM_CHAIN_CLAIM_IN_ORDER("feed_direction")},
};

// A text attribute named `attr` whose property is named `word`.
#define ARM_STRATEGY_TEXT(nodes, attributes, attr, word, choices)                                   \
    constexpr ArmNodeRow nodes[] = {ARM_CONSTANT_TEXT_NODES(attr, word, choices)};                  \
    constexpr ArmAttrRow attributes[] = {ARM_CONSTANT_TEXT_ATTR(attr, ARM_CHAIN_CLAIM_IN_ORDER(attr))};

ARM_STRATEGY_TEXT(kStrategyCutmodeNodes, kStrategyCutmodeAttributes, "cutmode", "cutmode", "climb|conventional")
ARM_STRATEGY_TEXT(kStrategyRotationNodes, kStrategyRotationAttributes, "rotation_direction", "rotation direction",
                  "clockwise|counterclockwise")
ARM_STRATEGY_TEXT(kStrategyStepoverNodes, kStrategyStepoverAttributes, "stepover_direction", "stepover direction", "left|right")
ARM_STRATEGY_TEXT(kStrategySpiralNodes, kStrategySpiralAttributes, "spiral_cutmode", "spiral cutmode", "climb|conventional")
ARM_STRATEGY_TEXT(kStrategyStrokeNodes, kStrategyStrokeAttributes, "its_stroke_connection_strategy", "connection strategy",
                  "straight line|lift shift plunge|degouge|loop back")

}  // namespace

const ArmFragment kArmTwo5dMillingStrategyFragment{kMillingStrategyNodes, kMillingStrategyAttributes};
const ArmFragment kArmFeedDirectionFragment{kStrategyFeedDirectionNodes, kStrategyFeedDirectionAttributes};
const ArmFragment kArmCutmodeFragment{kStrategyCutmodeNodes, kStrategyCutmodeAttributes};
const ArmFragment kArmRotationDirectionFragment{kStrategyRotationNodes, kStrategyRotationAttributes};
const ArmFragment kArmStepoverDirectionFragment{kStrategyStepoverNodes, kStrategyStepoverAttributes};
const ArmFragment kArmSpiralCutmodeFragment{kStrategySpiralNodes, kStrategySpiralAttributes};
const ArmFragment kArmStrokeConnectionFragment{kStrategyStrokeNodes, kStrategyStrokeAttributes};

// This file's own table macros end here (class sources compile in batches).
#undef ARM_CHAIN_CLAIM_IN_ORDER
#undef ARM_STRATEGY_TEXT
