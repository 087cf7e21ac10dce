// Callout's table: its_id is the root's name; its workpiece is a feature's (the workpiece's shape
// as the root's of_shape); each
// explicit shape item is a geometric item of a representation (no fixed
// texts, nothing tested) of a property that selects the root, with back
// pointers of the callout's own class on the item.
#include "arm/presentation/presentation.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

inline VeskObject* callout_no_node(VeskDesign*) { return nullptr; }
inline VeskObject* callout_representation_factory(VeskDesign* d) { return arm_new_context_representation(d); }

constexpr ArmNodeRow kNodes[] = {
    {"workpiece_shape", nullptr, "product_definition_shape", nullptr, callout_no_node, ArmLink::kForward,
     "of_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"workpiece", "workpiece_shape", "product_definition", nullptr, callout_no_node, ArmLink::kForward,
     "definition", "_characterized_product_definition _product_definition", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"explicit_property", nullptr, "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",
     "_shape_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, "explicit_representation",
     0},
    {"explicit_pdr", "explicit_property", "property_definition_representation", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, "explicit_representation",
     kArmNoReachTest},
    {"explicit_rep", "explicit_pdr", "representation", nullptr, callout_representation_factory, ArmLink::kForward,
     "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, "explicit_representation", 0},
    {"explicit_item", "explicit_rep", "geometric_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", nullptr, nullptr, nullptr, "explicit_representation", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"explicit_representation", ArmKind::kAggregate, "explicit_item", nullptr,
     "root explicit_rep explicit_item explicit_pdr explicit_property", nullptr, nullptr, nullptr,
     kArmCalloutInverseExplicitRepresentation, 0},
    {"its_workpiece", ArmKind::kSingle, "workpiece", nullptr, "workpiece workpiece_shape", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"its_id", ArmKind::kText, nullptr, "name", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Callout)

}  // namespace

ARM_OWN_CLASS_DEF(Callout, "shape_aspect", nullptr, nullptr, kArmRemoveAnswersKept)
