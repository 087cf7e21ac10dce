// The tables of the strategy attributes. Every attribute is an action
// property of the strategy named after it: the overlap's representation
// holds a ratio measure item, the feed direction's (a representation in
// the shared geometric context) a direction, and the texts are the
// design's constant text pairs, found only with the texts of their
// vocabulary.
#include "arm/milling_strategies/two5d_milling_strategy.h"

namespace {

#define ARM_CHAIN_CLAIM_IN_ORDER(prefix) ARM_CLAIM_CHAIN(prefix, P, PR, R, I)

constexpr ArmNodeRow kStrategyNodes[] = {
    ARM_ACTION_PROPERTY_NODES("overlap", "overlap ratio", "overlap_rep", arm_factory_representation),
    {"overlap_item", "overlap_rep", "measure_representation_item",
     "measure_representation_item_and_ratio_measure_with_unit", nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, "ratio_measure_with_unit", nullptr, 0},
    ARM_CONSTANT_TEXT_NODES("allow_multiple_passes", "multiple passes",
                            "multiple passes allowed|multiple passes not allowed"),
};

constexpr ArmAttrRow kStrategyAttributes[] = {
    ARM_CONSTANT_TEXT_ATTR("allow_multiple_passes", ARM_CHAIN_CLAIM_IN_ORDER("allow_multiple_passes")),
    {"overlap", ArmKind::kSingle, "overlap_item", nullptr, ARM_CHAIN_CLAIM_IN_ORDER("overlap"), nullptr, nullptr,
     nullptr, nullptr, 0},
};

constexpr ArmNodeRow kFeedDirectionNodes[] = {
    ARM_ACTION_PROPERTY_NODES("feed_direction", "feed direction", "feed_direction_rep",
                              arm_factory_context_representation),
    {"feed_direction_item", "feed_direction_rep", "direction", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kFeedDirectionAttributes[] = {
    {"feed_direction", ArmKind::kSingle, "feed_direction_item", nullptr, ARM_CHAIN_CLAIM_IN_ORDER("feed_direction"),
     nullptr, nullptr, nullptr, nullptr, 0},
};

// A text attribute named `attr` whose property is named `word`.
#define ARM_STRATEGY_TEXT(nodes, attributes, attr, word, choices)                                   \
    constexpr ArmNodeRow nodes[] = {ARM_CONSTANT_TEXT_NODES(attr, word, choices)};                  \
    constexpr ArmAttrRow attributes[] = {ARM_CONSTANT_TEXT_ATTR(attr, ARM_CHAIN_CLAIM_IN_ORDER(attr))};

ARM_STRATEGY_TEXT(kCutmodeNodes, kCutmodeAttributes, "cutmode", "cutmode", "climb|conventional")
ARM_STRATEGY_TEXT(kRotationNodes, kRotationAttributes, "rotation_direction", "rotation direction",
                  "clockwise|counterclockwise")
ARM_STRATEGY_TEXT(kStepoverNodes, kStepoverAttributes, "stepover_direction", "stepover direction", "left|right")
ARM_STRATEGY_TEXT(kSpiralNodes, kSpiralAttributes, "spiral_cutmode", "spiral cutmode", "climb|conventional")
ARM_STRATEGY_TEXT(kStrokeNodes, kStrokeAttributes, "its_stroke_connection_strategy", "connection strategy",
                  "straight line|lift shift plunge|degouge|loop back")

}  // namespace

const ArmFragment kArmTwo5dMillingStrategyFragment{kStrategyNodes, kStrategyAttributes};
const ArmFragment kArmFeedDirectionFragment{kFeedDirectionNodes, kFeedDirectionAttributes};
const ArmFragment kArmCutmodeFragment{kCutmodeNodes, kCutmodeAttributes};
const ArmFragment kArmRotationDirectionFragment{kRotationNodes, kRotationAttributes};
const ArmFragment kArmStepoverDirectionFragment{kStepoverNodes, kStepoverAttributes};
const ArmFragment kArmSpiralCutmodeFragment{kSpiralNodes, kSpiralAttributes};
const ArmFragment kArmStrokeConnectionFragment{kStrokeNodes, kStrokeAttributes};
