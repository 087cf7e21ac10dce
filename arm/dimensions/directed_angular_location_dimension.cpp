// Directed_angular_location_dimension's table: the location dimension groups and the orientation group,
// with its word, and its claim orders.
#include "arm/dimensions/directed_angular_location_dimension.h"

namespace {

// The shared location dimension fragments come first and the orientation fragment last, the same
// list Linear_distance_dimension builds.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmOrientationFragment};

// The location dimension binds come first, then one entry for each row of
// Angular_location_dimension's attribute list.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Angular_location_dimension(ARM_BIND_ENTRY)};

// Entries are split on ';', and each is an attribute name, a colon, then its space-separated node
// names; the last entry has no trailing ';'.
constexpr const char* kClaims =
    "target: target_aspect;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "dimension_value_range: range_characteristic range_representation;"
    "orientation: orientation_representation orientation_placement orientation_property_representation orientation_property;"
    "notes: note_representation root note_characteristic note_item;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "dimension_value_tolerance: value_characteristic value_item value_representation;"
    "origin: origin_aspect";

}  // namespace

// The word is the empty third argument, and nullptr stands where Radial_size_dimension passes
// "name=radius".
ARM_DIMENSION_CLASS_DEF(Directed_angular_location_dimension, "angular_location_and_directed_dimensional_location", "", nullptr, kArmRemoveAnswersKept)
