// Bidirectional's table: strokes back and forth along a feed direction, with
// the stepover side and how strokes are joined; "bidirectional" on the
// properties its puts make, and the class's own claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Bidirectional, "bidirectional",
    ARM_STRATEGY_CLAIM("overlap", P, R, PR, I)
    ARM_STRATEGY_CLAIM("allow_multiple_passes", R, I, P, PR)
    ARM_STRATEGY_CLAIM("feed_direction", P, I, R, PR)
    ARM_STRATEGY_CLAIM("its_stroke_connection_strategy", R, I, PR, P)
    ARM_STRATEGY_CLAIM("stepover_direction", I, P, PR, R),
                               &kArmFeedDirectionFragment, &kArmStepoverDirectionFragment, &kArmStrokeConnectionFragment)
