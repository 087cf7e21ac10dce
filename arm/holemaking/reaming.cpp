// Reaming's table: the boring operation fragments with "reaming" as kind
// text, and the class's own claim orders.
#include "arm/holemaking/boring.h"

namespace {

// Reaming adds no fragment of its own. All of its nodes, including the spindle, testcut and
// waiting chains named in its claims, come from the boring operation fragments.
const ArmFragment* const kFragments[] = {ARM_BORING_OPERATION_FRAGMENTS};
// With no attribute of its own, the bind list is exactly the boring operation's.
constexpr ArmBindEntry kBinds[] = {ARM_BORING_OPERATION_BINDS(ARM_BIND_ENTRY)};

// The property entries list the same four node suffixes as the other operations, but in this
// class's own order. The final op security classification entry has no trailing ";".
constexpr const char kReamingClaims[] =
    "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction;"
    ARM_PROPERTY_CLAIMS("retract_plane", "retract_plane", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("start_point", "start_point", _property, _item, _rep, _property_rep) ";"
    "its_technology: technology_relationship technology;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    ARM_PROPERTY_CLAIMS("overcut_length", "overcut", _item, _property_rep, _property, _rep) ";"
    ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _rep, _property, _item, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("previous_diameter", "previous_diameter", _rep, _property_rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("dwell_time_bottom", "dwell_bottom", _property, _property_rep, _item, _rep) ";"
    ARM_PROPERTY_CLAIMS("feed_on_retract", "feed_retract", _item, _property, _property_rep, _rep) ";"
    "its_machining_strategy: machining_relationship machining_strategy;"
    ARM_PROPERTY_CLAIMS("spindle_stop_at_bottom", "spindle", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("depth_of_testcut", "testcut", _item, _property_rep, _property, _rep) ";"
    ARM_PROPERTY_CLAIMS("waiting_position", "waiting", _property, _item, _rep, _property_rep) ";"
    "its_toolpath: root toolpath_relationship toolpath;"
    "its_op_security_classification: root op_sc_assignment";

}  // namespace

// Reaming shares the boring_operation root entity, so the kind text "reaming" is what separates it
// from the other classes on that root.
extern const ArmClassDef arm_engine_def_Reaming = {
    .name = "Reaming",
    .root = "boring_operation",
    .kind_text = "reaming",
    .fragments = kFragments,
    .claims = kReamingClaims,
    .create_for_root = &Reaming::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Reaming, kBinds)

