// Target_circle's table: the placed target groups and a diameter item
// named "target diameter" on a chain of its own; kind text "circle".
#include "arm/datums/datum_targets.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_TARGET_SIZE_NODES("diameter", "target diameter")};
constexpr ArmAttrRow kAttributes[] = {ARM_TARGET_SIZE_ATTR("diameter", "diameter")};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS ARM_ATTRS_Target_circle(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "parameter_reference: orientation orientation_property orientation_rep orientation_sdr;"
    "defined_in: defined_in_property defined_in_context defined_in_rep defined_in_sdr;"
    "diameter: diameter_sdr diameter_item diameter_rep diameter_property";

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_circle, "placed_datum_target_feature", "circle", kClaims)
