// The Technology_IF rows: the feed rate as a measure in a feed speed
// representation, the feed-rate reference point as a constant text.
#include "arm/milling/technology.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_PROPERTY_NODES("feedrate", "feedrate", "feed speed", "machining_feed_speed_representation",
                               arm_factory_feed_speed_representation, "feed speed", nullptr, nullptr, "feed speed"),
    ARM_CONSTANT_TEXT_NODES("feedrate_reference", "feedrate reference", "tool center point|cutter contact point"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "feedrate", .kind = ArmKind::kSingle, .leaf = "feedrate_item",
     .claim = "feedrate_ap feedrate_apr feedrate_rep feedrate_item"},
    ARM_CONSTANT_TEXT_ATTR("feedrate_reference",
                           "feedrate_reference_property feedrate_reference_property_rep feedrate_reference_rep "
                           "feedrate_reference_item"),
};

}  // namespace

const ArmFragment kArmTechnologyFragment{kNodes, kAttributes};

ArmPathElement* arm_set_element_text(ArmPathElement* element, const char* text) {
    if (auto* item = arm_view_as<stp_descriptive_representation_item>(element ? element->value() : nullptr))
        item->description(text);
    return element;
}
