// Through_bottom_condition: a hole through the part; no attributes.
#include "arm/features/hole_bottoms.h"

ARM_MEASURE_CLASS_DEF(Through_bottom_condition, "hole_bottom", "", nullptr, {}, {})
