// The table of the shared trajectory curves: one action property chain per
// curve ("basic curve" in the geometric context, the three directions in
// the unitless tool axis context) and per maximum deviation.
#include "arm/toolpath/trajectory_curves.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// A curve path: the property chain ends in the representation node prefix "_rep", and under it the
// bounded_curve node prefix "_curve" is found among that representation's items and made with an
// empty name; for "toolaxis" these are toolaxis_rep and toolaxis_curve.
#define ARM_CURVE_NODES(prefix, name_arg, factory)                                             \
    ARM_PROPERTY_CHAIN_NODES(prefix, name_arg, prefix "_rep", "representation", factory, "$"), \
        {.name = prefix "_curve", .parent = prefix "_rep", .entity = "bounded_curve",          \
         .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="}
// The curve attribute's leaf is the curve and its claim runs down the whole chain, e.g.
// ("its_toolaxis", "toolaxis") claims toolaxis_property, toolaxis_property_rep, toolaxis_rep and
// toolaxis_curve.
#define ARM_CURVE_ATTR(attr, prefix)                                                      \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_curve",                     \
     .claim = prefix "_property " prefix "_property_rep " prefix "_rep " prefix "_curve"}
// The representation form shares the curve attribute's upper three nodes but stops at the
// representation, names the sibling curve node in .clears and carries kArmSkipWalk.
#define ARM_CURVE_REP_ATTR(rep_attr, prefix)                                                        \
    {.name = rep_attr, .kind = ArmKind::kSingle, .leaf = prefix "_rep",                             \
     .claim = prefix "_property " prefix "_property_rep " prefix "_rep", .clears = prefix "_curve", \
     .flags = kArmSkipWalk}
// A deviation path ends in a measure item: the search asks for entity_arg with the further type
// types_arg, while made_arg is the combined entity created in its place.
#define ARM_DEVIATION_NODES(prefix, name_arg, factory, entity_arg, made_arg, types_arg)                    \
    ARM_PROPERTY_CHAIN_NODES(prefix, name_arg, prefix "_rep", "representation", factory, "$"),             \
        {.name = prefix "_item", .parent = prefix "_rep", .entity = entity_arg, .made = made_arg,          \
         .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .types = types_arg}

// Six paths: the basic curve uses a context representation, the tool axis, reference direction and
// surface normal use the tool axis representation, the path deviation a context representation and
// the axis deviation a plain one.
constexpr ArmNodeRow kNodes[] = {
    ARM_CURVE_NODES("basiccurve", "basic curve", arm_factory_context_representation),
    ARM_CURVE_NODES("toolaxis", "tool axis", arm_factory_tool_axis_representation),
    ARM_CURVE_NODES("toolref", "tool reference direction", arm_factory_tool_axis_representation),
    ARM_CURVE_NODES("surface_normal", "surface normal", arm_factory_tool_axis_representation),
    ARM_DEVIATION_NODES("path_deviation", "path maximum deviation", arm_factory_context_representation,
                        "measure_representation_item", "length_measure_with_unit_and_measure_representation_item",
                        "length_measure_with_unit"),
    ARM_DEVIATION_NODES("axis_deviation", "tool axis maximum deviation", arm_factory_representation,
                        "measure_representation_item", "measure_representation_item_and_plane_angle_measure_with_unit",
                        "plane_angle_measure_with_unit"),
};

// Only the basic curve, tool reference direction and tool axis get a representation row here; the
// surface normal's comes from each class through ARM_SURFACE_NORMAL_REP, and the deviations have
// their item form only.
constexpr ArmAttrRow kAttributes[] = {
    ARM_CURVE_ATTR("surface_normal", "surface_normal"),
    ARM_CURVE_ATTR("basiccurve", "basiccurve"),
    ARM_CURVE_REP_ATTR("basiccurve_rep", "basiccurve"),
    ARM_CURVE_ATTR("its_toolref_direction", "toolref"),
    ARM_CURVE_REP_ATTR("its_toolref_direction_rep", "toolref"),
    ARM_CURVE_ATTR("its_toolaxis", "toolaxis"),
    ARM_CURVE_REP_ATTR("its_toolaxis_rep", "toolaxis"),
    {.name = "path_maximum_deviation", .kind = ArmKind::kSingle, .leaf = "path_deviation_item",
     .claim = "path_deviation_property path_deviation_property_rep path_deviation_rep path_deviation_item"},
    {.name = "tool_axis_maximum_deviation", .kind = ArmKind::kSingle, .leaf = "axis_deviation_item",
     .claim = "axis_deviation_property axis_deviation_property_rep axis_deviation_rep axis_deviation_item"},
};

}  // namespace

// Defined outside the anonymous namespace so that each trajectory class can list it among its
// fragments.
const ArmFragment kArmTrajectoryCurvesFragment{kNodes, kAttributes};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_CURVE_NODES
#undef ARM_CURVE_ATTR
#undef ARM_CURVE_REP_ATTR
#undef ARM_DEVIATION_NODES
