// Setup_instruction's table: the external document is a document in the
// root's documents set whose id is the value (any member: no text is
// tested); the description is the root's own.
#include "arm/setup/setup_instruction.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"document", nullptr, "document", nullptr, nullptr, ArmLink::kForwardAggregate, "documents", nullptr,
     "description=;name=;id=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"external_document", ArmKind::kText, "document", "id", "document", nullptr, nullptr, nullptr, nullptr, 0},
    {"description", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Setup_instruction(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Setup_instruction = {
    "Setup_instruction",  "machining_operator_instruction", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Setup_instruction::engine_create_for_root, nullptr,
};

ARM_ENGINE_CLASS_DEF(Setup_instruction, kBinds)
