// Radiused_slot_end_type: a slot end with no attributes; its table is empty.
#include "arm/features/slot_end_types.h"

ARM_MEASURE_CLASS_DEF(Radiused_slot_end_type, "slot_end", "", nullptr, {}, {})
