// Square_u_profile: a U with square corners, its width, radii and angles
// items beside the placement; its depth lies in a parameter representation
// of a second property of the root, named "depth".
#include "arm/profiles/profiles.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("width_item", "width"),
    ARM_PROFILE_LENGTH_NODE("first_radius_item", "first radius"),
    ARM_PROFILE_ANGLE_NODE("first_angle_item", "first angle"),
    ARM_PROFILE_LENGTH_NODE("second_radius_item", "second radius"),
    ARM_PROFILE_ANGLE_NODE("second_angle_item", "second angle"),
    // Bind takes any representation; the search a parameter one, its
    // second pass any when it finds no depth in a parameter one.
    ARM_PROFILE_CHAIN_NODES_WITH("depth", "name=depth;description=$", "shape_definition_representation",
                                 "representation", arm_factory_parameter_representation, nullptr,
                                 "isa=shape_representation_with_parameters", kArmRelaxedSecondPass),
    ARM_MEASURED_VALUE_ITEM_NODE("depth_item", "depth_rep", kArmLengthItem, "length_measure_with_unit", "depth"),
};
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags,
                                     "width_item first_radius_item first_angle_item second_radius_item "
                                     "second_angle_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("second_radius", "second_radius_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("first_radius", "first_radius_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("first_angle", "first_angle_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("width", "width_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("second_angle", "second_angle_item"),
    {.name = "depth", .kind = ArmKind::kSingle, .leaf = "depth_item",
     .claim = "depth_property depth_sdr depth_item depth_rep"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Square_u_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Square_u_profile, "square_u_profile", "",
                      ARM_PROFILE_CLAIMS("first_angle", "first_angle_item", R, I, L, P)
                          ARM_PROFILE_CLAIMS("width", "width_item", R, I, L, P)
                              ARM_PROFILE_CLAIMS("second_angle", "second_angle_item", R, I, L, P)
                                  ARM_PROFILE_CLAIMS("second_radius", "second_radius_item", R, I, L, P)
                                      ARM_PROFILE_CLAIMS("first_radius", "first_radius_item", R, L, P, I)
                                          ARM_PROFILE_CLAIMS("placement", "placement_item", R, I, L, P),
                      kFragments, kBinds)
