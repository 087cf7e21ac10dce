// Flat_hole_bottom: a flat blind bottom; no attributes.
#include "arm/features/hole_bottoms.h"

ARM_MEASURE_CLASS_DEF(Flat_hole_bottom, "hole_bottom", "", nullptr, {}, {})
