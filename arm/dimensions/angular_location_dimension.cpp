// Angular_location_dimension's table: the location dimension groups and the orientation group,
// with its word, and its claim orders.
#include "arm/dimensions/angular_location_dimension.h"

namespace {

// The location form groups come first, then the orientation group that supplies the orientation
// attribute.
const ArmFragment* const kFragments[] = {ARM_LOCATION_DIMENSION_FRAGMENTS, &kArmOrientationFragment};

// The location dimension binds come first, then the orientation entry from this class's own
// attribute list.
constexpr ArmBindEntry kBinds[] = {ARM_LOCATION_DIMENSION_BINDS ARM_ATTRS_Angular_location_dimension(ARM_BIND_ENTRY)};

// For each attribute, the nodes it claims in this class's order; orientation here runs from its
// representation first to its property last.
constexpr const char* kClaims =
    "dimension_value_range: range_representation range_characteristic;"
    "limits_and_fits_limitation: limits_holder limits_value;"
    "notes: note_representation note_characteristic note_item root;"
    "orientation: orientation_representation orientation_property_representation orientation_placement orientation_property;"
    "target: target_aspect;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "dimension_value_tolerance: value_characteristic value_representation value_item;"
    "origin: origin_aspect";

}  // namespace

// No init text, so create_for_root writes nothing into the root.
ARM_DIMENSION_CLASS_DEF(Angular_location_dimension, "angular_location", "", nullptr, kArmRemoveAnswersKept)
