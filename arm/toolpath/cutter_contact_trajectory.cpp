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
    {.name = "contact_item", .parent = "contact_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .tests = "description=side|front"},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_SURFACE_NORMAL_REP("basiccurve_normal_rep"),
    {.name = "its_contact_type", .kind = ArmKind::kText, .leaf = "contact_item", .value = "description",
     .claim = "contact_property contact_property_rep contact_rep contact_item", .flags = kArmConstantText},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmToolpathFragment, &kArmTrajectoryFragment, &kArmTrajectoryCurvesFragment,
                                         &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutter_contact_trajectory(ARM_BIND_ENTRY) ARM_ATTRS_Trajectory(
    ARM_BIND_ENTRY) ARM_ATTRS_Toolpath(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Cutter_contact_trajectory = {
    .name = "Cutter_contact_trajectory",
    .root = "machining_toolpath",
    .kind_text = "cutter contact trajectory",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .create_for_root = &Cutter_contact_trajectory::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Cutter_contact_trajectory, kBinds)
ARM_ENGINE_FIND_ATTACHED_DEF(Cutter_contact_trajectory)

