// Width_size_dimension's table: the size dimension groups and the path group,
// with its word, and its claim orders.
#include "arm/dimensions/width_size_dimension.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Width_size_dimension(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "limits_and_fits_limitation: limits_value limits_holder;"
    "id: id_role id_assignment;"
    "dimension_value_range: range_representation range_characteristic;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "applied_to: applied_aspect;"
    "used_path: path_property path_aspect path_representation path_property_representation;"
    "notes: note_representation note_item root note_characteristic;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "dimension_value_tolerance: value_item value_characteristic value_representation";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Width_size_dimension)

ARM_DIMENSION_CLASS_DEF(Width_size_dimension, "dimensional_size_with_path", "width", nullptr, kArmRemoveAnswersKept)
