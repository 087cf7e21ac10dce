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
#define ARM_WS_PROPERTY_NODES(prefix, words, entity, factory)                                                    \
    {prefix "_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",        \
     ARM_SHAPE_TO_ROOT_RELATIONSHIP, "description=", "name=" words, "name=" words, nullptr, nullptr, 0},                          \
    {prefix "_property_rep", prefix "_property", "property_definition_representation", nullptr, nullptr,          \
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},     \
    {prefix "_rep", prefix "_property_rep", entity, nullptr, factory, ArmLink::kForward, "used_representation",     \
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"workpiece_definition", nullptr, "product_definition", nullptr, arm_factory_product_definition,
     ArmLink::kForward, "related_product_definition", "_product_definition", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    ARM_ITEM_TRANSFORMATION_NODES("origin_shape", "origin_shape_representation", "origin_relationship",
                                  "origin_transformation"),
    {"origin_placement", "origin_transformation", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForward,
     "transform_item_2", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_WS_PROPERTY_NODES("offset", "computed offset", "machining_offset_vector_representation",
                          workpiece_setup_new_offset),
    ARM_WS_PROPERTY_NODES("block", "restricted area", "block_shape_representation", workpiece_setup_new_block),
    ARM_WS_PROPERTY_NODES("cylinder", "restricted area", "cylindrical_shape_representation",
                          workpiece_setup_new_cylinder),
    ARM_WS_PROPERTY_NODES("brep", "restricted area", "advanced_brep_shape_representation", workpiece_setup_new_brep),
    ARM_WS_PROPERTY_NODES("surface", "restricted area", "geometrically_bounded_surface_shape_representation",
                          workpiece_setup_new_surface),
    {"surface_set", "surface_rep", "geometric_set", nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr,
     "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"surface_element", "surface_set", "bounded_surface", nullptr, nullptr, ArmLink::kForwardAggregate, "elements",
     "_surface", "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"association", nullptr, "process_product_association", nullptr, nullptr, ArmLink::kInverse, "defined_product",
     "_product_definition_relationship", "name=;description=", nullptr, nullptr, nullptr, "its_instructions", 0},
    {"process", "association", "product_definition_process", nullptr, nullptr, ArmLink::kForward, "process", nullptr,
     "identification=;description=", "name=setup instructions", "name=setup instructions", nullptr,
     "its_instructions", 0},
    {"method", "process", "machining_process_executable", nullptr, nullptr, ArmLink::kForward, "chosen_method",
     nullptr, "name=;consequence=;purpose=", "description=setup instructions", "description=setup instructions",
     nullptr, "its_instructions", 0},
    {"instruction_relationship", "method", "machining_operator_instruction_relationship", nullptr, nullptr,
     ArmLink::kInverse, "relating_method", nullptr, "name=;description=", nullptr, nullptr, nullptr,
     "its_instructions", 0},
    {"instruction", "instruction_relationship", "machining_operator_instruction", nullptr, nullptr,
     ArmLink::kForward, "related_method", nullptr, "name=;description=;consequence=;purpose=", nullptr, nullptr,
     nullptr, "its_instructions", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"restricted_area_brep", ArmKind::kSingle, "brep_rep", nullptr, "brep_property brep_property_rep brep_rep",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"its_offset", ArmKind::kSingle, "offset_rep", nullptr, "offset_property offset_property_rep offset_rep", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"its_instructions", ArmKind::kAggregate, "instruction", nullptr,
     "instruction_relationship method association process instruction root", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_workpiece", ArmKind::kSingle, "workpiece_definition", nullptr, "workpiece_definition", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"restricted_area_surface", ArmKind::kSingle, "surface_element", nullptr,
     "surface_rep surface_element surface_property_rep surface_property surface_set", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"restricted_area_block", ArmKind::kSingle, "block_rep", nullptr, "block_property block_rep block_property_rep",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"restricted_area_cylinder", ArmKind::kSingle, "cylinder_rep", nullptr,
     "cylinder_property cylinder_rep cylinder_property_rep", nullptr, nullptr, nullptr, nullptr, 0},
    {"its_origin", ArmKind::kSingle, "origin_placement", nullptr,
     "origin_placement origin_relationship origin_shape origin_shape_representation origin_transformation", nullptr,
     nullptr, nullptr, nullptr, 0},
};

// A put that unsets first takes the other restricted areas away.
constexpr ArmFragment kOwn{kNodes, kAttributes,
                           "restricted_area_block restricted_area_brep restricted_area_surface restricted_area_cylinder"};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workpiece_setup(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Workpiece_setup = {
    "Workpiece_setup", "machining_setup_workpiece_relationship", "", nullptr, kFragments, nullptr, nullptr, nullptr,
    &Workpiece_setup::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_setup, kBinds)

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_WS_PROPERTY_NODES
