// General_profile: the open twin of General_closed_profile; its claims
// take the curve chain from the curve back to the property.
#include "arm/profiles/general_profile_curve.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_GENERAL_PROFILE_NODES};
constexpr ArmAttrRow kAttributes[] = {ARM_GENERAL_PROFILE_ATTRIBUTES("its_profile_rep", "its_profile")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_General_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(General_profile, "open_path_profile", "",
                      "its_profile: curve curve_rep curve_sdr curve_property;"
                      ARM_PROFILE_CLAIMS("placement", "placement_item", L, P, R, I),
                      kFragments, kBinds)
