// General_pocket_bottom_condition: planar_radius and the floor face, a
// face_shape_representation named "floor face" (the name is what the
// search tests) under a property "floor face" / "complex".
#include "arm/pockets/pocket_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"shape_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=floor face;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"shape_sdr", "shape_property", "property_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"shape_rep", "shape_sdr", "face_shape_representation", nullptr, arm_factory_face_shape_representation,
     ArmLink::kForward, "used_representation", nullptr, nullptr, "name=floor face", "name=floor face", nullptr,
     nullptr, 0},
};
constexpr ArmAttrRow kAttributes[] = {
    {"shape", ArmKind::kSingle, "shape_rep", nullptr, "shape_property shape_rep shape_sdr", nullptr, nullptr,
     nullptr, nullptr, 0},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmPocketPlanarRadiusFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Pocket_bottom_condition(ARM_BIND_ENTRY) ARM_ATTRS_General_pocket_bottom_condition(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(General_pocket_bottom_condition, "pocket_bottom", "complex",
                      "planar_radius: radius_sdr radius_property radius_item radius_rep", kFragments, kBinds)
