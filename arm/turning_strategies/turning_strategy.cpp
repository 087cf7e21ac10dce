// The fragments of the turning strategy attributes. A cutting depth is a
// compound item of its representation whose item_element selects a list
// holding the length; a new element builds the path around a list of one
// member. The multiple-passes text is the design's constant text pair. A
// feed and a feed per revolution of one movement share the parameter name
// and are told apart by their speed representation's name.
#include "arm/turning_strategies/turning_strategy.h"

namespace {

// Expands to the four node names in their order from the root. For example, "overcut_length" gives
// " overcut_length_property overcut_length_property_rep overcut_length_rep overcut_length_item".
#define ARM_CLAIM_IN_PATH_ORDER(attr) ARM_STRATEGY_NODES4(attr, P, PR, R, I)

// The cutting depth path has five nodes and does not follow the parameter macros. The property is
// tested and written as "cutting depth", with "$" (the kind word) as the description when made.
// The property representation is made with an empty name and "$" as its description. The
// representation comes from arm_factory_representation, and a compound item with an empty name
// sits in its items. The length measure is reached through the compound's item_element, selected
// as a list representation item and flagged kArmSelectedAggregate. All five nodes carry the
// element "cutting_depth" so that each depth gets its own chain.
constexpr ArmNodeRow kTurningStrategyNodes[] = {
    {.name = "cutting_depth_property", .entity = "action_property", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_action_method", .created = "description=$",
     .always = "name=cutting depth", .tests = "name=cutting depth", .element = "cutting_depth"},
    {.name = "cutting_depth_property_rep", .parent = "cutting_depth_property",
     .entity = "action_property_representation", .link = ArmLink::kInverse, .attribute = "property",
     .created = "name=;description=$", .element = "cutting_depth"},
    {.name = "cutting_depth_rep", .parent = "cutting_depth_property_rep", .entity = "representation",
     .factory = arm_factory_representation, .link = ArmLink::kForward, .attribute = "representation",
     .element = "cutting_depth"},
    {.name = "cutting_depth_compound", .parent = "cutting_depth_rep", .entity = "compound_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .element = "cutting_depth"},
    {.name = "cutting_depth_item", .parent = "cutting_depth_compound", .entity = "measure_representation_item",
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "item_element", .selects = "_list_representation_item", .created = "name=",
     .types = "length_measure_with_unit", .element = "cutting_depth", .flags = kArmSelectedAggregate},
    ARM_CONSTANT_TEXT_NODES("allow_multiple_passes", "multiple passes",
                            "multiple passes allowed|multiple passes not allowed"),
    ARM_STRATEGY_LENGTH_NODES("overcut_length", "overcut length"),
    ARM_STRATEGY_RATIO_NODES("variable_feedrate", "variable feedrate", "machining_feed_speed_representation",
                             arm_factory_feed_speed_representation),
};

// Claim orders here are placeholders: each class gives its own.
constexpr ArmAttrRow kTurningStrategyAttributes[] = {
    {.name = "cutting_depth", .kind = ArmKind::kAggregate, .leaf = "cutting_depth_item",
     .claim = "cutting_depth_property cutting_depth_property_rep cutting_depth_rep cutting_depth_compound "
              "cutting_depth_item"},
    ARM_CONSTANT_TEXT_ATTR("allow_multiple_passes", ARM_CLAIM_IN_PATH_ORDER("allow_multiple_passes")),
    ARM_STRATEGY_ATTR("overcut_length", "_item", ARM_CLAIM_IN_PATH_ORDER("overcut_length")),
    ARM_STRATEGY_ATTR("variable_feedrate", "_item", ARM_CLAIM_IN_PATH_ORDER("variable_feedrate")),
};

// The grooving direction is a direction in a representation made by
// arm_factory_context_representation, and the travel distance is a length item. Both share the
// same four-node shape as the turning parameters.
constexpr ArmNodeRow kGroovingBaseNodes[] = {
    ARM_STRATEGY_DIRECTION_NODES("grooving_direction", "grooving direction"),
    ARM_STRATEGY_LENGTH_NODES("travel_distance", "travel distance"),
};
// Both leaves are the "_item" nodes. Grooving_strategy and Multistep_grooving_strategy receive
// these two rows through kArmGroovingBaseFragment, placed after the turning fragment.
constexpr ArmAttrRow kGroovingBaseAttributes[] = {
    ARM_STRATEGY_ATTR("grooving_direction", "_item", ARM_CLAIM_IN_PATH_ORDER("grooving_direction")),
    ARM_STRATEGY_ATTR("travel_distance", "_item", ARM_CLAIM_IN_PATH_ORDER("travel_distance")),
};

// One parameter of `kind` (DIRECTION, LENGTH) as a fragment of its own.
#define ARM_ONE_PARAMETER(nodes, attributes, kind, attr, word)                                            \
    constexpr ArmNodeRow nodes[] = {ARM_STRATEGY_##kind##_NODES(attr, word)};                           \
    constexpr ArmAttrRow attributes[] = {ARM_STRATEGY_ATTR(attr, "_item", ARM_CLAIM_IN_PATH_ORDER(attr))};

// Each expansion defines one node array and one attribute array for a single parameter. This lets
// a class list only the parameters it has: Unidirectional_turning takes all five, while
// Thread_strategy takes only the lift height.
ARM_ONE_PARAMETER(kStepoverDirectionNodes, kStepoverDirectionAttributes, DIRECTION, "stepover_direction",
                  "stepover direction")
ARM_ONE_PARAMETER(kFeedDirectionNodes, kFeedDirectionAttributes, DIRECTION, "feed_direction", "feed direction")
ARM_ONE_PARAMETER(kBackPathDirectionNodes, kBackPathDirectionAttributes, DIRECTION, "back_path_direction",
                  "back path direction")
ARM_ONE_PARAMETER(kLiftDirectionNodes, kLiftDirectionAttributes, DIRECTION, "lift_direction", "lift direction")
ARM_ONE_PARAMETER(kLiftHeightNodes, kLiftHeightAttributes, LENGTH, "lift_height", "lift height")

// The two forms of one feed: attr "feed speed" and attr_per_revolution
// "feed per revolution", both under the parameter `word`.
#define ARM_FEED_PAIR(nodes, attributes, feed, per_revolution, word)                                           \
    constexpr ArmNodeRow nodes[] = {                                                                           \
        ARM_STRATEGY_PARAMETER_NODES(feed, word, "feed speed", "machining_feed_speed_representation",          \
                                     arm_factory_feed_speed_representation, "name=feed speed"),               \
        ARM_STRATEGY_PARAMETER_NODES(per_revolution, word, "feed per revolution",                              \
                                     "machining_feed_speed_representation",                                    \
                                     arm_factory_feed_speed_representation, "name=feed per revolution")};     \
    constexpr ArmAttrRow attributes[] = {                                                                      \
        ARM_STRATEGY_ATTR(feed, "_rep", ARM_STRATEGY_NODES3(feed, P, PR, R)),                                  \
        ARM_STRATEGY_ATTR(per_revolution, "_rep", ARM_STRATEGY_NODES3(per_revolution, P, PR, R))};

ARM_FEED_PAIR(kStepoverFeedNodes, kStepoverFeedAttributes, "stepover_feed", "stepover_feed_per_revolution",
              "stepover feedrate")
ARM_FEED_PAIR(kLiftFeedNodes, kLiftFeedAttributes, "lift_feed", "lift_feed_per_revolution", "lift feedrate")

}  // namespace

// Every class definition shown lists this fragment first, so the four interface attributes always
// precede the class's own attributes.
const ArmFragment kArmTurningStrategyFragment{kTurningStrategyNodes, kTurningStrategyAttributes};
const ArmFragment kArmGroovingBaseFragment{kGroovingBaseNodes, kGroovingBaseAttributes};
// These single-parameter fragments carry no third argument, unlike the two feed pairs below.
const ArmFragment kArmTurningStepoverDirectionFragment{kStepoverDirectionNodes, kStepoverDirectionAttributes};
const ArmFragment kArmTurningFeedDirectionFragment{kFeedDirectionNodes, kFeedDirectionAttributes};
const ArmFragment kArmTurningBackPathDirectionFragment{kBackPathDirectionNodes, kBackPathDirectionAttributes};
const ArmFragment kArmTurningLiftDirectionFragment{kLiftDirectionNodes, kLiftDirectionAttributes};
const ArmFragment kArmTurningLiftHeightFragment{kLiftHeightNodes, kLiftHeightAttributes};
// Both stepover feed forms hang under an action property named "stepover feedrate" and use the
// same speed representation entity. Only the representation's name ("feed speed" or "feed per
// revolution") tells them apart. Their leaves are the "_rep" nodes, and their claims list only P,
// PR and R, because the representation itself is the value. The third argument names both
// attributes, the per-revolution form first.
const ArmFragment kArmTurningStepoverFeedFragment{kStepoverFeedNodes, kStepoverFeedAttributes,
                                                  "stepover_feed_per_revolution stepover_feed"};
// Same arrangement as the stepover pair, under the property name "lift feedrate".
const ArmFragment kArmTurningLiftFeedFragment{kLiftFeedNodes, kLiftFeedAttributes,
                                              "lift_feed_per_revolution lift_feed"};

// This file's own table macros end here (class sources compile in batches).
#undef ARM_CLAIM_IN_PATH_ORDER
#undef ARM_ONE_PARAMETER
#undef ARM_FEED_PAIR
