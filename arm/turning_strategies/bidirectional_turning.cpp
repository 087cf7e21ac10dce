// Bidirectional_turning's table: "bidirectional" on what its puts make,
// the stepover and feed directions and the stepover feed in its two forms.
#include "arm/turning_strategies/turning_strategy.h"

ARM_TURNING_STRATEGY_BINDS(Bidirectional_turning)

// Its bind callbacks cast only to the interface that declares the
// attribute: another turning strategy's object binds the shared ones.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Bidirectional_turning)

ARM_TURNING_STRATEGY_CLASS_DEF(Bidirectional_turning, "turning_type_strategy", "bidirectional",
    ARM_STRATEGY_CLAIM4("variable_feedrate", PR, I, P, R)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", PR, R, P, I)
    ARM_STRATEGY_DEPTH_CLAIM(R, C, ROOT, M, PR, P)
    ARM_STRATEGY_CLAIM3("stepover_feed", R, P, PR)
    ARM_STRATEGY_CLAIM4("feed_direction", P, PR, R, I)
    ARM_STRATEGY_CLAIM3("stepover_feed_per_revolution", R, PR, P)
    ARM_STRATEGY_CLAIM4("stepover_direction", P, PR, R, I)
    ARM_STRATEGY_CLAIM4("overcut_length", I, P, R, PR), kArmRemoveAnswersKept,
    &kArmTurningStrategyFragment, &kArmTurningStepoverDirectionFragment, &kArmTurningFeedDirectionFragment,
    &kArmTurningStepoverFeedFragment)
