// Contour_turning's table: the unidirectional strategy's parameters with
// "contour" on what its puts make, and a variable stepover feed (a ratio
// "relative speed" of its own).
#include "arm/turning_strategies/turning_strategy.h"

namespace {

// Only the variable stepover feed's nodes, made by ARM_STRATEGY_RATIO_NODES with the text
// "variable stepover feedrate" and a machining_feed_speed_representation from
// arm_factory_feed_speed_representation. Drilling_type_strategy uses the same representation and
// factory for its reduced feeds.
constexpr ArmNodeRow kNodes[] = {ARM_STRATEGY_RATIO_NODES("variable_stepover_feed", "variable stepover feedrate",
                                                          "machining_feed_speed_representation",
                                                          arm_factory_feed_speed_representation)};
// One attribute whose leaf is the variable_stepover_feed node ending in "_item". Its row lists the
// nodes as P, PR, R, I, while the class's own claim for it below uses PR, R, I, P.
constexpr ArmAttrRow kAttributes[] = {
    ARM_STRATEGY_ATTR("variable_stepover_feed", "_item", ARM_STRATEGY_NODES4("variable_stepover_feed", P, PR, R, I))};
// kOwn goes last in the class's fragments, after the eight shared turning strategy fragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// The claims below name fourteen attributes. stepover_feed, stepover_feed_per_revolution,
// lift_feed and lift_feed_per_revolution take three nodes each through CLAIM3, the depth comes
// through ARM_STRATEGY_DEPTH_CLAIM, and the other nine take four nodes each.
ARM_TURNING_STRATEGY_BINDS(Contour_turning)

ARM_TURNING_STRATEGY_CLASS_DEF(Contour_turning, "turning_type_strategy", "contour",
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", P, I, PR, R)
    ARM_STRATEGY_CLAIM4("stepover_direction", PR, R, P, I)
    ARM_STRATEGY_CLAIM3("stepover_feed_per_revolution", P, PR, R)
    ARM_STRATEGY_DEPTH_CLAIM(ROOT, M, C, R, PR, P)
    ARM_STRATEGY_CLAIM4("variable_stepover_feed", PR, R, I, P)
    ARM_STRATEGY_CLAIM4("variable_feedrate", R, P, PR, I)
    ARM_STRATEGY_CLAIM4("back_path_direction", PR, R, P, I)
    ARM_STRATEGY_CLAIM4("lift_height", R, I, P, PR)
    ARM_STRATEGY_CLAIM4("overcut_length", PR, I, R, P)
    ARM_STRATEGY_CLAIM3("lift_feed_per_revolution", PR, P, R)
    ARM_STRATEGY_CLAIM4("feed_direction", PR, I, R, P)
    ARM_STRATEGY_CLAIM4("lift_direction", P, R, I, PR)
    ARM_STRATEGY_CLAIM3("stepover_feed", R, P, PR)
    ARM_STRATEGY_CLAIM3("lift_feed", P, PR, R), kArmRemoveAnswersKept,
    &kArmTurningStrategyFragment, &kArmTurningFeedDirectionFragment, &kArmTurningBackPathDirectionFragment,
    &kArmTurningLiftDirectionFragment, &kArmTurningStepoverDirectionFragment, &kArmTurningLiftHeightFragment,
    &kArmTurningLiftFeedFragment, &kArmTurningStepoverFeedFragment, &kOwn)
