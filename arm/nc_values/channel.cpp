// Channel's table: the identifier is the description of a descriptive
// item among the root's items, named "channel" when the put makes it; the
// search takes the last descriptive item whatever its name. A new channel
// made with its texts names the root "channel".
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"id_item", nullptr, "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=channel;description=", nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_id", ArmKind::kText, "id_item", "description", "id_item", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Channel)

}  // namespace

ARM_OWN_CLASS_DEF(Channel, "representation", "name=channel", nullptr, 0)
