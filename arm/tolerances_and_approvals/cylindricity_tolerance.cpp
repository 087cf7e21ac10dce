// Cylindricity_tolerance's table: a cylindricity tolerance, without datums; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: magnitude_node measure_qualification_node precision_qualifier_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Cylindricity_tolerance, "cylindricity_tolerance", kClaims, 0)
