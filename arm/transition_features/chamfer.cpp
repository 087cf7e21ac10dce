// Chamfer's table: the two transition feature paths; the two measures, each
// the item of a property of one chamfer offset ("second offset" holds the
// angle, "first offset" the amount) related to the root; the faces of
// either offset and of the chamfer itself. Kind word: none.
#include "arm/transition_features/transition_feature.h"

namespace {

// The offset described `offset` that a relationship from the root names;
// `element` the face set it belongs to (null: the object's own).
#define ARM_CHAMFER_OFFSET_NODES(prefix, offset, name_arg, element_arg)                                          \
    {.name = prefix "_relationship", .entity = "feature_component_relationship", .link = ArmLink::kInverse,      \
     .attribute = "relating_shape_aspect", .created = "name=" name_arg ";description=", .element = element_arg}, \
    {.name = prefix "_offset", .parent = prefix "_relationship", .entity = "chamfer_offset",                     \
     .link = ArmLink::kForward, .attribute = "related_shape_aspect", .created = "name=" name_arg,                \
     .always = "description=" offset, .tests = "description=" offset, .element = element_arg}

// A measure `attr` named `text`, on the offset described `offset`.
#define ARM_CHAMFER_MEASURE_NODES(attr, text, offset, made_arg, measure)                                              \
    ARM_CHAMFER_OFFSET_NODES(attr, offset, text, nullptr),                                                            \
    {.name = attr "_property", .parent = attr "_offset", .entity = "property_definition", .link = ArmLink::kInverse,  \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect",                                         \
     .created = "name=" text ";description="},                                                                        \
    {.name = attr "_definition", .parent = attr "_property", .entity = "property_definition_representation",          \
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",                 \
     .selects = "_property_definition"},                                                                              \
    {.name = attr "_rep", .parent = attr "_definition", .entity = "shape_representation_with_parameters",             \
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"}, \
    {.name = attr, .parent = attr "_rep", .entity = "measure_representation_item", .made = made_arg,                  \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" text, .tests = "name=" text,         \
     .types = measure}

// Worked through, ARM_CHAMFER_MEASURE_NODES("angle_to_plane", ...) yields six rows. First come
// angle_to_plane_relationship and angle_to_plane_offset, whose description must be "second
// offset". Then come angle_to_plane_property, _definition and _rep, and last the leaf
// angle_to_plane, named "offset angle" and typed plane_angle_measure_with_unit. The face-shape
// offsets pass "" as the name, so "name=" "" ";description=" concatenates to "name=;description=",
// and they pass their face set prefix as .element, where the measure offsets pass nullptr.
// chamfer_face passes nullptr where the other face sets give their offset node, and passes
// "shape_definition_representation" in the next argument.
constexpr ArmNodeRow kNodes[] = {
    ARM_TRANSITION_FEATURE_NODES("first_feature", "first feature"),
    ARM_TRANSITION_FEATURE_NODES("second_feature", "second feature"),
    ARM_CHAMFER_MEASURE_NODES("angle_to_plane", "offset angle", "second offset", kArmAngleItem,
                              "plane_angle_measure_with_unit"),
    ARM_CHAMFER_MEASURE_NODES("first_offset_amount", "offset amount", "first offset", kArmLengthItem,
                              "length_measure_with_unit"),
    ARM_CHAMFER_OFFSET_NODES("second_face_shape", "second offset", "", "second_face_shape"),
    ARM_FACE_SET_NODES("second_face_shape", "second_face_shape_offset", nullptr, "second face shape"),
    ARM_CHAMFER_OFFSET_NODES("first_face_shape", "first offset", "", "first_face_shape"),
    ARM_FACE_SET_NODES("first_face_shape", "first_face_shape_offset", nullptr, "first face shape"),
    ARM_FACE_SET_NODES("chamfer_face", nullptr, "shape_definition_representation", "chamfer face"),
};

// The two measure attributes name a leaf of the same name but carry no .claim here. Their claim
// orders, like those of the face sets, appear in the class definition string below.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TRANSITION_FEATURE_ATTRS,
    ARM_FACE_SET_ATTR("second_face_shape"),
    {.name = "angle_to_plane", .kind = ArmKind::kSingle, .leaf = "angle_to_plane"},
    ARM_FACE_SET_ATTR("first_face_shape"),
    ARM_FACE_SET_ATTR("chamfer_face"),
    {.name = "first_offset_amount", .kind = ArmKind::kSingle, .leaf = "first_offset_amount"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment precedes this class's own, the same base-first order the bind
// lists follow in kBinds.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Three X-macro lists in sequence, base class first, so every attribute of Manufacturing_feature
// and Transition_feature is bound beside Chamfer's own.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Transition_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Chamfer(ARM_BIND_ENTRY)};

}  // namespace

// Entries take the form "attribute: nodes" and are joined by ";" across adjacent literals, so
// dropping a semicolon would merge two entries. Each name must match a node row spelled by the
// macros, and each entry fixes its own order. For example, first_offset_amount names all six rows
// its measure macro builds, offset first and leaf last, while first_feature and second_feature
// give their four nodes in different orders.
ARM_FEATURE_CLASS_DEF(
    Chamfer, "chamfer", "",
    "second_face_shape: second_face_shape_property second_face_shape_offset second_face_shape_definition "
    "second_face_shape root second_face_shape_rep second_face_shape_relationship;"
    "second_feature: second_feature_aspect second_feature_relationship second_feature_shape second_feature;"
    "first_feature: first_feature_relationship first_feature_shape first_feature_aspect first_feature;"
    "first_face_shape: first_face_shape_property first_face_shape_relationship first_face_shape_offset root "
    "first_face_shape first_face_shape_rep first_face_shape_definition;"
    "first_offset_amount: first_offset_amount_offset first_offset_amount_rep first_offset_amount_definition "
    "first_offset_amount_relationship first_offset_amount_property first_offset_amount;"
    "explicit_representation: explicit_property root explicit_sdr explicit_rep explicit_item;"
    "chamfer_face: chamfer_face_definition chamfer_face chamfer_face_rep chamfer_face_property root;"
    "angle_to_plane: angle_to_plane angle_to_plane_definition angle_to_plane_offset angle_to_plane_rep "
    "angle_to_plane_relationship angle_to_plane_property;"
    "its_workpiece: workpiece_shape workpiece",
    kArmRemoveAnswersKept)

#undef ARM_CHAMFER_OFFSET_NODES
#undef ARM_CHAMFER_MEASURE_NODES
