// Grooving_strategy's table: the shared and grooving parameters, "grooving"
// on what its puts make.
#include "arm/turning_strategies/turning_strategy.h"

ARM_GROOVING_STRATEGY_BINDS(Grooving_strategy)

ARM_TURNING_STRATEGY_CLASS_DEF(Grooving_strategy, "turning_type_strategy", "grooving",
    ARM_STRATEGY_CLAIM4("variable_feedrate", P, PR, R, I)
    ARM_STRATEGY_DEPTH_CLAIM(PR, C, P, M, R, ROOT)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", I, P, R, PR)
    ARM_STRATEGY_CLAIM4("travel_distance", P, PR, R, I)
    ARM_STRATEGY_CLAIM4("grooving_direction", PR, I, P, R)
    ARM_STRATEGY_CLAIM4("overcut_length", R, P, PR, I), kArmRemoveAnswersRemoved,
    &kArmTurningStrategyFragment, &kArmGroovingBaseFragment)
