// The rows the corner measurements share: the measured workpiece (a
// process "measurement workpiece" whose association names the product
// definition), the reference frame and the error limits (relationships
// "reference frame" and "error" of the root), the reference and computed
// placements and the correction (items under the properties "reference
// definition", "computed definition", "correction") and the identifier,
// the root's name.
#include "arm/measurement/corner_measurement.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

#define ARM_CORNER_ITEM_NODES(prefix, words, item, created_arg)                                                \
    ARM_PROPERTY_CHAIN_NODES(prefix, words, prefix "_rep", "representation", arm_factory_representation, "$"), \
    {.name = prefix, .parent = prefix "_rep", .entity = item, .link = ArmLink::kForwardAggregate,              \
     .attribute = "items", .created = created_arg}

constexpr ArmNodeRow kNodes[] = {
    {.name = "piece_process", .entity = "product_definition_process", .link = ArmLink::kInverse,
     .attribute = "chosen_method", .created = "description=$;identification=", .always = "name=measurement workpiece",
     .tests = "name=measurement workpiece"},
    {.name = "piece_association", .parent = "piece_process", .entity = "process_product_association",
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description=$"},
    {.name = "piece", .parent = "piece_association", .entity = "product_definition",
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "defined_product",
     .selects = "_product_definition"},
    ARM_CORNER_RELATIONSHIP_NODES("frame", "machining_measurement_evaluation_relationship", "frame",
                                  "machining_measurement_evaluation", "reference frame"),
    ARM_CORNER_ITEM_NODES("reference_definition", "reference definition", "axis2_placement_3d", "name="),
    ARM_CORNER_ITEM_NODES("computed_definition", "computed definition", "axis2_placement_3d", "name="),
    ARM_CORNER_RELATIONSHIP_NODES("error", "machining_compensation_error_control_relationship", "error",
                                  "machining_compensation_error_control", "error"),
    ARM_CORNER_ITEM_NODES("correction", "correction", "cartesian_transformation_operator",
                          "representation_item.name=;functionally_defined_transformation.name=;"
                          "functionally_defined_transformation.description=$"),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_CORNER_LEAF_ATTRIBUTE("its_measurement_piece", "piece"),
    ARM_CORNER_LEAF_ATTRIBUTE("reference_frame", "frame"),
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
    ARM_CORNER_LEAF_ATTRIBUTE("reference_definition", "reference_definition"),
    ARM_CORNER_LEAF_ATTRIBUTE("computed_definition", "computed_definition"),
    ARM_CORNER_LEAF_ATTRIBUTE("its_error", "error"),
    ARM_CORNER_LEAF_ATTRIBUTE("its_correction", "correction"),
};

}  // namespace

const ArmFragment kArmCornerMeasurementFragment{kNodes, kAttributes};

#undef ARM_CORNER_ITEM_NODES
