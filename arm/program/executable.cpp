// The tables of the executable attributes: the four geometries (a process
// named after the geometry, its product association and the product
// definition), enabled (an action property whose representation holds the
// design's constant text item), its_id (the root's name) and the security
// classification assignments; and the security plane of workingsteps.
#include "arm/program/executable.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_GEOMETRY_NODES(prefix, fixed)                                                                      \
    {prefix "_process", nullptr, "product_definition_process", nullptr, nullptr, ArmLink::kInverse,             \
     "chosen_method", nullptr, "identification=;description=$", "name=" fixed, "name=" fixed, nullptr, nullptr, 0}, \
    {prefix "_association", prefix "_process", "process_product_association", nullptr, nullptr, ArmLink::kInverse, \
     "process", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},                          \
    {prefix "_shape", prefix "_association", "product_definition", nullptr, arm_factory_product_definition,              \
     ArmLink::kForward, "defined_product", "_product_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0}

// `sc_select`: the security classification item alternative that holds
// the root.
#define ARM_EXECUTABLE_NODES(sc_select)                                                                          \
    ARM_GEOMETRY_NODES("as_is", "as-is shape"), ARM_GEOMETRY_NODES("to_be", "to-be shape"),                       \
        ARM_GEOMETRY_NODES("removal", "removal shape"), ARM_GEOMETRY_NODES("fixture", "fixture shape"),           \
        ARM_ACTION_PROPERTY_NODES("enabled", "enabled", "enabled_rep", arm_factory_representation),               \
        {"enabled_item", "enabled_rep", "descriptive_representation_item", nullptr, nullptr,                      \
         ArmLink::kForwardAggregate, "items", nullptr, "name=", nullptr, "description=enabled|disabled", nullptr, \
         nullptr, 0},                                                                                            \
        {"sc_assignment", nullptr, "applied_security_classification_assignment", nullptr, nullptr,                \
         ArmLink::kInverseAggregate, "items", sc_select, nullptr, nullptr, nullptr, nullptr,                      \
         "its_security_classification", 0}

constexpr ArmNodeRow kExecutableNodes[] = {ARM_EXECUTABLE_NODES("_machining_process_executable")};
constexpr ArmNodeRow kExecutableOperationNodes[] = {ARM_EXECUTABLE_NODES("_machining_operation")};

constexpr ArmAttrRow kExecutableAttributes[] = {
    {"removal_geometry", ArmKind::kSingle, "removal_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"enabled", ArmKind::kText, "enabled_item", "description", nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmConstantText},
    {"to_be_geometry", ArmKind::kSingle, "to_be_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"its_security_classification", ArmKind::kAggregate, "sc_assignment", nullptr, "sc_assignment root", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"as_is_geometry", ArmKind::kSingle, "as_is_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"fixture_geometry", ArmKind::kSingle, "fixture_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kWorkingstepNodes[] = {
    ARM_ACTION_PROPERTY_NODES("secplane", "security plane", "secplane_rep", arm_factory_context_representation),
    {"secplane_surface", "secplane_rep", "elementary_surface", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kWorkingstepAttributes[] = {
    {"its_secplane_rep", ArmKind::kSingle, "secplane_rep", nullptr,
     "secplane_rep secplane_property_rep secplane_property", nullptr, "secplane_surface", nullptr, nullptr,
     kArmSkipWalk},
    {"its_secplane", ArmKind::kSingle, "secplane_surface", nullptr,
     "secplane_surface secplane_rep secplane_property_rep secplane_property", nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmExecutableFragment{kExecutableNodes, kExecutableAttributes};
const ArmFragment kArmExecutableOperationFragment{kExecutableOperationNodes, kExecutableAttributes};
const ArmFragment kArmWorkingstepFragment{kWorkingstepNodes, kWorkingstepAttributes};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_GEOMETRY_NODES
#undef ARM_EXECUTABLE_NODES
