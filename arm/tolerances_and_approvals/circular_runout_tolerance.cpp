// Circular_runout_tolerance's table: a circular runout tolerance with its datum references and
// angle; its claim orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: measure_qualification_node magnitude_node precision_qualifier_node;"
    "angle: runout_zone_definition_node runout_zone_orientation_node tolerance_zone_node "
    "angle_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Circular_runout_tolerance, "circular_runout_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmReferenceDatumFragment, &kArmRunoutAngleFragment)
