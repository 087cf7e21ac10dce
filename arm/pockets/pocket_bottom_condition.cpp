// The planar_radius fragment of the pocket bottoms whose radius property is
// named "radius": its search tests neither that name nor the kind text.
#include "arm/pockets/pocket_bottoms.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("radius", "radius", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("radius_item", "radius_rep", kArmLengthItem, "length_measure_with_unit", "radius"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "planar_radius", .kind = ArmKind::kSingle, .leaf = "radius_item",
     .claim = "radius_sdr radius_rep radius_item radius_property"},
};

}  // namespace

extern const ArmFragment kArmPocketPlanarRadiusFragment{kNodes, kAttributes};
