// Domains and attributes: editing, queries, slot addresses, node types and
// registration. Activation (the two phases, best fit, layout) lives in
// domain_activate.cpp.
#include "vesk/domain.h"

#include <cstring>

#include "vesk/design.h"
#include "vesk/extent.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/strings.h"

// Implements the schema dictionary's domains and attributes: editing a domain's name, supertypes,
// attributes and flags, queries on an activated domain, and the attribute helpers that turn a
// domain into a value type, a node type and a slot address inside an object. Editing calls refuse
// a domain in state 3 with message 1023, and most queries need state 3 (message 1024), so schema
// construction has to finish before activate() is called. Attributes cache their slot type and
// node type and read their optional flag and defined type from their declaration, which lets the
// per-domain copies made at activation share one setting. The destructor detaches a domain from
// the derived lists of its relatives, and registration binds both classes to prototypes whose
// slots describe the stored attributes.
VeskTypePtr VeskDomain::typePtr;
VeskTypePtr VeskAttribute::typePtr;
VeskTypePtr ListOfVeskDomain::typePtr;
VeskTypePtr ListOfVeskAttribute::typePtr;

namespace {

const char* nameOr(const char* name, const char* fallback) { return name && *name ? name : fallback; }

// The lists of a domain outside every design that the domain owns.
template <class L>
void deleteOwned(L*& list) {
    // The pointer is nulled after the delete, so the field is not left pointing at a freed list.
    delete list;
    list = nullptr;
}

// Each pass searches from scratch and removes one match, so every occurrence of d goes even when
// the list holds it more than once; a null list is ignored.
void drop(ListOfVeskDomain* list, VeskDomain* d) {
    if (!list) return;
    for (int32_t i; (i = list->VeskPtrList::find(d)) >= 0;) list->removeAt(i);
}

}  // namespace

// Float and double both map to "real" and entity and object both map to "entity"; any code not
// listed gives "unknown".
const char* vesk_node_type_io_name(uint32_t n) {
    switch (n) {
        case kVeskNodeInt: return "integer";
        case kVeskNodeFloat:
        case kVeskNodeDouble: return "real";
        case kVeskNodeBoolean: return "boolean";
        case kVeskNodeLogical: return "logical";
        case kVeskNodeString: return "string";
        case kVeskNodeBinary: return "binary";
        case kVeskNodeEnum: return "enumeration";
        case kVeskNodeMismatched: return "mismatched";
        case kVeskNodeEntity:
        case kVeskNodeObject: return "entity";
        case kVeskNodeSelect: return "select";
        case kVeskNodeAggregate: return "aggregate";
        default: return "unknown";
    }
}

// ---- VeskAttribute -------------------------------------------------------------

VeskDomain* VeskAttribute::domain() const { return vesk_is_unresolved(domain_) ? nullptr : domain_; }

// Both caches are cleared so the next slotType() and nodeType() are recomputed from the new value
// domain instead of the old one.
void VeskAttribute::setDomain(VeskDomain* d) {
    modified();
    domain_ = d;
    valueType_ = nullptr;
    nodeType_ = kVeskNodeUnset;
}

// Both flags are read through declaration(), so every activation copy reports its declaring
// attribute's setting.
VeskObject* VeskAttribute::definedType() const { return declaration()->definedType_; }

bool VeskAttribute::isOptional() const { return declaration()->optional_; }

void VeskAttribute::setOptional(bool flag) {
    VeskAttribute* decl = declaration();
    // Writing the same value returns here, so the schema-changed flag is set only on a real change
    // and only when the declaration belongs to a design.
    if (decl->optional_ == flag) return;
    decl->optional_ = flag;
    if (VeskDesign* d = decl->design()) d->setSchemaChanged();
}

// A null attribute, or a value domain that is unresolved, gives kVeskNodeUnset.
VeskNodeType vesk_attribute_node_type(VeskAttribute* a) {
    VeskDomain* d = a ? a->domain() : nullptr;
    return d ? vesk_domain_node_type(d) : kVeskNodeUnset;
}

// A computed result is cached, but an unset result is computed again on the next call.
VeskNodeType VeskAttribute::nodeType() {
    if (nodeType_ != kVeskNodeUnset) return nodeType_;
    VeskNodeType n = vesk_attribute_node_type(this);
    if (binding_ && binding_->valueType) {
        VeskType* t = binding_->valueType->get();
        // For example, an integer value domain whose bound class member has a double value type
        // becomes mismatched; a member of object kind never causes a mismatch.
        if (t && t->nodeType != n && t->nodeType != kVeskNodeObject) n = kVeskNodeMismatched;
    }
    return nodeType_ = n;
}

