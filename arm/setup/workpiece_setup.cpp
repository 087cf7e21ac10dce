// Workpiece_setup's table: the workpiece is the root's related product
// definition; the origin hangs from a product definition shape of the root
// (its context dependent representation, the relationship with
// transformation, the item defined transformation whose second item is the
// placement); the offset and the restricted areas are property definitions
// of the root ("computed offset", "restricted area") told apart by their
// representation entity, the surface going on through a geometric set;
// each instruction is a "setup instructions" process of the root whose
// method names the instruction by a relationship.
#include "arm/setup/workpiece_setup.h"

#include "arm/framework/arm_table_patterns.h"
#include "arm/setup/transformation_nodes.h"

namespace {

VeskObject* workpiece_setup_new_offset(VeskDesign* d) { return arm_new_machining_offset_vector_representation(d); }
VeskObject* workpiece_setup_new_block(VeskDesign* d) { return arm_new_block_shape_representation(d); }
VeskObject* workpiece_setup_new_cylinder(VeskDesign* d) { return arm_new_cylindrical_shape_representation(d); }
VeskObject* workpiece_setup_new_brep(VeskDesign* d) { return arm_new_advanced_brep_shape_representation(d); }
VeskObject* workpiece_setup_new_surface(VeskDesign* d) {
    return arm_new_geometrically_bounded_surface_shape_representation(d);
}

// A property definition of the root named `words` (prefix "_property"),
// its representation (prefix "_property_rep") and the representation
// `entity` made by `factory` (prefix "_rep").
#define ARM_WS_PROPERTY_NODES(prefix, words, entity_arg, factory_arg)                                              \
    {.name = prefix "_property", .entity = "property_definition", .link = ArmLink::kInverse,                       \
     .attribute = "definition", .selects = ARM_SHAPE_TO_ROOT_RELATIONSHIP, .created = "description=",              \
     .always = "name=" words, .tests = "name=" words},                                                             \
    {.name = prefix "_property_rep", .parent = prefix "_property", .entity = "property_definition_representation", \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},                     \
    {.name = prefix "_rep", .parent = prefix "_property_rep", .entity = entity_arg, .factory = factory_arg,        \
     .link = ArmLink::kForward, .attribute = "used_representation"}

constexpr ArmNodeRow kNodes[] = {
    {.name = "workpiece_definition", .entity = "product_definition", .factory = arm_factory_product_definition,
     .link = ArmLink::kForward, .attribute = "related_product_definition", .selects = "_product_definition"},
    ARM_ITEM_TRANSFORMATION_NODES("origin_shape", "origin_shape_representation", "origin_relationship",
                                  "origin_transformation"),
    {.name = "origin_placement", .parent = "origin_transformation", .entity = "axis2_placement_3d",
     .link = ArmLink::kForward, .attribute = "transform_item_2", .created = "name="},
    ARM_WS_PROPERTY_NODES("offset", "computed offset", "machining_offset_vector_representation",
                          workpiece_setup_new_offset),
    ARM_WS_PROPERTY_NODES("block", "restricted area", "block_shape_representation", workpiece_setup_new_block),
    ARM_WS_PROPERTY_NODES("cylinder", "restricted area", "cylindrical_shape_representation",
                          workpiece_setup_new_cylinder),
    ARM_WS_PROPERTY_NODES("brep", "restricted area", "advanced_brep_shape_representation", workpiece_setup_new_brep),
    ARM_WS_PROPERTY_NODES("surface", "restricted area", "geometrically_bounded_surface_shape_representation",
                          workpiece_setup_new_surface),
    {.name = "surface_set", .parent = "surface_rep", .entity = "geometric_set", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
    {.name = "surface_element", .parent = "surface_set", .entity = "bounded_surface",
     .link = ArmLink::kForwardAggregate, .attribute = "elements", .selects = "_surface", .created = "name="},
    {.name = "association", .entity = "process_product_association", .link = ArmLink::kInverse,
     .attribute = "defined_product", .selects = "_product_definition_relationship", .created = "name=;description=",
     .element = "its_instructions"},
    {.name = "process", .parent = "association", .entity = "product_definition_process", .link = ArmLink::kForward,
     .attribute = "process", .created = "identification=;description=", .always = "name=setup instructions",
     .tests = "name=setup instructions", .element = "its_instructions"},
    {.name = "method", .parent = "process", .entity = "machining_process_executable", .link = ArmLink::kForward,
     .attribute = "chosen_method", .created = "name=;consequence=;purpose=",
     .always = "description=setup instructions", .tests = "description=setup instructions",
     .element = "its_instructions"},
    {.name = "instruction_relationship", .parent = "method", .entity = "machining_operator_instruction_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_method", .created = "name=;description=",
     .element = "its_instructions"},
    {.name = "instruction", .parent = "instruction_relationship", .entity = "machining_operator_instruction",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "name=;description=;consequence=;purpose=",
     .element = "its_instructions"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "restricted_area_brep", .kind = ArmKind::kSingle, .leaf = "brep_rep",
     .claim = "brep_property brep_property_rep brep_rep"},
    {.name = "its_offset", .kind = ArmKind::kSingle, .leaf = "offset_rep",
     .claim = "offset_property offset_property_rep offset_rep"},
    {.name = "its_instructions", .kind = ArmKind::kAggregate, .leaf = "instruction",
     .claim = "instruction_relationship method association process instruction root"},
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece_definition",
     .claim = "workpiece_definition"},
    {.name = "restricted_area_surface", .kind = ArmKind::kSingle, .leaf = "surface_element",
     .claim = "surface_rep surface_element surface_property_rep surface_property surface_set"},
    {.name = "restricted_area_block", .kind = ArmKind::kSingle, .leaf = "block_rep",
     .claim = "block_property block_rep block_property_rep"},
    {.name = "restricted_area_cylinder", .kind = ArmKind::kSingle, .leaf = "cylinder_rep",
     .claim = "cylinder_property cylinder_rep cylinder_property_rep"},
    {.name = "its_origin", .kind = ArmKind::kSingle, .leaf = "origin_placement",
     .claim = "origin_placement origin_relationship origin_shape origin_shape_representation origin_transformation"},
};

// A put that unsets first takes the other restricted areas away.
constexpr ArmFragment kOwn{kNodes, kAttributes,
                           "restricted_area_block restricted_area_brep restricted_area_surface restricted_area_cylinder"};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workpiece_setup(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Workpiece_setup = {
    .name = "Workpiece_setup",
    .root = "machining_setup_workpiece_relationship",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Workpiece_setup::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_setup, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_WS_PROPERTY_NODES
