// Freeform_rough_milling's table: the freeform operation's fragments with "roughing" as
// kind text, the description of every node its puts make.
#include "arm/milling/freeform_operation.h"

namespace {

const ArmFragment* const kFragments[] = {ARM_FREEFORM_OPERATION_FRAGMENTS};
constexpr ArmBindEntry kBinds[] = {ARM_FREEFORM_OPERATION_BINDS(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Freeform_rough_milling = {
    .name = "Freeform_rough_milling",
    .root = "freeform_milling_operation",
    .kind_text = "roughing",
    .init = kArmMethodInitTexts,
    .fragments = kFragments,
    .create_for_root = &Freeform_rough_milling::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Freeform_rough_milling, kBinds)
