// Project_order's table. Each status order is a directed action that an
// action relationship relates to the root, named with the attribute's
// fixed text (written on every put, and the only text the search tests);
// the release authorization is the approval of an assignment whose items
// hold the root; the part status a formation in the items of an action
// assignment of the root; the identifier the name of the root's directive.
#include "arm/orders/orders.h"

namespace {

#define ARM_STATUS_ORDER_NODES(prefix, text)                                                                      \
    {.name = prefix "_relationship", .entity = "action_relationship", .link = ArmLink::kInverse,                  \
     .attribute = "relating_action", .created = "name=" text ";description="},                                    \
    {.name = prefix "_action", .parent = prefix "_relationship", .entity = "directed_action",                     \
     .link = ArmLink::kForward, .attribute = "related_action", .created = "description=", .always = "name=" text, \
     .tests = "name=" text}
#define ARM_STATUS_ORDER_ATTR(attr, prefix)                            \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = prefix "_action", \
     .claim = prefix "_relationship " prefix "_action"}

constexpr ArmNodeRow kNodes[] = {
    {.name = "directive", .entity = "action_directive", .link = ArmLink::kForward, .attribute = "directive",
     .created = "analysis=;description=;comment="},
    {.name = "approval_assignment", .entity = "applied_approval_assignment", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_executed_action"},
    {.name = "approval", .parent = "approval_assignment", .entity = "approval", .link = ArmLink::kForward,
     .attribute = "assigned_approval", .created = "level="},
    ARM_STATUS_ORDER_NODES("data_package", "digital technical data package work order"),
    ARM_STATUS_ORDER_NODES("pedigree", "pedigree creation order"),
    {.name = "part_assignment", .entity = "applied_action_assignment", .link = ArmLink::kInverse,
     .attribute = "assigned_action"},
    {.name = "part_formation", .parent = "part_assignment", .entity = "product_definition_formation",
     .link = ArmLink::kForwardAggregate, .attribute = "items",
     // A file keeps no trace of the nested selects: read back, the
     // formation may sit behind any chain of them.
     .selects = "_classification_item _classified_item _product_definition_formation|*",
     .created = "id=;description="},
    ARM_STATUS_ORDER_NODES("resource", "resource acquisition order"),
    ARM_STATUS_ORDER_NODES("shop_work", "shop work order"),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_STATUS_ORDER_ATTR("resource_acquisition_status", "resource"),
    ARM_STATUS_ORDER_ATTR("shop_work_status", "shop_work"),
    ARM_STATUS_ORDER_ATTR("pedigree_creation_status", "pedigree"),
    {.name = "release_authorization", .kind = ArmKind::kSingle, .leaf = "approval",
     .claim = "approval_assignment approval"},
    {.name = "project_order_id", .kind = ArmKind::kText, .leaf = "directive", .value = "name", .claim = "directive"},
    {.name = "part_status", .kind = ArmKind::kSingle, .leaf = "part_formation",
     .claim = "part_assignment part_formation"},
    ARM_STATUS_ORDER_ATTR("technical_data_package_status", "data_package"),
};

ARM_OWN_TABLE(Project_order)

}  // namespace

ARM_OWN_CLASS_DEF(Project_order, "directed_action", nullptr, nullptr, 0)

#undef ARM_STATUS_ORDER_NODES
#undef ARM_STATUS_ORDER_ATTR
