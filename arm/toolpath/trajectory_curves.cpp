// The table of the shared trajectory curves: one action property chain per
// curve ("basic curve" in the geometric context, the three directions in
// the unitless tool axis context) and per maximum deviation.
#include "arm/toolpath/trajectory_curves.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_CURVE_NODES(prefix, name, factory)                                                                  \
    ARM_PROPERTY_CHAIN_NODES(prefix, name, prefix "_rep", "representation", factory, "$"),                      \
        {prefix "_curve", prefix "_rep", "bounded_curve", nullptr, nullptr, ArmLink::kForwardAggregate, "items", \
         nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0}
#define ARM_CURVE_ATTR(attr, prefix)                                                                            \
    {attr, ArmKind::kSingle, prefix "_curve", nullptr,                                                           \
     prefix "_property " prefix "_property_rep " prefix "_rep " prefix "_curve", nullptr, nullptr, nullptr, nullptr, 0}
#define ARM_CURVE_REP_ATTR(rep_attr, prefix)                                                                      \
    {rep_attr, ArmKind::kSingle, prefix "_rep", nullptr, prefix "_property " prefix "_property_rep " prefix "_rep", \
     nullptr, prefix "_curve", nullptr, nullptr, kArmSkipWalk}
#define ARM_DEVIATION_NODES(prefix, name, factory, entity, made, types)                                         \
    ARM_PROPERTY_CHAIN_NODES(prefix, name, prefix "_rep", "representation", factory, "$"),                      \
        {prefix "_item", prefix "_rep", entity, made, nullptr, ArmLink::kForwardAggregate, "items", nullptr, "name=", \
         nullptr, nullptr, types, nullptr, 0}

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

constexpr ArmAttrRow kAttributes[] = {
    ARM_CURVE_ATTR("surface_normal", "surface_normal"),
    ARM_CURVE_ATTR("basiccurve", "basiccurve"),
    ARM_CURVE_REP_ATTR("basiccurve_rep", "basiccurve"),
    ARM_CURVE_ATTR("its_toolref_direction", "toolref"),
    ARM_CURVE_REP_ATTR("its_toolref_direction_rep", "toolref"),
    ARM_CURVE_ATTR("its_toolaxis", "toolaxis"),
    ARM_CURVE_REP_ATTR("its_toolaxis_rep", "toolaxis"),
    {"path_maximum_deviation", ArmKind::kSingle, "path_deviation_item", nullptr,
     "path_deviation_property path_deviation_property_rep path_deviation_rep path_deviation_item", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"tool_axis_maximum_deviation", ArmKind::kSingle, "axis_deviation_item", nullptr,
     "axis_deviation_property axis_deviation_property_rep axis_deviation_rep axis_deviation_item", nullptr, nullptr,
     nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmTrajectoryCurvesFragment{kNodes, kAttributes};

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_CURVE_NODES
#undef ARM_CURVE_ATTR
#undef ARM_CURVE_REP_ATTR
#undef ARM_DEVIATION_NODES
