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
    {"machine_params", nullptr, "machining_execution_resource", nullptr, nullptr, ArmLink::kInverseAggregate, "usage",
     "_action_method", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"element_relationship", nullptr, "machining_process_sequence_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, "its_elements", 0},
    {"element_executable", "element_relationship", "machining_process_executable", nullptr, nullptr,
     ArmLink::kForward, "related_method", nullptr, "name=;description=;consequence=;purpose=", nullptr, nullptr,
     nullptr, "its_elements", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_setup", ArmKind::kSingle, "setup", nullptr, "setup_association setup_process setup setup_definition",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_elements", ArmKind::kAggregate, "element_executable", nullptr,
     "element_relationship element_executable root", nullptr, nullptr, "element_relationship.sequence_position",
     nullptr, kArmKeyed | kArmReportValueType},
    {"its_minimum_machine_params", ArmKind::kSingle, "machine_params", nullptr, "machine_params", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"its_channel", ArmKind::kSingle, "channel", nullptr, "channel_property channel channel_property_rep", nullptr,
     nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workplan(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Workplan)

extern const ArmClassDef arm_engine_def_Workplan = {
    "Workplan",
    "machining_workplan",
    "",
    kArmMethodInitTexts,
    kFragments,
    "as_is_geometry: as_is_shape as_is_process as_is_association;"
    "removal_geometry: removal_shape removal_process removal_association;"
    "to_be_geometry: to_be_shape to_be_process to_be_association;"
    "enabled: enabled_rep enabled_property_rep enabled_property enabled_item;"
    "fixture_geometry: fixture_association fixture_shape fixture_process",
    nullptr,
    nullptr,
    &Workplan::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workplan, kBinds)
