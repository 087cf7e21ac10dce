// Parallelism_tolerance's table: a parallelism tolerance with its affected plane and datum
// references; its claim orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: precision_qualifier_node magnitude_node measure_qualification_node;"
    "affected_plane: affected_plane_zone_node affected_plane_aspect_node "
    "affected_plane_representation_node affected_plane_placement_node "
    "affected_plane_property_representation_node affected_plane_relationship_node "
    "affected_plane_property_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Parallelism_tolerance, "parallelism_tolerance", kClaims, kArmRemoveAnswersKept,
                        &kArmAffectedPlaneFragment, &kArmReferenceDatumFragment)
