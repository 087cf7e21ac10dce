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

#define ARM_CORNER_ITEM_NODES(prefix, words, item, created)                                                       \
    ARM_PROPERTY_CHAIN_NODES(prefix, words, prefix "_rep", "representation", arm_factory_representation, "$"),    \
    {prefix, prefix "_rep", item, nullptr, nullptr, ArmLink::kForwardAggregate, "items", nullptr, created, nullptr, \
     nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"piece_process", nullptr, "product_definition_process", nullptr, nullptr, ArmLink::kInverse, "chosen_method",
     nullptr, "description=$;identification=", "name=measurement workpiece", "name=measurement workpiece", nullptr,
     nullptr, 0},
    {"piece_association", "piece_process", "process_product_association", nullptr, nullptr, ArmLink::kInverse,
     "process", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"piece", "piece_association", "product_definition", nullptr, arm_factory_product_definition, ArmLink::kForward,
     "defined_product", "_product_definition", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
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
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    ARM_CORNER_LEAF_ATTRIBUTE("reference_definition", "reference_definition"),
    ARM_CORNER_LEAF_ATTRIBUTE("computed_definition", "computed_definition"),
    ARM_CORNER_LEAF_ATTRIBUTE("its_error", "error"),
    ARM_CORNER_LEAF_ATTRIBUTE("its_correction", "correction"),
};

}  // namespace

const ArmFragment kArmCornerMeasurementFragment{kNodes, kAttributes};

#undef ARM_CORNER_ITEM_NODES
