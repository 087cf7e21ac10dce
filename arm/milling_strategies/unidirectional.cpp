// Unidirectional's table: strokes in one feed direction in one cut mode;
// "unidirectional" on the properties its puts make, and the class's own claim
// orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Unidirectional, "unidirectional",
    ARM_STRATEGY_CLAIM("cutmode", P, I, PR, R)
    ARM_STRATEGY_CLAIM("overlap", PR, R, I, P)
    ARM_STRATEGY_CLAIM("feed_direction", P, I, PR, R)
    ARM_STRATEGY_CLAIM("allow_multiple_passes", I, P, R, PR),
                               &kArmFeedDirectionFragment, &kArmCutmodeFragment)
