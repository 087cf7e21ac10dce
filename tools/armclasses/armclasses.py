#!/usr/bin/env python3
"""Writes arm/framework/arm_class_list.inc: the ARM class list as one table
of X-macro rows, from the machine-readable class list (arm-classes.json).

The output is committed; run this again only to check or regenerate it:
    tools/armclasses/armclasses.py PATH/arm-classes.json > arm/framework/arm_class_list.inc

Rows (each section is used by defining its macro before the include):
    ARM_CLASS(Name, position, root_entity)      274 rows, in list order
    ARM_IMPLEMENTS(Name, Interface)             own interface first, then
                                                every supertype, nearest first
    ARM_ATTRIBUTE(Name, attribute, aggregate)   type-descriptor order
    ARM_TYPE(Name, abstract)                    the 360 ARM types in the
                                                order of the cast operations
    ARM_ABSTRACT_SUPER(Interface, Super)        direct supertypes of the
                                                abstract interfaces
    ARM_CLASS_CAST(Name)                        the 274 classes in the order
                                                of the class casts
The input is checked: 274 classes with unique names and positions 1..274,
86 abstract interfaces, every root a plain identifier.
"""
import json
import re
import sys

# The order of the interface cast operations of ARMObject: fixed, not
# derivable from the class list.
CAST_ORDER = """
    User_defined_milling_tool Bullnose_endmill Contouring_finish Blind_bottom_condition Side_mill Parallelism_tolerance
    Surface_texture_parameter Closed_pocket Chamfer Ap_retract_tangent Machining_workingstep Styled_shaded_model
    Through_bottom_condition Target_area Position_tolerance Thread Boring Diamond_knurl
    Woodruff_slot_end_type Width_size_dimension Through_pocket_bottom_condition General_outside_profile Machine_parameters Edge_round
    Approval_status Security_classification_assignment Along_path Square_u_profile Thread_mill Project
    Revolved_flat Pocket Twist_drill_base Contour_bidirectional Circular_boss Derived_geometry
    Offset_vector Rectangular_closed_shape_profile Measurement_target Workpiece Boring_operation Setup_compensation
    Planar_surface_measurement_target Knurl Compound_feature Machine_functions Axis2_placement_3d_error_control Surface_property
    Plunge_ramp Optional_stop Grooving_strategy Target_point Tapered_reamer General_pocket_bottom_condition
    Datum_defined_by_feature Approving_person_organization Turning_machine_cutting_tool Spade_drill Grooving_rough Drilling_cutting_tool
    Touch_probe Part_property Spotdrill Loop_slot_end_type Connect_direct Manufacturing_feature
    Shape_profile General_turning_tool Boss Cutting_component Endmill_base Threading
    Transition_feature General_closed_profile Roundness_tolerance Side_finish_milling Toolpath_feature Milling_type_operation
    Material Styled_model Plunge_toolaxis Assignment Drilling_type_operation Drilling_type_strategy
    Angularity_tolerance Nc_variable Contour_parallel Center_milling Real_variable Turning_workingstep
    Tapping_cutting_tool Multistep_grooving_strategy Milling_machine_functions Open_profile Six_point_corner_measurement General_shape_profile
    Old_touch_probe Knurling_tool Size_dimension Sequence_pass Workpiece_setup Hole_bottom_condition
    Defined_thread Rotating_boring_cutting_tool Profile_feature Measurement_evaluation Linear_path Outer_diameter
    Datum_target Defined_marking Index_table Profile_floor Circular_runout_tolerance Combined_drill_and_reamer
    Unidirectional_turning Thread_strategy Outer_diameter_to_shoulder Dovetail_mill Groove Feature_placement_compensation
    Toolpath Grooving_tool Partial_circular_profile Concentricity_tolerance Connector Geometric_context
    Threading_finish Tapping Approach_retract_strategy Styled_geometric_model Assigned_time Datum_defined_by_targets
    Freeform_finish_milling Reaming Parameterised_path Coaxiality_tolerance T_slot_mill Planar_pocket_bottom_condition
    Flat_hole_bottom Angular_size_dimension Scra_feature_face While_statement Rectangular_open_shape_profile Open_slot_end_type
    Location_dimension Assigned_date Tool_usage Counterbore_hole General_profile Twist_drill
    Spherical_hole_bottom Angular_location_dimension Rounded_u_profile Marking Travel_path Plunge_helix
    Profile Elementary_surface_measurement_target Parallel Side_rough_milling Directed_angular_location_dimension Curved_size_dimension
    Plus_minus_value Open_pocket Approval Project_order Circular_closed_shape_profile Multistep_drilling
    Assigned_person Straightness_tolerance Person_and_address Machining_operation Curved_distance_dimension Two5d_milling_operation
    Trajectory Step_drill Radial_size_dimension Circular_pattern Directed_linear_distance_dimension Surface_profile_tolerance
    Revolved_feature Assigned_organization Operation Test_cut Target_straight_line Qualified_plus_minus_value
    Const_spindle_speed Countersink Spherical_cap Two5d_milling_strategy Workpiece_assembly_component Real_constant
    Ap_retract_angle Workplan Combined_drill_and_tap General_pattern Ngon_profile Two5d_manufacturing_feature
    Int_constant Length_size_dimension Display_message Named_unit Freeform_operation Machining_tool
    Nc_function Straight_knurl Pocket_bottom_condition Return_home Complex_boss Single_datum
    Flatness_tolerance Air_strategy User_defined_turning_tool Side_milling Catalogue_thread Unidirectional
    Single_pass Region Turning_machining_operation Derived_unit Planar_profile_floor Reaming_cutting_tool_base
    Linear_distance_dimension Machining_feature If_statement Executable Bottom_and_side_milling Contouring_rough
    Plunge_zigzag Through_profile_floor Bottom_and_side_rough_milling Datum Milling_machine_cutting_tool Bidirectional
    Three_face_corner_measurement Drilling_operation Milling_technology Rectangular_closed_profile Shouldermill Axis2_placement_3d_measurement
    Tee_profile Ordered_part Facing_finish Round_hole Radiused_pocket_bottom_condition Workpiece_complete_probing
    Milling_machining_operation Tapered_drill Int_variable Datum_feature_face Compensation_stage Total_runout_tolerance
    Cutting_in Diagonal_knurl Grooving Partial_circular_shape_profile Placed_target Conical_hole_bottom
    Bidirectional_contour Const_cutting_speed Flat_slot_end_type Datum_reference Touch_probing Rectangular_boss
    Extended_nc_function Threading_rough Workingstep Symmetry_tolerance Facemill Counterbore
    Turning_technology Technology Selective Freeform_rough_milling Target_rectangle Flat_with_radius_hole_bottom
    General_revolution Reaming_cutting_tool Angle_taper Tolerance_plus_minus_value Plane_milling Profiled_end_mill
    Program_stop Cylindricity_tolerance Rapid_movement Plane_finish_milling Plane_rough_milling Compensation_definition
    Plunge_strategy Closed_profile Property Vee_profile Grooving_base Explicit_turning_strategy
    Setup_instruction Rectangular_pattern Rounded_end General_profile_floor Contour_spiral Ballnose_endmill
    Linear_profile Cutter_contact_trajectory Bidirectional_turning Diameter_taper Facing_rough Circular_closed_profile
    Slot_end_type General_property Program_structure Cutter_location_trajectory Approval_date_time Line_profile_tolerance
    Tapping_cutting_tool_base Explicit_strategy Non_sequential Knurling Styled_draughting_model Tool_knurl
    Datum_defined_by_derived_shape Nc_constant Geometric_tolerance Countersunk_hole Geometric_dimension Diameter_size_dimension
    Radiused_slot_end_type Setup Error_control Drilling Slot Outer_round
    Contouring Tolerance_zone Compensation_workingstep Turning_machining_strategy Height_size_dimension Callout
    Turning_machine_functions Security_classification Planar_face Partial_area_definition Workpiece_probing Toolpath_compensation
    Milling_cutting_tool Endmill Rectangular_offset Replicate_feature Thickness_size_dimension Frame_definition_workingstep
    Grooving_finish Turning_feature Target_circle Facing Bottom_and_side_finish_milling Annotation_face_association
    Directed_curved_distance_dimension Perpendicularity_tolerance Contour_turning Channel Step Fixture_usage
""".split()

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def fail(message):
    sys.stderr.write("armclasses: %s\n" % message)
    sys.exit(1)


