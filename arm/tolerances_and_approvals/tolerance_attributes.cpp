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

// The shape aspect and the magnitude hang straight from the root, as nodes with no parent do. The
// other two nodes chain from the magnitude: the measure_qualification is found backwards through
// its qualified_measure, and the precision_qualifier is one of that qualification's qualifiers.
// That chain is why the significant_digits path starts with the tolerance_value path. Entities
// made at the shape aspect and qualification nodes are written with an empty name and description.
constexpr ArmNodeRow kGeometricToleranceNodes[] = {
    {.name = "shape_aspect_node", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "toleranced_shape_aspect", .selects = "_shape_aspect", .created = "name=;description="},
    {.name = "magnitude_node", .entity = "length_measure_with_unit", .link = ArmLink::kForward,
     .attribute = "magnitude"},
    {.name = "measure_qualification_node", .parent = "magnitude_node", .entity = "measure_qualification",
     .link = ArmLink::kInverse, .attribute = "qualified_measure", .created = "name=;description="},
    {.name = "precision_qualifier_node", .parent = "measure_qualification_node", .entity = "precision_qualifier",
     .link = ArmLink::kForwardAggregate, .attribute = "qualifiers", .selects = "_precision_qualifier"},
};
// The note and name have no leaf, so they are read from the root's own description and name.
// significant_digits is the integer precision_value at the end of the three-node chain.
// tolerance_value stops at magnitude_node. Both carry kToleranceMeasureFlags, so the shared
// magnitude is handled as one node of two values. applied_to keeps the
// kArmInverseToleranceAppliedTo back pointer on the shape aspect it names. For example,
// Straightness reorders the significant_digits claim to measure_qualification_node
// precision_qualifier_node magnitude_node.
constexpr ArmAttrRow kGeometricToleranceAttributes[] = {
    {.name = "qualifying_note", .kind = ArmKind::kText, .value = "description"},
    {.name = "name", .kind = ArmKind::kText, .value = "name"},
    {.name = "significant_digits", .kind = ArmKind::kInteger, .leaf = "precision_qualifier_node",
     .value = "precision_value", .claim = "magnitude_node measure_qualification_node precision_qualifier_node",
     .flags = kToleranceMeasureFlags},
    {.name = "tolerance_value", .kind = ArmKind::kSingle, .leaf = "magnitude_node", .claim = "magnitude_node",
     .cut = "magnitude_node", .flags = kToleranceMeasureFlags},
    {.name = "applied_to", .kind = ArmKind::kSingle, .leaf = "shape_aspect_node", .claim = "shape_aspect_node",
     .back_pointer = kArmInverseToleranceAppliedTo},
};

// One node in the root's datum_system aggregate. It keeps only "_datum_reference" selects, and its
// element ties it to the reference_datum aggregate.
constexpr ArmNodeRow kReferenceDatumNodes[] = {
    {.name = "datum_reference", .entity = "datum_reference", .link = ArmLink::kForwardAggregate,
     .attribute = "datum_system", .selects = "_datum_reference", .element = "reference_datum"},
};
// The aggregate's leaf and claim are the single datum node. Only classes whose ARM_ATTRS list uses
// ARM_TOLERANCE_DATUMS add this fragment, for example Surface_profile_tolerance and
// Total_runout_tolerance.
constexpr ArmAttrRow kReferenceDatumAttributes[] = {
    {.name = "reference_datum", .kind = ArmKind::kAggregate, .leaf = "datum_reference", .claim = "datum_reference"},
};

