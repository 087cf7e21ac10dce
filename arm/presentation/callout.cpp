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
    {.name = "workpiece_shape", .entity = "product_definition_shape", .factory = callout_no_node,
     .link = ArmLink::kForward, .attribute = "of_shape"},
    {.name = "workpiece", .parent = "workpiece_shape", .entity = "product_definition", .factory = callout_no_node,
     .link = ArmLink::kForward, .attribute = "definition",
     .selects = "_characterized_product_definition _product_definition"},
    {.name = "explicit_property", .entity = "property_definition", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=",
     .element = "explicit_representation"},
    {.name = "explicit_pdr", .parent = "explicit_property", .entity = "property_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition",
     .element = "explicit_representation", .flags = kArmNoReachTest},
    {.name = "explicit_rep", .parent = "explicit_pdr", .entity = "representation",
     .factory = callout_representation_factory, .link = ArmLink::kForward, .attribute = "used_representation",
     .element = "explicit_representation"},
    {.name = "explicit_item", .parent = "explicit_rep", .entity = "geometric_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",
     .element = "explicit_representation"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "explicit_representation", .kind = ArmKind::kAggregate, .leaf = "explicit_item",
     .claim = "root explicit_rep explicit_item explicit_pdr explicit_property",
     .back_pointer = kArmCalloutInverseExplicitRepresentation},
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece", .claim = "workpiece workpiece_shape"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

ARM_OWN_TABLE(Callout)

}  // namespace

ARM_OWN_CLASS_DEF(Callout, "shape_aspect", nullptr, nullptr, kArmRemoveAnswersKept)
