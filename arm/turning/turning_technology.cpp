// Turning_technology's table: the Technology_IF rows, then the spindle
// speed (the representation is the value), the feed per revolution, the
// three switches as constant texts and the adaptive control, with
// "turning" as kind text and the class's own claim orders.
#include "arm/turning/turning_technology.h"

namespace {

// Node rows for each attribute path. The spindle speed chain ends at a
// machining_spindle_speed_representation that is itself the value. The feed per revolution is a
// measure inside a feed speed representation. The three switches are constant texts, each limited
// to the two values listed with "|". The adaptive control is reached through a
// machining_adaptive_control_relationship to a machining_technology.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("spindle_speed", "spindle", "spindle_speed_rep", "machining_spindle_speed_representation",
                             arm_factory_spindle_speed_representation, "$"),
    ARM_MEASURE_PROPERTY_NODES("feed_per_revolution", "feedrate", "feed per revolution",
                               "machining_feed_speed_representation", arm_factory_feed_speed_representation,
                               "feed per revolution", nullptr, nullptr, "feed per revolution"),
    ARM_CONSTANT_TEXT_NODES("sync_spindle_and_z_feed", "synchronize spindle with z feed",
                            "synchronized|not synchronized"),
    ARM_CONSTANT_TEXT_NODES("inhibit_feedrate_override", "inhibit feedrate override",
                            "override not allowed|override allowed"),
    ARM_CONSTANT_TEXT_NODES("inhibit_spindle_override", "inhibit spindle override",
                            "override not allowed|override allowed"),
    ARM_METHOD_RELATIONSHIP_NODES("adaptive", "machining_adaptive_control_relationship", "adaptive_control",
                                  "machining_technology", nullptr, nullptr),
};

// Each claim lists the node names of that attribute's chain, in this class's own order. The
// spindle_speed leaf is the representation node, not an item in it. The feed_per_revolution chain
// is named with _ap and _apr nodes rather than _property and _property_rep.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_adaptive_control", .kind = ArmKind::kSingle, .leaf = "adaptive_control",
     .claim = "adaptive_relationship adaptive_control"},
    ARM_CONSTANT_TEXT_ATTR("sync_spindle_and_z_feed",
                           "sync_spindle_and_z_feed_item sync_spindle_and_z_feed_property_rep "
                           "sync_spindle_and_z_feed_rep sync_spindle_and_z_feed_property"),
    ARM_CONSTANT_TEXT_ATTR("inhibit_spindle_override",
                           "inhibit_spindle_override_rep inhibit_spindle_override_property "
                           "inhibit_spindle_override_property_rep inhibit_spindle_override_item"),
    {.name = "spindle_speed", .kind = ArmKind::kSingle, .leaf = "spindle_speed_rep",
     .claim = "spindle_speed_property_rep spindle_speed_property spindle_speed_rep"},
    {.name = "feed_per_revolution", .kind = ArmKind::kSingle, .leaf = "feed_per_revolution_item",
     .claim = "feed_per_revolution_item feed_per_revolution_ap feed_per_revolution_rep feed_per_revolution_apr"},
    ARM_CONSTANT_TEXT_ATTR("inhibit_feedrate_override",
                           "inhibit_feedrate_override_item inhibit_feedrate_override_property "
                           "inhibit_feedrate_override_rep inhibit_feedrate_override_property_rep"),
};

// Joins this file's node and attribute rows into the class's own fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};
// The Technology fragment comes first, so its rows stand beside this class's own rows.
const ArmFragment* const kFragments[] = {&kArmTechnologyFragment, &kOwn};

// Binds both the Turning_technology attributes and the inherited Technology attributes.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Turning_technology(ARM_BIND_ENTRY) ARM_ATTRS_Technology(ARM_BIND_ENTRY)};

// The feed-rate reference claims its property representation first.
constexpr const char* kClaims =
    "feedrate_reference: feedrate_reference_property_rep feedrate_reference_property feedrate_reference_rep "
    "feedrate_reference_item";

}  // namespace

// feedrate_reference is not among kOwn's attribute rows; kClaims supplies its claim order for this
// class. kind_text sets "turning" for the root machining_technology.
extern const ArmClassDef arm_engine_def_Turning_technology = {
    .name = "Turning_technology",
    .root = "machining_technology",
    .kind_text = "turning",
    .fragments = kFragments,
    .claims = kClaims,
    .create_for_root = &Turning_technology::engine_create_for_root,
};

// Ties the class to kBinds.
ARM_ENGINE_CLASS_DEF(Turning_technology, kBinds)
