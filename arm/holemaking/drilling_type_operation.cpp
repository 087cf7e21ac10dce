// The tables of the drilling-type operation interfaces. Depths and
// diameters are length measures under named action properties; the two
// dwell times and the retract feed also name their representation and
// item ("dwell time", "relative speed"), which the search tests; the
// strategy hangs from a machining_strategy_relationship named "machining".
// The spindle stop is the design's constant text pair; the waiting
// position's representation is an attribute of its own, a prefix of the
// position's path.
#include "arm/holemaking/drilling_type_operation.h"

namespace {

constexpr ArmNodeRow kDrillingTypeNodes[] = {
    ARM_LENGTH_MEASURE_NODES("cutting_depth", "cutting depth"),
    ARM_LENGTH_MEASURE_NODES("previous_diameter", "previous diameter"),
    ARM_DWELL_TIME_NODES("dwell_bottom", "dwell time bottom"),
    ARM_NAMED_MEASURE_NODES("feed_retract", "feedrate on retract", "relative speed",
                            "machining_feed_speed_representation", arm_factory_feed_speed_representation,
                            "measure_representation_item_and_ratio_measure_with_unit",
                            "measure_representation_item_and_ratio_measure_with_unit", nullptr),
    ARM_STRATEGY_NODES("machining", "machining", "machining_strategy", "drilling_type_strategy"),
};

constexpr ArmAttrRow kDrillingTypeAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("cutting_depth", "cutting_depth"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("previous_diameter", "previous_diameter"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("dwell_time_bottom", "dwell_bottom"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("feed_on_retract", "feed_retract"),
    {.name = "its_machining_strategy", .kind = ArmKind::kSingle, .leaf = "machining_strategy",
     .claim = "machining_relationship machining_strategy"},
};

constexpr ArmNodeRow kBoringNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("spindle", "spindle stop", "spindle_rep", "representation", arm_factory_representation,
                             "$"),
    {.name = "spindle_item", .parent = "spindle_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",
     .tests = "description=spindle stop at bottom|spindle nonstop"},
    ARM_LENGTH_MEASURE_NODES("testcut", "testcut depth"),
    ARM_PROPERTY_CHAIN_NODES("waiting", "waiting position", "waiting_rep", "representation",
                             arm_factory_context_representation, "$"),
    {.name = "waiting_item", .parent = "waiting_rep", .entity = "cartesian_point", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kBoringAttributes[] = {
    {.name = "spindle_stop_at_bottom", .kind = ArmKind::kText, .leaf = "spindle_item", .value = "description",
     .claim = "spindle_property spindle_property_rep spindle_rep spindle_item", .flags = kArmConstantText},
    // A prefix of waiting_position: its put forgets the point, the walks
    // leave it out.
    {.name = "waiting_position_rep", .kind = ArmKind::kSingle, .leaf = "waiting_rep",
     .claim = "waiting_property waiting_property_rep waiting_rep", .clears = "waiting_item", .flags = kArmSkipWalk},
    ARM_PROPERTY_ITEM_ATTRIBUTE("depth_of_testcut", "testcut"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("waiting_position", "waiting"),
};

}  // namespace

const ArmFragment kArmDrillingTypeOperationFragment{kDrillingTypeNodes, kDrillingTypeAttributes};
const ArmFragment kArmBoringOperationFragment{kBoringNodes, kBoringAttributes};
