// Milling_technology's table: the Technology_IF rows, then cutting speed,
// spindle speed, feed per tooth (a length measure), the three switches as
// constant texts and the adaptive control (a relationship to another
// technology), with "milling" as kind text.
#include "arm/milling/milling_technology.h"

namespace {

// Adapts arm_new_machining_spindle_speed_representation to the factory form that takes a design,
// so both speed chains below can name it.
VeskObject* new_spindle_speed_rep(VeskDesign* d) { return arm_new_machining_spindle_speed_representation(d); }

// cutspeed and spindle share the property name "spindle", the representation entity and the
// factory. Their rows differ only in representation and item names ("surface speed" against
// "rotational speed"). Feed per tooth is made as the combined length and measure item and checked
// as length_measure_with_unit. The two inhibit rows list their texts in opposite orders. The
// adaptive control is another machining_technology reached through a relationship whose
// relating_method is the root.
constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_PROPERTY_NODES("cutspeed", "spindle", "surface speed", "machining_spindle_speed_representation",
                               new_spindle_speed_rep, "cutting speed", nullptr, nullptr, "surface speed"),
    ARM_MEASURE_PROPERTY_NODES("spindle", "spindle", "rotational speed", "machining_spindle_speed_representation",
                               new_spindle_speed_rep, "spindle speed", nullptr, nullptr, "rotational speed"),
    ARM_MEASURE_PROPERTY_NODES("feedrate_per_tooth", "feedrate", "feed per tooth",
                               "machining_feed_speed_representation", arm_factory_feed_speed_representation, "feed per tooth",
                               "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit",
                               "feed per tooth"),
    ARM_CONSTANT_TEXT_NODES("synchronize_spindle_with_feed", "synchronize spindle with feed",
                            "synchronized|not synchronized"),
    ARM_CONSTANT_TEXT_NODES("inhibit_feedrate_override", "inhibit feedrate override",
                            "override allowed|override not allowed"),
    ARM_CONSTANT_TEXT_NODES("inhibit_spindle_override", "inhibit spindle override",
                            "override not allowed|override allowed"),
    {.name = "adaptive_relationship", .entity = "machining_adaptive_control_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$"},
    {.name = "adaptive_control", .parent = "adaptive_relationship", .entity = "machining_technology",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "purpose=;consequence=;name=;description=$"},
};

// For example, ARM_MEASURE_ATTR(spindle) gives leaf "spindle_item" and claim "spindle_ap
// spindle_apr spindle_rep spindle_item", the node names the measure property rows must carry.
#define ARM_MEASURE_ATTR(name_arg)                                                    \
    {.name = #name_arg, .kind = ArmKind::kSingle, .leaf = #name_arg "_item",          \
     .claim = #name_arg "_ap " #name_arg "_apr " #name_arg "_rep " #name_arg "_item"}
// Unlike the machine functions table, every constant text here claims in one fixed order. For
// example, ARM_TEXT_ATTR(mist) claims mist_property, mist_property_rep, mist_rep, then mist_item.
#define ARM_TEXT_ATTR(name) \
    ARM_CONSTANT_TEXT_ATTR(#name, #name "_property " #name "_property_rep " #name "_rep " #name "_item")

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_adaptive_control", .kind = ArmKind::kSingle, .leaf = "adaptive_control",
     .claim = "adaptive_relationship adaptive_control"},
    ARM_TEXT_ATTR(inhibit_spindle_override),
    ARM_MEASURE_ATTR(feedrate_per_tooth),
    ARM_TEXT_ATTR(synchronize_spindle_with_feed),
    ARM_MEASURE_ATTR(cutspeed),
    ARM_MEASURE_ATTR(spindle),
    ARM_TEXT_ATTR(inhibit_feedrate_override),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The Technology_IF rows come first, then this class's own rows; kBinds below covers both
// attribute lists the same way.
const ArmFragment* const kFragments[] = {&kArmTechnologyFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Milling_technology(ARM_BIND_ENTRY) ARM_ATTRS_Technology(ARM_BIND_ENTRY)};

}  // namespace

// Unlike the other classes here, no options are set.
extern const ArmClassDef arm_engine_def_Milling_technology = {
    .name = "Milling_technology",
    .root = "machining_technology",
    .kind_text = "milling",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .create_for_root = &Milling_technology::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Milling_technology, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Milling_technology)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_MEASURE_ATTR
#undef ARM_TEXT_ATTR
