// Height_size_dimension's table: the size dimension groups and the path group,
// with its word, and its claim orders.
#include "arm/dimensions/height_size_dimension.h"

namespace {

// The size dimension fragments come first, then kArmUsedPathFragment, which pairs with the
// header's used_path row.
const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

// ARM_ATTRS_Height_size_dimension expands to a single bind entry, used_path, placed after the size
// dimension binds.
constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Height_size_dimension(ARM_BIND_ENTRY)};

// Size dimensions carry id, applied_to and envelope_principle entries in place of the location
// dimensions' origin and target.
constexpr const char* kClaims =
    "dimension_value_tolerance: value_item value_characteristic value_representation;"
    "limits_and_fits_limitation: limits_holder limits_value;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "dimension_value_range: range_characteristic range_representation;"
    "id: id_role id_assignment;"
    "notes: note_representation root note_characteristic note_item;"
    "used_path: path_aspect path_property path_property_representation path_representation;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "applied_to: applied_aspect";

}  // namespace

// It shares the root entity dimensional_size_with_path with the length, thickness and width
// classes, and only the word differs in this call.
ARM_DIMENSION_CLASS_DEF(Height_size_dimension, "dimensional_size_with_path", "height", nullptr, kArmRemoveAnswersKept)
