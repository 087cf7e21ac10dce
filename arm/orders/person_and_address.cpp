// Person_and_address's table: the address is a personal address whose
// people hold the person; one the put makes has every text empty.
#include "arm/orders/orders.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "address", .entity = "personal_address", .link = ArmLink::kInverseAggregate, .attribute = "people",
     .created = "internal_location=;street_number=;street=;postal_box=;town=;region=;postal_code=;country=;"
                "facsimile_number=;telephone_number=;electronic_mail_address=;telex_number=;description="},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_address", .kind = ArmKind::kSingle, .leaf = "address", .claim = "address"},
};

ARM_OWN_TABLE(Person_and_address)

}  // namespace

ARM_OWN_CLASS_DEF(Person_and_address, "person", nullptr, nullptr, 0)
