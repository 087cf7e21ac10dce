// Milling_technology's table: the Technology_IF rows, then cutting speed,
// spindle speed, feed per tooth (a length measure), the three switches as
// constant texts and the adaptive control (a relationship to another
// technology), with "milling" as kind text.
#include "arm/milling/milling_technology.h"

namespace {

VeskObject* new_spindle_speed_rep(VeskDesign* d) { return arm_new_machining_spindle_speed_representation(d); }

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
    {"adaptive_relationship", nullptr, "machining_adaptive_control_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"adaptive_control", "adaptive_relationship", "machining_technology", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "purpose=;consequence=;name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
};

#define ARM_MEASURE_ATTR(name) \
    {#name, ArmKind::kSingle, #name "_item", nullptr, #name "_ap " #name "_apr " #name "_rep " #name "_item", \
     nullptr, nullptr, nullptr, nullptr, 0}
#define ARM_TEXT_ATTR(name) \
    ARM_CONSTANT_TEXT_ATTR(#name, #name "_property " #name "_property_rep " #name "_rep " #name "_item")

constexpr ArmAttrRow kAttributes[] = {
    {"its_adaptive_control", ArmKind::kSingle, "adaptive_control", nullptr, "adaptive_relationship adaptive_control",
     nullptr, nullptr, nullptr, nullptr, 0},
    ARM_TEXT_ATTR(inhibit_spindle_override),
    ARM_MEASURE_ATTR(feedrate_per_tooth),
    ARM_TEXT_ATTR(synchronize_spindle_with_feed),
    ARM_MEASURE_ATTR(cutspeed),
    ARM_MEASURE_ATTR(spindle),
    ARM_TEXT_ATTR(inhibit_feedrate_override),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmTechnologyFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Milling_technology(ARM_BIND_ENTRY) ARM_ATTRS_Technology(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Milling_technology = {
    "Milling_technology",
    "machining_technology",
    "milling",
    "purpose=;consequence=;name=;description=$",
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Milling_technology::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Milling_technology, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Milling_technology)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_MEASURE_ATTR
#undef ARM_TEXT_ATTR