// The aspect is known by its description and the placement by its name;
// the names of zone, relationship and property are written, never tested.
constexpr ArmNodeRow kAffectedPlaneNodes[] = {
    {.name = "affected_plane_zone_node", .entity = "tolerance_zone", .link = ArmLink::kInverseAggregate,
     .attribute = "defining_tolerance", .selects = "_geometric_tolerance",
     .created = "name=affected plane;description="},
    {.name = "affected_plane_relationship_node", .parent = "affected_plane_zone_node",
     .entity = "shape_aspect_relationship", .link = ArmLink::kInverse, .attribute = "relating_shape_aspect",
     .created = "name=affected plane;description="},
    {.name = "affected_plane_aspect_node", .parent = "affected_plane_relationship_node", .entity = "shape_aspect",
     .link = ArmLink::kForward, .attribute = "related_shape_aspect", .created = "name=affected plane",
     .always = "description=affected plane", .tests = "description=affected plane"},
    {.name = "affected_plane_property_node", .parent = "affected_plane_aspect_node", .entity = "property_definition",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_shape_definition _shape_aspect",
     .created = "name=affected plane;description="},
    {.name = "affected_plane_property_representation_node", .parent = "affected_plane_property_node",
     .entity = "property_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition", .flags = kArmNoReachTest},
    {.name = "affected_plane_representation_node", .parent = "affected_plane_property_representation_node",
     .entity = "representation", .factory = arm_factory_context_representation, .link = ArmLink::kForward,
     .attribute = "used_representation"},
    {.name = "affected_plane_placement_node", .parent = "affected_plane_representation_node", .entity = "placement",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=affected plane",
     .tests = "name=affected plane"},
};
// The claim walks all seven nodes from zone to placement in parent order, and the leaf is the
// placement at the end. Straightness_tolerance claims the same seven nodes in an order of its own.
constexpr ArmAttrRow kAffectedPlaneAttributes[] = {
    {.name = "affected_plane", .kind = ArmKind::kSingle, .leaf = "affected_plane_placement_node",
     .claim = "affected_plane_zone_node affected_plane_relationship_node affected_plane_aspect_node "
              "affected_plane_property_node affected_plane_property_representation_node "
              "affected_plane_representation_node "
              "affected_plane_placement_node"},
};

// A chain of four nodes. The tolerance zone is found backwards through defining_tolerance, limited
// to the "_geometric_tolerance" select, and the runout zone definition backwards through zone. The
// orientation and its angle then follow forward links. Only the zone node writes a name and
// description on creation. No class in the header declares both the plane and the angle groups, so
// this zone node and affected_plane_zone_node never share one table.
constexpr ArmNodeRow kRunoutAngleNodes[] = {
    {.name = "tolerance_zone_node", .entity = "tolerance_zone", .link = ArmLink::kInverseAggregate,
     .attribute = "defining_tolerance", .selects = "_geometric_tolerance", .created = "name=;description="},
    {.name = "runout_zone_definition_node", .parent = "tolerance_zone_node", .entity = "runout_zone_definition",
     .link = ArmLink::kInverse, .attribute = "zone"},
    {.name = "runout_zone_orientation_node", .parent = "runout_zone_definition_node",
     .entity = "runout_zone_orientation", .link = ArmLink::kForward, .attribute = "orientation"},
    {.name = "angle_node", .parent = "runout_zone_orientation_node", .entity = "plane_angle_measure_with_unit",
     .link = ArmLink::kForward, .attribute = "angle"},
};
// The angle is the last node, and the claim lists the whole chain. Total_runout_tolerance reorders
// it as tolerance_zone_node runout_zone_orientation_node angle_node runout_zone_definition_node.
constexpr ArmAttrRow kRunoutAngleAttributes[] = {
    {.name = "angle", .kind = ArmKind::kSingle, .leaf = "angle_node",
     .claim = "tolerance_zone_node runout_zone_definition_node runout_zone_orientation_node angle_node"},
};

}  // namespace

// Each fragment pairs a node table with the attribute rows that name its nodes.
// ARM_TOLERANCE_CLASS_DEF always puts this fragment first in a class's list.
const ArmFragment kArmGeometricToleranceFragment{kGeometricToleranceNodes,
                                                 kGeometricToleranceAttributes};
// Listed by the classes whose interface declares reference_datum.
const ArmFragment kArmReferenceDatumFragment{kReferenceDatumNodes, kReferenceDatumAttributes};
// Listed by Straightness_tolerance and by the other classes that declare affected_plane.
const ArmFragment kArmAffectedPlaneFragment{kAffectedPlaneNodes, kAffectedPlaneAttributes};
// Listed by the two runout classes.
const ArmFragment kArmRunoutAngleFragment{kRunoutAngleNodes, kRunoutAngleAttributes};
