// Target_rectangle's table: the placed target groups, its length and a
// width item named "target width", each on a chain of its own; kind text
// "rectangle". Its claims follow every path from the root outwards.
#include "arm/datums/datum_targets.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_TARGET_SIZE_NODES("width", "target width")};
constexpr ArmAttrRow kAttributes[] = {ARM_TARGET_SIZE_ATTR("target_width", "width")};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment, &kArmPlacedTargetFragment,
                                         &kArmTargetLengthFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_PLACED_TARGET_BINDS ARM_ATTRS_Target_rectangle(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Target_rectangle)

ARM_DATUM_TARGET_CLASS_DEF(Target_rectangle, "placed_datum_target_feature", "rectangle",
                           "its_workpiece: workpiece_shape workpiece")
