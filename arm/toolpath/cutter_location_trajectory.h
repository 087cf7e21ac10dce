// Cutter_location_trajectory: a toolpath given as the path of the cutter
// location, on a machining_toolpath root: the toolpath and trajectory
// attributes, the basic curve (the polyline of the exporter's points),
// tool axis, tool reference direction and surface normal, each with the
// representation that holds it, and the maximum path and tool axis
// deviations. The seven "_rep" attributes share the nodes of their plain
// attribute and take part in no class-level walk.
#pragma once

#include "arm/toolpath/toolpath.h"

#define ARM_ATTRS_Cutter_location_trajectory(X)                                                       \
    X(Cutter_location_trajectory, SINGLE, surface_normal, stp_bounded_curve)                          \
    X(Cutter_location_trajectory, SINGLE, surface_normal_rep, stp_representation)                     \
    X(Cutter_location_trajectory, SINGLE, basiccurve, stp_bounded_curve)                              \
    X(Cutter_location_trajectory, SINGLE, basiccurve_rep, stp_representation)                         \
    X(Cutter_location_trajectory, SINGLE, its_toolref_direction_rep, stp_representation)              \
    X(Cutter_location_trajectory, SINGLE, its_toolaxis, stp_bounded_curve)                            \
    X(Cutter_location_trajectory, SINGLE, path_maximum_deviation, stp_measure_representation_item)    \
    X(Cutter_location_trajectory, SINGLE, its_toolref_direction, stp_bounded_curve)                   \
    X(Cutter_location_trajectory, SINGLE, its_toolaxis_rep, stp_representation)                       \
    X(Cutter_location_trajectory, SINGLE, tool_axis_maximum_deviation, stp_plane_angle_measure_with_unit)

class Cutter_location_trajectory_IF : public virtual Trajectory_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Cutter_location_trajectory(ARM_DECLARE)
};

class Cutter_location_trajectory : public Cutter_location_trajectory_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Cutter_location_trajectory)
    ARM_CAST_TO(Cutter_location_trajectory)
    ARM_CAST_TO(Trajectory)
    ARM_CAST_TO(Toolpath)

    ARM_ATTRS_Cutter_location_trajectory(ARM_IMPLEMENT)
    ARM_ATTRS_Trajectory(ARM_IMPLEMENT)
    ARM_ATTRS_Toolpath(ARM_IMPLEMENT)

    // The object of this class already attached to the instance (the first
    // when there are several); null for null, or when none is attached.
    static Cutter_location_trajectory_IF* find_attached(VeskObject* instance);
};

extern const ArmClassDef arm_engine_def_Cutter_location_trajectory;
