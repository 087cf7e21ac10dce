// Straightness_tolerance's table: a straightness tolerance with its affected plane; its claim
// orders.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

constexpr const char* kClaims =
    "significant_digits: measure_qualification_node precision_qualifier_node magnitude_node;"
    "affected_plane: affected_plane_relationship_node affected_plane_property_node "
    "affected_plane_placement_node affected_plane_property_representation_node "
    "affected_plane_zone_node affected_plane_aspect_node affected_plane_representation_node;";

}  // namespace

ARM_TOLERANCE_CLASS_DEF(Straightness_tolerance, "straightness_tolerance", kClaims, 0,
                        &kArmAffectedPlaneFragment)
