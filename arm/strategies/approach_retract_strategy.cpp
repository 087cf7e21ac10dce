// The tool orientation of every approach and retract strategy: a property
// named "tool orientation" whose representation holds the direction. Its
// representation takes the design's registered geometric context and makes
// none.
#include "arm/strategies/approach_retract_strategy.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("orientation", "tool orientation", "orientation_rep", "representation",
                             arm_factory_context_representation, "$"),
    {.name = "orientation_item", .parent = "orientation_rep", .entity = "direction",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("tool_orientation", "orientation"),
};

}  // namespace

const ArmFragment kArmApproachRetractStrategyFragment{kNodes, kAttributes};
