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
    {.name = "its_machining_strategy", .kind = ArmKind::kSingle, .leaf = "machining_strategy",
     .claim = "strategy_relationship machining_strategy"},
};

constexpr ArmNodeRow kAllowanceNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("allowance", "allowance", "allowance_rep", "representation", arm_factory_representation,
                             "$"),
    ARM_LENGTH_ITEM_NODE("allowance_item", "allowance_rep"),
};

constexpr ArmAttrRow kAllowanceAttributes[] = {
    {.name = "allowance", .kind = ArmKind::kSingle, .leaf = "allowance_item",
     .claim = "allowance_property allowance_property_rep allowance_rep allowance_item"},
};

// A dwell: the property "dwell" (named on every put and tested), its
// property representation (named `word` when made) and the dwell time
// representation named `word` (on every put and tested).
#define ARM_DWELL_NODES(prefix, word)                                                                               \
    {.name = prefix "_property", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition", \
     .selects = "_action_method", .created = "description=$", .always = "name=dwell", .tests = "name=dwell"},       \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "action_property_representation",      \
     .link = ArmLink::kInverse, .attribute = "property", .created = "name=" word ";description=$"},                 \
    {.name = prefix, .parent = prefix "_property_rep", .entity = "machining_dwell_time_representation",             \
     .factory = arm_factory_dwell_time_representation, .link = ArmLink::kForward, .attribute = "representation",    \
     .always = "name=" word, .tests = "name=" word}

constexpr ArmNodeRow kDwellNodes[] = {
    ARM_DWELL_NODES("dwell_time", "dwell time"),
    ARM_DWELL_NODES("dwell_revolution", "dwell revolution"),
};

constexpr ArmAttrRow kDwellAttributes[] = {
    {.name = "dwell_time", .kind = ArmKind::kSingle, .leaf = "dwell_time",
     .claim = "dwell_time_property dwell_time_property_rep dwell_time"},
    {.name = "dwell_revolution", .kind = ArmKind::kSingle, .leaf = "dwell_revolution",
     .claim = "dwell_revolution_property dwell_revolution_property_rep dwell_revolution"},
};

}  // namespace

const ArmFragment kArmTurningOperationStrategyFragment{kTurningOperationStrategyNodes,
                                                      kTurningOperationStrategyAttributes};
const ArmFragment kArmAllowanceFragment{kAllowanceNodes, kAllowanceAttributes};
const ArmFragment kArmDwellFragment{kDwellNodes, kDwellAttributes, "dwell_time dwell_revolution"};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_DWELL_NODES
