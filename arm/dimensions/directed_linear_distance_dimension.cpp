// Directed_linear_distance_dimension's table: the location dimension groups and the orientation group,
// with its word, and its claim orders.
#include "arm/dimensions/directed_linear_distance_dimension.h"

namespace {

// The fragment list is the same as Linear_distance_dimension's, whose interface this class's
// header inherits.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmOrientationFragment};

// The orientation bind comes from Linear_distance_dimension's list (a SINGLE orientation of type
// stp_placement) and is appended after the location binds.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Linear_distance_dimension(ARM_BIND_ENTRY)};

// The orientation entry names the same four orientation_* nodes as Linear_distance_dimension's
// entry, only in another order, and the seven other entries match too.
constexpr const char* kClaims =
    "orientation: orientation_property orientation_placement orientation_property_representation orientation_representation;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder;"
    "origin: origin_aspect;"
    "notes: note_representation note_item root note_characteristic;"
    "dimension_value_tolerance: value_characteristic value_representation value_item;"
    "target: target_aspect;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "dimension_value_range: range_representation range_characteristic";

}  // namespace

// The root entity is directed_dimensional_location, whereas Linear_distance_dimension uses
// dimensional_location, and the word is shared by both.
ARM_DIMENSION_CLASS_DEF(Directed_linear_distance_dimension, "directed_dimensional_location", "linear distance", nullptr, kArmRemoveAnswersKept)
