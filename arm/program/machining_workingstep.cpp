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
    {"operation_relationship", nullptr, "machining_operation_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"operation", "operation_relationship", "machining_operation", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "name=;consequence=;purpose=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_ACTION_PROPERTY_NODES("orientation", "toolpath orientation", "orientation_rep", arm_factory_context_representation),
    {"orientation", "orientation_rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_WORKINGSTEP_FEATURE_NODES("final_", "final_feature", "machining_final_feature_relationship", "final_features"),
};

constexpr ArmAttrRow kAttributes[] = {
    {"toolpath_orientation", ArmKind::kSingle, "orientation", nullptr,
     "orientation orientation_property orientation_rep orientation_property_rep", nullptr, nullptr, nullptr, nullptr,
     0},
    {"its_feature", ArmKind::kSingle, "feature", nullptr,
     "feature_process feature_association feature feature_relationship feature_property_process", nullptr, nullptr,
     nullptr, kArmInverseItsFeature, 0},
    {"its_operation", ArmKind::kSingle, "operation", nullptr, "operation_relationship operation", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"final_features", ArmKind::kAggregate, "final_feature", nullptr,
     "final_feature final_process root final_property_process final_relationship final_association", nullptr,
     nullptr, nullptr, nullptr, 0},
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
    "Machining_workingstep",
    "machining_workingstep",
    "machining",
    "purpose=;consequence=;name=;description=$",
    kFragments,
    "as_is_geometry: as_is_association as_is_shape as_is_process;"
    "removal_geometry: removal_process removal_shape removal_association;"
    "enabled: enabled_item enabled_property_rep enabled_property enabled_rep;"
    "fixture_geometry: fixture_association fixture_shape fixture_process;"
    "to_be_geometry: to_be_shape to_be_association to_be_process",
    nullptr,
    nullptr,
    &Machining_workingstep::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Machining_workingstep, kBinds)
