// Diameter_size_dimension's table: the size dimension groups,
// with its word, and its claim orders.
#include "arm/dimensions/diameter_size_dimension.h"

namespace {

// Only the size form groups, since this class adds no attribute of its own.
const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS};

// Hence only the geometric and size binds.
constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS};

// Claim orders for the inherited attributes, in this class's own sequence.
constexpr const char* kClaims =
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "dimension_value_range: range_characteristic range_representation;"
    "dimension_value_tolerance: value_characteristic value_representation value_item;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "applied_to: applied_aspect;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "notes: note_item note_characteristic root note_representation;"
    "id: id_role id_assignment";

}  // namespace

// Word and init are both "diameter": create_for_root with init writes it as the root's name.
ARM_DIMENSION_CLASS_DEF(Diameter_size_dimension, "dimensional_size", "diameter", "name=diameter", kArmRemoveAnswersKept)
