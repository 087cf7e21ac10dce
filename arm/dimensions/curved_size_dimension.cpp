// Curved_size_dimension's table: the size dimension groups,
// with its word, and its claim orders.
#include "arm/dimensions/curved_size_dimension.h"

namespace {

// Only the size form groups, since this class adds no attribute of its own.
const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS};

// Hence only the geometric and size binds.
constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS};

// Claim orders for the inherited attributes, in this class's own sequence.
constexpr const char* kClaims =
    "limits_and_fits_limitation: limits_holder limits_value;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "dimension_value_tolerance: value_characteristic value_representation value_item;"
    "applied_to: applied_aspect;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "id: id_role id_assignment;"
    "dimension_value_range: range_representation range_characteristic;"
    "notes: note_item note_characteristic note_representation root";

}  // namespace

// Word and init are both "curve length": create_for_root with init writes it as the root's name.
ARM_DIMENSION_CLASS_DEF(Curved_size_dimension, "dimensional_size", "curve length", "name=curve length", kArmRemoveAnswersKept)
