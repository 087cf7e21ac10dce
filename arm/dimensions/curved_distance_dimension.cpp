// Curved_distance_dimension's table: the location dimension groups and the path group,
// with its word, and its claim orders.
#include "arm/dimensions/curved_distance_dimension.h"

namespace {

// The location form groups plus the path group, which supplies used_path.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

// The location binds come first, then the used_path entry.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Curved_distance_dimension(ARM_BIND_ENTRY)};

// This class's claim orders; used_path's order claims path_property_representation before
// path_property, unlike the path group's own claim.
constexpr const char* kClaims =
    "target: target_aspect;"
    "origin: origin_aspect;"
    "dimension_value_tolerance: value_characteristic value_item value_representation;"
    "notes: note_item note_representation root note_characteristic;"
    "used_path: path_aspect path_property_representation path_property path_representation;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "dimension_value_range: range_characteristic range_representation;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value";

}  // namespace

// The word "curved distance" fills the "$" in the names its puts give; no init text is written
// into the root.
ARM_DIMENSION_CLASS_DEF(Curved_distance_dimension, "dimensional_location_with_path", "curved distance", nullptr, kArmRemoveAnswersKept)
