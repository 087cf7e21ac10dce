// The tables of the toolpath interfaces. Every attribute but the id and
// the security classifications is an action property of the root whose
// representation holds the value: the speed choices in speed profile
// representations of three chains (ratio, curve, rapid) under the one
// name "speed profile"; priority, type and direction as the design's
// constant text pairs; the cross-section curve in the cross-section
// context; the material removal values in their own chains, the two forms
// of a property sharing its name. Technology and machine functions hang
// from relationships whose relating_method is the root.
#include "arm/toolpath/toolpath.h"

#include <cstring>

#include "arm/framework/arm_table_patterns.h"

namespace {

// This row is an item in a representation's items aggregate, written with an empty name. every
// goes to always and accept to tests, so rapid_item, which passes "description=rapid" to both,
// always writes the text it tests. made and types pass through for items that are combined measure
// entities.
#define ARM_ITEM_NODE(name_arg, parent_arg, entity_arg, made_arg, types_arg, every, accept)                          \
    {.name = name_arg, .parent = parent_arg, .entity = entity_arg, .made = made_arg,                                 \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .always = every, .tests = accept, \
     .types = types_arg}
// This builds a chain's claim in path order by joining string literals. For example, ("curve",
// "curve_rep", "curve_speed") becomes "curve_property curve_property_rep curve_rep curve_speed".
#define ARM_CHAIN_CLAIM(prefix, rep, item) prefix "_property " prefix "_property_rep " rep " " item
// All three speed chains use the one property name "speed profile" and a
// machining_toolpath_speed_profile_representation made by its own factory. Only the last text
// argument differs between them: "rapid" for the rapid chain and "$" for the others.
#define ARM_SPEED_CHAIN(prefix, text)                                                                   \
    ARM_PROPERTY_CHAIN_NODES(prefix, "speed profile", prefix "_rep",                                    \
                             "machining_toolpath_speed_profile_representation",                         \
                             arm_factory_speed_profile_representation, text)
// A text chain is a property chain on a plain representation, followed by a
// descriptive_representation_item whose description must match the accept list. The comma inside
// the macro joins the two rows, so one use fills two node entries.
#define ARM_TEXT_CHAIN(prefix, name, accept)                                                                   \
    ARM_PROPERTY_CHAIN_NODES(prefix, name, prefix "_rep", "representation", arm_factory_representation, "$"), \
        ARM_ITEM_NODE(prefix "_item", prefix "_rep", "descriptive_representation_item", nullptr, nullptr, nullptr, accept)

// Priority, type and the three speed chains hang from the root as action properties. Technology
// and machine functions come from ARM_METHOD_RELATIONSHIP_NODES, whose relationship nodes are
// named technology_relationship and machine_functions_relationship. The security classification
// assignments are found backwards through their items, limited to the "_machining_toolpath"
// select, and feed the its_security_classification aggregate.
constexpr ArmNodeRow kToolpathNodes[] = {
    ARM_TEXT_CHAIN("priority", "priority", "description=required|suggested"),
    ARM_TEXT_CHAIN("type", "trajectory type",
                   "description=approach|lift|connect|non-contact|contact|trajectory path"),
    ARM_SPEED_CHAIN("ratio", "$"),
    ARM_ITEM_NODE("ratio_measure", "ratio_rep", "measure_representation_item",
                  "measure_representation_item_and_ratio_measure_with_unit", "ratio_measure_with_unit", nullptr,
                  nullptr),
    ARM_SPEED_CHAIN("curve", "$"),
    ARM_ITEM_NODE("curve_speed", "curve_rep", "bounded_curve", nullptr, nullptr, nullptr, nullptr),
    ARM_SPEED_CHAIN("rapid", "rapid"),
    ARM_ITEM_NODE("rapid_item", "rapid_rep", "descriptive_representation_item", nullptr, nullptr, "description=rapid",
                  "description=rapid"),
    ARM_METHOD_RELATIONSHIP_NODES("technology", "machining_technology_relationship", "technology",
                                  "machining_technology", nullptr, nullptr),
    ARM_METHOD_RELATIONSHIP_NODES("machine_functions", "machining_functions_relationship", "machine_functions",
                                  "machining_functions", nullptr, nullptr),
    {.name = "sc_assignment", .entity = "applied_security_classification_assignment",
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_machining_toolpath",
     .element = "its_security_classification"},
};

// its_id has no leaf and reads the root's name. rapid_speed is a flag on rapid_item, so the value
// is the presence of that tested item. The two "_rep" attributes stop at the representation, share
// the nodes of ratio_speed and curve_speed, clear the item node below them, and are kept out of
// walks by kArmSkipWalk. its_security_classification claims the root itself before the assignment.
constexpr ArmAttrRow kToolpathAttributes[] = {
    {.name = "curve_speed", .kind = ArmKind::kSingle, .leaf = "curve_speed",
     .claim = ARM_CHAIN_CLAIM("curve", "curve_rep", "curve_speed")},
    {.name = "its_machine_functions", .kind = ArmKind::kSingle, .leaf = "machine_functions",
     .claim = "machine_functions_relationship machine_functions"},
    {.name = "its_ratio_speed_rep", .kind = ArmKind::kSingle, .leaf = "ratio_rep",
     .claim = "ratio_property ratio_property_rep ratio_rep", .clears = "ratio_measure", .flags = kArmSkipWalk},
    {.name = "its_curve_speed_rep", .kind = ArmKind::kSingle, .leaf = "curve_rep",
     .claim = "curve_property curve_property_rep curve_rep", .clears = "curve_speed", .flags = kArmSkipWalk},
    {.name = "its_priority", .kind = ArmKind::kText, .leaf = "priority_item", .value = "description",
     .claim = ARM_CHAIN_CLAIM("priority", "priority_rep", "priority_item"), .flags = kArmConstantText},
    {.name = "its_security_classification", .kind = ArmKind::kAggregate, .leaf = "sc_assignment",
     .claim = "root sc_assignment"},
    {.name = "ratio_speed", .kind = ArmKind::kSingle, .leaf = "ratio_measure",
     .claim = ARM_CHAIN_CLAIM("ratio", "ratio_rep", "ratio_measure")},
    {.name = "its_technology", .kind = ArmKind::kSingle, .leaf = "technology",
     .claim = "technology_relationship technology"},
    {.name = "its_type", .kind = ArmKind::kText, .leaf = "type_item", .value = "description",
     .claim = ARM_CHAIN_CLAIM("type", "type_rep", "type_item"), .flags = kArmConstantText},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
    {.name = "rapid_speed", .kind = ArmKind::kFlag, .leaf = "rapid_item",
     .claim = ARM_CHAIN_CLAIM("rapid", "rapid_rep", "rapid_item")},
};

// Like ARM_TEXT_CHAIN, but with the item's entity chosen by the caller and no text written or
// tested. made and types allow a combined measure item.
#define ARM_REMOVAL_CHAIN(prefix, name, entity, made, types)                                                    \
    ARM_PROPERTY_CHAIN_NODES(prefix, name, prefix "_rep", "representation", arm_factory_representation, "$"),   \
        ARM_ITEM_NODE(prefix "_item", prefix "_rep", entity, made, types, nullptr, nullptr)
// The item is a measure_representation_item made as the combined entity
// length_measure_with_unit_and_measure_representation_item, with the length_measure_with_unit
// type.
#define ARM_LENGTH_CHAIN(prefix, name)                                                                     \
    ARM_REMOVAL_CHAIN(prefix, name, "measure_representation_item",                                          \
                      "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit")
// A single attribute on the chain's item, claimed in path order. Every use below passes 0 for
// flags.
#define ARM_CHAIN_ATTR(attr, prefix, flags_arg)                                           \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_item",                      \
     .claim = ARM_CHAIN_CLAIM(prefix, prefix "_rep", prefix "_item"), .flags = flags_arg}

