// Freeform_operation's table: the milling type operation fragments and the
// machining strategy (a strategy relationship named "machining"), with the
// empty text as kind text. The strategy's rows are shared with the rough
// and finish classes.
#include "arm/milling/freeform_operation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_STRATEGY_NODES("machining", "machining", "machining_strategy", "freeform_milling_strategy"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_machining_strategy", .kind = ArmKind::kSingle, .leaf = "machining_strategy",
     .claim = "machining_relationship machining_strategy"},
};

const ArmFragment* const kFragments[] = {ARM_FREEFORM_OPERATION_FRAGMENTS};
constexpr ArmBindEntry kBinds[] = {ARM_FREEFORM_OPERATION_BINDS(ARM_BIND_ENTRY)};

}  // namespace

const ArmFragment kArmFreeformOperationFragment{kNodes, kAttributes};

extern const ArmClassDef arm_engine_def_Freeform_operation = {
    .name = "Freeform_operation",
    .root = "freeform_milling_operation",
    .kind_text = "",
    .init = kArmMethodInitTexts,
    .fragments = kFragments,
    .create_for_root = &Freeform_operation::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Freeform_operation, kBinds)
