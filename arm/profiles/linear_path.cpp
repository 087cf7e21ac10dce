// Linear_path: a straight travel path, its distance an item "distance"
// beside the placement (the chain's property described "linear") and its
// direction in a direction representation of a second property of the
// root.
#include "arm/profiles/profiles.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("distance_item", "distance"),
    ARM_PROFILE_CHAIN_NODES("direction", "name=;description=$", "property_definition_representation",
                            "direction_shape_representation", arm_factory_direction_shape_representation, nullptr,
                            nullptr),
    {.name = "direction_item", .parent = "direction_rep", .entity = "direction", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name="},
};
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "distance_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("distance", "distance_item"),
    {.name = "its_direction", .kind = ArmKind::kSingle, .leaf = "direction_item",
     .claim = "direction_rep direction_property direction_sdr direction_item"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Travel_path(ARM_BIND_ENTRY) ARM_ATTRS_Linear_path(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Linear_path, "path_feature_component", "linear",
                      ARM_PROFILE_CLAIMS("distance", "distance_item", P, I, R, L)
                          ARM_PROFILE_CLAIMS("placement", "placement_item", P, I, R, L),
                      kFragments, kBinds)
