// Workplan's table: the executable attributes with empty kind texts, then
// its setup (a process named "setup" whose product definition's formation
// is the setup's root), channel (an action property "channel"), minimum
// machine parameters (a resource whose usage holds the root) and its
// elements (sequence relationships whose positions are the keys).
#include "arm/program/workplan.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_ACTION_PROPERTY_NODES("channel", "channel", "channel", arm_factory_representation),
    ARM_SETUP_NODES(""),
    {.name = "machine_params", .entity = "machining_execution_resource", .link = ArmLink::kInverseAggregate,
     .attribute = "usage", .selects = "_action_method", .created = "name=;description="},
    {.name = "element_relationship", .entity = "machining_process_sequence_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$", .element = "its_elements"},
    {.name = "element_executable", .parent = "element_relationship", .entity = "machining_process_executable",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "name=;description=;consequence=;purpose=",
     .element = "its_elements"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_setup", .kind = ArmKind::kSingle, .leaf = "setup",
     .claim = "setup_association setup_process setup setup_definition"},
    {.name = "its_elements", .kind = ArmKind::kAggregate, .leaf = "element_executable",
     .claim = "element_relationship element_executable root", .key = "element_relationship.sequence_position",
     .flags = kArmKeyed | kArmReportValueType},
    {.name = "its_minimum_machine_params", .kind = ArmKind::kSingle, .leaf = "machine_params",
     .claim = "machine_params"},
    {.name = "its_channel", .kind = ArmKind::kSingle, .leaf = "channel",
     .claim = "channel_property channel channel_property_rep"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workplan(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Workplan)

extern const ArmClassDef arm_engine_def_Workplan = {
    .name = "Workplan",
    .root = "machining_workplan",
    .kind_text = "",
    .init = kArmMethodInitTexts,
    .fragments = kFragments,
    .claims = "as_is_geometry: as_is_shape as_is_process as_is_association;"
              "removal_geometry: removal_shape removal_process removal_association;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "enabled: enabled_rep enabled_property_rep enabled_property enabled_item;"
              "fixture_geometry: fixture_association fixture_shape fixture_process",
    .create_for_root = &Workplan::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workplan, kBinds)
