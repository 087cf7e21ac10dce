// Cutter_location_trajectory's table: the toolpath and trajectory
// fragments with "cutter location trajectory" as kind text, then the
// shared curves and deviations (trajectory_curves.h) with the surface
// normal's representation as surface_normal_rep.
#include "arm/toolpath/cutter_location_trajectory.h"

#include "arm/toolpath/trajectory_curves.h"

namespace {

constexpr ArmAttrRow kAttributes[] = {ARM_SURFACE_NORMAL_REP("surface_normal_rep")};

constexpr ArmFragment kOwn{{}, kAttributes};
const ArmFragment* const kFragments[] = {&kArmToolpathFragment, &kArmTrajectoryFragment, &kArmTrajectoryCurvesFragment,
                                         &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutter_location_trajectory(ARM_BIND_ENTRY) ARM_ATTRS_Trajectory(
    ARM_BIND_ENTRY) ARM_ATTRS_Toolpath(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Cutter_location_trajectory = {
    "Cutter_location_trajectory",
    "machining_toolpath",
    "cutter location trajectory",
    "purpose=;consequence=;name=;description=$",
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Cutter_location_trajectory::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Cutter_location_trajectory, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Cutter_location_trajectory)

// set_rapid_speed cuts the other speed choices on every call; the rapid
// chain itself is kept, so a second call makes nothing new.
void Cutter_location_trajectory::before_put(int a) {
    static const int rapid = ArmPathObject::info()->attribute("rapid_speed");
    if (a == rapid) arm_toolpath_cut_alternatives(this, a);
}
