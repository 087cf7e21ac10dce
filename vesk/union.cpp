// Choosing the alternative of a select value. Invariant: the value slot is
// zero whenever the chosen alternative changed since the last store.
#include "vesk/union.h"

#include "vesk/domain.h"
#include "vesk/messages.h"

VeskTypePtr VeskUnion::typePtr;

namespace {

bool isClearingName(const char* name) {
    return !name || std::strcmp(name, "$") == 0 || std::strcmp(name, "NULL") == 0;
}

}  // namespace

const VeskBinding* VeskUnion::alternative(const char* name) const {
    VeskType* t = getTypePtr()->get();
    return t && name ? t->findBinding(name, getTypePtr()) : nullptr;
}

bool VeskUnion::setAttribute(const VeskBinding* alt) {
    if (alt == chosen_) return true;
    if (alt && alternative(alt->name.text()) != alt) {
        vesk_report(vesk_general_messages(), 1005, typeName(), alt->name.text() ? alt->name.text() : "");
        return false;
    }
    modified();
    if (chosen_) value_ = 0;
    chosen_ = alt;
    return true;
}

bool VeskUnion::setAttribute(const char* name) {
    if (isClearingName(name)) return setAttribute(static_cast<const VeskBinding*>(nullptr));
    const VeskBinding* alt = alternative(name);
    if (!alt) {
        vesk_report(vesk_general_messages(), 1005, typeName(), name);
        return false;
    }
    return setAttribute(alt);
}

VeskAttribute* VeskUnion::getAttribute(const char* name) {
    return name ? VeskObject::getAttribute(name) : chosenAttribute();
}

VeskAttribute* VeskUnion::chosenAttribute() {
    if (!chosen_) return nullptr;
    VeskDomain* d = vesk_object_domain(this);
    return d && d->isActive() ? d->findTypeAttribute(chosen_->name.text()) : nullptr;
}

bool VeskUnion::chooseAttribute(VeskAttribute* attribute) {
    if (!attribute) return setAttribute(static_cast<const VeskBinding*>(nullptr));
    const VeskBinding* alt = attribute->binding();
    if (!alt || alternative(alt->name.text()) != alt) alt = alternative(attribute->name());
    if (!alt) {
        VeskDomain* d = vesk_object_domain(this);
        vesk_report(vesk_general_messages(), 1005, d && d->name() ? d->name() : typeName(),
                    attribute->name() ? attribute->name() : "");
        return false;
    }
    return setAttribute(alt);
}
