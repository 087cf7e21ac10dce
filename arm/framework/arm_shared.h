// The instances that many ARM objects of one design share, each found again
// by a reserved name in the design's name table: the representation
// contexts, the product and product definition contexts, the pairs that
// hold constant texts; the factories with which mapping paths make their
// representation and product nodes; builders of a few fixed AIM patterns;
// and small utilities of the feature, dimension and report code.
//
// Usage:
//   set_shared_geometric_context(design, plax_set_context_units(design, "", 3, 2, 21, 23, kPlaxMissing));
//   stp_shape_representation* rep = arm_new_shape_representation(design);  // context_of_items set
//   constant_text_item(design, "roughing", &node[rep], &node[item]);        // the caller's node slots
//
// Nothing here prints a message; a lookup that finds nothing gives null.
// The ARM classes Geometric_context and Workpiece, which two operations
// reach, install their parts in arm_shared_hooks() at start-up; until then
// those steps are left out.
#pragma once

#include "arm/framework/plax_units.h"

class VeskPtrList;

// Reserved names in the design's name table.
inline constexpr char kArmGeometricContextName[] = "KVMOD__GEOMETRIC_CONTEXT__";
inline constexpr char kArmUnitless3dContextName[] = "KVMOD__UNITLESS_3D_CONTEXT__";
inline constexpr char kArmCrossSectionContextName[] = "KVMOD__CROSS_SECTION_CONTEXT__";
inline constexpr char kArmProductContextName[] = "KVMOD__PRODUCT_CONTEXT___";
inline constexpr char kArmProductDefinitionContextName[] = "KVMOD__PRODUCT_DEFINITION_CONTEXT__";
inline constexpr char kArmConstantRepresentationPrefix[] = "__KVMOD_CONST_DRI_REP_";
inline constexpr char kArmConstantItemPrefix[] = "__KVMOD_CONST_DRI_";

// What the shared operations need of ARM classes built elsewhere. Each may
// be null: the step that uses it is then left out.
struct ArmSharedHooks {
    // Geometric_context::find_attached (true when one is attached to the
    // context) and Geometric_context::make (context, true).
    bool (*has_geometric_context)(VeskObject* context);
    void (*make_geometric_context)(VeskObject* context);
    // Workpiece: the Workpiece ARM object attached to the root product
    // definition, made over it when missing; null when it cannot be had.
    void* (*workpiece_of)(VeskObject* root);
    // Workpiece::get_shape_definition and Workpiece::put_shape_definition
    // (with unset-first true).
    stp_product_definition_shape* (*workpiece_shape_definition)(void* workpiece);
    void (*put_workpiece_shape_definition)(void* workpiece, stp_product_definition_shape* shape);
};
ArmSharedHooks& arm_shared_hooks();

// ---- Shared contexts ---------------------------------------------------------

// The object entered under kArmGeometricContextName as a representation
// context; null when none. Makes nothing.
stp_representation_context* find_shared_geometric_context(VeskDesign* design);
// The entered geometric context, else the design's first instance of
// exactly representation_context, else a new one ("", "units not
// necessary"). Never entered. Null for a null design.
stp_representation_context* shared_geometric_context(VeskDesign* design);
// Enters the context as the design's geometric context, first giving a
// context with global units and uncertainty its Geometric_context ARM
// object when it has none.
void set_shared_geometric_context(VeskDesign* design, stp_representation_context* context);
// The entered context as a geometric_representation_context (null when of
// another class); else the first of exactly that class of dimension 3 (or
// 7), else a new one; entered under its name.
stp_geometric_representation_context* shared_unitless_3d_context(VeskDesign* design);
stp_geometric_representation_context* shared_cross_section_context(VeskDesign* design);
// The entered product context, else a new one ("CNC Machining",
// "manufacturing") entered under the name; existing ones are not reused.
stp_product_context* shared_product_context(VeskDesign* design);
// The entered product definition context, else the design's first of
// exactly that class (then entered), else a new one entered.
stp_product_definition_context* shared_product_definition_context(VeskDesign* design);
// The object entered under the name when it is of the domain or a subtype;
// else the design's first instance of exactly the domain, then entered under
// the name; null when there is none.
VeskObject* design_named_or_first(VeskDesign* design, VeskDomain* domain, const char* name);

// ---- Constant texts -----------------------------------------------------------

