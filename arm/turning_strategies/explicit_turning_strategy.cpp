// Explicit_turning_strategy's table: the four shared parameters alone,
// "explicit" on what its puts make.
#include "arm/turning_strategies/turning_strategy.h"

ARM_TURNING_STRATEGY_BINDS(Explicit_turning_strategy)

ARM_TURNING_STRATEGY_CLASS_DEF(Explicit_turning_strategy, "turning_type_strategy", "explicit",
    ARM_STRATEGY_DEPTH_CLAIM(M, C, ROOT, P, PR, R)
    ARM_STRATEGY_CLAIM4("overcut_length", PR, P, I, R)
    ARM_STRATEGY_CLAIM4("variable_feedrate", I, P, R, PR)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", R, PR, I, P), kArmRemoveAnswersKept,
    &kArmTurningStrategyFragment)
