// Rectangular_pattern's table: the pattern rows, four measure items on the
// placement chain, the column and row layout directions (each a direction
// in a named direction representation of its own property), and the
// relocated and missing copies.
#include "arm/patterns/replicate_feature.h"

namespace {

// Factory for the `_rep` node of each layout direction. ARM_LAYOUT_DIRECTION_NODES sets it as
// `.factory`, so the column and row directions both get a direction_shape_representation made for
// design d.
VeskObject* rectangular_pattern_direction_rep(VeskDesign* d) { return arm_new_direction_shape_representation(d); }

// A layout direction: a property of the root, its representation and the
// direction representation named `text` holding the direction.
#define ARM_LAYOUT_DIRECTION_NODES(attr, text)                                                                    \
    {.name = attr "_property", .entity = "property_definition", .made = "product_definition_shape",               \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_shape_definition _shape_aspect",          \
     .created = "name=;description="},                                                                            \
    {.name = attr "_definition", .parent = attr "_property", .entity = "property_definition_representation",      \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},                    \
    {.name = attr "_rep", .parent = attr "_definition", .entity = "direction_shape_representation",               \
     .factory = rectangular_pattern_direction_rep, .link = ArmLink::kForward, .attribute = "used_representation", \
     .always = "name=" text, .tests = "name=" text},                                                              \
    {.name = attr, .parent = attr "_rep", .entity = "direction", .link = ArmLink::kForwardAggregate,              \
     .attribute = "items", .created = "name="}

// The four measure items are spacing_item, rows_item, columns_item and row_spacing_item, the same
// four that ARM_PARAMETER_TWO5D_ATTRS lists below. The two spacings are length items with
// length_measure_with_unit; the two counts pass nullptr for both. Each layout direction expands to
// four rows: property, definition, representation and direction. Its representation name is both
// written and tested, so "column layout direction" and "row layout direction" keep the two paths
// apart. Relocated copies use the FIRST layout, with the membership right after the base aspect.
// Missing copies use the LAST layout, with the membership just before the copy.
constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("property_definition", "product_definition_shape"),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "property_definition_representation",
                              "shape_definition_representation"),
    ARM_FEATURE_FACE_NODES,
    ARM_REPLICATE_BASE_NODES,
    ARM_PATTERN_ITEM_NODE("spacing_item", kArmLengthItem, "column spacing", "length_measure_with_unit"),
    ARM_LAYOUT_DIRECTION_NODES("its_direction", "column layout direction"),
    ARM_PATTERN_ITEM_NODE("rows_item", nullptr, "number of rows", nullptr),
    ARM_PATTERN_ITEM_NODE("columns_item", nullptr, "number of columns", nullptr),
    ARM_PATTERN_ITEM_NODE("row_spacing_item", kArmLengthItem, "row spacing", "length_measure_with_unit"),
    ARM_LAYOUT_DIRECTION_NODES("row_layout_direction", "row layout direction"),
    ARM_PATTERN_SHAPE_NODE,
    ARM_PATTERN_MEMBERSHIP_FIRST_NODES("relocated", "relocated_base_feature", "pattern_offset_membership"),
    ARM_PATTERN_MEMBERSHIP_LAST_NODES("missing", "missing_base_feature", "pattern_omit_membership"),
};

// Each row names a leaf in kNodes: the items through ARM_PATTERN_ITEM_ATTR, the directions as
// single values on their direction nodes, and the copies as aggregates flagged kArmForgetOnEmpty.
// After the first two rows, the order follows the list in ARM_ATTRS_Rectangular_pattern, from
// number_of_columns to number_of_rows.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "spacing_item rows_item columns_item row_spacing_item"),
    ARM_REPLICATE_BASE_ATTR,
    ARM_PATTERN_ITEM_ATTR("number_of_columns", "columns_item"),
    {.name = "its_direction", .kind = ArmKind::kSingle, .leaf = "its_direction"},
    ARM_PATTERN_COPY_ATTR("missing_base_feature"),
    ARM_PATTERN_ITEM_ATTR("row_spacing", "row_spacing_item"),
    ARM_PATTERN_ITEM_ATTR("spacing", "spacing_item"),
    {.name = "row_layout_direction", .kind = ArmKind::kSingle, .leaf = "row_layout_direction"},
    ARM_PATTERN_COPY_ATTR("relocated_base_feature"),
    ARM_PATTERN_ITEM_ATTR("number_of_rows", "rows_item"),
};

// No alternatives string is given, unlike the pocket fragments; no attribute here is declared as
// another's second form.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing-feature fragment comes first. The 2.5D placement chain and the replicate base
// arrive through macro rows inside kOwn, not through fragments of their own.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// One bind entry per declared attribute, in the same base-to-derived order as the interfaces in
// ARM_PATTERN_CLASS: Manufacturing_feature, Two5d, Replicate_feature, then Rectangular_pattern.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Replicate_feature(ARM_BIND_ENTRY) ARM_ATTRS_Rectangular_pattern(ARM_BIND_ENTRY)};

}  // namespace

// The root entity is instanced_feature_and_rectangular_pattern and the kind word is empty. Each
// "attr: nodes;" entry gives that attribute's claim order over its node rows. For example,
// row_layout_direction claims its property, definition, representation and direction nodes in that
// listed order.
ARM_FEATURE_CLASS_DEF(
    Rectangular_pattern, "instanced_feature_and_rectangular_pattern", "",
    "its_workpiece: workpiece workpiece_shape;"
    "relocated_base_feature: relocated_modified relocated_modified_relationship root relocated_membership "
    "relocated_base_relationship relocated_base_feature pattern_shape relocated_base;"
    "row_layout_direction: row_layout_direction_property row_layout_direction_definition row_layout_direction_rep "
    "row_layout_direction;"
    "number_of_columns: parameter_definition columns_item parameter_shape parameter_representation;"
    "its_direction: its_direction_rep its_direction its_direction_definition its_direction_property;"
    "row_spacing: row_spacing_item parameter_definition parameter_shape parameter_representation;"
    "feature_placement: parameter_definition placement parameter_shape parameter_representation;"
    "missing_base_feature: missing_modified_relationship missing_modified root pattern_shape missing_base "
    "missing_base_feature missing_base_relationship missing_membership;"
    "number_of_rows: parameter_definition parameter_shape parameter_representation rows_item;"
    "replicate_base_feature: basis_relationship base_feature;"
    "scra_applied_to_face: applied_face applied_relationship;"
    "spacing: parameter_definition parameter_shape parameter_representation spacing_item;"
    "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1", kArmRemoveAnswersKept)

#undef ARM_LAYOUT_DIRECTION_NODES
