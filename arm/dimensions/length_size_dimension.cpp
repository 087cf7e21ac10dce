// Length_size_dimension's table: the size dimension groups and the path group,
// with its word, and its claim orders.
#include "arm/dimensions/length_size_dimension.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Length_size_dimension(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "applied_to: applied_aspect;"
    "dimension_value_range: range_representation range_characteristic;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "id: id_assignment id_role;"
    "dimension_value_tolerance: value_characteristic value_representation value_item;"
    "used_path: path_property path_representation path_property_representation path_aspect;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "notes: root note_representation note_characteristic note_item";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Length_size_dimension)

ARM_DIMENSION_CLASS_DEF(Length_size_dimension, "dimensional_size_with_path", "length", nullptr, kArmRemoveAnswersKept)
