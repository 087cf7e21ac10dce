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
    {"its_machining_strategy", ArmKind::kSingle, "machining_strategy", nullptr,
     "machining_relationship machining_strategy", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kBoringNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("spindle", "spindle stop", "spindle_rep", "representation", arm_factory_representation,
                             "$"),
    {"spindle_item", "spindle_rep", "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", nullptr, "description=spindle stop at bottom|spindle nonstop", nullptr, nullptr, 0},
    ARM_LENGTH_MEASURE_NODES("testcut", "testcut depth"),
    ARM_PROPERTY_CHAIN_NODES("waiting", "waiting position", "waiting_rep", "representation",
                             arm_factory_context_representation, "$"),
    {"waiting_item", "waiting_rep", "cartesian_point", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kBoringAttributes[] = {
    {"spindle_stop_at_bottom", ArmKind::kText, "spindle_item", "description",
     "spindle_property spindle_property_rep spindle_rep spindle_item", nullptr, nullptr, nullptr, nullptr,
     kArmConstantText},
    // A prefix of waiting_position: its put forgets the point, the walks
    // leave it out.
    {"waiting_position_rep", ArmKind::kSingle, "waiting_rep", nullptr,
     "waiting_property waiting_property_rep waiting_rep", nullptr, "waiting_item", nullptr, nullptr, kArmSkipWalk},
    ARM_PROPERTY_ITEM_ATTRIBUTE("depth_of_testcut", "testcut"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("waiting_position", "waiting"),
};

}  // namespace

const ArmFragment kArmDrillingTypeOperationFragment{kDrillingTypeNodes, kDrillingTypeAttributes};
const ArmFragment kArmBoringOperationFragment{kBoringNodes, kBoringAttributes};