// Makes the two slots hold a representation named "constant" whose one
// item is a descriptive_representation_item ("constant", the text), found
// again or made, and enters both under their names. A null text clears both
// slots and makes nothing. Texts compare byte for byte.
void constant_text_item(VeskDesign* design, const char* text, VeskObject** representationSlot,
                        VeskObject** itemSlot);

// ---- Representation and product factories ---------------------------------------
// Each makes a new instance with an empty name and sets context_of_items:
// "entered" ones to find_shared_geometric_context (null while none is
// entered), "get or make" ones to shared_geometric_context. Null for a
// null design.

#define ARM_REPRESENTATION_FACTORIES(X)                                  \
    X(advanced_brep_shape_representation, false)                         \
    X(block_shape_representation, false)                                 \
    X(cylindrical_shape_representation, false)                           \
    X(direction_shape_representation, true)                              \
    X(face_shape_representation, false)                                  \
    X(geometrically_bounded_surface_shape_representation, false)         \
    X(location_shape_representation, false)                              \
    X(machining_dwell_time_representation, true)                         \
    X(machining_feed_speed_representation, true)                         \
    X(machining_offset_vector_representation, false)                     \
    X(machining_spindle_speed_representation, true)                      \
    X(machining_tool_body_representation, true)                          \
    X(machining_tool_direction_representation, false)                    \
    X(machining_toolpath_speed_profile_representation, true)             \
    X(path_shape_representation, false)                                  \
    X(planar_shape_representation, false)                                \
    X(representation, true)                                              \
    X(shape_dimension_representation, false)                             \
    X(shape_representation, false)                                       \
    X(shape_representation_with_parameters, false)

#define ARM_DECLARE_FACTORY(type, getOrMake) stp_##type* arm_new_##type(VeskDesign* design);
ARM_REPRESENTATION_FACTORIES(ARM_DECLARE_FACTORY)
#undef ARM_DECLARE_FACTORY

// A new product_definition with an empty id and the shared product
// definition context as frame_of_reference.
stp_product_definition* arm_new_product_definition(VeskDesign* design);

// ---- Builders of fixed patterns ----------------------------------------------------

// representation, "", context: the entered geometric context (or null).
stp_representation* arm_new_context_representation(VeskDesign* design);
// shape_representation, "", context: the entered geometric context (or null).
stp_shape_representation* arm_new_context_shape_representation(VeskDesign* design);
// representation, "tool axis", context: shared_unitless_3d_context.
stp_representation* arm_new_tool_axis_representation(VeskDesign* design);
// representation, "", context: shared_cross_section_context.
stp_representation* arm_new_cross_section_representation(VeskDesign* design);
// measure_representation_item whose unit is the design's count unit; name
// and value are left to the caller.
stp_measure_representation_item* arm_new_count_measure_item(VeskDesign* design);
// make_from_usage_option: empty id, name, description and ranking
// rationale, ranking 0, quantity 1.0 count.
stp_make_from_usage_option* arm_new_make_from_usage_option(VeskDesign* design);
// product_definition "Workpiece definition" in the shared product
// definition context.
stp_product_definition* arm_new_workpiece_definition(VeskDesign* design);
// machining_project / machining_setup with an empty name and a new set
// holding the shared product context as frame_of_reference.
stp_machining_project* arm_new_machining_project(VeskDesign* design);
stp_machining_setup* arm_new_machining_setup(VeskDesign* design);
// product "AP-238", description "", frame_of_reference a new set holding
// the shared product context (made first).
stp_product* arm_new_ap238_product(VeskDesign* design);
// Puts into *out the shape_definition of the Workpiece over the root
// product definition, giving it a new product_definition_shape ("", "")
// when it has none; *out is null when the Workpiece hooks are missing.
void workpiece_shape(VeskDesign* design, VeskObject* object, stp_product_definition_shape** out);

// ---- Utilities ---------------------------------------------------------------------------

// True unless the object is a representation_relationship_with_transformation.
bool is_not_transformation_relationship(VeskObject* object);
// False when one of the representation's items is a measure representation
// item; true otherwise (an empty set made on the way, as the getter does).
bool has_no_measure_items(stp_representation* representation);
// The label of the path's last node: the name of a named or derived unit,
// else "????" (also for an empty path). The owner is not used.
void unit_label(VeskRefString& out, const void* owner, VeskPtrList& path);
// The AIM type name of the path's last node ("" for an empty path or a
// node without domain). The owner is not used.
void element_type_name(VeskRefString& out, const void* owner, VeskPtrList& path);
