// Target_circle's table: the placed target groups and a diameter item
// named "target diameter" on a chain of its own; kind text "circle".
#include "arm/datums/datum_targets.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("diameter", "target diameter", "shape_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("diameter_item", "diameter_rep", kArmLengthItem, "length_measure_with_unit",
                                 "target diameter"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"diameter", ArmKind::kSingle, "diameter_item", nullptr,
     "diameter_sdr diameter_item diameter_rep diameter_property", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS ARM_ATTRS_Target_circle(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    "parameter_reference: orientation orientation_property orientation_rep orientation_sdr;"
    "defined_in: defined_in_property defined_in_context defined_in_rep defined_in_sdr";

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_circle, "placed_datum_target_feature", "circle", kClaims)
