// Project_order's table. Each status order is a directed action that an
// action relationship relates to the root, named with the attribute's
// fixed text (written on every put, and the only text the search tests);
// the release authorization is the approval of an assignment whose items
// hold the root; the part status a formation in the items of an action
// assignment of the root; the identifier the name of the root's directive.
#include "arm/orders/orders.h"

namespace {

#define ARM_STATUS_ORDER_NODES(prefix, text)                                                                   \
    {prefix "_relationship", nullptr, "action_relationship", nullptr, nullptr, ArmLink::kInverse,              \
     "relating_action", nullptr, "name=" text ";description=", nullptr, nullptr, nullptr, nullptr, 0},         \
    {prefix "_action", prefix "_relationship", "directed_action", nullptr, nullptr, ArmLink::kForward,          \
     "related_action", nullptr, "description=", "name=" text, "name=" text, nullptr, nullptr, 0}
#define ARM_STATUS_ORDER_ATTR(attr, prefix)                                                                    \
    {attr, ArmKind::kSingle, prefix "_action", nullptr, prefix "_relationship " prefix "_action", nullptr,      \
     nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"directive", nullptr, "action_directive", nullptr, nullptr, ArmLink::kForward, "directive", nullptr,
     "analysis=;description=;comment=", nullptr, nullptr, nullptr, nullptr, 0},
    {"approval_assignment", nullptr, "applied_approval_assignment", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_executed_action", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"approval", "approval_assignment", "approval", nullptr, nullptr, ArmLink::kForward, "assigned_approval",
     nullptr, "level=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_STATUS_ORDER_NODES("data_package", "digital technical data package work order"),
    ARM_STATUS_ORDER_NODES("pedigree", "pedigree creation order"),
    {"part_assignment", nullptr, "applied_action_assignment", nullptr, nullptr, ArmLink::kInverse,
     "assigned_action", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"part_formation", "part_assignment", "product_definition_formation", nullptr, nullptr,
     ArmLink::kForwardAggregate, "items",
     // A file keeps no trace of the nested selects: read back, the
     // formation may sit behind any chain of them.
     "_classification_item _classified_item _product_definition_formation|*",
     "id=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_STATUS_ORDER_NODES("resource", "resource acquisition order"),
    ARM_STATUS_ORDER_NODES("shop_work", "shop work order"),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_STATUS_ORDER_ATTR("resource_acquisition_status", "resource"),
    ARM_STATUS_ORDER_ATTR("shop_work_status", "shop_work"),
    ARM_STATUS_ORDER_ATTR("pedigree_creation_status", "pedigree"),
    {"release_authorization", ArmKind::kSingle, "approval", nullptr, "approval_assignment approval", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"project_order_id", ArmKind::kText, "directive", "name", "directive", nullptr, nullptr, nullptr, nullptr, 0},
    {"part_status", ArmKind::kSingle, "part_formation", nullptr, "part_assignment part_formation", nullptr, nullptr,
     nullptr, nullptr, 0},
    ARM_STATUS_ORDER_ATTR("technical_data_package_status", "data_package"),
};

ARM_OWN_TABLE(Project_order)

}  // namespace

ARM_OWN_CLASS_DEF(Project_order, "directed_action", nullptr, nullptr, 0)

#undef ARM_STATUS_ORDER_NODES
#undef ARM_STATUS_ORDER_ATTR
