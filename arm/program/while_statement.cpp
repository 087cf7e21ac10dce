// While_statement's table: the executable attributes with "while
// statement" as kind text, then its body (a body relationship from the
// root, whose related method is the body's executable) and its condition
// (an action property "condition" whose representation holds the
// expression item).
#include "arm/program/while_statement.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES("body", "machining_process_body_relationship", "body_executable",
                                  "machining_process_executable", nullptr, nullptr),
    ARM_PROPERTY_ITEM_NODES("condition", "condition", "expression_representation_item", "name="),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "body", .kind = ArmKind::kSingle, .leaf = "body_executable", .claim = "body_relationship body_executable"},
    {.name = "condition", .kind = ArmKind::kSingle, .leaf = "condition_item",
     .claim = "condition_item condition_property_rep condition_property condition_rep"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_While_statement(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_While_statement = {
    .name = "While_statement",
    .root = "machining_process_executable",
    .kind_text = "while statement",
    .fragments = kFragments,
    .claims = "as_is_geometry: as_is_process as_is_shape as_is_association;"
              "to_be_geometry: to_be_process to_be_shape to_be_association;"
              "its_security_classification: root sc_assignment;"
              "enabled: enabled_property_rep enabled_property enabled_rep enabled_item;"
              "fixture_geometry: fixture_process fixture_association fixture_shape;"
              "removal_geometry: removal_association removal_process removal_shape",
    .create_for_root = &While_statement::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(While_statement, kBinds)
