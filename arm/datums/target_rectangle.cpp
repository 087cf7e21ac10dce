// Target_rectangle's table: the placed target groups, its length and a
// width item named "target width", each on a chain of its own; kind text
// "rectangle". Its claims follow every path from the root outwards.
#include "arm/datums/datum_targets.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("width", "target width", "shape_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("width_item", "width_rep", kArmLengthItem, "length_measure_with_unit",
                                 "target width"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"target_width", ArmKind::kSingle, "width_item", nullptr, "width_property width_sdr width_rep width_item",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment,
                                         &kArmTargetLengthFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS ARM_ATTRS_Target_rectangle(ARM_BIND_ENTRY)};

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_rectangle, "placed_datum_target_feature", "rectangle",
                           "its_workpiece: workpiece_shape workpiece")
