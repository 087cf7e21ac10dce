// Target_straight_line's table: the placed target groups and the target
// length; kind text "line".
#include "arm/datums/datum_targets.h"

namespace {

// Adds the target length fragment to the two placed target fragments that Target_point lists.
const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment,
                                         &kArmTargetLengthFragment};

// The placed target binds come first, then this class's own attribute entries.
constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS ARM_ATTRS_Target_straight_line(ARM_BIND_ENTRY)};

// Claim orders per attribute, each written as "attribute: nodes", with entries separated by
// semicolons.
constexpr const char* kClaims =
    "defined_in: defined_in_sdr defined_in_property defined_in_context defined_in_rep;"
    "target_length: length_sdr length_property length_rep length_item;"
    "parameter_reference: orientation_property orientation_rep orientation orientation_sdr";

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_straight_line, "placed_datum_target_feature", "line", kClaims)
