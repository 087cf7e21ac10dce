// Unidirectional_turning's table: "unidirectional" on what its puts make;
// the feed, back path, lift and stepover directions, the lift height and
// the lift and stepover feeds in their two forms.
#include "arm/turning_strategies/turning_strategy.h"

ARM_TURNING_STRATEGY_BINDS(Unidirectional_turning)

ARM_TURNING_STRATEGY_CLASS_DEF(Unidirectional_turning, "turning_type_strategy", "unidirectional",
    ARM_STRATEGY_DEPTH_CLAIM(PR, P, C, M, ROOT, R)
    ARM_STRATEGY_CLAIM3("lift_feed", PR, R, P)
    ARM_STRATEGY_CLAIM4("variable_feedrate", R, I, PR, P)
    ARM_STRATEGY_CLAIM4("back_path_direction", R, PR, I, P)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", I, P, PR, R)
    ARM_STRATEGY_CLAIM4("feed_direction", R, PR, I, P)
    ARM_STRATEGY_CLAIM4("lift_direction", P, R, PR, I)
    ARM_STRATEGY_CLAIM4("lift_height", P, I, PR, R)
    ARM_STRATEGY_CLAIM4("stepover_direction", I, P, PR, R)
    ARM_STRATEGY_CLAIM3("lift_feed_per_revolution", R, P, PR)
    ARM_STRATEGY_CLAIM3("stepover_feed_per_revolution", R, P, PR)
    ARM_STRATEGY_CLAIM3("stepover_feed", PR, R, P)
    ARM_STRATEGY_CLAIM4("overcut_length", R, P, I, PR), kArmRemoveAnswersKept,
    &kArmTurningStrategyFragment, &kArmTurningStepoverDirectionFragment, &kArmTurningFeedDirectionFragment,
    &kArmTurningBackPathDirectionFragment, &kArmTurningLiftDirectionFragment, &kArmTurningLiftHeightFragment,
    &kArmTurningStepoverFeedFragment, &kArmTurningLiftFeedFragment)
