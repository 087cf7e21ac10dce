// Edge_round's table: the two transition feature paths, the three length
// measures in one property representation of the root (a measure found in
// another representation keeps that chain as its own nodes), and the three
// face sets; kind word "constant radius", written into every shape,
// property, aspect and relationship the class makes.
#include "arm/transition_features/transition_feature.h"

namespace {

// A length item `attr` named `text` among the measure representation's
// items, and its attribute (a measure found elsewhere keeps that chain).
#define ARM_EDGE_ROUND_ITEM_NODE(attr, text)                                                                  \
    {.name = attr, .parent = "measure_rep", .entity = "measure_representation_item", .made = kArmLengthItem,  \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" text, .tests = "name=" text, \
     .types = "length_measure_with_unit"}
// All three measure attributes share kArmMeasureSharedFlags, and each uses as its leaf the item
// node of the same name.
#define ARM_EDGE_ROUND_ITEM_ATTR(attr)                                                      \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = attr, .flags = kArmMeasureSharedFlags}

// There is one measure chain for all three items. measure_definition is searched as
// property_definition_representation but made as shape_definition_representation, and measure_rep
// is made by arm_factory_parameter_representation. Under measure_rep, radius and the two offsets
// differ only by the name they test. In the face sets the owner is nullptr, so each set hangs from
// the root. Only edge_round_face has its definition made as a shape_definition_representation.
constexpr ArmNodeRow kNodes[] = {
    ARM_TRANSITION_FEATURE_NODES("first_feature", "first feature"),
    ARM_TRANSITION_FEATURE_NODES("second_feature", "second feature"),
    {.name = "measure_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"},
    {.name = "measure_definition", .parent = "measure_property", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition"},
    {.name = "measure_rep", .parent = "measure_definition", .entity = "shape_representation_with_parameters",
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    ARM_EDGE_ROUND_ITEM_NODE("radius", "radius"),
    ARM_EDGE_ROUND_ITEM_NODE("first_offset_amount", "first offset"),
    ARM_EDGE_ROUND_ITEM_NODE("second_offset_amount", "second offset"),
    ARM_FACE_SET_NODES("first_face_shape", nullptr, nullptr, "first face shape"),
    ARM_FACE_SET_NODES("second_face_shape", nullptr, nullptr, "second face shape"),
    ARM_FACE_SET_NODES("edge_round_face", nullptr, "shape_definition_representation", "edge round face"),
};

// These rows follow the same order as ARM_ATTRS_Edge_round in the header: second_offset_amount,
// second_face_shape, first_face_shape, radius, edge_round_face, first_offset_amount. The three
// face sets are aggregates and the three measures are single values.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TRANSITION_FEATURE_ATTRS,
    ARM_EDGE_ROUND_ITEM_ATTR("second_offset_amount"),
    ARM_FACE_SET_ATTR("second_face_shape"),
    ARM_FACE_SET_ATTR("first_face_shape"),
    ARM_EDGE_ROUND_ITEM_ATTR("radius"),
    ARM_FACE_SET_ATTR("edge_round_face"),
    ARM_EDGE_ROUND_ITEM_ATTR("first_offset_amount"),
};

// Only node and attribute rows are given, with no list of alternative attributes.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment comes first, with no machining fragment. The transition paths
// come from this file's own rows.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Binds cover the same three groups that ARM_TRANSITION_FEATURE_CLASS(Edge_round) implements.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Transition_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Edge_round(ARM_BIND_ENTRY)};

}  // namespace

// Each measure claims measure_definition, measure_rep, measure_property and its own item, so
// radius and the two offsets share three of their four claimed nodes. Each face set claims root
// plus its property, definition, rep and face nodes.
ARM_FEATURE_CLASS_DEF(
    Edge_round, "edge_round", "constant radius",
    "first_face_shape: root first_face_shape_definition first_face_shape first_face_shape_property "
    "first_face_shape_rep;"
    "first_feature: first_feature_aspect first_feature_shape first_feature_relationship first_feature;"
    "second_offset_amount: measure_definition second_offset_amount measure_rep measure_property;"
    "radius: measure_definition radius measure_rep measure_property;"
    "second_feature: second_feature second_feature_shape second_feature_aspect second_feature_relationship;"
    "second_face_shape: second_face_shape_definition second_face_shape_property root second_face_shape_rep "
    "second_face_shape;"
    "first_offset_amount: measure_definition first_offset_amount measure_rep measure_property;"
    "edge_round_face: edge_round_face_rep root edge_round_face_property edge_round_face edge_round_face_definition", kArmRemoveAnswersKept)

#undef ARM_EDGE_ROUND_ITEM_NODE
#undef ARM_EDGE_ROUND_ITEM_ATTR
