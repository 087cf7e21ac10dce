// Boring's table: the boring operation fragments with "boring" as kind
// text, and the class's own claim orders.
#include "arm/holemaking/boring.h"

namespace {

// The drilling-type fragments, outermost interface first, followed by the boring operation
// fragment, which adds the spindle stop, the test cut depth and the waiting position.
const ArmFragment* const kFragments[] = {ARM_BORING_OPERATION_FRAGMENTS};
// One bind entry for each attribute of the same interfaces, in the order the fragments list them.
constexpr ArmBindEntry kBinds[] = {ARM_BORING_OPERATION_BINDS(ARM_BIND_ENTRY)};

// Entries are separated by ";". Each names an attribute and then the nodes in the order Boring
// claims them. The second argument of ARM_PROPERTY_CLAIMS is the node prefix of the fragment rows,
// such as "dwell_bottom" or "testcut". The four suffixes are ordered differently for each
// attribute, and that order is specific to this class.
constexpr const char kBoringClaims[] =
    "its_tool_direction: tool_direction_property_rep tool_direction_property tool_direction;"
    ARM_PROPERTY_CLAIMS("retract_plane", "retract_plane", _property, _rep, _property_rep, _item) ";"
    ARM_PROPERTY_CLAIMS("start_point", "start_point", _item, _property, _rep, _property_rep) ";"
    "its_technology: technology_relationship technology;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    ARM_PROPERTY_CLAIMS("overcut_length", "overcut", _rep, _item, _property_rep, _property) ";"
    ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _property_rep, _rep, _property, _item) ";"
    ARM_PROPERTY_CLAIMS("previous_diameter", "previous_diameter", _item, _rep, _property, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("dwell_time_bottom", "dwell_bottom", _rep, _item, _property, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("feed_on_retract", "feed_retract", _property, _rep, _property_rep, _item) ";"
    "its_machining_strategy: machining_strategy machining_relationship;"
    ARM_PROPERTY_CLAIMS("spindle_stop_at_bottom", "spindle", _item, _rep, _property_rep, _property) ";"
    ARM_PROPERTY_CLAIMS("depth_of_testcut", "testcut", _item, _property_rep, _property, _rep) ";"
    ARM_PROPERTY_CLAIMS("waiting_position", "waiting", _property, _rep, _item, _property_rep) ";"
    "its_toolpath: toolpath_relationship toolpath root;"
    "its_op_security_classification: op_sc_assignment root";

}  // namespace

// Reaming shares the boring_operation root, so the kind text "boring" is what sets this class
// apart.
extern const ArmClassDef arm_engine_def_Boring = {
    .name = "Boring",
    .root = "boring_operation",
    .kind_text = "boring",
    .fragments = kFragments,
    .claims = kBoringClaims,
    .create_for_root = &Boring::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Binds the class definition to kBinds.
ARM_ENGINE_CLASS_DEF(Boring, kBinds)

