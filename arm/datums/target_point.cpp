// Target_point's table: the placed target groups alone; kind text "point".
#include "arm/datums/datum_targets.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment};

constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS};

constexpr const char* kClaims =
    "parameter_reference: orientation_sdr orientation_rep orientation_property orientation;"
    "defined_in: defined_in_sdr defined_in_property defined_in_rep defined_in_context";

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_point, "placed_datum_target_feature", "point", kClaims)
