// Roundness_tolerance's table: a roundness tolerance, without datums; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: magnitude_node precision_qualifier_node measure_qualification_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Roundness_tolerance, "roundness_tolerance", kClaims, 0)
