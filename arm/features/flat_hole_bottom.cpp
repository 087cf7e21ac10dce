// Flat_hole_bottom: a flat blind bottom; no attributes. Its kind text
// "flat" is what a round hole writes on a bottom it is given.
#include "arm/features/hole_bottoms.h"

ARM_MEASURE_CLASS_DEF(Flat_hole_bottom, "hole_bottom", "flat", nullptr, {}, {})
