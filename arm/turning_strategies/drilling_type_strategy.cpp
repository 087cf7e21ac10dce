// Drilling_type_strategy's table, on a drilling_type_strategy root: the
// reduced cut (spindle speed ratios) and reduced feed (feed ratios) at a
// hole's start and end, each a "relative speed", and the depths at which
// they start and end. No kind word: the descriptions it writes are empty.
#include "arm/turning_strategies/turning_strategy.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_STRATEGY_RATIO_NODES("reduced_feed_at_start", "reduced feedrate at start",
                             "machining_feed_speed_representation", arm_factory_feed_speed_representation),
    ARM_STRATEGY_LENGTH_NODES("depth_of_start", "depth of start"),
    ARM_STRATEGY_LENGTH_NODES("depth_of_end", "depth of end"),
    ARM_STRATEGY_RATIO_NODES("reduced_cut_at_end", "reduced cut at end", "machining_spindle_speed_representation",
                             arm_factory_spindle_speed_representation),
    ARM_STRATEGY_RATIO_NODES("reduced_feed_at_end", "reduced feedrate at end", "machining_feed_speed_representation",
                             arm_factory_feed_speed_representation),
    ARM_STRATEGY_RATIO_NODES("reduced_cut_at_start", "reduced cut at start", "machining_spindle_speed_representation",
                             arm_factory_spindle_speed_representation),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_STRATEGY_ATTR("reduced_feed_at_start", "_item", ARM_STRATEGY_NODES4("reduced_feed_at_start", I, PR, P, R)),
    ARM_STRATEGY_ATTR("depth_of_start", "_item", ARM_STRATEGY_NODES4("depth_of_start", I, R, PR, P)),
    ARM_STRATEGY_ATTR("depth_of_end", "_item", ARM_STRATEGY_NODES4("depth_of_end", P, I, PR, R)),
    ARM_STRATEGY_ATTR("reduced_cut_at_end", "_item", ARM_STRATEGY_NODES4("reduced_cut_at_end", PR, R, I, P)),
    ARM_STRATEGY_ATTR("reduced_feed_at_end", "_item", ARM_STRATEGY_NODES4("reduced_feed_at_end", R, I, P, PR)),
    ARM_STRATEGY_ATTR("reduced_cut_at_start", "_item", ARM_STRATEGY_NODES4("reduced_cut_at_start", P, I, PR, R)),
};
constexpr ArmFragment kOwn{kNodes, kAttributes};

constexpr ArmBindEntry kBinds_Drilling_type_strategy[] = {ARM_ATTRS_Drilling_type_strategy(ARM_BIND_ENTRY)};

}  // namespace

ARM_TURNING_STRATEGY_CLASS_DEF(Drilling_type_strategy, "drilling_type_strategy", "", nullptr, 0, &kOwn)