VeskTypePtr* VeskAttribute::resolveSlotType() {
    VeskDomain* d = domain();
    if (!d) {
        vesk_report(vesk_general_messages(), 1045, nameOr(owner_ ? owner_->name() : nullptr, "<none>"),
                    nameOr(name_, "<none>"));
        return nullptr;
    }
    // Before the value domain is bound this cell is null, and slotType() then tries again on its
    // next call.
    valueType_ = d->typeCell();
    return valueType_;
}

VeskTypePtr* VeskAttribute::slotType() { return valueType_ ? valueType_ : resolveSlotType(); }

// Null when the value domain has no type cell or the cell holds no type.
VeskObject* VeskAttribute::asObject(void* slotValue) {
    VeskTypePtr* cell = slotType();
    VeskType* t = cell ? cell->get() : nullptr;
    return t ? t->asObject(slotValue) : nullptr;
}

// The declaration's value domain is used, so a copy and its declaration report the same size; with
// no domain the size is 0.
uint32_t VeskAttribute::valueSize() const {
    VeskDomain* d = declaration()->domain();
    return d ? d->valueSize() : 0;
}

void* VeskAttribute::slotAddress(VeskObject* o) {
    if (!o) return nullptr;
    // A member attribute's slot lies at slotOffset_ bytes from the start of the object.
    if (!overflow_) return reinterpret_cast<char*>(o) + slotOffset_;
    if (!o->isPersistent()) {
        vesk_warning(vesk_general_messages(), "Attempt to find overflow attribute of a non-persistent object");
        return nullptr;
    }
    void* block = o->overflowBlock();
    if (!block) {
        // Moved into a design after construction, or made before its domain
        // was active: take the block now rather than hand out a bogus address.
        VeskDomain* d = vesk_object_domain(o);
        uint32_t bytes = d ? d->overflowSize() : 0;
        // The block holds at least the domain's overflow size and at least this slot, counting 8
        // bytes when the value size is 0; for example, with an overflow size of 0, offset 12 and
        // value size 4 the block gets 16 bytes.
        const uint32_t need = static_cast<uint32_t>(slotOffset_) + (valueSize() ? valueSize() : 8);
        if (bytes < need) bytes = need;
        block = vesk_take_overflow_block(o, bytes);
        if (!block) {
            vesk_error(vesk_general_messages(), "No overflow storage for attribute %s.%s", o->typeName(),
                       nameOr(name_, "<none>"));
            return nullptr;
        }
    }
    return static_cast<char*>(block) + slotOffset_;
}

VeskAttribute* VeskAttribute::forDomain(VeskDomain* d) {
    if (!d) return nullptr;
    // A copy owned by d is returned as it is; anything else is looked up in d by its declaration,
    // so passing a declaration also finds d's copy.
    if (owner_ == d && declaration_ && declaration_ != this) return this;
    return d->findAttribute(this);
}

// ---- VeskStructure ----------------------------------------------------------------

VeskAttribute* VeskStructure::getAttributeAt(const void* slot) {
    // Finds the attribute from a slot address by comparing byte offsets from this object. Only
    // member (non-overflow) attributes can match, because overflow slots live in a separate block.
    VeskDomain* d = vesk_object_domain(this);
    if (!d) {
        vesk_report(vesk_general_messages(), 1046, typeName());
        return nullptr;
    }
    const auto offset = static_cast<int32_t>(static_cast<const char*>(slot) - reinterpret_cast<char*>(this));
    if (d->checkActive())
        if (ListOfVeskAttribute* all = d->allAttributes())
            for (uint32_t i = 0; i < all->count(); ++i) {
                VeskAttribute* a = all->at(static_cast<int32_t>(i));
                if (a && !a->isOverflow() && a->slotOffset() == offset) return a;
            }
    // Reached when the domain is not active, in which case 1024 is reported as well, or when no
    // member attribute has this offset.
    vesk_report(vesk_general_messages(), 1044, nameOr(d->name(), "<none>"), offset);
    return nullptr;
}

void* VeskStructure::slotAddress(VeskAttribute* attribute, int32_t) {
    if (!attribute) {
        vesk_report(vesk_general_messages(), 1043, "slotAddress");
        return nullptr;
    }
    // A missing design is checked here so the caller gets message 1056 naming the type and
    // attribute, not the attribute's generic warning.
    if (attribute->isOverflow() && !isPersistent()) {
        vesk_report(vesk_general_messages(), 1056, typeName(), nameOr(attribute->name(), "<none>"));
        return nullptr;
    }
    return attribute->slotAddress(this);
}

