// Directed_curved_distance_dimension's table: the location dimension groups and the path group,
// with its word, and its claim orders.
#include "arm/dimensions/directed_curved_distance_dimension.h"

namespace {

// The location dimension fragments come first, then kArmUsedPathFragment, the same fragment the
// path size dimensions append.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmUsedPathFragment};

// Binds come from the location group, then from Curved_distance_dimension's attribute list, in
// that order.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Curved_distance_dimension(ARM_BIND_ENTRY)};

// The used_path entry names four path_* nodes, and every other entry names the same nodes as the
// other location dimensions' entries, in this file's own order.
constexpr const char* kClaims =
    "dimension_value_tolerance: value_representation value_characteristic value_item;"
    "used_path: path_property_representation path_representation path_aspect path_property;"
    "limits_and_fits_limitation: limits_holder limits_value;"
    "dimension_value_range: range_characteristic range_representation;"
    "target: target_aspect;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "origin: origin_aspect;"
    "notes: note_item note_characteristic root note_representation";

}  // namespace

// The fourth argument is nullptr where Radial_size_dimension passes "name=radius", and every
// dimension class in these files passes kArmRemoveAnswersKept.
ARM_DIMENSION_CLASS_DEF(Directed_curved_distance_dimension, "dimensional_location_with_path_and_directed_dimensional_location", "curved distance", nullptr, kArmRemoveAnswersKept)
