// Linear_distance_dimension's table: the location dimension groups and the orientation group,
// with its word, and its claim orders.
#include "arm/dimensions/linear_distance_dimension.h"

namespace {

// The location dimension fragments come first, then the orientation fragment.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmOrientationFragment};

// There is one bind per row of ARM_ATTRS_Linear_distance_dimension, placed after the location
// group's binds; its only row is orientation.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Linear_distance_dimension(ARM_BIND_ENTRY)};

// There are eight entries, the seven location dimension ones plus orientation, and the directed
// subclass's kClaims has the same entries in its own order.
constexpr const char* kClaims =
    "dimension_value_tolerance: value_representation value_item value_characteristic;"
    "orientation: orientation_representation orientation_property orientation_placement orientation_property_representation;"
    "limits_and_fits_limitation: limits_holder limits_value;"
    "origin: origin_aspect;"
    "target: target_aspect;"
    "dimension_value_range: range_representation range_characteristic;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "notes: note_characteristic note_representation root note_item";

}  // namespace

// The word "linear distance" is shared with Directed_linear_distance_dimension, and only the root
// entity differs.
ARM_DIMENSION_CLASS_DEF(Linear_distance_dimension, "dimensional_location", "linear distance", nullptr, kArmRemoveAnswersKept)
