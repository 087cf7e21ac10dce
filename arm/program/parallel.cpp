// Parallel's table: the executable attributes with "parallel" as kind
// text, then its branches: a concurrent relationship from the root per
// branch, whose related method is the branch's executable. Branches carry
// no key.
#include "arm/program/parallel.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES_IN("branch", "machining_process_concurrent_relationship", "branch_executable",
                                     "machining_process_executable", nullptr, nullptr, "branches"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "branches", .kind = ArmKind::kAggregate, .leaf = "branch_executable",
     .claim = "branch_relationship branch_executable root"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Parallel(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Parallel = {
    .name = "Parallel",
    .root = "machining_process_executable",
    .kind_text = "parallel",
    .fragments = kFragments,
    .claims = ARM_EXECUTABLE_PATH_CLAIMS,
    .create_for_root = &Parallel::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Parallel, kBinds)
