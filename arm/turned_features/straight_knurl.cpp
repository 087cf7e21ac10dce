// Straight_knurl's table: the parameter chain (a product_definition_shape
// and a shape_definition_representation only, "straight" as kind text),
// six measure items and two usages by the parameter shape. The base feature
// is found only as the root of a revolved, outer round or knurl feature; a
// put without a value makes a knurl root, so that the feature finds again
// what its put built.
#include "arm/turned_features/knurl_features.h"

namespace {

// A length item found as measure_representation_item that is also a length_measure_with_unit, and
// made as kArmLengthItem. It expands like ARM_KNURL_LENGTH_NODE and is undefined at the end of the
// file.
#define ARM_STRAIGHT_KNURL_LENGTH(name, text) \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmLengthItem, "length_measure_with_unit", text, nullptr, "")

// The parameter shape and definition have no made type (nullptr). Diametral pitch is an angle
// item, not a length. number_of_teeth has neither a made type nor extra types. The usages are
// built with ARM_SHAPE_USAGE_NODES, not ARM_KNURL_USAGE_NODES. So each aspect always writes and
// tests the description "straight", where the knurl macro writes the kind word and does not test
// the aspect's description.
constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("product_definition_shape", nullptr),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "shape_definition_representation", nullptr),
    ARM_FEATURE_FACE_NODES,
    ARM_PARAMETER_ITEM_NODE("diametral_pitch_item", "measure_representation_item", kArmAngleItem,
                            "plane_angle_measure_with_unit", "diametral pitch", nullptr, ""),
    ARM_STRAIGHT_KNURL_LENGTH("major_diameter_item", "major diameter"),
    ARM_STRAIGHT_KNURL_LENGTH("root_fillet_item", "root fillet"),
    ARM_PARAMETER_ITEM_NODE("number_of_teeth_item", "measure_representation_item", nullptr, nullptr,
                            "number of teeth", nullptr, ""),
    ARM_STRAIGHT_KNURL_LENGTH("nominal_diameter_item", "nominal diameter"),
    ARM_STRAIGHT_KNURL_LENGTH("tooth_depth_item", "tooth depth"),
    ARM_SHAPE_USAGE_NODES("partial_profile", "parameter_shape", "straight", "applied area usage", "applied_area",
                          nullptr, "name=;description=$", nullptr, nullptr),
    ARM_SHAPE_USAGE_NODES("base_feature", "parameter_shape", "straight", "applied shape", "instanced_feature",
                          "instanced_feature_and_turned_knurl",
                          "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"
                          "characterized_object.description=$",
                          "isa=revolved_profile|outer_round|turned_knurl", nullptr),
};

// A single measure attribute on the node attr "_item" with an explicit claim order. For example,
// "tooth_depth" reads tooth_depth_item.
#define ARM_STRAIGHT_KNURL_MEASURE(attr, claim) \
    ARM_PARAMETER_ITEM_ATTR(attr, ArmKind::kSingle, attr "_item", nullptr, claim)

// The clears list names all six items. A put of the placement representation therefore forgets
// every measure along with the placement. Each measure gives its own claim order. Diametral pitch
// puts its item first, and most others put it third. number_of_teeth is a real read through
// value_component/_count_measure, with its item claimed last.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape",
                              "diametral_pitch_item major_diameter_item root_fillet_item number_of_teeth_item "
                              "nominal_diameter_item tooth_depth_item"),
    ARM_STRAIGHT_KNURL_MEASURE("diametral_pitch",
                               "diametral_pitch_item parameter_definition parameter_shape parameter_representation"),
    ARM_STRAIGHT_KNURL_MEASURE("major_diameter",
                               "parameter_definition parameter_shape major_diameter_item parameter_representation"),
    ARM_STRAIGHT_KNURL_MEASURE("root_fillet",
                               "parameter_definition parameter_shape root_fillet_item parameter_representation"),
    {.name = "partial_profile", .kind = ArmKind::kSingle, .leaf = "partial_profile",
     .claim = "partial_profile_relationship parameter_shape partial_profile partial_profile_aspect",
     .flags = kArmFeatureShapeFlags},
    {.name = "base_feature", .kind = ArmKind::kSingle, .leaf = "base_feature",
     .claim = "parameter_shape base_feature_relationship base_feature_aspect base_feature",
     .flags = kArmFeatureShapeFlags},
    ARM_PARAMETER_ITEM_ATTR("number_of_teeth", ArmKind::kReal, "number_of_teeth_item", "value_component/_count_measure",
                            "parameter_definition parameter_shape parameter_representation number_of_teeth_item"),
    ARM_STRAIGHT_KNURL_MEASURE("nominal_diameter",
                               "parameter_definition parameter_shape nominal_diameter_item parameter_representation"),
    ARM_STRAIGHT_KNURL_MEASURE("tooth_depth",
                               "parameter_definition parameter_shape tooth_depth_item parameter_representation"),
};

// Pairs the node and attribute rows into this class's own fragment.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The manufacturing feature fragment comes first and this class's own fragment second.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// Binds the Knurl attributes directly after the 2.5D ones. There is no Turning_feature level here,
// although Knurl_IF inherits it.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Knurl(ARM_BIND_ENTRY)};

}  // namespace

// The claim string covers only the placement, workpiece, explicit representation and face
// attributes. The knurl measures and usages carry their claims in their own attribute rows.
ARM_FEATURE_CLASS_DEF(Straight_knurl, "instanced_feature_and_turned_knurl", "straight",
                      "feature_placement: placement parameter_definition parameter_shape parameter_representation;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "explicit_representation: explicit_item explicit_rep explicit_sdr explicit_property root;"
                      "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
                      "scra_applied_to_face: applied_face applied_relationship", kArmRemoveAnswersKept)

#undef ARM_STRAIGHT_KNURL_LENGTH
#undef ARM_STRAIGHT_KNURL_MEASURE
