// Contour_bidirectional's table: passes along the contour, then back-and-
// forth strokes; "contour bidirectional" on the properties its puts make, and
// the class's own claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Contour_bidirectional, "contour bidirectional",
    ARM_STRATEGY_CLAIM("overlap", P, R, PR, I)
    ARM_STRATEGY_CLAIM("rotation_direction", PR, P, R, I)
    ARM_STRATEGY_CLAIM("allow_multiple_passes", PR, R, P, I)
    ARM_STRATEGY_CLAIM("spiral_cutmode", P, I, R, PR)
    ARM_STRATEGY_CLAIM("feed_direction", PR, R, I, P)
    ARM_STRATEGY_CLAIM("stepover_direction", PR, P, R, I),
                               &kArmFeedDirectionFragment, &kArmStepoverDirectionFragment, &kArmRotationDirectionFragment, &kArmSpiralCutmodeFragment)
