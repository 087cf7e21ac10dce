// Channel's table: the identifier is the description of a descriptive
// item among the root's items, named "channel" when the put makes it; the
// search takes the last descriptive item whatever its name. A new channel
// made with its texts names the root "channel".
#include "arm/nc_values/nc_values.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "id_item", .entity = "descriptive_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=channel;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_id", .kind = ArmKind::kText, .leaf = "id_item", .value = "description", .claim = "id_item"},
};

ARM_OWN_TABLE(Channel)

}  // namespace

ARM_OWN_CLASS_DEF(Channel, "representation", "name=channel", nullptr, 0)
