// Selective's table: the executable attributes with "selective" as kind
// text, then its elements: a branch relationship from the root per
// element, whose related method is the element's executable.
#include "arm/program/selective.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"element_relationship", nullptr, "machining_process_branch_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, "its_elements", 0},
    {"element_executable", "element_relationship", "machining_process_executable", nullptr, nullptr,
     ArmLink::kForward, "related_method", nullptr, "name=;consequence=;purpose=;description=$", nullptr, nullptr,
     nullptr, "its_elements", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_elements", ArmKind::kAggregate, "element_executable", nullptr,
     "root element_relationship element_executable", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Selective(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Selective = {
    "Selective",
    "machining_process_executable",
    "selective",
    nullptr,
    kFragments,
    "fixture_geometry: fixture_association fixture_process fixture_shape;"
    "enabled: enabled_rep enabled_property enabled_property_rep enabled_item;"
    "as_is_geometry: as_is_association as_is_shape as_is_process;"
    "its_security_classification: root sc_assignment;"
    "removal_geometry: removal_association removal_shape removal_process;"
    "to_be_geometry: to_be_shape to_be_association to_be_process",
    nullptr,
    nullptr,
    &Selective::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Selective, kBinds)
