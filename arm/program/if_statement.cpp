// If_statement's table: the executable attributes with "if statement" as
// kind text, then its true branch, condition and false branch.
#include "arm/program/if_statement.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Each pattern macro expands its prefix into the nodes the claims below name, such as
// true_branch_relationship and true_branch_executable; both branches use the same relationship
// entity, so only the names "true branch" and "false branch" tell them apart.
constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES("true_branch", "machining_process_branch_relationship", "true_branch_executable",
                                  "machining_process_executable", "name=true branch", "name=true branch"),
    ARM_PROPERTY_ITEM_NODES("condition", "condition", "expression_representation_item", "name="),
    ARM_METHOD_RELATIONSHIP_NODES("false_branch", "machining_process_branch_relationship", "false_branch_executable",
                                  "machining_process_executable", "name=false branch", "name=false branch"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "true_branch", .kind = ArmKind::kSingle, .leaf = "true_branch_executable",
     .claim = "true_branch_executable true_branch_relationship"},
    {.name = "condition", .kind = ArmKind::kSingle, .leaf = "condition_item",
     .claim = "condition_property condition_item condition_rep condition_property_rep"},
    {.name = "false_branch", .kind = ArmKind::kSingle, .leaf = "false_branch_executable",
     .claim = "false_branch_relationship false_branch_executable"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared executable fragment is listed with this class's own rows, so an If_statement carries
// the executable attributes too.
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_If_statement(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Parallel and Non_sequential share this root entity, and only the kind text differs between them;
// unlike their ARM_EXECUTABLE_PATH_CLAIMS, these claims are spelled out per executable attribute,
// including its_security_classification on root and sc_assignment.
extern const ArmClassDef arm_engine_def_If_statement = {
    .name = "If_statement",
    .root = "machining_process_executable",
    .kind_text = "if statement",
    .fragments = kFragments,
    .claims = "fixture_geometry: fixture_association fixture_process fixture_shape;"
              "removal_geometry: removal_process removal_shape removal_association;"
              "as_is_geometry: as_is_association as_is_process as_is_shape;"
              "enabled: enabled_rep enabled_property_rep enabled_property enabled_item;"
              "its_security_classification: root sc_assignment;"
              "to_be_geometry: to_be_shape to_be_association to_be_process",
    .create_for_root = &If_statement::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Binds both attribute lists, this class's and Executable's, gathered in kBinds.
ARM_ENGINE_CLASS_DEF(If_statement, kBinds)
