// Person_and_address's table: the address is a personal address whose
// people hold the person; one the put makes has every text empty.
#include "arm/orders/orders.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"address", nullptr, "personal_address", nullptr, nullptr, ArmLink::kInverseAggregate, "people", nullptr,
     "internal_location=;street_number=;street=;postal_box=;town=;region=;postal_code=;country=;"
     "facsimile_number=;telephone_number=;electronic_mail_address=;telex_number=;description=",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"its_address", ArmKind::kSingle, "address", nullptr, "address", nullptr, nullptr, nullptr, nullptr, 0},
};

ARM_OWN_TABLE(Person_and_address)

}  // namespace

ARM_OWN_CLASS_DEF(Person_and_address, "person", nullptr, nullptr, 0)
