// Concentricity_tolerance's table: a concentricity tolerance with its datum references; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: magnitude_node measure_qualification_node precision_qualifier_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Concentricity_tolerance, "concentricity_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmReferenceDatumFragment)
