// Non_sequential's table: the executable attributes with "non-sequential"
// as kind text, then its elements: a body relationship (or any subtype)
// from the root per element, whose related method is the element's
// executable. Elements carry no key.
#include "arm/program/non_sequential.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES_IN("element", "machining_process_body_relationship", "element_executable",
                                     "machining_process_executable", nullptr, nullptr, "its_elements"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_elements", .kind = ArmKind::kAggregate, .leaf = "element_executable",
     .claim = "element_relationship element_executable root"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Non_sequential(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Non_sequential = {
    .name = "Non_sequential",
    .root = "machining_process_executable",
    .kind_text = "non-sequential",
    .fragments = kFragments,
    .claims = ARM_EXECUTABLE_PATH_CLAIMS,
    .create_for_root = &Non_sequential::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Non_sequential, kBinds)
