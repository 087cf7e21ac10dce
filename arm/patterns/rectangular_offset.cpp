// Rectangular_offset's table: three property paths of the root (the
// direction's, the shared one of distance and row index, the column
// index's); the indexes are counts in their items' measure values.
#include "arm/patterns/rectangular_offset.h"

namespace {

// This is the factory for the direction representation node. It returns whatever
// arm_new_direction_shape_representation makes in the design d.
VeskObject* rectangular_offset_direction_rep(VeskDesign* d) { return arm_new_direction_shape_representation(d); }

// A property of the root written `texts` when made and its representation
// (made as `made`).
#define ARM_OFFSET_PROPERTY_NODES(prefix, texts, made_arg)                                                       \
    {.name = prefix "_property", .entity = "property_definition", .link = ArmLink::kInverse,                     \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = texts},                 \
    {.name = prefix "_definition", .parent = prefix "_property", .entity = "property_definition_representation", \
     .made = made_arg, .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"}

// The macro makes a measure item named `text` among the items of node `rep`. The name is written
// on every put and is the only text the search tests. That name is what tells apart items on one
// representation, such as the offset distance and the row index. Both indexes pass nullptr for
// made_arg and types_arg.
#define ARM_OFFSET_ITEM_NODE(name_arg, rep, made_arg, text, types_arg)                                        \
    {.name = name_arg, .parent = rep, .entity = "measure_representation_item", .made = made_arg,              \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" text, .tests = "name=" text, \
     .types = types_arg}

// Three chains hang on the root. The direction property has no representation entity given, and
// its representation comes from the factory above, named and tested as "offset direction". The
// shared chain's representation is a shape_representation_with_parameters whose name is not
// tested, and it holds both the offset distance and the row index. Only the column chain names its
// property ("column index") when it is made.
constexpr ArmNodeRow kNodes[] = {
    ARM_OFFSET_PROPERTY_NODES("direction", "name=;description=", nullptr),
    {.name = "direction_rep", .parent = "direction_definition", .entity = "direction_shape_representation",
     .factory = rectangular_offset_direction_rep, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=offset direction", .tests = "name=offset direction"},
    {.name = "offset_direction", .parent = "direction_rep", .entity = "direction", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
    ARM_OFFSET_PROPERTY_NODES("shared", "name=;description=", "shape_definition_representation"),
    {.name = "shared_rep", .parent = "shared_definition", .entity = "shape_representation_with_parameters",
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    ARM_OFFSET_ITEM_NODE("offset_distance", "shared_rep", kArmLengthItem, "offset distance",
                         "length_measure_with_unit"),
    ARM_OFFSET_ITEM_NODE("row_item", "shared_rep", nullptr, "row index", nullptr),
    ARM_OFFSET_PROPERTY_NODES("column", "name=column index;description=", "shape_definition_representation"),
    // A parameter representation; the second pass, and bind, take any.
    {.name = "column_rep", .parent = "column_definition", .entity = "representation",
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .tests = "isa=shape_representation_with_parameters", .flags = kArmRelaxedSecondPass},
    ARM_OFFSET_ITEM_NODE("column_item", "column_rep", nullptr, "column index", nullptr),
};

// The indexes are counts read as reals from their items' count measure values. row_index and
// offset_distance, the two values on the shared chain, carry the measure-shared flags;
// column_index does not. No row here claims nodes: the claims come from the class definition.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "row_index", .kind = ArmKind::kReal, .leaf = "row_item", .value = "value_component/_count_measure",
     .flags = kArmMeasureSharedFlags},
    {.name = "offset_direction", .kind = ArmKind::kSingle, .leaf = "offset_direction"},
    {.name = "offset_distance", .kind = ArmKind::kSingle, .leaf = "offset_distance", .flags = kArmMeasureSharedFlags},
    {.name = "column_index", .kind = ArmKind::kReal, .leaf = "column_item", .value = "value_component/_count_measure"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

// Only this class's own rows are listed; unlike the patterns, no manufacturing feature fragment is
// included.
const ArmFragment* const kFragments[] = {&kOwn};

// The binds cover only Rectangular_offset's four attributes.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Rectangular_offset(ARM_BIND_ENTRY)};

}  // namespace

// The definition is written out in full, with a shape_aspect root and an empty kind text. The
// claims give offset_distance and row_index the same three nodes (shared_rep, shared_property and
// shared_definition), each adding its own item. The direction and the column each claim four nodes
// of their own.
extern const ArmClassDef arm_engine_def_Rectangular_offset = {
    .name = "Rectangular_offset",
    .root = "shape_aspect",
    .kind_text = "",
    .fragments = kFragments,
    .claims = "offset_distance: shared_rep offset_distance shared_property shared_definition;"
              "row_index: row_item shared_rep shared_property shared_definition;"
              "offset_direction: direction_definition direction_property direction_rep offset_direction;"
              "column_index: column_property column_definition column_item column_rep",
    .create_for_root = &Rectangular_offset::engine_create_for_root,
};

// This ties the class to its bind table.
ARM_ENGINE_CLASS_DEF(Rectangular_offset, kBinds)

#undef ARM_OFFSET_PROPERTY_NODES
#undef ARM_OFFSET_ITEM_NODE
