// Through_bottom_condition: a hole through the part; no attributes. Its
// kind text "through" is what a round hole writes on a bottom it is given.
#include "arm/features/hole_bottoms.h"

ARM_MEASURE_CLASS_DEF(Through_bottom_condition, "hole_bottom", "through", nullptr, {}, {})
