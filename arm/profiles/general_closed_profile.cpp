// General_closed_profile: a closed outline of any curve, in a path shape
// representation of its own, and the placement in another.
#include "arm/profiles/general_profile_curve.h"

namespace {

constexpr ArmNodeRow kNodes[] = {ARM_GENERAL_PROFILE_NODES};
constexpr ArmAttrRow kAttributes[] = {ARM_GENERAL_PROFILE_ATTRIBUTES("closed_profile_shape_rep", "closed_profile_shape")};
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Profile(ARM_BIND_ENTRY) ARM_ATTRS_General_closed_profile(ARM_BIND_ENTRY)};

}  // namespace

ARM_MEASURE_CLASS_DEF(General_closed_profile, "closed_path_profile", "",
                      "closed_profile_shape: curve_sdr curve curve_property curve_rep;"
                      ARM_PROFILE_CLAIMS("placement", "placement_item", L, P, I, R),
                      kFragments, kBinds)
