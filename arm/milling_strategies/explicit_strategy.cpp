// Explicit_strategy's table: an explicit strategy, with no attribute of its
// own; "explicit" on the properties its puts make, and the class's own claim
// orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Explicit_strategy, "explicit",
    ARM_STRATEGY_CLAIM("allow_multiple_passes", P, PR, I, R)
    ARM_STRATEGY_CLAIM("overlap", R, PR, P, I))
