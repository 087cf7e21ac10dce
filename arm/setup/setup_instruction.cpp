// Setup_instruction's table: the external document is a document in the
// root's documents set whose id is the value (any member: no text is
// tested); the description is the root's own.
#include "arm/setup/setup_instruction.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "document", .entity = "document", .link = ArmLink::kForwardAggregate, .attribute = "documents",
     .created = "description=;name=;id="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "external_document", .kind = ArmKind::kText, .leaf = "document", .value = "id", .claim = "document"},
    {.name = "description", .kind = ArmKind::kText, .value = "description"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Setup_instruction(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Setup_instruction = {
    .name = "Setup_instruction",
    .root = "machining_operator_instruction",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Setup_instruction::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Setup_instruction, kBinds)
