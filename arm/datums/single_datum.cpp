// The shared attributes of the single datums: the workpiece is the root's
// of_shape (the workpiece's own shape), the name the root's
// identification, the modification a referenced_modified_datum that refers
// to the root.
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
    {.name = "modified_datum", .entity = "referenced_modified_datum", .link = ArmLink::kInverse,
     .attribute = "referenced_datum"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece", .claim = "workpiece workpiece_shape"},
    {.name = "modification", .kind = ArmKind::kInteger, .leaf = "modified_datum", .value = "modifier",
     .claim = "modified_datum", .flags = kArmReportEnumName},
    {.name = "datum_name", .kind = ArmKind::kText, .value = "identification"},
};

}  // namespace

const ArmFragment kArmSingleDatumFragment{kNodes, kAttributes};
