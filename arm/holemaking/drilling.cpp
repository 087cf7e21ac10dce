// Drilling's table: the drilling-type operation fragments with "drilling"
// as kind text, and the class's own claim orders.
#include "arm/holemaking/drilling.h"

namespace {

// No fragment of its own, because Drilling_IF adds no attributes to the drilling-type ones.
const ArmFragment* const kFragments[] = {ARM_DRILLING_TYPE_OPERATION_FRAGMENTS};
// One bind entry for each attribute of the four drilling-type interfaces.
constexpr ArmBindEntry kBinds[] = {ARM_DRILLING_TYPE_OPERATION_BINDS(ARM_BIND_ENTRY)};

// Drilling's claim orders for the drilling-type attributes only, with no boring attributes.
// Entries are separated by ";", and the last entry has none after it. The suffix orders differ
// from Boring's even where the attributes are the same.
constexpr const char kDrillingClaims[] =
    "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction;"
    ARM_PROPERTY_CLAIMS("retract_plane", "retract_plane", _property_rep, _rep, _item, _property) ";"
    ARM_PROPERTY_CLAIMS("start_point", "start_point", _property_rep, _property, _item, _rep) ";"
    "its_technology: technology technology_relationship;"
    "its_machine_functions: machine_functions_relationship machine_functions;"
    ARM_PROPERTY_CLAIMS("overcut_length", "overcut", _property, _property_rep, _item, _rep) ";"
    ARM_PROPERTY_CLAIMS("cutting_depth", "cutting_depth", _rep, _property, _item, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("previous_diameter", "previous_diameter", _property_rep, _item, _rep, _property) ";"
    ARM_PROPERTY_CLAIMS("dwell_time_bottom", "dwell_bottom", _rep, _item, _property, _property_rep) ";"
    ARM_PROPERTY_CLAIMS("feed_on_retract", "feed_retract", _rep, _property_rep, _property, _item) ";"
    "its_machining_strategy: machining_strategy machining_relationship;"
    "its_toolpath: toolpath_relationship toolpath root";

}  // namespace

// Multistep_drilling takes every drilling_operation too, so the kind text "drilling" is what sets
// this class apart.
extern const ArmClassDef arm_engine_def_Drilling = {
    .name = "Drilling",
    .root = "drilling_operation",
    .kind_text = "drilling",
    .fragments = kFragments,
    .claims = kDrillingClaims,
    .create_for_root = &Drilling::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Binds the class definition to kBinds.
ARM_ENGINE_CLASS_DEF(Drilling, kBinds)

