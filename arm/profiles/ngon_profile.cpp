// Ngon_profile: a regular polygon given by its number of sides (a count
// measure in the item "number of sides") and one of two diameters (across
// the flats or circumscribed), items beside the placement. The diameters
// are forms of one value: a put with unset-first of one unsets the other.
#include "arm/profiles/profiles.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_PROFILE_PLACEMENT_NODES(""),
    ARM_PROFILE_LENGTH_NODE("circumscribed_item", "circumscribed diameter"),
    ARM_PROFILE_LENGTH_NODE("across_item", "diameter across flats"),
    {.name = "sides_item", .parent = "profile_rep", .entity = "measure_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=number of sides",
     .tests = "name=number of sides"},
};
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(kArmMeasureSharedFlags, "circumscribed_item across_item sides_item"),
    ARM_PROFILE_MEASURE_ATTRIBUTE("diameter_across", "across_item"),
    {.name = "number_of_sides", .kind = ArmKind::kReal, .leaf = "sides_item",
     .value = "value_component/_count_measure", .flags = kArmMeasureSharedFlags},
    ARM_PROFILE_MEASURE_ATTRIBUTE("diameter_circmscribed", "circumscribed_item"),
};
constexpr ArmFragment kOwn{kNodes, kAttributes, "diameter_across diameter_circmscribed"};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_Ngon_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Ngon_profile, "ngon_closed_profile", "",
                      ARM_PROFILE_CLAIMS("diameter_across", "across_item", I, R, P, L)
                          ARM_PROFILE_CLAIMS("number_of_sides", "sides_item", I, R, P, L)
                              ARM_PROFILE_CLAIMS("placement", "placement_item", R, P, I, L)
                                  ARM_PROFILE_CLAIMS("diameter_circmscribed", "circumscribed_item", R, I, P, L),
                      kFragments, kBinds)
