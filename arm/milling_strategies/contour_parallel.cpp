// Contour_parallel's table: passes parallel to the contour, with a rotation
// direction and a cut mode; "contour parallel" on the properties its puts
// make, and the class's own claim orders.
#include "arm/milling_strategies/two5d_milling_strategy.h"

ARM_MILLING_STRATEGY_CLASS_DEF(Contour_parallel, "contour parallel",
    ARM_STRATEGY_CLAIM("allow_multiple_passes", P, R, PR, I)
    ARM_STRATEGY_CLAIM("cutmode", I, PR, R, P)
    ARM_STRATEGY_CLAIM("rotation_direction", I, R, PR, P)
    ARM_STRATEGY_CLAIM("overlap", PR, R, P, I),
                               &kArmRotationDirectionFragment, &kArmCutmodeFragment)
