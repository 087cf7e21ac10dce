// Contour_spiral's table: one spiral along the contour, with a rotation
// direction and a cut mode; "contour spiral" on the properties its puts make,
// and the class's own claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Contour_spiral, "contour spiral",
    ARM_STRATEGY_CLAIM("cutmode", I, P, R, PR)
    ARM_STRATEGY_CLAIM("overlap", I, R, P, PR)
    ARM_STRATEGY_CLAIM("rotation_direction", I, R, P, PR)
    ARM_STRATEGY_CLAIM("allow_multiple_passes", PR, R, I, P),
                               &kArmRotationDirectionFragment, &kArmCutmodeFragment)