// The depth and depth_curve chains share the property name "material removal depth", and so do the
// two overcut chains; what sets each pair apart is the item entity, a length measure against a
// bounded_curve. total_volume takes a plain measure_representation_item. The cross section's
// representation is made by arm_factory_cross_section_representation.
constexpr ArmNodeRow kTrajectoryNodes[] = {
    ARM_TEXT_CHAIN("direction", "direction", "description=beginning to end|end to beginning"),
    ARM_LENGTH_CHAIN("depth", "material removal depth"),
    ARM_REMOVAL_CHAIN("depth_curve", "material removal depth", "bounded_curve", nullptr, nullptr),
    ARM_LENGTH_CHAIN("removal_overcut", "material removal overcut"),
    ARM_REMOVAL_CHAIN("removal_overcut_curve", "material removal overcut", "bounded_curve", nullptr, nullptr),
    ARM_REMOVAL_CHAIN("total_volume", "material removal total volume", "measure_representation_item", nullptr,
                      nullptr),
    ARM_PROPERTY_CHAIN_NODES("cross_section", "cross section area parameters", "cross_section_rep", "representation",
                             arm_factory_cross_section_representation, "$"),
    ARM_ITEM_NODE("cross_section_item", "cross_section_rep", "bounded_curve", nullptr, nullptr, nullptr, nullptr),
};

