// Axis2_placement_3d_error_control: the error limits of a 3D placement,
// one measure per component (three lengths, four plane angles) under
// action properties "x error" ... "alpha error" of the root, and an
// identifier (the root's name, declared by Error_control_IF). Root entity
// machining_compensation_error_control; objects come from find over an
// existing root.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Error_control(X) X(Error_control, TEXT, its_id, char)

#define ARM_ATTRS_Axis2_placement_3d_error_control(X)                                             \
    X(Axis2_placement_3d_error_control, SINGLE, its_j_error, stp_plane_angle_measure_with_unit)     \
    X(Axis2_placement_3d_error_control, SINGLE, its_z_error, stp_measure_representation_item)       \
    X(Axis2_placement_3d_error_control, SINGLE, its_y_error, stp_measure_representation_item)       \
    X(Axis2_placement_3d_error_control, SINGLE, its_i_error, stp_plane_angle_measure_with_unit)     \
    X(Axis2_placement_3d_error_control, SINGLE, its_k_error, stp_plane_angle_measure_with_unit)     \
    X(Axis2_placement_3d_error_control, SINGLE, its_x_error, stp_measure_representation_item)       \
    X(Axis2_placement_3d_error_control, SINGLE, its_alpha_error, stp_plane_angle_measure_with_unit)

class Error_control_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Error_control(ARM_DECLARE)
};

class Axis2_placement_3d_error_control_IF : public virtual Error_control_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Axis2_placement_3d_error_control(ARM_DECLARE)
};

class Axis2_placement_3d_error_control : public Axis2_placement_3d_error_control_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Axis2_placement_3d_error_control)
    ARM_CAST_TO(Axis2_placement_3d_error_control)
    ARM_CAST_TO(Error_control)

    ARM_ATTRS_Axis2_placement_3d_error_control(ARM_IMPLEMENT)
    ARM_ATTRS_Error_control(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Axis2_placement_3d_error_control;
