// Countersunk_hole's table: the feature groups with the feature shape; the
// constant diameter hole in its two mappings (the relationship's direction
// tells them apart), the tapered hole, and the taper, used by the change
// aspect that the tapered hole relationship names; kind word "countersunk".
#include "arm/compound_features/compound_holes.h"

namespace {

// Both constant diameter chains test the same name, "constant diameter hole". The first takes the
// composite on the related side and the hole on the relating side, and the scra chain takes the
// reverse, so only direction decides which one a relationship serves. The taper chain starts like
// the tapered hole, with a composite and a relationship named "tapered hole" relating from it. Its
// related side, though, must be a plain shape_aspect described "change in diameter occurrence".
// From that aspect, a relationship described "taper usage" relates to the taper itself. Created
// texts keep those descriptions, so a rebuilt chain passes its own tests again.
constexpr ArmNodeRow kNodes[] = {
    ARM_ROUND_HOLE_USAGE_NODES("constant_diameter_hole", "constant diameter hole", "related_shape_aspect",
                               "relating_shape_aspect"),
    ARM_ROUND_HOLE_USAGE_NODES("scra_constant_diameter_hole", "constant diameter hole", "relating_shape_aspect",
                               "related_shape_aspect"),
    ARM_ROUND_HOLE_USAGE_NODES("scra_tapered_hole", "tapered hole", "relating_shape_aspect", "related_shape_aspect"),
    {.name = "taper_composite", .parent = "feature_shape", .entity = "composite_shape_aspect",
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = "name=;description=$"},
    {.name = "taper_relationship", .parent = "taper_composite", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "description=$",
     .always = "name=tapered hole", .tests = "name=tapered hole"},
    {.name = "taper_change", .parent = "taper_relationship", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "related_shape_aspect", .created = "name=", .always = "description=change in diameter occurrence",
     .tests = "description=change in diameter occurrence"},
    {.name = "taper_usage", .parent = "taper_change", .entity = "feature_component_relationship",
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "name=",
     .always = "description=taper usage", .tests = "description=taper usage"},
    {.name = "taper", .parent = "taper_usage", .entity = "taper", .link = ArmLink::kForward,
     .attribute = "related_shape_aspect", .created = "name=;description=$"},
};

// Four single values, each with the feature-shape flags, on the node of the same name.
constexpr ArmAttrRow kAttributes[] = {
    ARM_COMPOSITE_USAGE_ATTR("scra_tapered_hole"),
    ARM_COMPOSITE_USAGE_ATTR("constant_diameter_hole"),
    ARM_COMPOSITE_USAGE_ATTR("scra_constant_diameter_hole"),
    ARM_COMPOSITE_USAGE_ATTR("taper"),
};

// Built on the same three shared fragments as Counterbore_hole.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// The feature shape fragment supplies the parent of every composite here.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureShapeFragment, &kOwn};

// The bind groups match the fragment order, with Countersunk_hole's four attributes last.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Countersunk_hole(ARM_BIND_ENTRY)};

}  // namespace

// Its root is the same as Counterbore_hole's. The taper claim takes all six of its nodes, while
// each hole claims four. The two constant diameter entries claim disjoint node names even though
// the relationships they find share one name.
ARM_FEATURE_CLASS_DEF(
    Countersunk_hole, "composite_hole_and_instanced_feature", "countersunk",
    "constant_diameter_hole: feature_shape constant_diameter_hole_composite constant_diameter_hole "
    "constant_diameter_hole_relationship;"
    "scra_applied_to_face_224e1: applied_relationship_224e1 applied_face_224e1;"
    "its_workpiece: workpiece_shape workpiece;"
    "scra_constant_diameter_hole: scra_constant_diameter_hole_composite scra_constant_diameter_hole "
    "scra_constant_diameter_hole_relationship feature_shape;"
    "scra_applied_to_face: applied_relationship applied_face;"
    "scra_tapered_hole: scra_tapered_hole feature_shape scra_tapered_hole_relationship scra_tapered_hole_composite;"
    "taper: feature_shape taper_composite taper_usage taper_relationship taper taper_change;"
    "depth: depth_surface feature_shape depth_sdr depth_rep;"
    "explicit_representation: explicit_item root explicit_rep explicit_property explicit_sdr;"
    "feature_placement: placement_rep placement_property placement placement_sdr",
    kArmRemoveAnswersKept)
