// The tool orientation of every approach and retract strategy: a property
// named "tool orientation" whose representation holds the direction. Its
// representation takes the design's registered geometric context and makes
// none.
#include "arm/strategies/approach_retract_strategy.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("orientation", "tool orientation", "orientation_rep", "representation",
                             arm_factory_context_representation, "$"),
    {"orientation_item", "orientation_rep", "direction", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("tool_orientation", "orientation"),
};

}  // namespace

const ArmFragment kArmApproachRetractStrategyFragment{kNodes, kAttributes};
