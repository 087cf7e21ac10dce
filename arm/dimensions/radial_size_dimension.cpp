// Radial_size_dimension's table: the size dimension groups and its own group,
// with its word, and its claim orders.
#include "arm/dimensions/radial_size_dimension.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_DIMENSION_TEXT_ITEM_NODES("radius", "radius type", "centred|adjoining"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "radius_type", .kind = ArmKind::kText, .leaf = "radius_item", .value = "description",
     .claim = "radius_characteristic radius_representation radius_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Radial_size_dimension(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "applied_to: applied_aspect;"
    "limits_and_fits_limitation: limits_value limits_holder;"
    "id: id_assignment id_role;"
    "dimension_value_range: range_representation range_characteristic;"
    "radius_type: radius_item radius_characteristic radius_representation;"
    "notes: root note_item note_characteristic note_representation;"
    "dimension_value_tolerance: value_item value_characteristic value_representation;"
    "envelope_principle: envelope_representation envelope_characteristic;"
    "plus_minus_limitation: plus_minus_value plus_minus_holder";

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Radial_size_dimension)

ARM_DIMENSION_CLASS_DEF(Radial_size_dimension, "dimensional_size", "radius", "name=radius", kArmRemoveAnswersKept)