// cross_section_area_parameters_rep follows the toolpath "_rep" pattern. It stops at
// cross_section_rep, clears cross_section_item and skips walks. The other attributes are single
// values at their chain's item, except its_direction, which is constant text.
constexpr ArmAttrRow kTrajectoryAttributes[] = {
    ARM_CHAIN_ATTR("its_material_removal_depth", "depth", 0),
    ARM_CHAIN_ATTR("cross_section_area_parameters", "cross_section", 0),
    {.name = "its_direction", .kind = ArmKind::kText, .leaf = "direction_item", .value = "description",
     .claim = ARM_CHAIN_CLAIM("direction", "direction_rep", "direction_item"), .flags = kArmConstantText},
    ARM_CHAIN_ATTR("its_material_removal_overcut_curve", "removal_overcut_curve", 0),
    ARM_CHAIN_ATTR("its_material_removal_overcut", "removal_overcut", 0),
    {.name = "cross_section_area_parameters_rep", .kind = ArmKind::kSingle, .leaf = "cross_section_rep",
     .claim = "cross_section_property cross_section_property_rep cross_section_rep", .clears = "cross_section_item",
     .flags = kArmSkipWalk},
    ARM_CHAIN_ATTR("its_material_removal_depth_curve", "depth_curve", 0),
    ARM_CHAIN_ATTR("its_material_removal_total_volume", "total_volume", 0),
};

}  // namespace

// The speed choices, and the two forms of the removal depth and of the
// removal overcut, each in the order their unsets run.
const ArmFragment kArmToolpathFragment{kToolpathNodes, kToolpathAttributes,
                                       "ratio_speed rapid_speed its_ratio_speed_rep its_curve_speed_rep curve_speed"};
// The semicolon splits this list into two groups, the depth pair and the overcut pair. The
// toolpath fragment gives one group of five.
const ArmFragment kArmTrajectoryFragment{kTrajectoryNodes, kTrajectoryAttributes,
                                         "its_material_removal_depth its_material_removal_depth_curve;"
                                         "its_material_removal_overcut its_material_removal_overcut_curve"};


// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_ITEM_NODE
#undef ARM_CHAIN_CLAIM
#undef ARM_SPEED_CHAIN
#undef ARM_TEXT_CHAIN
#undef ARM_REMOVAL_CHAIN
#undef ARM_LENGTH_CHAIN
#undef ARM_CHAIN_ATTR
