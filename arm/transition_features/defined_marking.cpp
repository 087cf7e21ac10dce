// Defined_marking's table: the feature groups (depth on its own shape), the
// placement chain with four named items, the marking text under a property
// of its own, and the applied shape, a product_definition_shape of the root
// as a characterized object. Kind word: none.
#include "arm/transition_features/defined_marking.h"

namespace {

// Factory for the text_rep node: when a put finds no representation under text_definition, it
// makes one by calling arm_new_representation on the design.
VeskObject* defined_marking_text_representation(VeskDesign* d) { return arm_new_representation(d); }

// Length rows for character_height and character_spacing: a measure_representation_item made as
// kArmLengthItem with a length_measure_with_unit and named by `text`.
#define ARM_MARKING_LENGTH_NODE(name, text) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmLengthItem, "length_measure_with_unit", text, nullptr, "")
// Text rows for font_name and special_instructions: a descriptive_representation_item, named by
// `text` and created with an empty description.
#define ARM_MARKING_TEXT_NODE(name, text) \
    ARM_PARAMETER_ITEM_NODE(name, "descriptive_representation_item", nullptr, nullptr, text, "description=", "")
// Each item attribute is single-valued, and its leaf is the node of the same name, so the name
// given here must match a node row in kNodes exactly.
#define ARM_MARKING_ITEM_ATTR(attr) ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, attr, nullptr, nullptr)

// The text path hangs from the root, not from parameter_shape. text_property is created as
// "marking text". The item under text_rep gets "name=marking text" on every put, and its search
// tests that name, so another descriptive item in the same representation is never taken as the
// text. applied_to_shape is a product_definition_shape whose definition selects a characterized
// object, created with empty name and description.
constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("property_definition", "product_definition_shape"),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "shape_definition_representation", nullptr),
    ARM_FEATURE_FACE_NODES,
    ARM_MARKING_LENGTH_NODE("character_height", "character height"),
    ARM_MARKING_TEXT_NODE("special_instructions", "special instructions"),
    ARM_MARKING_TEXT_NODE("font_name", "font name"),
    ARM_MARKING_LENGTH_NODE("character_spacing", "character spacing"),
    {.name = "text_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=marking text;description="},
    {.name = "text_definition", .parent = "text_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "text_rep", .parent = "text_definition", .entity = "representation",
     .factory = defined_marking_text_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "text", .parent = "text_rep", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "description=",
     .always = "name=marking text", .tests = "name=marking text"},
    {.name = "applied_to_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_characterized_object", .created = "name=;description="},
};

// The 2.5D parameter attributes list the four item node names as one space-separated string; a
// name added to that string also needs its node row above and its ARM_MARKING_ITEM_ATTR row below.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", "character_height special_instructions font_name character_spacing"),
    {.name = "text", .kind = ArmKind::kSingle, .leaf = "text"},
    {.name = "applied_to_shape", .kind = ArmKind::kSingle, .leaf = "applied_to_shape"},
    ARM_MARKING_ITEM_ATTR("character_height"),
    ARM_MARKING_ITEM_ATTR("special_instructions"),
    ARM_MARKING_ITEM_ATTR("font_name"),
    ARM_MARKING_ITEM_ATTR("character_spacing"),
};

// Only node and attribute rows are given; Catalogue_thread passes a third list naming its two
// alternative documentation attributes.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// Fragments are combined in this order: manufacturing feature rows, machining feature rows, then
// this class's own rows. Edge_round uses the manufacturing fragment alone.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmMachiningFeatureFragment, &kOwn};

// Binds follow every attribute group the class inherits: the bases of Marking_IF and
// Defined_marking_IF in the header, plus Marking and Defined_marking themselves.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY)
                                               ARM_ATTRS_Marking(ARM_BIND_ENTRY)
                                                   ARM_ATTRS_Defined_marking(ARM_BIND_ENTRY)};

}  // namespace

// Each claim entry is "attribute: nodes" and ends with a semicolon, except the last. text, for
// example, claims the four nodes of its own path. depth and the two face attributes claim nodes
// that none of this file's written-out rows name.
ARM_FEATURE_CLASS_DEF(
    Defined_marking, "instanced_feature_and_marking", "",
    "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
    "character_height: parameter_definition character_height parameter_shape parameter_representation;"
    "depth: depth_sdr depth_surface depth_property depth_rep;"
    "special_instructions: parameter_definition special_instructions parameter_shape parameter_representation;"
    "font_name: parameter_definition font_name parameter_shape parameter_representation;"
    "applied_to_shape: applied_to_shape;"
    "its_workpiece: workpiece_shape workpiece;"
    "feature_placement: parameter_shape parameter_definition parameter_representation placement;"
    "text: text_definition text_property text_rep text;"
    "scra_applied_to_face: applied_face applied_relationship;"
    "character_spacing: parameter_definition parameter_shape character_spacing parameter_representation", kArmRemoveAnswersKept)

#undef ARM_MARKING_LENGTH_NODE
#undef ARM_MARKING_TEXT_NODE
#undef ARM_MARKING_ITEM_ATTR
