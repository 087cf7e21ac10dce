// General_pocket_bottom_condition: planar_radius and the floor face, a
// face_shape_representation named "floor face" (the name is what the
// search tests) under a property "floor face" / "complex".
#include "arm/pockets/pocket_bottoms.h"

namespace {

// The property is named "floor face" only when created, and its description is written as "$". The
// definition node is flagged kArmNoReachTest. The representation always carries and is tested by
// the name "floor face", so a search matches on that name.
constexpr ArmNodeRow kNodes[] = {
    {.name = "shape_property", .entity = "property_definition", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_shape_definition _shape_aspect", .created = "name=floor face;description=$"},
    {.name = "shape_sdr", .parent = "shape_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "shape_rep", .parent = "shape_sdr", .entity = "face_shape_representation",
     .factory = arm_factory_face_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=floor face", .tests = "name=floor face"},
};
// The claim covers all three nodes of the floor-face chain.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "shape", .kind = ArmKind::kSingle, .leaf = "shape_rep", .claim = "shape_property shape_rep shape_sdr"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
// The planar_radius rows come first, then the floor-face rows, matching the order of kBinds.
const ArmFragment* const kFragments[] = {&kArmPocketPlanarRadiusFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY) ARM_ATTRS_General_pocket_bottom_condition(ARM_BIND_ENTRY)};

}  // namespace

// The kind is "complex" under pocket_bottom. Only planar_radius needs a claim order here, since
// shape's is given in its row.
ARM_MEASURE_CLASS_DEF(General_pocket_bottom_condition, "pocket_bottom", "complex",
                      "planar_radius: radius_sdr radius_property radius_item radius_rep", kFragments, kBinds)
