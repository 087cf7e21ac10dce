// Thread_strategy's table: "thread" on what its puts make; the cut-in
// function and the threading direction are the design's constant texts,
// found only with their vocabulary's words; a path return angle and the
// lift height.
#include "arm/turning_strategies/turning_strategy.h"

namespace {

// The cut-in function and threading direction are constant text chains, and each accepts only a
// word from its '|'-separated list. The path return angle uses the general parameter nodes with an
// empty label and a null representation name, so no name is written or tested on its
// representation. Its item is made as a measure item combined with a plane angle measure.
constexpr ArmNodeRow kNodes[] = {
    ARM_CONSTANT_TEXT_NODES("cut_in_amount_function", "cut in amount",
                            "constant depth|variable depth|constant removal amount"),
    ARM_CONSTANT_TEXT_NODES("threading_direction", "threading direction",
                            "left|right|center|left zigzag|right zigzag"),
    ARM_STRATEGY_PARAMETER_NODES("path_return_angle", "path return angle", "", "representation",
                                 arm_factory_representation, nullptr),
    ARM_STRATEGY_ITEM_NODE("path_return_angle", "measure_representation_item",
                           "measure_representation_item_and_plane_angle_measure_with_unit",
                           "plane_angle_measure_with_unit", nullptr),
};
// Each constant text row claims its four nodes in path order. The angle's leaf is its "_item"
// node, which holds the plane angle measure that the header declares as the attribute's type.
constexpr ArmAttrRow kAttributes[] = {
    ARM_CONSTANT_TEXT_ATTR("cut_in_amount_function", ARM_STRATEGY_NODES4("cut_in_amount_function", P, PR, R, I)),
    ARM_CONSTANT_TEXT_ATTR("threading_direction", ARM_STRATEGY_NODES4("threading_direction", P, PR, R, I)),
    ARM_STRATEGY_ATTR("path_return_angle", "_item", ARM_STRATEGY_NODES4("path_return_angle", P, PR, R, I)),
};
// kOwn follows the shared turning fragment and kArmTurningLiftHeightFragment. lift_height comes
// from that shared fragment because Unidirectional_turning lists it too.
constexpr ArmFragment kOwn{kNodes, kAttributes};

}  // namespace

// The bind entries are the four turning attributes, then Thread_strategy's lift height, path
// return angle, threading direction and cut-in function.
ARM_TURNING_STRATEGY_BINDS(Thread_strategy)

ARM_TURNING_STRATEGY_CLASS_DEF(Thread_strategy, "turning_type_strategy", "thread",
    ARM_STRATEGY_CLAIM4("cut_in_amount_function", PR, R, P, I)
    ARM_STRATEGY_CLAIM4("overcut_length", R, P, PR, I)
    ARM_STRATEGY_DEPTH_CLAIM(M, ROOT, P, PR, R, C)
    ARM_STRATEGY_CLAIM4("allow_multiple_passes", P, R, I, PR)
    ARM_STRATEGY_CLAIM4("lift_height", P, I, R, PR)
    ARM_STRATEGY_CLAIM4("threading_direction", R, PR, P, I)
    ARM_STRATEGY_CLAIM4("variable_feedrate", R, PR, P, I)
    ARM_STRATEGY_CLAIM4("path_return_angle", I, P, R, PR), kArmRemoveAnswersRemoved,
    &kArmTurningStrategyFragment, &kArmTurningLiftHeightFragment, &kOwn)
