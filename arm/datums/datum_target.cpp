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
    {"id", ArmKind::kText, nullptr, "target_id", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"its_workpiece", ArmKind::kSingle, "workpiece", nullptr, "workpiece workpiece_shape", nullptr, nullptr, nullptr,
     nullptr, 0},
};

constexpr ArmNodeRow kPlacedNodes[] = {
    ARM_MEASURE_CHAIN_NODES("defined_in", "", "shape_definition_representation"),
    {"defined_in_context", "defined_in_rep", "geometric_representation_context", nullptr, nullptr, ArmLink::kForward,
     "context_of_items", nullptr, "context_identifier=;context_type=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_MEASURE_CHAIN_NODES("orientation", "orientation", "shape_definition_representation"),
    {"orientation", "orientation_rep", "placement", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},
};

constexpr ArmAttrRow kPlacedAttributes[] = {
    {"defined_in", ArmKind::kSingle, "defined_in_context", nullptr,
     "defined_in_property defined_in_sdr defined_in_rep defined_in_context", nullptr, nullptr, nullptr, nullptr, 0},
    {"parameter_reference", ArmKind::kSingle, "orientation", nullptr,
     "orientation_property orientation_sdr orientation_rep orientation", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kLengthNodes[] = {ARM_TARGET_SIZE_NODES("length", "target length")};
constexpr ArmAttrRow kLengthAttributes[] = {ARM_TARGET_SIZE_ATTR("target_length", "length")};

}  // namespace

const ArmFragment kArmDatumTargetFragment{kTargetNodes, kTargetAttributes};
const ArmFragment kArmPlacedTargetFragment{kPlacedNodes, kPlacedAttributes};
const ArmFragment kArmTargetLengthFragment{kLengthNodes, kLengthAttributes};
