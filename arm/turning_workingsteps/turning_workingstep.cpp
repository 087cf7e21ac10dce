// Turning_workingstep's table: the executable attributes and the security
// plane with "turning" as kind text, then its features (one sequence
// relationship per element, the feature process, its "machining" property
// process, association and shape aspect), its operation (an operation
// relationship to a turning_type_operation) and its effect (an action
// property of the root that is none of the class's named properties).
#include "arm/turning_workingsteps/turning_workingstep.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_WORKINGSTEP_FEATURE_NODES("features_", "feature", "machining_feature_sequence_relationship", "its_features"),
    ARM_METHOD_RELATIONSHIP_NODES("operation", "machining_operation_relationship", "operation",
                                  "turning_type_operation", nullptr, nullptr),
    // Any other action property of the root is its effect; the class's own
    // named properties are not (else the effect read back could be the
    // enabled flag or the security plane of the same workingstep).
    {.name = "effect", .entity = "action_property", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_action_method", .created = "name=;description=$", .tests = "name!=enabled|security plane"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_features", .kind = ArmKind::kAggregate, .leaf = "feature"},
    {.name = "its_operation", .kind = ArmKind::kSingle, .leaf = "operation"},
    {.name = "its_effect", .kind = ArmKind::kSingle, .leaf = "effect"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kArmWorkingstepFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Turning_workingstep(ARM_BIND_ENTRY) ARM_ATTRS_Workingstep(
    ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Turning_workingstep = {
    .name = "Turning_workingstep",
    .root = "machining_workingstep",
    .kind_text = "turning",
    .fragments = kFragments,
    .claims = "its_effect: effect;"
              "its_secplane: secplane_property secplane_property_rep secplane_rep secplane_surface;"
              "removal_geometry: removal_process removal_association removal_shape;"
              "as_is_geometry: as_is_process as_is_shape as_is_association;"
              "enabled: enabled_property enabled_rep enabled_item enabled_property_rep;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "fixture_geometry: fixture_process fixture_shape fixture_association;"
              "its_features: features_process features_association features_property_process root "
              "features_relationship "
              "feature;"
              "its_operation: operation_relationship operation;"
              "its_security_classification: root sc_assignment",
    .create_for_root = &Turning_workingstep::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Turning_workingstep, kBinds)
