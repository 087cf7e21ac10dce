// Cutter_contact_trajectory's table: the toolpath, trajectory and shared
// curve fragments with "cutter contact trajectory" as kind text, the
// surface normal's representation as basiccurve_normal_rep, and the
// contact type: an action property "contact type" whose representation is
// the design's constant text pair for "side" or "front".
#include "arm/toolpath/cutter_contact_trajectory.h"

#include "arm/framework/arm_table_patterns.h"
#include "arm/toolpath/trajectory_curves.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("contact", "contact type", "contact_rep", "representation", arm_factory_representation,
                             "$"),
    {"contact_item", "contact_rep", "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", nullptr, "description=side|front", nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_SURFACE_NORMAL_REP("basiccurve_normal_rep"),
    {"its_contact_type", ArmKind::kText, "contact_item", "description",
     "contact_property contact_property_rep contact_rep contact_item", nullptr, nullptr, nullptr, nullptr,
     kArmConstantText},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmToolpathFragment, &kArmTrajectoryFragment, &kArmTrajectoryCurvesFragment,
                                         &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutter_contact_trajectory(ARM_BIND_ENTRY) ARM_ATTRS_Trajectory(
    ARM_BIND_ENTRY) ARM_ATTRS_Toolpath(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Cutter_contact_trajectory = {
    "Cutter_contact_trajectory",
    "machining_toolpath",
    "cutter contact trajectory",
    "purpose=;consequence=;name=;description=$",
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Cutter_contact_trajectory::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Cutter_contact_trajectory, kBinds)
ARM_ENGINE_FIND_ATTACHED_DEF(Cutter_contact_trajectory)

