// The tables of the executable attributes: the four geometries (a process
// named after the geometry, its product association and the product
// definition), enabled (an action property whose representation holds the
// design's constant text item), its_id (the root's name) and the security
// classification assignments; and the security plane of workingsteps.
#include "arm/program/executable.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_GEOMETRY_NODES(prefix, fixed)                                                                  \
    {.name = prefix "_process", .entity = "product_definition_process", .link = ArmLink::kInverse,         \
     .attribute = "chosen_method", .created = "identification=;description=$", .always = "name=" fixed,    \
     .tests = "name=" fixed},                                                                              \
    {.name = prefix "_association", .parent = prefix "_process", .entity = "process_product_association",  \
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description=$"},                 \
    {.name = prefix "_shape", .parent = prefix "_association", .entity = "product_definition",             \
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product", \
     .selects = "_product_definition"}

// The executable nodes; `sc_alternative` is the alternative of the
// security classification item that names the root (an executable, or an
// operation for the workingsteps whose root is a machining operation).
#define ARM_EXECUTABLE_NODES(sc_alternative)                                                       \
    ARM_GEOMETRY_NODES("as_is", "as-is shape"),                                                    \
    ARM_GEOMETRY_NODES("to_be", "to-be shape"),                                                    \
    ARM_GEOMETRY_NODES("removal", "removal shape"),                                                \
    ARM_GEOMETRY_NODES("fixture", "fixture shape"),                                                \
    ARM_ACTION_PROPERTY_NODES("enabled", "enabled", "enabled_rep", arm_factory_representation),    \
    {.name = "enabled_item", .parent = "enabled_rep", .entity = "descriptive_representation_item", \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",                 \
     .tests = "description=enabled|disabled"},                                                     \
    {.name = "sc_assignment", .entity = "applied_security_classification_assignment",              \
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = sc_alternative,          \
     .element = "its_security_classification"}

constexpr ArmNodeRow kExecutableNodes[] = {ARM_EXECUTABLE_NODES("_machining_process_executable")};
constexpr ArmNodeRow kOperationExecutableNodes[] = {ARM_EXECUTABLE_NODES("_machining_operation")};

constexpr ArmAttrRow kExecutableAttributes[] = {
    {.name = "removal_geometry", .kind = ArmKind::kSingle, .leaf = "removal_shape"},
    {.name = "enabled", .kind = ArmKind::kText, .leaf = "enabled_item", .value = "description",
     .flags = kArmConstantText},
    {.name = "to_be_geometry", .kind = ArmKind::kSingle, .leaf = "to_be_shape"},
    {.name = "its_security_classification", .kind = ArmKind::kAggregate, .leaf = "sc_assignment",
     .claim = "sc_assignment root"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
    {.name = "as_is_geometry", .kind = ArmKind::kSingle, .leaf = "as_is_shape"},
    {.name = "fixture_geometry", .kind = ArmKind::kSingle, .leaf = "fixture_shape"},
};

constexpr ArmNodeRow kWorkingstepNodes[] = {
    ARM_ACTION_PROPERTY_NODES("secplane", "security plane", "secplane_rep", arm_factory_context_representation),
    {.name = "secplane_surface", .parent = "secplane_rep", .entity = "elementary_surface",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kWorkingstepAttributes[] = {
    {.name = "its_secplane_rep", .kind = ArmKind::kSingle, .leaf = "secplane_rep",
     .claim = "secplane_rep secplane_property_rep secplane_property", .clears = "secplane_surface",
     .flags = kArmSkipWalk},
    {.name = "its_secplane", .kind = ArmKind::kSingle, .leaf = "secplane_surface",
     .claim = "secplane_surface secplane_rep secplane_property_rep secplane_property"},
};

}  // namespace

const ArmFragment kArmExecutableFragment{kExecutableNodes, kExecutableAttributes};
const ArmFragment kArmOperationExecutableFragment{kOperationExecutableNodes, kExecutableAttributes};
const ArmFragment kArmWorkingstepFragment{kWorkingstepNodes, kWorkingstepAttributes};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_GEOMETRY_NODES
#undef ARM_EXECUTABLE_NODES
