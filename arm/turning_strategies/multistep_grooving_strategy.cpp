// Multistep_grooving_strategy's table: the grooving parameters and a
// retract distance, "multistep grooving" on what its puts make.
#include "arm/turning_strategies/turning_strategy.h"

namespace {

// The retract distance is a length parameter with four nodes: an action property named "retract
// distance", its property representation with an empty label, a plain representation, and a length
// measure item. Only this class's attribute list has it, so its fragment stays local.
constexpr ArmNodeRow kNodes[] = {ARM_STRATEGY_LENGTH_NODES("retract_distance", "retract distance")};
constexpr ArmAttrRow kAttributes[] = {
    ARM_STRATEGY_ATTR("retract_distance", "_item", ARM_STRATEGY_NODES4("retract_distance", P, PR, R, I))};
// kOwn is passed last, after the turning and grooving base fragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// The bind entries run in this order: the four turning attributes, the two grooving base
// attributes, then retract_distance.
ARM_GROOVING_STRATEGY_BINDS(Multistep_grooving_strategy)

ARM_TURNING_STRATEGY_CLASS_DEF(Multistep_grooving_strategy, "turning_type_strategy", "multistep grooving",
    ARM_STRATEGY_CLAIM4("overcut_length", P, R, PR, I)
    ARM_STRATEGY_CLAIM4("grooving_direction", PR, P, R, I)
    ARM_STRATEGY_DEPTH_CLAIM(C, R, ROOT, PR, P, M)
    ARM_STRATEGY_CLAIM4("variable_feedrate", R, P, I, PR)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", PR, P, R, I)
    ARM_STRATEGY_CLAIM4("retract_distance", P, R, I, PR)
    ARM_STRATEGY_CLAIM4("travel_distance", P, I, PR, R), kArmRemoveAnswersRemoved,
    &kArmTurningStrategyFragment, &kArmGroovingBaseFragment, &kOwn)
