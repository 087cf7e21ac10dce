// Through_profile_floor: a floor through the part; no attributes, and no
// Profile_floor_IF.
#include "arm/profile_floors/profile_floors.h"

ARM_MEASURE_CLASS_DEF(Through_profile_floor, "profile_floor", nullptr, nullptr, {}, {})
