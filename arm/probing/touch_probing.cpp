// The rows of Touch_probing_IF: the measured offset.
#include "arm/probing/probing.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("measured_offset", "measured offset", "measured_offset_rep", "representation",
                             arm_factory_context_representation, "$"),
    {"measured_offset", "measured_offset_rep", "expression_representation_item", nullptr, nullptr,
     ArmLink::kForwardAggregate, "items", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"measured_offset", ArmKind::kSingle, "measured_offset", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmTouchProbingFragment{kNodes, kAttributes};
