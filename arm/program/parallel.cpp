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
    {"branches", ArmKind::kAggregate, "branch_executable", nullptr, "branch_relationship branch_executable root",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Parallel(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Parallel = {
    "Parallel",
    "machining_process_executable",
    "parallel",
    nullptr,
    kFragments,
    ARM_EXECUTABLE_PATH_CLAIMS,
    nullptr,
    nullptr,
    &Parallel::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Parallel, kBinds)
