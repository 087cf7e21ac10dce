// Surface_profile_tolerance's table: a surface profile tolerance with its datum references, on any
// geometric_tolerance_with_datum_reference (as position and line profile
// tolerances); its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: measure_qualification_node magnitude_node precision_qualifier_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Surface_profile_tolerance, "geometric_tolerance_with_datum_reference",
                        kClaims, kArmRemoveAnswersKept, &kArmReferenceDatumFragment)
