// The tables of the turning operation interfaces: the machining strategy
// (a strategy relationship named "machining" to a turning strategy), the
// allowance (an action property "allowance" whose representation holds a
// length item) and the two grooving dwells, each an action property
// "dwell" whose representation, a dwell time representation, is the value
// and is told apart by its name ("dwell time", "dwell revolution").
#include "arm/turning_operations/turning_operation.h"

namespace {

constexpr ArmNodeRow kTurningOperationStrategyNodes[] = {
    ARM_STRATEGY_NODES("strategy", "machining", "machining_strategy", "turning_type_strategy"),
};

constexpr ArmAttrRow kTurningOperationStrategyAttributes[] = {
    {"its_machining_strategy", ArmKind::kSingle, "machining_strategy", nullptr,
     "strategy_relationship machining_strategy", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kAllowanceNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("allowance", "allowance", "allowance_rep", "representation", arm_factory_representation,
                             "$"),
    ARM_LENGTH_ITEM_NODE("allowance_item", "allowance_rep"),
};

constexpr ArmAttrRow kAllowanceAttributes[] = {
    {"allowance", ArmKind::kSingle, "allowance_item", nullptr,
     "allowance_property allowance_property_rep allowance_rep allowance_item", nullptr, nullptr, nullptr, nullptr, 0},
};

// A dwell: the property "dwell" (named on every put and tested), its
// property representation (named `word` when made) and the dwell time
// representation named `word` (on every put and tested).
#define ARM_DWELL_NODES(prefix, word)                                                                              \
    {prefix "_property", nullptr, "action_property", nullptr, nullptr, ArmLink::kInverse, "definition",            \
     "_action_method", "description=$", "name=dwell", "name=dwell", nullptr, nullptr, 0},                         \
    {prefix "_property_rep", prefix "_property", "action_property_representation", nullptr, nullptr,              \
     ArmLink::kInverse, "property", nullptr, "name=" word ";description=$", nullptr, nullptr, nullptr, nullptr, 0}, \
    {prefix, prefix "_property_rep", "machining_dwell_time_representation", nullptr,                               \
     arm_factory_dwell_time_representation, ArmLink::kForward, "representation", nullptr, nullptr, "name=" word,   \
     "name=" word, nullptr, nullptr, 0}

constexpr ArmNodeRow kDwellNodes[] = {
    ARM_DWELL_NODES("dwell_time", "dwell time"),
    ARM_DWELL_NODES("dwell_revolution", "dwell revolution"),
};

constexpr ArmAttrRow kDwellAttributes[] = {
    {"dwell_time", ArmKind::kSingle, "dwell_time", nullptr, "dwell_time_property dwell_time_property_rep dwell_time",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"dwell_revolution", ArmKind::kSingle, "dwell_revolution", nullptr,
     "dwell_revolution_property dwell_revolution_property_rep dwell_revolution", nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmTurningOperationStrategyFragment{kTurningOperationStrategyNodes, kTurningOperationStrategyAttributes};
const ArmFragment kArmAllowanceFragment{kAllowanceNodes, kAllowanceAttributes};
const ArmFragment kArmDwellFragment{kDwellNodes, kDwellAttributes, "dwell_time dwell_revolution"};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_DWELL_NODES
