// Bidirectional_contour's table: back-and-forth strokes, then passes along
// the contour; "bidirectional contour" on the properties its puts make, and
// the class's own claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Bidirectional_contour, "bidirectional contour",
    ARM_STRATEGY_CLAIM("stepover_direction", PR, I, P, R)
    ARM_STRATEGY_CLAIM("overlap", I, PR, P, R)
    ARM_STRATEGY_CLAIM("rotation_direction", PR, R, I, P)
    ARM_STRATEGY_CLAIM("spiral_cutmode", R, I, PR, P)
    ARM_STRATEGY_CLAIM("feed_direction", P, R, PR, I)
    ARM_STRATEGY_CLAIM("allow_multiple_passes", PR, R, I, P),
                               &kArmFeedDirectionFragment, &kArmStepoverDirectionFragment, &kArmRotationDirectionFragment, &kArmSpiralCutmodeFragment)
