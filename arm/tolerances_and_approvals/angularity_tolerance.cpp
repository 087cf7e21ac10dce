// Angularity_tolerance's table: an angularity tolerance with its datum references; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: magnitude_node precision_qualifier_node measure_qualification_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Angularity_tolerance, "angularity_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmReferenceDatumFragment)
