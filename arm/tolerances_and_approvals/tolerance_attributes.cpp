// The tolerance fragments: the five geometric tolerance attributes, the
// datum references, the affected plane and the runout angle. Claim orders
// here are path orders; every class gives its own.
#include "arm/tolerances_and_approvals/tolerance_attributes.h"

namespace {

// The magnitude is the tolerance value and the measure the significant
// digits qualify: shared by both values although one path is a prefix of
// the other, so that neither unset forgets it; a chain found or bound
// through another measure keeps that measure as the attribute's own.
constexpr uint32_t kToleranceMeasureFlags =
    kArmSharedPrefix | kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

constexpr ArmNodeRow kGeometricToleranceNodes[] = {
    {"shape_aspect_node", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward,
     "toleranced_shape_aspect", "_shape_aspect", "name=;description=", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"magnitude_node", nullptr, "length_measure_with_unit", nullptr, nullptr, ArmLink::kForward,
     "magnitude", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"measure_qualification_node", "magnitude_node", "measure_qualification", nullptr, nullptr,
     ArmLink::kInverse, "qualified_measure", nullptr, "name=;description=", nullptr, nullptr,
     nullptr, nullptr, 0},
    {"precision_qualifier_node", "measure_qualification_node", "precision_qualifier", nullptr,
     nullptr, ArmLink::kForwardAggregate, "qualifiers", "_precision_qualifier", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kGeometricToleranceAttributes[] = {
    {"qualifying_note", ArmKind::kText, nullptr, "description", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"name", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"significant_digits", ArmKind::kInteger, "precision_qualifier_node", "precision_value",
     "magnitude_node measure_qualification_node precision_qualifier_node", nullptr, nullptr,
     nullptr, nullptr, kToleranceMeasureFlags},
    {"tolerance_value", ArmKind::kSingle, "magnitude_node", nullptr, "magnitude_node",
     "magnitude_node", nullptr, nullptr, nullptr, kToleranceMeasureFlags},
    {"applied_to", ArmKind::kSingle, "shape_aspect_node", nullptr, "shape_aspect_node", nullptr,
     nullptr, nullptr, kArmInverseToleranceAppliedTo, 0},
};

constexpr ArmNodeRow kReferenceDatumNodes[] = {
    {"datum_reference", nullptr, "datum_reference", nullptr, nullptr, ArmLink::kForwardAggregate,
     "datum_system", "_datum_reference", nullptr, nullptr, nullptr, nullptr, "reference_datum", 0},
};
constexpr ArmAttrRow kReferenceDatumAttributes[] = {
    {"reference_datum", ArmKind::kAggregate, "datum_reference", nullptr, "datum_reference", nullptr,
     nullptr, nullptr, nullptr, 0},
};

// The aspect is known by its description and the placement by its name;
// the names of zone, relationship and property are written, never tested.
constexpr ArmNodeRow kAffectedPlaneNodes[] = {
    {"affected_plane_zone_node", nullptr, "tolerance_zone", nullptr, nullptr,
     ArmLink::kInverseAggregate, "defining_tolerance", "_geometric_tolerance",
     "name=affected plane;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"affected_plane_relationship_node", "affected_plane_zone_node", "shape_aspect_relationship",
     nullptr, nullptr, ArmLink::kInverse, "relating_shape_aspect", nullptr,
     "name=affected plane;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"affected_plane_aspect_node", "affected_plane_relationship_node", "shape_aspect", nullptr,
     nullptr, ArmLink::kForward, "related_shape_aspect", nullptr, "name=affected plane",
     "description=affected plane", "description=affected plane", nullptr, nullptr, 0},
    {"affected_plane_property_node", "affected_plane_aspect_node", "property_definition", nullptr,
     nullptr, ArmLink::kInverse, "definition", "_shape_definition _shape_aspect",
     "name=affected plane;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"affected_plane_property_representation_node", "affected_plane_property_node",
     "property_definition_representation", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr, kArmNoReachTest},
    {"affected_plane_representation_node", "affected_plane_property_representation_node",
     "representation", nullptr, arm_factory_context_representation, ArmLink::kForward,
     "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"affected_plane_placement_node", "affected_plane_representation_node", "placement", nullptr,
     nullptr, ArmLink::kForwardAggregate, "items", nullptr, nullptr, "name=affected plane",
     "name=affected plane", nullptr, nullptr, 0},
};
constexpr ArmAttrRow kAffectedPlaneAttributes[] = {
    {"affected_plane", ArmKind::kSingle, "affected_plane_placement_node", nullptr,
     "affected_plane_zone_node affected_plane_relationship_node affected_plane_aspect_node "
     "affected_plane_property_node affected_plane_property_representation_node "
     "affected_plane_representation_node "
     "affected_plane_placement_node",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmNodeRow kRunoutAngleNodes[] = {
    {"tolerance_zone_node", nullptr, "tolerance_zone", nullptr, nullptr, ArmLink::kInverseAggregate,
     "defining_tolerance", "_geometric_tolerance", "name=;description=", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"runout_zone_definition_node", "tolerance_zone_node", "runout_zone_definition", nullptr,
     nullptr, ArmLink::kInverse, "zone", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"runout_zone_orientation_node", "runout_zone_definition_node", "runout_zone_orientation",
     nullptr, nullptr, ArmLink::kForward, "orientation", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, 0},
    {"angle_node", "runout_zone_orientation_node", "plane_angle_measure_with_unit", nullptr,
     nullptr, ArmLink::kForward, "angle", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};
constexpr ArmAttrRow kRunoutAngleAttributes[] = {
    {"angle", ArmKind::kSingle, "angle_node", nullptr,
     "tolerance_zone_node runout_zone_definition_node runout_zone_orientation_node angle_node",
     nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmGeometricToleranceFragment{kGeometricToleranceNodes,
                                                 kGeometricToleranceAttributes};
const ArmFragment kArmReferenceDatumFragment{kReferenceDatumNodes, kReferenceDatumAttributes};
const ArmFragment kArmAffectedPlaneFragment{kAffectedPlaneNodes, kAffectedPlaneAttributes};
const ArmFragment kArmRunoutAngleFragment{kRunoutAngleNodes, kRunoutAngleAttributes};
