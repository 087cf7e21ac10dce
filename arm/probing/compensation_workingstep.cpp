// Compensation_workingstep's table: the executable attributes and the
// security plane, then five relationships of the root: to the measurement
// evaluation, the compensation definition and the compensation stage (told
// apart by the relationship entities alone) and to the two error controls
// ("lower error", "upper error"); kind text "compensation".
#include "arm/probing/probing.h"

namespace {

// The two error-control chains use the same relationship entity, so only their name texts keep
// them apart. The other three chains pass nullptr there and rely on their relationship entities
// being different.
constexpr ArmNodeRow kNodes[] = {
    ARM_METHOD_RELATIONSHIP_NODES("measurements", "machining_measurement_evaluation_relationship", "measurements",
                                  "machining_measurement_evaluation", nullptr, nullptr),
    ARM_METHOD_RELATIONSHIP_NODES("corrections", "machining_compensation_definition_relationship", "corrections",
                                  "machining_compensation_definition", nullptr, nullptr),
    ARM_METHOD_RELATIONSHIP_NODES("lower_error", "machining_compensation_error_control_relationship", "lower_error",
                                  "machining_compensation_error_control", "name=lower error", "name=lower error"),
    ARM_METHOD_RELATIONSHIP_NODES("upper_error", "machining_compensation_error_control_relationship", "upper_error",
                                  "machining_compensation_error_control", "name=upper error", "name=upper error"),
    ARM_METHOD_RELATIONSHIP_NODES("pass", "machining_compensation_stage_relationship", "pass",
                                  "machining_compensation_stage", nullptr, nullptr),
};

// These rows carry no claim or cut of their own. Each attribute's claim order comes from the
// claims text in the class definition below; for example, its_pass claims pass_relationship and
// then pass.
#define ARM_RELATIONSHIP_ATTRIBUTE(name_arg, leaf_arg)             \
    {.name = name_arg, .kind = ArmKind::kSingle, .leaf = leaf_arg}

// Each leaf is the target node named by the first argument of its chain above. The attribute name
// adds only the "its_" prefix.
constexpr ArmAttrRow kAttributes[] = {
    ARM_RELATIONSHIP_ATTRIBUTE("its_measurements", "measurements"),
    ARM_RELATIONSHIP_ATTRIBUTE("its_corrections", "corrections"),
    ARM_RELATIONSHIP_ATTRIBUTE("its_lower_error", "lower_error"),
    ARM_RELATIONSHIP_ATTRIBUTE("its_upper_error", "upper_error"),
    ARM_RELATIONSHIP_ATTRIBUTE("its_pass", "pass"),
};

// The class's own relationship rows, kept apart from the shared fragments.
constexpr ArmFragment kOwn{kNodes, kAttributes};
// The order is the outermost interface first with the class's own rows last. The claims text names
// nodes from the shared fragments, such as secplane_property and enabled_item, so both shared
// fragments are needed here.
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kArmWorkingstepFragment, &kOwn};

// The three attribute lists match the ones the class implements, so every declared attribute gets
// a bind entry.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Compensation_workingstep(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Workingstep(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// The claims text is keyed by attribute name and covers the attributes of all three fragments.
// Each attribute's entry lists the nodes it claims, in order.
extern const ArmClassDef arm_engine_def_Compensation_workingstep = {
    .name = "Compensation_workingstep",
    .root = "machining_workingstep",
    .kind_text = "compensation",
    .fragments = kFragments,
    .claims = "removal_geometry: removal_process removal_shape removal_association;"
              "its_secplane: secplane_property_rep secplane_property secplane_surface secplane_rep;"
              "its_pass: pass_relationship pass;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "its_corrections: corrections corrections_relationship;"
              "its_upper_error: upper_error upper_error_relationship;"
              "as_is_geometry: as_is_process as_is_association as_is_shape;"
              "enabled: enabled_property enabled_rep enabled_property_rep enabled_item;"
              "its_lower_error: lower_error_relationship lower_error;"
              "its_security_classification: root sc_assignment;"
              "fixture_geometry: fixture_process fixture_association fixture_shape;"
              "its_measurements: measurements_relationship measurements",
    .create_for_root = &Compensation_workingstep::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// ARM_RELATIONSHIP_ATTRIBUTE is undefined right after this line, so the macro stays local to this
// file.
ARM_ENGINE_CLASS_DEF(Compensation_workingstep, kBinds)

#undef ARM_RELATIONSHIP_ATTRIBUTE
