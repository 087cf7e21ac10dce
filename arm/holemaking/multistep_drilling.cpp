// Multistep_drilling's table: the drilling-type operation fragments and
// the four step attributes, with "multistep drilling" as kind text. The
// dwell at each step names its nodes "dwell time" like the dwell at the
// bottom; only the property name ("dwell time step") tells them apart.
#include "arm/holemaking/drilling.h"

namespace {

// Each macro builds the node rows of one property chain. Its first argument is the node-name
// prefix that kAttributes and the claim string below must repeat exactly. Its second argument is
// the property name the search tests. For example, "dwell_step" is the prefix and "dwell time
// step" is the name.
constexpr ArmNodeRow kNodes[] = {
    ARM_LENGTH_MEASURE_NODES("retract_distance", "retract distance"),
    ARM_LENGTH_MEASURE_NODES("first_depth", "first depth"),
    ARM_LENGTH_MEASURE_NODES("depth_of_step", "depth of step"),
    ARM_DWELL_TIME_NODES("dwell_step", "dwell time step"),
};

// Each row binds an attribute name to the node prefix used in kNodes. Only the dwell differs:
// attribute "dwell_time_step" reads the nodes prefixed "dwell_step". Renaming a prefix means
// changing it here, in kNodes and in the claims.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("dwell_time_step", "dwell_step"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("first_depth", "first_depth"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("depth_of_step", "depth_of_step"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("retract_distance", "retract_distance"),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared drilling-type fragments come first and this class's own step fragment comes last.
const ArmFragment* const kFragments[] = {ARM_DRILLING_TYPE_OPERATION_FRAGMENTS, &kOwn};
// The drilling-type binds and this class's own attribute binds are spliced into one array by macro
// expansion, so both lists need their ARM_BIND_ENTRY argument.
constexpr ArmBindEntry kBinds[] = {ARM_DRILLING_TYPE_OPERATION_BINDS(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Multistep_drilling(ARM_BIND_ENTRY)};

// Each entry reads "attribute: nodes" in claim order, and entries are separated by ";". The
// literals are joined by concatenation, so every entry except the final toolpath one must end with
// ";". The four step attributes sit between the machining strategy and the toolpath.
constexpr const char kMultistepdrillingClaims[] =
    "its_tool_direction: tool_direction_property tool_direction tool_direction_property_rep;"
    ARM_PROPERTY_CLAIMS("retract_plane", "retract_plane", _property, _item, _property_rep, _rep) ";"
    ARM_PROPERTY_CLAIMS("start_point", "start_point", _property_rep, _item, _property, _rep) ";"
    "its_technology: technology_relationship technology;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    ARM_PROPERTY_CLAIMS("overcut_length", "overcut", _property_rep, _item, _property, _rep) ";"
    ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("previous_diameter", "previous_diameter", _property, _item, _property_rep, _rep) ";"
    ARM_PROPERTY_CLAIMS("dwell_time_bottom", "dwell_bottom", _item, _property, _rep, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("feed_on_retract", "feed_retract", _item, _property, _rep, _property_rep) ";"
    "its_machining_strategy: machining_relationship machining_strategy;"
    ARM_PROPERTY_CLAIMS("retract_distance", "retract_distance", _property, _rep, _property_rep, _item) ";"
    ARM_PROPERTY_CLAIMS("first_depth", "first_depth", _rep, _property, _property_rep, _item) ";"
    ARM_PROPERTY_CLAIMS("depth_of_step", "depth_of_step", _property, _rep, _property_rep, _item) ";"
    ARM_PROPERTY_CLAIMS("dwell_time_step", "dwell_step", _property, _rep, _property_rep, _item) ";"
    "its_toolpath: toolpath_relationship root toolpath";

}  // namespace

// The root entity is the plain drilling_operation. Only the kind text "multistep drilling" sets
// this class apart from other classes built on that root.
extern const ArmClassDef arm_engine_def_Multistep_drilling = {
    .name = "Multistep_drilling",
    .root = "drilling_operation",
    .kind_text = "multistep drilling",
    .fragments = kFragments,
    .claims = kMultistepdrillingClaims,
    .create_for_root = &Multistep_drilling::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// This line ties the class to kBinds, the binding list put together above.
ARM_ENGINE_CLASS_DEF(Multistep_drilling, kBinds)

