// Thickness_size_dimension's table: the size dimension groups and the path
// group with the word "thickness size", and its claim orders.
#include "arm/dimensions/thickness_size_dimension.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Thickness_size_dimension(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "limits_and_fits_limitation: limits_holder limits_value;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "notes: note_characteristic note_item root note_representation;"
    "id: id_assignment id_role;"
    "dimension_value_range: range_characteristic range_representation;"
    "used_path: path_aspect path_property_representation path_representation path_property;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "applied_to: applied_aspect;"
    "dimension_value_tolerance: value_characteristic value_representation value_item";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Thickness_size_dimension)

ARM_DIMENSION_CLASS_DEF(Thickness_size_dimension, "dimensional_size_with_path", "thickness size", nullptr, kArmRemoveAnswersKept)
