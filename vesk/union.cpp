// Choosing the alternative of a select value. Invariant: the value slot is
// zero whenever the chosen alternative changed since the last store.
//
// The choice is kept as the class's alternative (chosen_) when the class
// declares one for it, and as the select domain's attribute
// (chosenAttribute_) when it is known; a best-fit select (a class without
// alternatives) has only the attribute. The attribute is found by name on
// first need when only the alternative was recorded.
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

const char* VeskUnion::chosenName() const {
    if (chosen_) return chosen_->name.text();
    return chosenAttribute_ ? chosenAttribute_->name() : nullptr;
}

VeskTypePtr* VeskUnion::chosenType() const {
    if (chosen_) return chosen_->valueType;
    return chosenAttribute_ ? chosenAttribute_->slotType() : nullptr;
}

bool VeskUnion::isChosen(const VeskBinding* alt, VeskAttribute* attribute) const {
    if (alt) return alt == chosen_;
    if (attribute)
        return !chosen_ && chosenAttribute_ && chosenAttribute_->declaration() == attribute->declaration();
    return !hasChoice();
}

bool VeskUnion::choose(const VeskBinding* alt, VeskAttribute* attribute) {
    if (isChosen(alt, attribute)) {
        if (attribute && !chosenAttribute_) chosenAttribute_ = attribute;
        return true;
    }
    modified();
    if (hasChoice()) value_ = 0;
    chosen_ = alt;
    chosenAttribute_ = attribute;
    return true;
}

bool VeskUnion::setAttribute(const VeskBinding* alt) {
    if (alt && alternative(alt->name.text()) != alt) {
        vesk_report(vesk_general_messages(), 1005, typeName(), alt->name.text() ? alt->name.text() : "");
        return false;
    }
    return choose(alt, nullptr);
}

bool VeskUnion::setAttribute(const char* name) {
    if (isClearingName(name)) return choose(nullptr, nullptr);
    if (const VeskBinding* alt = alternative(name)) return choose(alt, nullptr);
    // Alternatives the class does not declare exist only in the select
    // domain. The domain is asked only when the class is a best-fit one or
    // its domain is bound already: no schema is looked up for a refusal.
    VeskType* t = getTypePtr()->get();
    VeskDomain* d = nullptr;
    if (t && (t->ownBindings.empty() || t->boundDomain || isPersistent())) d = vesk_object_domain(this);
    if (VeskAttribute* a = d && d->isActive() ? d->findTypeAttribute(name) : nullptr) return choose(nullptr, a);
    vesk_report(vesk_general_messages(), 1005, d && d->name() ? d->name() : typeName(), name);
    return false;
}

VeskAttribute* VeskUnion::getAttribute(const char* name) {
    return name ? VeskObject::getAttribute(name) : chosenAttribute();
}

VeskAttribute* VeskUnion::chosenAttribute() {
    if (chosenAttribute_ || !chosen_) return chosenAttribute_;
    VeskDomain* d = vesk_object_domain(this);
    if (d && d->isActive()) chosenAttribute_ = d->findTypeAttribute(chosen_->name.text());
    return chosenAttribute_;
}

bool VeskUnion::chooseAttribute(VeskAttribute* attribute) {
    if (!attribute) return choose(nullptr, nullptr);
    VeskDomain* d = vesk_object_domain(this);
    const bool domainKnown = d && d->isActive();
    // The select domain's own attribute for the same declaration; without
    // the domain, the class's alternative the attribute names.
    VeskAttribute* own = domainKnown ? attribute->forDomain(d) : nullptr;
    // The attribute's slot binding is the class's alternative of that name
    // when it is bound to this class: the lookup by name would find it.
    const VeskBinding* bound = own ? own->binding() : nullptr;
    const VeskBinding* alt = bound && bound->owner == getTypePtr()
                                 ? bound
                                 : alternative(own ? own->name() : attribute->name());
    if (domainKnown ? !own : !alt) {
        vesk_report(vesk_general_messages(), 1005, d && d->name() ? d->name() : typeName(),
                    attribute->name() ? attribute->name() : "");
        return false;
    }
    return choose(alt, own);
}
