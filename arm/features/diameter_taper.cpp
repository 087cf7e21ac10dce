// Diameter_taper's table: the final diameter, a length item named "final
// diameter" in a chain whose property reads "final diameter" / "diameter
// taper".
#include "arm/features/tapers.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_MEASURE_CHAIN_NODES("diameter", "final diameter", "property_definition_representation"),
    ARM_MEASURED_VALUE_ITEM_NODE("diameter_item", "diameter_rep", kArmLengthItem,
                                 "length_measure_with_unit", "final diameter"),
};
constexpr ArmAttrRow kAttributes[] = {
    {.name = "final_diameter", .kind = ArmKind::kSingle, .leaf = "diameter_item",
     .claim = "diameter_property diameter_item diameter_rep diameter_sdr"},
};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Diameter_taper(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(Diameter_taper, "taper", "diameter taper", nullptr, kFragments, kBinds)
