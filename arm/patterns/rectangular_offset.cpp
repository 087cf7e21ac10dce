// Rectangular_offset's table: three property paths of the root (the
// direction's, the shared one of distance and row index, the column
// index's); the indexes are counts in their items' measure values.
#include "arm/patterns/rectangular_offset.h"

namespace {

VeskObject* rectangular_offset_direction_rep(VeskDesign* d) { return arm_new_direction_shape_representation(d); }

// A property of the root written `texts` when made and its representation
// (made as `made`).
#define ARM_OFFSET_PROPERTY_NODES(prefix, texts, made)                                                          \
    {prefix "_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",      \
     "_shape_definition _shape_aspect", texts, nullptr, nullptr, nullptr, nullptr, 0},                          \
    {prefix "_definition", prefix "_property", "property_definition_representation", made, nullptr,             \
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0}

#define ARM_OFFSET_ITEM_NODE(name, rep, made, text, types)                                                      \
    {name, rep, "measure_representation_item", made, nullptr, ArmLink::kForwardAggregate, "items", nullptr,     \
     nullptr, "name=" text, "name=" text, types, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    ARM_OFFSET_PROPERTY_NODES("direction", "name=;description=", nullptr),
    {"direction_rep", "direction_definition", "direction_shape_representation", nullptr,
     rectangular_offset_direction_rep, ArmLink::kForward, "used_representation", nullptr, nullptr,
     "name=offset direction", "name=offset direction", nullptr, nullptr, 0},
    {"offset_direction", "direction_rep", "direction", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_OFFSET_PROPERTY_NODES("shared", "name=;description=", "shape_definition_representation"),
    {"shared_rep", "shared_definition", "shape_representation_with_parameters", nullptr,
     arm_factory_parameter_representation, ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, 0},
    ARM_OFFSET_ITEM_NODE("offset_distance", "shared_rep", kArmLengthItem, "offset distance",
                         "length_measure_with_unit"),
    ARM_OFFSET_ITEM_NODE("row_item", "shared_rep", nullptr, "row index", nullptr),
    ARM_OFFSET_PROPERTY_NODES("column", "name=column index;description=", "shape_definition_representation"),
    // A parameter representation; the second pass, and bind, take any.
    {"column_rep", "column_definition", "representation", nullptr, arm_factory_parameter_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr,
     "isa=shape_representation_with_parameters", nullptr, nullptr, kArmRelaxedSecondPass},
    ARM_OFFSET_ITEM_NODE("column_item", "column_rep", nullptr, "column index", nullptr),
};

constexpr ArmAttrRow kAttributes[] = {
    {"row_index", ArmKind::kReal, "row_item", "value_component/_count_measure", nullptr, nullptr, nullptr, nullptr,
     nullptr, kArmMeasureSharedFlags},
    {"offset_direction", ArmKind::kSingle, "offset_direction", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     0},
    {"offset_distance", ArmKind::kSingle, "offset_distance", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     kArmMeasureSharedFlags},
    {"column_index", ArmKind::kReal, "column_item", "value_component/_count_measure", nullptr, nullptr, nullptr,
     nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Rectangular_offset(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Rectangular_offset = {
    "Rectangular_offset",
    "shape_aspect",
    "",
    nullptr,
    kFragments,
    "offset_distance: shared_rep offset_distance shared_property shared_definition;"
    "row_index: row_item shared_rep shared_property shared_definition;"
    "offset_direction: direction_definition direction_property direction_rep offset_direction;"
    "column_index: column_property column_definition column_item column_rep",
    nullptr,
    nullptr,
    &Rectangular_offset::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Rectangular_offset, kBinds)

#undef ARM_OFFSET_PROPERTY_NODES
#undef ARM_OFFSET_ITEM_NODE