// ---- VeskDomain: editing --------------------------------------------------------------

VeskDomain::VeskDomain(const char* name, VeskDomain* firstSupertype) {
    if (name) setName(name);
    if (firstSupertype) addSupertype(firstSupertype);
}

// Each extent is expected to unlink itself in leaveDomain, since the loop runs until extents_ is
// null.
VeskDomain::~VeskDomain() {
    while (extents_) extents_->leaveDomain();
    // Domains of other schemas keep no pointer to this one in their derived
    // lists; each side leaves the other's lists, so the order in which a
    // schema's domains are destroyed does not matter.
    // (The stored lists may be gone already: only the derived ones are read.)
    if (allSupers_)
        for (uint32_t i = 0; i < allSupers_->count(); ++i)
            if (VeskDomain* s = allSupers_->at(static_cast<int32_t>(i))) {
                // Removes this domain from the subtype lists of each of its supertypes.
                drop(s->allSubs_, this);
                drop(s->directSubs_, this);
            }
    if (allSubs_)
        for (uint32_t i = 0; i < allSubs_->count(); ++i)
            if (VeskDomain* s = allSubs_->at(static_cast<int32_t>(i))) {
                // Removes this domain from the supertype lists of each of its subtypes.
                drop(s->allSupers_, this);
                drop(s->nearestSupers_, this);
            }
    if (type_)
        if (VeskType* t = type_->peek()) t->forgetDomain(this);
    if (ListOfVeskAttribute* all = allAttributes_)
        for (uint32_t i = 0; i < all->count(); ++i) delete static_cast<VeskAttribute*>(all->getRaw(i));
    // The lists are freed only after the loops above have read allSupers_ and allSubs_ and the
    // attribute copies have been deleted through allAttributes_.
    deleteOwned(allSupers_);
    deleteOwned(allSubs_);
    deleteOwned(directSubs_);
    deleteOwned(allAttributes_);
    deleteOwned(bySupertype_);
    deleteOwned(nearestSupers_);
    // A best-fit enumeration type made for this domain is kept (types are
    // never freed) but no longer bound.
    if (ownType_)
        if (VeskType* t = ownType_->peek()) t->forgetDomain(this);
}

bool VeskDomain::setName(const char* name) {
    if (state_ == 3) {
        vesk_report(vesk_general_messages(), 1023, nameOr(name_, ""));
        return false;
    }
    VeskDesign* d = design();
    // The old name is unregistered only while it still resolves to this domain, so another object
    // registered under that name is left alone.
    if (d && name_ && d->findObject(name_) == this) d->addName(name_, nullptr);
    modified();
    name_ = storeText(name);
    // A null name leaves the domain out of the design's name table.
    if (d && name_) d->addName(name_, this);
    return true;
}

// Both stored lists are made on first call, so calling either accessor can create an aggregate.
ListOfVeskDomain* VeskDomain::supertypes() { return vesk_lazy_aggregate(this, listOfSuper_); }

ListOfVeskAttribute* VeskDomain::attributes() { return vesk_lazy_aggregate(this, listOfAttribute_); }

VeskDomain* VeskDomain::addSupertype(VeskDomain* d) {
    if (state_ == 3) {
        vesk_report(vesk_general_messages(), 1023, nameOr(name_, ""));
        return nullptr;
    }
    modified();
    // A null supertype still marks the domain modified and creates the list, but nothing is
    // appended; the domain is returned for chaining.
    if (ListOfVeskDomain* l = supertypes(); l && d) l->append(d);
    return this;
}

VeskDomain* VeskDomain::addAttribute(const char* name, VeskDomain* valueDomain) {
    if (state_ == 3) {
        vesk_report(vesk_general_messages(), 1023, nameOr(name_, ""));
        return nullptr;
    }
    modified();
    ListOfVeskAttribute* l = attributes();
    // The attribute is made in the domain's section, so it is persistent, unlike the copies that
    // activation makes.
    auto* a = vesk_make_in_section<VeskAttribute>(section(), nullptr);
    // If the list or the attribute cannot be made, the domain is still returned and no attribute
    // is added.
    if (!l || !a) return this;
    a->name_ = a->storeText(name);
    // The fields are set directly: a new attribute has no cached slot or node type for setDomain
    // to clear.
    a->domain_ = valueDomain;
    a->owner_ = this;
    l->append(a);
    return this;
}

void VeskDomain::setComplex(bool flag) {
    if (complex_ == flag) return;
    complex_ = flag;
    if (VeskDesign* d = design()) d->setSchemaChanged();
}

