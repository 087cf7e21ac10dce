// Tapping's table: the drilling-type operation fragments and the
// compensation chuck (a "compensation chuck" property whose representation
// is the design's constant text pair; the search takes the two texts
// "compensation chuck used" and "compensation chuck not used").
#include "arm/holemaking/tapping.h"

namespace {

// The chuck chain's own nodes are named with the prefix "chuck". The chuck_item row hangs off
// chuck_rep through its "items" aggregate. A new item gets an empty name. A found item must carry
// one of the two descriptions, so an item with any other description is not taken as the chuck.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("chuck", "compensation chuck", "chuck_rep", "representation", arm_factory_representation,
                             "$"),
    {.name = "chuck_item", .parent = "chuck_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",
     .tests = "description=compensation chuck used|compensation chuck not used"},
};

// The value is the chosen item's description text. kArmConstantText marks it as one of the fixed
// texts tested above. The claim string lists the chain's four nodes in the order this attribute
// takes them.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "compensation_chuck", .kind = ArmKind::kText, .leaf = "chuck_item", .value = "description",
     .claim = "chuck_property chuck_property_rep chuck_rep chuck_item", .flags = kArmConstantText},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The drilling-type fragments come first and the chuck fragment last.
const ArmFragment* const kFragments[] = {ARM_DRILLING_TYPE_OPERATION_FRAGMENTS, &kOwn};
constexpr ArmBindEntry kBinds[] =
    {ARM_DRILLING_TYPE_OPERATION_BINDS(ARM_BIND_ENTRY) ARM_ATTRS_Tapping(ARM_BIND_ENTRY)};

// The order here differs from the other drilling-type classes, and compensation_chuck is placed
// among the property claims. Every entry but the final machining strategy one ends with ";".
constexpr const char kTappingClaims[] =
    ARM_PROPERTY_CLAIMS("feed_on_retract", "feed_retract", _item, _rep, _property, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("start_point", "start_point", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("retract_plane", "retract_plane", _property_rep, _property, _rep, _item) ";"
    ARM_PROPERTY_CLAIMS("compensation_chuck", "chuck", _rep, _property, _item, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("previous_diameter", "previous_diameter", _property_rep, _item, _property, _rep) ";"
    "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property;"
    "its_machine_functions: machine_functions machine_functions_relationship;"
    "its_technology: technology_relationship technology;"
    ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _property_rep, _item, _property, _rep) ";"
    "its_op_security_classification: root op_sc_assignment;"
    ARM_PROPERTY_CLAIMS("dwell_time_bottom", "dwell_bottom", _property_rep, _item, _rep, _property) ";"
    ARM_PROPERTY_CLAIMS("overcut_length", "overcut", _property_rep, _property, _rep, _item) ";"
    "its_toolpath: toolpath toolpath_relationship root;"
    "its_machining_strategy: machining_relationship machining_strategy";

}  // namespace

// The root entity is tapping_operation, paired with the kind text "tapping".
extern const ArmClassDef arm_engine_def_Tapping = {
    .name = "Tapping",
    .root = "tapping_operation",
    .kind_text = "tapping",
    .fragments = kFragments,
    .claims = kTappingClaims,
    .create_for_root = &Tapping::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Tapping, kBinds)

