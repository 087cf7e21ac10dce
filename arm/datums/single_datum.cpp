// The shared attributes of the single datums: the workpiece is the root's
// of_shape (the workpiece's own shape), the name the root's
// identification, the modification a referenced_modified_datum that refers
// to the root.
#include "arm/datums/single_datums.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
    {"modified_datum", nullptr, "referenced_modified_datum", nullptr, nullptr, ArmLink::kInverse, "referenced_datum",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_workpiece", ArmKind::kSingle, "workpiece", nullptr, "workpiece workpiece_shape", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"modification", ArmKind::kInteger, "modified_datum", "modifier", "modified_datum", nullptr, nullptr, nullptr,
     nullptr, kArmReportEnumName},
    {"datum_name", ArmKind::kText, nullptr, "identification", nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

const ArmFragment kArmSingleDatumFragment{kNodes, kAttributes};
