// Cutter_contact_trajectory's table: the toolpath, trajectory and shared
// curve fragments with "cutter contact trajectory" as kind text, the
// surface normal's representation as basiccurve_normal_rep, and the
// contact type: an action property "contact type" whose representation is
// the design's constant text pair for "side" or "front".
#include "arm/toolpath/cutter_contact_trajectory.h"

#include "arm/framework/arm_table_patterns.h"
#include "arm/toolpath/trajectory_curves.h"

namespace {

// The contact chain is the "contact type" property, its property representation and contact_rep, a
// plain representation made by arm_factory_representation. contact_item is then looked for in the
// representation's items and must carry a description of "side" or "front". The property and
// property-representation nodes are named contact_property and contact_property_rep, as the claims
// below use them. A made item gets an empty name.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_CHAIN_NODES("contact", "contact type", "contact_rep", "representation", arm_factory_representation,
                             "$"),
    {.name = "contact_item", .parent = "contact_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .tests = "description=side|front"},
};

// ARM_SURFACE_NORMAL_REP names the surface normal's representation attribute basiccurve_normal_rep
// here, where Cutter_location_trajectory uses surface_normal_rep. its_contact_type is the
// description of contact_item. It is marked kArmConstantText, as are the toolpath's priority and
// type and the trajectory's direction.
constexpr ArmAttrRow kAttributes[] = {
    ARM_SURFACE_NORMAL_REP("basiccurve_normal_rep"),
    {.name = "its_contact_type", .kind = ArmKind::kText, .leaf = "contact_item", .value = "description",
     .claim = "contact_property contact_property_rep contact_rep contact_item", .flags = kArmConstantText},
};

// This class's own nodes and attributes, as one fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared fragments come first, then the class's own fragment, whose rows use the shared
// ARM_SURFACE_NORMAL_REP pattern.
const ArmFragment* const kFragments[] = {&kArmToolpathFragment, &kArmTrajectoryFragment, &kArmTrajectoryCurvesFragment,
                                         &kOwn};

// The class takes each block's nodes in an order of its own, which the
// shared fragments' rows do not give.
constexpr const char* kClaims =
    "its_direction: direction_item direction_rep direction_property_rep direction_property; "
    "its_priority: priority_property priority_rep priority_property_rep priority_item; "
    "its_machine_functions: machine_functions machine_functions_relationship; "
    "cross_section_area_parameters: cross_section_property cross_section_item cross_section_rep "
    "cross_section_property_rep; "
    "its_material_removal_total_volume: total_volume_property_rep total_volume_rep total_volume_property "
    "total_volume_item; "
    "its_material_removal_depth_curve: depth_curve_property depth_curve_rep depth_curve_item "
    "depth_curve_property_rep; "
    "ratio_speed: ratio_property_rep ratio_rep ratio_property ratio_measure; "
    "rapid_speed: rapid_rep rapid_item rapid_property rapid_property_rep; "
    "its_material_removal_overcut_curve: removal_overcut_curve_property_rep removal_overcut_curve_rep "
    "removal_overcut_curve_property removal_overcut_curve_item; "
    "its_toolaxis: toolaxis_curve toolaxis_rep toolaxis_property_rep toolaxis_property; "
    "curve_speed: curve_rep curve_property_rep curve_property curve_speed; "
    "surface_normal: surface_normal_property_rep surface_normal_property surface_normal_rep surface_normal_curve; "
    "basiccurve: basiccurve_property basiccurve_rep basiccurve_property_rep basiccurve_curve; "
    "its_type: type_item type_rep type_property type_property_rep; "
    "tool_axis_maximum_deviation: axis_deviation_item axis_deviation_rep axis_deviation_property_rep "
    "axis_deviation_property; "
    "its_material_removal_overcut: removal_overcut_item removal_overcut_property_rep removal_overcut_property "
    "removal_overcut_rep; "
    "its_contact_type: contact_property_rep contact_item contact_rep contact_property; "
    "its_toolref_direction: toolref_property toolref_curve toolref_rep toolref_property_rep";

// The binds join the three attribute lists in the same order the class implements them in its
// header: its own, then Trajectory's, then Toolpath's.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Cutter_contact_trajectory(ARM_BIND_ENTRY) ARM_ATTRS_Trajectory(
    ARM_BIND_ENTRY) ARM_ATTRS_Toolpath(ARM_BIND_ENTRY)};

}  // namespace

// The root is a machining_toolpath identified by its kind text. init gives the root's purpose,
// consequence, name and description their starting values.
extern const ArmClassDef arm_engine_def_Cutter_contact_trajectory = {
    .name = "Cutter_contact_trajectory",
    .root = "machining_toolpath",
    .kind_text = "cutter contact trajectory",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .claims = kClaims,
    .create_for_root = &Cutter_contact_trajectory::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

// Defines find_attached, declared in the header, which gives the object of this class attached to
// an instance, or null.
ARM_ENGINE_CLASS_DEF(Cutter_contact_trajectory, kBinds)
ARM_ENGINE_FIND_ATTACHED_DEF(Cutter_contact_trajectory)

