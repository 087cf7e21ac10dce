// The toolpath interfaces that every toolpath class builds on: Toolpath_IF
// (speed choices, identity, priority, type, technology, machine
// functions, security classifications) and Trajectory_IF (direction,
// cross-section, material removal). Each interface's attributes are one
// table fragment whose "$" texts take the class's kind text.
//
// The speed choices (ratio, curve, rapid and the two speed profile
// representations) and the two forms of the removal depth and of the
// removal overcut are alternatives of one value, named as such in the
// fragments: a put with unset-first, and every set_rapid_speed, unsets the
// other choices that are set.
//
// Not here: the classes (cutter_location_trajectory.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Toolpath(X)                                                                                  \
    X(Toolpath, SINGLE, curve_speed, stp_bounded_curve)                                                        \
    X(Toolpath, SINGLE, its_machine_functions, stp_machining_functions)                                        \
    X(Toolpath, SINGLE, its_ratio_speed_rep, stp_machining_toolpath_speed_profile_representation)              \
    X(Toolpath, SINGLE, its_curve_speed_rep, stp_machining_toolpath_speed_profile_representation)              \
    X(Toolpath, TEXT, its_priority, char)                                                                      \
    X(Toolpath, AGGREGATE, its_security_classification, stp_applied_security_classification_assignment)        \
    X(Toolpath, SINGLE, ratio_speed, stp_measure_representation_item_and_ratio_measure_with_unit)              \
    X(Toolpath, SINGLE, its_technology, stp_machining_technology)                                              \
    X(Toolpath, TEXT, its_type, char)                                                                          \
    X(Toolpath, TEXT, its_id, char)                                                                            \
    X(Toolpath, FLAG, rapid_speed, void)

#define ARM_ATTRS_Trajectory(X)                                                               \
    X(Trajectory, SINGLE, its_material_removal_depth, stp_measure_representation_item)        \
    X(Trajectory, SINGLE, cross_section_area_parameters, stp_bounded_curve)                   \
    X(Trajectory, TEXT, its_direction, char)                                                  \
    X(Trajectory, SINGLE, its_material_removal_overcut_curve, stp_bounded_curve)              \
    X(Trajectory, SINGLE, its_material_removal_overcut, stp_measure_representation_item)      \
    X(Trajectory, SINGLE, cross_section_area_parameters_rep, stp_representation)             \
    X(Trajectory, SINGLE, its_material_removal_depth_curve, stp_bounded_curve)                \
    X(Trajectory, SINGLE, its_material_removal_total_volume, stp_measure_representation_item)

class Toolpath_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Toolpath(ARM_DECLARE)
};

class Trajectory_IF : public virtual Toolpath_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Trajectory(ARM_DECLARE)
};

extern const ArmFragment kArmToolpathFragment;
extern const ArmFragment kArmTrajectoryFragment;

