// Setup's table: its_id on the root's product; origin and security plane
// as a shape or property of a product definition of the root, whose
// representation holds the placement or surface; the fixture usage as the
// chosen method of a process named "fixture usage" on another definition;
// workpiece setups relating a definition of their own. A put of the plane's
// representation forgets the surface held before.
#include "arm/program/setup.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Adapts arm_new_machining_setup to the row factory signature, so that a put needing the root's
// product can make a machining_setup.
VeskObject* new_machining_setup(VeskDesign* d) { return arm_new_machining_setup(d); }

// The origin, security plane, fixture and workpiece setup paths each start from a
// product_definition row of their own, linked inversely through formation. Each therefore finds a
// definition whose formation is the root, and none shares another's. The placement, the security
// plane property and the fixture process carry a name that is written on every put and tested,
// which tells them apart from other items, properties or processes on the same definition. The
// surface and the workpiece relationship are not tested by name. The two element rows give one
// definition and one relationship per entry of its_workpiece_setup.
constexpr ArmNodeRow kNodes[] = {
    {.name = "setup_product", .entity = "machining_setup", .factory = new_machining_setup, .link = ArmLink::kForward,
     .attribute = "of_product"},
    {.name = "origin_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kInverse, .attribute = "formation"},
    {.name = "origin_shape", .parent = "origin_definition", .entity = "product_definition_shape",
     .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_characterized_product_definition _product_definition", .created = "name=orientation;description="},
    {.name = "origin_shape_rep", .parent = "origin_shape", .entity = "shape_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "origin_rep", .parent = "origin_shape_rep", .entity = "representation",
     .factory = arm_factory_context_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "origin_placement", .parent = "origin_rep", .entity = "axis2_placement_3d",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=orientation",
     .tests = "name=orientation"},
    {.name = "secplane_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kInverse, .attribute = "formation"},
    {.name = "secplane_property", .parent = "secplane_definition", .entity = "property_definition",
     .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_characterized_product_definition _product_definition", .created = "description=",
     .always = "name=security plane", .tests = "name=security plane"},
    {.name = "secplane_property_rep", .parent = "secplane_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "secplane_rep", .parent = "secplane_property_rep", .entity = "representation",
     .factory = arm_factory_context_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "secplane_surface", .parent = "secplane_rep", .entity = "elementary_surface",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
    {.name = "fixture_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kInverse, .attribute = "formation"},
    {.name = "fixture_association", .parent = "fixture_definition", .entity = "process_product_association",
     .link = ArmLink::kInverse, .attribute = "defined_product", .selects = "_product_definition",
     .created = "name=;description="},
    {.name = "fixture_process", .parent = "fixture_association", .entity = "product_definition_process",
     .link = ArmLink::kForward, .attribute = "process", .created = "identification=;description=",
     .always = "name=fixture usage", .tests = "name=fixture usage"},
    {.name = "fixture_usage", .parent = "fixture_process", .entity = "machining_fixture_usage",
     .link = ArmLink::kForward, .attribute = "chosen_method", .created = "name=;description=;consequence=;purpose="},
    {.name = "element_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kInverse, .attribute = "formation", .element = "its_workpiece_setup"},
    {.name = "element_value", .parent = "element_definition", .entity = "machining_setup_workpiece_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_product_definition", .selects = "_product_definition",
     .created = "id=;name=;description=", .element = "its_workpiece_setup"},
};

// its_id reads and writes the id text of the machining_setup reached through of_product.
// its_workpiece_setup claims the root along with each element's definition and relationship. Every
// other claim lists all rows of its own path, from the definition down to the leaf.
constexpr ArmAttrRow kAttributes[] = {
    // The representation first: its put forgets the surface.
    {.name = "its_secplane_rep", .kind = ArmKind::kSingle, .leaf = "secplane_rep", .clears = "secplane_surface",
     .flags = kArmSkipWalk},
    {.name = "its_secplane", .kind = ArmKind::kSingle, .leaf = "secplane_surface",
     .claim = "secplane_surface secplane_definition secplane_property secplane_rep secplane_property_rep"},
    {.name = "its_workpiece_setup", .kind = ArmKind::kAggregate, .leaf = "element_value",
     .claim = "root element_definition element_value"},
    {.name = "its_fixture_usage", .kind = ArmKind::kSingle, .leaf = "fixture_usage",
     .claim = "fixture_definition fixture_association fixture_usage fixture_process"},
    {.name = "its_id", .kind = ArmKind::kText, .leaf = "setup_product", .value = "id", .claim = "setup_product"},
    {.name = "its_origin", .kind = ArmKind::kSingle, .leaf = "origin_placement",
     .claim = "origin_placement origin_shape origin_shape_rep origin_definition origin_rep"},
};

// Setup has only its own fragment and shares no executable rows.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

// Binds only the Setup attributes, in the order of ARM_ATTRS_Setup.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Setup(ARM_BIND_ENTRY)};

}  // namespace

// The root is a product_definition_formation with no kind text, and a new one gets an empty id and
// description. setup_product is both the row claimed first and the row made at initialization, so
// the root's machining_setup is claimed and made ahead of the other rows.
extern const ArmClassDef arm_engine_def_Setup = {
    .name = "Setup",
    .root = "product_definition_formation",
    .kind_text = "",
    .init = "id=;description=",
    .fragments = kFragments,
    .claim_first = "setup_product",
    .init_make = "setup_product",
    .create_for_root = &Setup::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Besides the class definition, this defines the find_attached declared in setup.h.
ARM_ENGINE_CLASS_DEF(Setup, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Setup)
