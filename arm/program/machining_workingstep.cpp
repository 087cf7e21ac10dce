// Machining_workingstep's table: the executable attributes and the security
// plane with "machining" as kind text, then its feature (relationship,
// feature process, property process "machining", association, the feature's
// shape aspect through two selects), operation, toolpath orientation (an
// action property "toolpath orientation" whose representation holds the
// placement) and final features (elements with a path of their own).
#include "arm/program/machining_workingstep.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_WORKINGSTEP_FEATURE_NODES("feature_", "feature", "machining_feature_relationship", nullptr),
    {.name = "operation_relationship", .entity = "machining_operation_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$"},
    {.name = "operation", .parent = "operation_relationship", .entity = "machining_operation",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "name=;consequence=;purpose=;description=$"},
    ARM_ACTION_PROPERTY_NODES("orientation", "toolpath orientation", "orientation_rep", arm_factory_context_representation),
    {.name = "orientation", .parent = "orientation_rep", .entity = "axis2_placement_3d",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
    ARM_WORKINGSTEP_FEATURE_NODES("final_", "final_feature", "machining_final_feature_relationship", "final_features"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "toolpath_orientation", .kind = ArmKind::kSingle, .leaf = "orientation",
     .claim = "orientation orientation_property orientation_rep orientation_property_rep"},
    {.name = "its_feature", .kind = ArmKind::kSingle, .leaf = "feature",
     .claim = "feature_process feature_association feature feature_relationship feature_property_process",
     .back_pointer = kArmInverseItsFeature},
    {.name = "its_operation", .kind = ArmKind::kSingle, .leaf = "operation",
     .claim = "operation_relationship operation"},
    {.name = "final_features", .kind = ArmKind::kAggregate, .leaf = "final_feature",
     .claim = "final_feature final_process root final_property_process final_relationship final_association"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kArmWorkingstepFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Machining_workingstep(ARM_BIND_ENTRY) ARM_ATTRS_Workingstep(
    ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Like the pattern's, its bind callbacks cast only to the interface that
// declares the attribute: an object of another class that has it binds it.
ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Machining_workingstep)

extern const ArmClassDef arm_engine_def_Machining_workingstep = {
    .name = "Machining_workingstep",
    .root = "machining_workingstep",
    .kind_text = "machining",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .claims = "as_is_geometry: as_is_association as_is_shape as_is_process;"
              "removal_geometry: removal_process removal_shape removal_association;"
              "enabled: enabled_item enabled_property_rep enabled_property enabled_rep;"
              "fixture_geometry: fixture_association fixture_shape fixture_process;"
              "to_be_geometry: to_be_shape to_be_association to_be_process",
    .create_for_root = &Machining_workingstep::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Machining_workingstep, kBinds)