void VeskDomain::setAbstract(bool flag) {
    if (abstract_ == flag) return;
    abstract_ = flag;
    if (VeskDesign* d = design()) d->setSchemaChanged();
}

// ---- VeskDomain: queries ---------------------------------------------------------------

bool VeskDomain::checkActive() {
    if (state_ == 3) return true;
    vesk_report(vesk_general_messages(), 1024, nameOr(name_, ""));
    return false;
}

// Reflexive: a domain is its own type; otherwise d must be among the ancestors collected at
// activation.
bool VeskDomain::typeIs(VeskDomain* d) {
    if (!checkActive() || !d) return false;
    return d == this || (allSupers_ && allSupers_->holds(d));
}

// Not reflexive: this domain counts only if it appears in its own subtype list.
bool VeskDomain::hasSubtype(VeskDomain* d) {
    if (!checkActive() || !d) return false;
    return allSubs_ && allSubs_->holds(d);
}

namespace {

// The value domain of the domain's first declared attribute.
VeskDomain* elementDomain(VeskDomain* d) {
    ListOfVeskAttribute* own = d->declaredAttributes();
    VeskAttribute* first = own && own->count() ? own->at(0) : nullptr;
    return first ? first->domain() : nullptr;
}

// True when the domain's type is VeskAggregate or derives from it.
bool isAggregateDomain(VeskDomain* d) {
    VeskType* t = d ? d->type() : nullptr;
    return t && t->isa(&VeskAggregate::typePtr);
}

}  // namespace

// Also true for two aggregate domains whose shared first direct supertype is an aggregate domain
// and whose element domains are related. For example, a list of circle is compatible with a list
// of shape when circle typeIs shape.
bool VeskDomain::isCompatible(VeskDomain* d) {
    if (!d) return false;
    if (typeIs(d)) return true;
    ListOfVeskDomain* theirs = d->directSupertypes();
    VeskDomain* aggregate = theirs && theirs->count() ? theirs->at(0) : nullptr;
    ListOfVeskDomain* ours = directSupertypes();
    if (!aggregate || !isAggregateDomain(aggregate) || !ours || !ours->holds(aggregate)) return false;
    VeskDomain* mine = elementDomain(this);
    VeskDomain* other = elementDomain(d);
    // isActive is tested first so that typeIs on an inactive element domain does not report 1024.
    return mine && other && mine->isActive() && mine->typeIs(other);
}

VeskAttribute* VeskDomain::findTypeAttribute(const char* name) {
    if (!checkActive() || !allAttributes_ || allAttributes_->count() == 0) return nullptr;
    // A null or empty name selects the first attribute in the complete list.
    if (!name || !*name) return allAttributes_->at(0);
    for (uint32_t i = 0; i < allAttributes_->count(); ++i) {
        VeskAttribute* a = allAttributes_->at(static_cast<int32_t>(i));
        // The name match ignores case and the first match wins; inherited copies come before the
        // domain's own in allAttributes_, so an inherited attribute hides a same-named own one.
        if (a && a->name() && vesk_strcasecmp(a->name(), name) == 0) return a;
    }
    return nullptr;
}

VeskAttribute* VeskDomain::findAttribute(VeskAttribute* a) {
    // Only domains whose node type is not below kVeskNodeMismatched are searched. Matching is by
    // declaration, so a copy from any domain finds this domain's copy.
    if (!a || !checkActive() || vesk_domain_node_type(this) < kVeskNodeMismatched || !allAttributes_) return nullptr;
    VeskAttribute* decl = a->declaration();
    for (uint32_t i = 0; i < allAttributes_->count(); ++i) {
        VeskAttribute* c = allAttributes_->at(static_cast<int32_t>(i));
        if (c && c->declaration() == decl) return c;
    }
    return nullptr;
}

VeskAttribute* VeskDomain::attributeForValueDomain(VeskDomain* d) {
    if (!d || !checkActive() || !allAttributes_) return nullptr;
    for (uint32_t i = 0; i < allAttributes_->count(); ++i) {
        VeskAttribute* a = allAttributes_->at(static_cast<int32_t>(i));
        VeskDomain* v = a ? a->domain() : nullptr;
        // Subtypes of d match only when d's subtype list has been built, which happens when d's
        // subtypes are activated.
        if (v && (v == d || (d->allSubtypes() && d->allSubtypes()->holds(v)))) return a;
    }
    return nullptr;
}

bool VeskDomain::isPrimitive() const {
    VeskType* t = type();
    // A domain with no bound type also counts as primitive.
    return !t || !t->isClass();
}