def class_cast_order(names):
    """The class casts follow the list, except that two classes that other
    classes derive from stand before their subclasses."""
    order = list(names)
    for moved, before in [("Freeform_operation", "Freeform_rough_milling"),
                          ("Measurement_target", "Elementary_surface_measurement_target")]:
        order.remove(moved)
        order.insert(order.index(before), moved)
    return order


# Attributes that a class's own description gives its type descriptor but
# the machine-readable list leaves out: added after the listed ones.
MISSING_ATTRIBUTES = {"Callout": ["its_id"]}


def main(argv):
    if len(argv) != 2:
        fail("usage: armclasses.py arm-classes.json")
    with open(argv[1], encoding="utf-8") as f:
        data = json.load(f)
    classes = sorted(data["classes"], key=lambda c: c["list_position"])
    abstract = data["abstract_interfaces"]
    if len(classes) != 274:
        fail("expected 274 classes, found %d" % len(classes))
    if [c["list_position"] for c in classes] != list(range(1, 275)):
        fail("list positions are not 1..274")
    if len({c["name"] for c in classes}) != 274:
        fail("class names are not unique")
    if len(abstract) != 86:
        fail("expected 86 abstract interfaces, found %d" % len(abstract))
    for c in classes:
        c["attributes"] = c["attributes"] + [a for a in MISSING_ATTRIBUTES.get(c["name"], [])
                                             if a not in c["attributes"]]
    types = {c["name"] for c in classes} | {name[:-3] for name in abstract}
    if sorted(CAST_ORDER) != sorted(types):
        fail("the cast order does not name the 360 ARM types")
    for c in classes:
        for word in [c["name"], c["root"]] + c["interfaces"] + c["attributes"]:
            if not IDENT.match(word):
                fail("%s: '%s' is no identifier" % (c["name"], word))
        for a in c["aggregate_attributes"]:
            if a not in c["attributes"]:
                fail("%s: aggregate '%s' is no attribute" % (c["name"], a))

    out = []
    w = out.append
    w("// The ARM class list: the 274 concrete ARM classes in their fixed order,")
    w("// with root entity, interfaces and type-descriptor attributes, and the 360")
    w("// ARM types in the order of ARMObject's cast operations.")
    w("//")
    w("// Generated once by tools/armclasses/armclasses.py from arm-classes.json and")
    w("// committed; do not edit by hand, rerun the script. A class that is not")
    w("// built yet is a row without behaviour (see arm_registry.h).")
    w("//")
    w("// Define the macros of the sections you need before including; the others")
    w("// expand to nothing, and all are undefined at the end.")
    w("// clang-format off")
    for m, args in [("ARM_CLASS", "Name, position, root"), ("ARM_IMPLEMENTS", "Name, Interface"),
                    ("ARM_ATTRIBUTE", "Name, attribute, aggregate"), ("ARM_TYPE", "Name, abstract"),
                    ("ARM_ABSTRACT_SUPER", "Interface, Super"), ("ARM_CLASS_CAST", "Name")]:
        w("#ifndef %s" % m)
        w("#define %s(%s)" % (m, args))
        w("#endif")
    w("")
    for c in classes:
        w("ARM_CLASS(%s, %d, %s)" % (c["name"], c["list_position"], c["root"]))
    w("")
    for c in classes:
        for i in c["interfaces"]:
            w("ARM_IMPLEMENTS(%s, %s)" % (c["name"], i))
    w("")
    for c in classes:
        aggregates = set(c["aggregate_attributes"])
        for a in c["attributes"]:
            w("ARM_ATTRIBUTE(%s, %s, %d)" % (c["name"], a, 1 if a in aggregates else 0))
    w("")
    for t in CAST_ORDER:
        w("ARM_TYPE(%s, %d)" % (t, 1 if t + "_IF" in abstract else 0))
    w("")
    for name in sorted(abstract):
        for s in abstract[name]:
            w("ARM_ABSTRACT_SUPER(%s, %s)" % (name, s))
    w("")
    for name in class_cast_order([c["name"] for c in classes]):
        w("ARM_CLASS_CAST(%s)" % name)
    w("// clang-format on")
    w("")
    for m in ["ARM_CLASS", "ARM_IMPLEMENTS", "ARM_ATTRIBUTE", "ARM_TYPE", "ARM_ABSTRACT_SUPER", "ARM_CLASS_CAST"]:
        w("#undef %s" % m)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv)
