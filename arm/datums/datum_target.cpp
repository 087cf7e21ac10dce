// The shared attributes of the datum targets. The chains of a placed
// target are found by their leaves alone: a context of the representation
// for defined_in (any property of the root qualifies, those of the other
// attributes too), a placement named "orientation", a length item named
// "target length"; no text of the property is compared.
#include "arm/datums/datum_targets.h"

namespace {

constexpr ArmNodeRow kTargetNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
};

constexpr ArmAttrRow kTargetAttributes[] = {
    {.name = "id", .kind = ArmKind::kText, .value = "target_id"},
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece", .claim = "workpiece workpiece_shape"},
};

constexpr ArmNodeRow kPlacedNodes[] = {
    ARM_MEASURE_CHAIN_NODES("defined_in", "", "shape_definition_representation"),
    {.name = "defined_in_context", .parent = "defined_in_rep", .entity = "geometric_representation_context",
     .link = ArmLink::kForward, .attribute = "context_of_items", .created = "context_identifier=;context_type="},
    ARM_MEASURE_CHAIN_NODES("orientation", "orientation", "shape_definition_representation"),
    {.name = "orientation", .parent = "orientation_rep", .entity = "placement", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .always = "name=orientation", .tests = "name=orientation"},
};

constexpr ArmAttrRow kPlacedAttributes[] = {
    {.name = "defined_in", .kind = ArmKind::kSingle, .leaf = "defined_in_context",
     .claim = "defined_in_property defined_in_sdr defined_in_rep defined_in_context"},
    {.name = "parameter_reference", .kind = ArmKind::kSingle, .leaf = "orientation",
     .claim = "orientation_property orientation_sdr orientation_rep orientation"},
};

constexpr ArmNodeRow kLengthNodes[] = {ARM_TARGET_SIZE_NODES("length", "target length")};
constexpr ArmAttrRow kLengthAttributes[] = {ARM_TARGET_SIZE_ATTR("target_length", "length")};

}  // namespace

const ArmFragment kArmDatumTargetFragment{kTargetNodes, kTargetAttributes};
const ArmFragment kArmPlacedTargetFragment{kPlacedNodes, kPlacedAttributes};
const ArmFragment kArmTargetLengthFragment{kLengthNodes, kLengthAttributes};
