// Coaxiality_tolerance's table: a coaxiality tolerance with its datum references; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: precision_qualifier_node magnitude_node measure_qualification_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Coaxiality_tolerance, "coaxiality_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmReferenceDatumFragment)
