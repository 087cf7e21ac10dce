// Setup_compensation's table: the root texts and the setup to correct (a
// process named "setup" whose chosen method is the root, its product
// association and the product definition, whose formation is the value);
// kind text "setup".
#include "arm/compensation/compensation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_SETUP_NODES("$")};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "setup_for_correction", .kind = ArmKind::kSingle, .leaf = "setup",
     .claim = "setup_association setup_process setup setup_definition"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmCompensationDefinitionFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Setup_compensation(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Compensation_definition(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Setup_compensation = {
    .name = "Setup_compensation",
    .root = "machining_compensation_definition",
    .kind_text = "setup",
    .fragments = kFragments,
    .create_for_root = &Setup_compensation::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Setup_compensation, kBinds)
