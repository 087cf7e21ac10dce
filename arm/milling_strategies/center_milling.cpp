// Center_milling's table: a centre milling strategy, with no attribute of its
// own; "center milling" on the properties its puts make, and the class's own
// claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Center_milling, "center milling",
    ARM_STRATEGY_CLAIM("allow_multiple_passes", R, PR, P, I)
    ARM_STRATEGY_CLAIM("overlap", P, PR, I, R))