VeskObject* VeskDomain::newObject(VeskDesign* design, uint32_t capacity) {
    if (!checkActive()) return nullptr;
    if (isPrimitive()) {
        vesk_report(vesk_general_messages(), 1026, nameOr(name_, ""));
        return nullptr;
    }
    // With no design and no current design the instance is made in a null section.
    if (!design) design = vesk_current_design();
    // type() is not null here, because isPrimitive() is true when there is no type.
    return type()->newInstanceIn(design ? design->dflt_section() : nullptr, this, capacity);
}

void VeskDomain::prepare() {
    if (state_ != 0) return;
    // The state is set before recursing, so a cycle through supertypes or attribute domains stops
    // here; only state-0 domains advance.
    state_ = 1;
    if (ListOfVeskDomain* supers = directSupertypes())
        for (uint32_t i = 0; i < supers->count(); ++i)
            if (VeskDomain* s = supers->at(static_cast<int32_t>(i))) s->prepare();
    if (ListOfVeskAttribute* own = declaredAttributes())
        for (uint32_t i = 0; i < own->count(); ++i)
            if (VeskAttribute* a = own->at(static_cast<int32_t>(i)))
                if (VeskDomain* v = a->domain()) v->prepare();
}

VeskNodeType VeskDomain::nodeType(VeskNodeType code) {
    if (code != kVeskNodeUnset) return nodeType_ = code;
    if (nodeType_ != kVeskNodeUnset) return nodeType_;
    // Walk the first-supertype chain; a bound on its length guards against
    // a cycle in stored data.
    VeskDomain* d = this;
    // Only this domain caches the inherited code; the domains between it and the source stay
    // unset. For A : B : C with C an entity, A becomes an entity and B remains unset.
    for (int depth = 0; depth < 256; ++depth) {
        ListOfVeskDomain* supers = d->directSupertypes();
        VeskDomain* first = supers && supers->count() ? supers->at(0) : nullptr;
        if (!first) {
            vesk_error(vesk_general_messages(),
                       "VeskDomain '%s' has no super types.  Static ctors may not\n\thave been called.  Check "
                       "application link procedure.\n",
                       nameOr(d->name_, ""));
            // A root with no node type is reported and left unset, so later calls report again.
            return nodeType_;
        }
        if (first->nodeType_ != kVeskNodeUnset) return nodeType_ = first->nodeType_;
        d = first;
    }
    // After 256 steps without a set code, unset is returned without a message.
    return nodeType_;
}

VeskNodeType vesk_domain_node_type(VeskDomain* d) {
    if (!d) return kVeskNodeUnset;
    VeskNodeType n = d->cachedNodeType();
    // Uses the cached code when one is set and otherwise computes it from the supertypes.
    return n != kVeskNodeUnset ? n : d->nodeType(kVeskNodeUnset);
}

// ---- Registration -----------------------------------------------------------------------

namespace {

VeskType* describeAttribute(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskAttribute>(cell);
    // The two persistent attributes are bound to the addresses of the prototype's slots;
    // describeDomain below does the same with the three stored domain attributes.
    return vesk_describe_library_structure(cell, 620, kVeskNodeUnset, true)
        ->addAttribute(&vesk_str_type, "name", p->nameSlot())
        ->addAttribute(&VeskDomain::typePtr, "domain", p->domainSlot());
}

VeskType* describeDomain(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskDomain>(cell);
    return vesk_describe_library_structure(cell, 610, kVeskNodeUnset, true)
        ->addAttribute(&vesk_str_type, "name", p->nameSlot())
        ->addAttribute(&ListOfVeskDomain::typePtr, "listOfSuper", p->superSlot())
        ->addAttribute(&ListOfVeskAttribute::typePtr, "listOfAttribute", p->attributeSlot());
}

}  // namespace

void vesk_register_schema_classes() {
    // Static prototypes last for the whole program. Each registration supplies the type cell,
    // class name, size, prototype, factory, describer and identity cast.
    static VeskAttribute attributePrototype;
    vesk_register_class(&VeskAttribute::typePtr, "VeskAttribute", sizeof(VeskAttribute), &attributePrototype,
                        vesk_create_object<VeskAttribute>, describeAttribute, vesk_identity_cast);
    static VeskDomain domainPrototype;
    vesk_register_class(&VeskDomain::typePtr, "VeskDomain", sizeof(VeskDomain), &domainPrototype,
                        vesk_create_object<VeskDomain>, describeDomain, vesk_identity_cast);
}
