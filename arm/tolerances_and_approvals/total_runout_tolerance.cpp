// Total_runout_tolerance's table: a total runout tolerance with its datum references and angle; its
// claim orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: precision_qualifier_node magnitude_node measure_qualification_node;"
    "angle: tolerance_zone_node runout_zone_orientation_node angle_node "
    "runout_zone_definition_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Total_runout_tolerance, "total_runout_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmReferenceDatumFragment, &kArmRunoutAngleFragment)
