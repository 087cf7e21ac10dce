// Angular_size_dimension's table: the size dimension groups and its own group,
// with its word, and its claim orders.
#include "arm/dimensions/angular_size_dimension.h"

namespace {

// Nodes full_characteristic, full_representation and full_item: an item named "angle type" whose
// description must be "full angle" or "half angle".
constexpr ArmNodeRow kNodes[] = {
    ARM_DIMENSION_TEXT_ITEM_NODES("full", "angle type", "full angle|half angle"),
};

// major_angle has no leaf, so it reads the root's angle_selection; full reads the description of
// full_item.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "major_angle", .kind = ArmKind::kInteger, .value = "angle_selection"},
    {.name = "full", .kind = ArmKind::kText, .leaf = "full_item", .value = "description",
     .claim = "full_characteristic full_representation full_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The size form groups come first, then this class's own fragment.
const ArmFragment* const kFragments[] = {ARM_SIZE_DIMENSION_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_SIZE_DIMENSION_BINDS ARM_ATTRS_Angular_size_dimension(ARM_BIND_ENTRY)};

// Replaces each attribute's claim order; the entry for full here starts at its representation
// rather than its characteristic.
constexpr const char* kClaims =
    "notes: note_characteristic note_representation note_item root;"
    "full: full_representation full_item full_characteristic;"
    "plus_minus_limitation: plus_minus_holder plus_minus_value;"
    "id: id_role id_assignment;"
    "limits_and_fits_limitation: limits_holder limits_value;"
    "envelope_principle: envelope_characteristic envelope_representation;"
    "applied_to: applied_aspect;"
    "dimension_value_range: range_representation range_characteristic;"
    "dimension_value_tolerance: value_representation value_characteristic value_item";

}  // namespace

// The empty word and no init text for the root.
ARM_DIMENSION_CLASS_DEF(Angular_size_dimension, "angular_size", "", nullptr, kArmRemoveAnswersKept)
