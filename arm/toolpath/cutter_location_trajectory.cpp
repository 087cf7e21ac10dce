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
    .name = "Cutter_location_trajectory",
    .root = "machining_toolpath",
    .kind_text = "cutter location trajectory",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .create_for_root = &Cutter_location_trajectory::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Cutter_location_trajectory, kBinds)

ARM_ENGINE_FIND_ATTACHED_DEF(Cutter_location_trajectory)

