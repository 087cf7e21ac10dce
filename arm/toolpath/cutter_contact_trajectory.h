// Cutter_contact_trajectory: a toolpath given as curves of the cutter's
// contact point, on a machining_toolpath root: the toolpath and trajectory
// attributes, the shared trajectory curves and deviations (the surface
// normal's representation named basiccurve_normal_rep) and the contact
// type ("side" or "front", a constant text pair of the design).
#pragma once

#include "arm/toolpath/toolpath.h"

#define ARM_ATTRS_Cutter_contact_trajectory(X)                                                       \
    X(Cutter_contact_trajectory, SINGLE, surface_normal, stp_bounded_curve)                          \
    X(Cutter_contact_trajectory, SINGLE, basiccurve, stp_bounded_curve)                              \
    X(Cutter_contact_trajectory, TEXT, its_contact_type, char)                                       \
    X(Cutter_contact_trajectory, SINGLE, basiccurve_rep, stp_representation)                         \
    X(Cutter_contact_trajectory, SINGLE, its_toolref_direction_rep, stp_representation)              \
    X(Cutter_contact_trajectory, SINGLE, basiccurve_normal_rep, stp_representation)                  \
    X(Cutter_contact_trajectory, SINGLE, its_toolaxis, stp_bounded_curve)                            \
    X(Cutter_contact_trajectory, SINGLE, path_maximum_deviation, stp_measure_representation_item)    \
    X(Cutter_contact_trajectory, SINGLE, its_toolref_direction, stp_bounded_curve)                   \
    X(Cutter_contact_trajectory, SINGLE, tool_axis_maximum_deviation, stp_plane_angle_measure_with_unit) \
    X(Cutter_contact_trajectory, SINGLE, its_toolaxis_rep, stp_representation)

class Cutter_contact_trajectory_IF : public virtual Trajectory_IF, public virtual Toolpath_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Cutter_contact_trajectory(ARM_DECLARE)
};

class Cutter_contact_trajectory : public Cutter_contact_trajectory_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Cutter_contact_trajectory)
    ARM_CAST_TO(Cutter_contact_trajectory)
    ARM_CAST_TO(Trajectory)
    ARM_CAST_TO(Toolpath)

    ARM_ATTRS_Cutter_contact_trajectory(ARM_IMPLEMENT)
    ARM_ATTRS_Trajectory(ARM_IMPLEMENT)
    ARM_ATTRS_Toolpath(ARM_IMPLEMENT)

    // The object of this class attached to the instance; null when none.
    static Cutter_contact_trajectory_IF* find_attached(VeskObject* instance);
};

extern const ArmClassDef arm_engine_def_Cutter_contact_trajectory;
