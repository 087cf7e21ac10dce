// Setup's table: its_id on the root's product; origin and security plane
// as a shape or property of a product definition of the root, whose
// representation holds the placement or surface; the fixture usage as the
// chosen method of a process named "fixture usage" on another definition;
// workpiece setups relating a definition of their own. A put of the plane's
// representation forgets the surface held before.
#include "arm/program/setup.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

VeskObject* new_machining_setup(VeskDesign* d) { return arm_new_machining_setup(d); }

constexpr ArmNodeRow kNodes[] = {
    {"setup_product", nullptr, "machining_setup", nullptr, new_machining_setup, ArmLink::kForward, "of_product",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"origin_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition, ArmLink::kInverse,
     "formation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"origin_shape", "origin_definition", "product_definition_shape", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_characterized_product_definition _product_definition", "name=orientation;description=", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"origin_shape_rep", "origin_shape", "shape_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"origin_rep", "origin_shape_rep", "representation", nullptr, arm_factory_context_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"origin_placement", "origin_rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},
    {"secplane_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition, ArmLink::kInverse,
     "formation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"secplane_property", "secplane_definition", "property_definition", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_characterized_product_definition _product_definition", "description=", "name=security plane",
     "name=security plane", nullptr, nullptr, 0},
    {"secplane_property_rep", "secplane_property", "property_definition_representation", nullptr, nullptr,
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"secplane_rep", "secplane_property_rep", "representation", nullptr, arm_factory_context_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"secplane_surface", "secplane_rep", "elementary_surface", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"fixture_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition, ArmLink::kInverse,
     "formation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"fixture_association", "fixture_definition", "process_product_association", nullptr, nullptr, ArmLink::kInverse,
     "defined_product", "_product_definition", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"fixture_process", "fixture_association", "product_definition_process", nullptr, nullptr, ArmLink::kForward,
     "process", nullptr, "identification=;description=", "name=fixture usage", "name=fixture usage", nullptr, nullptr,
     0},
    {"fixture_usage", "fixture_process", "machining_fixture_usage", nullptr, nullptr, ArmLink::kForward,
     "chosen_method", nullptr, "name=;description=;consequence=;purpose=", nullptr, nullptr, nullptr, nullptr, 0},
    {"element_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition, ArmLink::kInverse,
     "formation", nullptr, nullptr, nullptr, nullptr, nullptr, "its_workpiece_setup", 0},
    {"element_value", "element_definition", "machining_setup_workpiece_relationship", nullptr, nullptr,
     ArmLink::kInverse, "relating_product_definition", "_product_definition", "id=;name=;description=", nullptr,
     nullptr, nullptr, "its_workpiece_setup", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    // The representation first: its put forgets the surface.
    {"its_secplane_rep", ArmKind::kSingle, "secplane_rep", nullptr, nullptr, nullptr, "secplane_surface", nullptr,
     nullptr, kArmSkipWalk},
    {"its_secplane", ArmKind::kSingle, "secplane_surface", nullptr,
     "secplane_surface secplane_definition secplane_property secplane_rep secplane_property_rep", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"its_workpiece_setup", ArmKind::kAggregate, "element_value", nullptr, "root element_definition element_value",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_fixture_usage", ArmKind::kSingle, "fixture_usage", nullptr,
     "fixture_definition fixture_association fixture_usage fixture_process", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, "setup_product", "id", "setup_product", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_origin", ArmKind::kSingle, "origin_placement", nullptr,
     "origin_placement origin_shape origin_shape_rep origin_definition origin_rep", nullptr, nullptr, nullptr,
     nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Setup(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Setup = {
    "Setup",
    "product_definition_formation",
    "",
    "id=;description=",
    kFragments,
    nullptr,
    "setup_product",
    "setup_product",
    &Setup::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Setup, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Setup)
