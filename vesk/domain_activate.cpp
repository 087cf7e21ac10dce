// Activation of domains: the two phases, the best-fit class and the layout
// of overflow attributes.
//
// activate() queues the domain and processes the queue: phase one for
// every queued domain in queue order (it queues the supertypes and value
// domains it meets), then phase two for every queued domain. Phase two runs
// in two passes over the queue: first the best-fit class and value size of
// every queued domain, then the attribute lists and layouts, so that a
// layout always sees the value sizes of the value domains queued with it.
//
// Lists built here (all supertypes ancestors first, nearest-first
// supertypes, subtypes, all attributes, attributes by supertype) live
// outside every design and belong to the domain.
#include <string>

#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/union.h"

// Holds the activation state shared by all domains: the current queue and a visit-stamp counter.
// Each traversal increments the counter and marks the domains it visits with it, so old marks
// never need clearing.
struct VeskDomainActivation {
    // Points at the local queue of the running activate(), so enqueue is usable only during
    // activation.
    static VeskPtrVector* queue;
    static int32_t stamp;

    static const char* schemaName(VeskDomain* d) {
        VeskDesign* design = d->design();
        return design && design->name() ? design->name() : "";
    }
    static const char* name(VeskDomain* d) { return d->name_ ? d->name_ : ""; }

    // Domains in state 2 or 3 are skipped, so each domain is queued at most once.
    static void enqueue(VeskDomain* d) {
        if (d->state_ >= 2) return;
        d->state_ = 2;
        queue->append(d);
    }

    template <class L>
    static L* fresh(L*& list) {
        if (list)
            list->resize(0, -1);
        else
            list = new L(0);
        return list;
    }
    template <class L>
    static L* made(L*& list) {
        if (!list) list = new L(0);
        return list;
    }

    static VeskDomain* elementDomain(VeskDomain* d) {
        ListOfVeskAttribute* own = d->declaredAttributes();
        VeskAttribute* first = own && own->count() ? own->at(0) : nullptr;
        return first ? first->domain() : nullptr;
    }

    // An attribute without a value domain counts as size 0.
    static uint32_t valueSizeOf(VeskAttribute* a) {
        VeskDomain* v = a->domain();
        return v ? v->valueSize_ : 0;
    }

    // Ancestors first: each supertype after its own supertypes, once.
    static void walkAll(VeskDomain* d, VeskDomain* s) {
        // Post-order: a supertype is appended after its own supertypes. For D : B and B : A this
        // gives A, B, and every ancestor is queued.
        if (!s || s->stamp_ == stamp) return;
        s->stamp_ = stamp;
        if (ListOfVeskDomain* supers = s->directSupertypes())
            for (uint32_t i = 0; i < supers->count(); ++i) walkAll(d, supers->at(static_cast<int32_t>(i)));
        d->allSupers_->append(s);
        enqueue(s);
    }

    // Depth first, each supertype before its own supertypes, once.
    static void walkNearest(VeskDomain* d, VeskDomain* s) {
        // Pre-order: for D : B and B : A this gives B, A.
        if (!s || s->stamp_ == stamp) return;
        s->stamp_ = stamp;
        d->nearestSupers_->append(s);
        if (ListOfVeskDomain* supers = s->directSupertypes())
            for (uint32_t i = 0; i < supers->count(); ++i) walkNearest(d, supers->at(static_cast<int32_t>(i)));
    }

    static void phaseOne(VeskDomain* d) {
        // The node type is computed first because the class check below compares against it.
        if (d->nodeType_ == kVeskNodeUnset) d->nodeType(kVeskNodeUnset);
        const char* n = d->name_;
        VeskType* t = nullptr;
        if (n) {
            // The schema-qualified name is tried first, then the plain one; domain "point" in
            // schema "s" looks up "s.point", then "point".
            std::string qualified = std::string(schemaName(d)) + "." + n;
            t = vesk_type_find(qualified.c_str());
            if (!t) t = vesk_type_find(n);
        }
        d->needsBestFit_ = false;
        if (t) {
            bool mismatch = t->nodeType != d->nodeType_;
            // For aggregates outside the default schema, the kind of the class's first binding
            // must also equal the element domain's kind.
            if (!mismatch && d->nodeType_ == kVeskNodeAggregate && d->design() != vesk_default_schema()) {
                VeskDomain* element = elementDomain(d);
                VeskNodeType elementKind = element ? vesk_domain_node_type(element) : kVeskNodeUnset;
                VeskType* valueType = t->allBindings.count ? t->allBindings[0]->valueType->get() : nullptr;
                mismatch = !valueType || valueType->nodeType != elementKind;
            }
            if (mismatch) {
                vesk_report(vesk_general_messages(), 1017, schemaName(d), name(d));
                // The rejected class is reported with 1017, and the domain falls through to best
                // fit.
                t = nullptr;
            }
        }
        if (!t) d->needsBestFit_ = true;
        d->type_ = t ? t->cell : nullptr;

        ListOfVeskDomain* direct = d->directSupertypes();
        fresh(d->allSupers_);
        stamp++;
        // The domain is marked too, so a cycle back to it does not list it as its own supertype.
        d->stamp_ = stamp;
        if (direct)
            for (uint32_t i = 0; i < direct->count(); ++i) walkAll(d, direct->at(static_cast<int32_t>(i)));
        fresh(d->nearestSupers_);
        stamp++;
        d->stamp_ = stamp;
        if (direct)
            for (uint32_t i = 0; i < direct->count(); ++i) walkNearest(d, direct->at(static_cast<int32_t>(i)));

        bool complete = true;
        if (ListOfVeskAttribute* own = d->declaredAttributes())
            for (uint32_t i = 0; i < own->count(); ++i) {
                VeskAttribute* a = own->at(static_cast<int32_t>(i));
                if (!a) continue;
                a->owner_ = d;
                VeskDomain* v = a->domain();
                // Every declared attribute is checked, so all missing value domains are reported
                // before the subtype links are skipped.
                if (!v) {
                    vesk_report(vesk_general_messages(), 1045, name(d), a->name_ ? a->name_ : "<none>");
                    complete = false;
                    continue;
                }
                // Value domains join the same queue, so they finish within this activation.
                enqueue(v);
            }
        if (!complete) return;
        if (direct)
            for (uint32_t i = 0; i < direct->count(); ++i)
                if (VeskDomain* s = direct->at(static_cast<int32_t>(i))) made(s->directSubs_)->append(d);
        // The subtype lists are made on demand on each supertype and belong to that supertype.
        for (uint32_t i = 0; i < d->allSupers_->count(); ++i)
            if (VeskDomain* s = d->allSupers_->at(static_cast<int32_t>(i))) made(s->allSubs_)->append(d);
    }

    // The library base classes; a best fit to one of them is not reported with 1015.
    static bool isGenericClass(VeskTypePtr* cell) {
        return cell == &VeskStructure::typePtr || cell == &VeskUnion::typePtr || cell == &VeskPtrList::typePtr ||
               cell == &VeskPtrSet::typePtr || cell == &VeskPtrArray::typePtr || cell == &VeskPtrBag::typePtr;
    }

    // Finds the most specific bound ancestors. Ancestors that need best fit themselves are marked,
    // then every ancestor of a bound ancestor is marked. The unmarked ancestors that have a type
    // become the candidates, deduplicated, in ancestors-first order. For D : B : A with A and B
    // bound, A is marked and the only candidate is B's class.
    static void bestFit(VeskDomain* d) {
        ListOfVeskDomain* all = d->allSupers_;
        const uint32_t n = all ? all->count() : 0;
        stamp++;
        for (uint32_t i = 0; i < n; ++i)
            if (VeskDomain* m = all->at(static_cast<int32_t>(i)); m && m->needsBestFit_) m->stamp_ = stamp;
        for (uint32_t i = 0; i < n; ++i) {
            VeskDomain* m = all->at(static_cast<int32_t>(i));
            if (!m || !m->type_ || m->needsBestFit_ || !m->allSupers_) continue;
            for (uint32_t j = 0; j < m->allSupers_->count(); ++j)
                if (VeskDomain* x = m->allSupers_->at(static_cast<int32_t>(j))) x->stamp_ = stamp;
        }
        VeskVectorOf<VeskTypePtr*> candidates;
        for (uint32_t i = 0; i < n; ++i) {
            VeskDomain* m = all->at(static_cast<int32_t>(i));
            if (!m || m->stamp_ == stamp || !m->type_) continue;
            bool seen = false;
            for (VeskTypePtr* c : candidates) seen = seen || c == m->type_;
            if (!seen) candidates.append(m->type_);
        }
        // With no candidate the domain gets VeskStructure, and an enumeration domain gets it as
        // well, because this test comes before the enumeration branch.
        if (candidates.empty()) {
            vesk_report(vesk_general_messages(), 1018, schemaName(d), name(d));
            d->type_ = &VeskStructure::typePtr;
            return;
        }
        if (d->nodeType_ == kVeskNodeEnum) {
            makeEnumerationType(d);
            return;
        }
        d->type_ = candidates[0];
        // With several unrelated bound ancestors the first is taken and 1016 reports the
        // ambiguity.
        if (candidates.count > 1) vesk_report(vesk_general_messages(), 1016, schemaName(d), name(d));
        if (!isGenericClass(d->type_)) {
            VeskType* t = d->type_->get();
            vesk_report(vesk_general_messages(), 1015, schemaName(d), name(d), t ? t->displayName() : "<no-name>");
        }
    }

    // Builds a 4-byte enumeration type based on vesk_enum_type. Each declared attribute becomes an
    // enumerator whose value is its list index, so red, green, blue get 0, 1, 2; a null entry
    // still uses up its index. ownType_ lets the destructor unbind it.
    static void makeEnumerationType(VeskDomain* d) {
        VeskType* t = vesk_new_unregistered_type(d->name_, 4);
        t->addBase(t->cell, &vesk_enum_type, 0)->addImplementationBase(&vesk_enum_type);
        if (ListOfVeskAttribute* own = d->declaredAttributes())
            for (uint32_t i = 0; i < own->count(); ++i)
                if (VeskAttribute* a = own->at(static_cast<int32_t>(i)))
                    t->addEnumerator(a->name_, static_cast<int32_t>(i));
        t->nodeType = kVeskNodeEnum;
        t->size = 4;
        t->boundDomain = d;
        d->ownType_ = t->cell;
        d->type_ = t->cell;
    }

    static void sizeOf(VeskDomain* d) {
        if (d->needsBestFit_) bestFit(d);
        VeskType* t = d->type();
        // Class types, or no type at all, give 8; other types give their own size, such as 4 for
        // an enumeration.
        d->valueSize_ = !t || t->isClass() ? 8 : t->size;
    }

    // The copy is allocated with new, outside every design, and points back to its declaration; it
    // inherits the declaration's slot type cache.
    static VeskAttribute* copyOf(VeskAttribute* a, VeskDomain* d) {
        auto* c = new VeskAttribute;
        c->name_ = a->storeText(a->name_);
        c->domain_ = a->domain_;
        c->valueType_ = a->valueType_;
        c->owner_ = d;
        c->declaration_ = a;
        return c;
    }

    // Linear search by declaration; null when the declaration has no copy in the list.
    static VeskAttribute* copyFor(ListOfVeskAttribute* all, VeskAttribute* declared) {
        for (uint32_t i = 0; i < all->count(); ++i)
            if (VeskAttribute* c = all->at(static_cast<int32_t>(i)); c && c->declaration_ == declared) return c;
        return nullptr;
    }

    // Appends copies of the declared attributes of s; false (1045) when one
    // has no value domain.
    static bool copyDeclared(VeskDomain* d, VeskDomain* s) {
        ListOfVeskAttribute* own = s->declaredAttributes();
        if (!own) return true;
        for (uint32_t i = 0; i < own->count(); ++i) {
            VeskAttribute* a = own->at(static_cast<int32_t>(i));
            if (!a) continue;
            if (!a->domain()) {
                vesk_report(vesk_general_messages(), 1045, name(s), a->name_ ? a->name_ : "<none>");
                return false;
            }
            d->allAttributes_->append(copyOf(a, d));
        }
        return true;
    }

    static void layout(VeskDomain* d) {
        // All attributes: inherited ones in the order of all supertypes,
        // then the own ones. A rebuilt list drops the copies of before.
        if (d->allAttributes_)
            for (uint32_t i = 0; i < d->allAttributes_->count(); ++i)
                delete static_cast<VeskAttribute*>(d->allAttributes_->getRaw(i));
        // The old copies are deleted before the list is emptied, because the list itself does not
        // own them.
        ListOfVeskAttribute* all = fresh(d->allAttributes_);
        for (uint32_t i = 0; i < d->allSupers_->count(); ++i)
            if (!copyDeclared(d, d->allSupers_->at(static_cast<int32_t>(i)))) return;
        if (!copyDeclared(d, d)) return;

        // Grouped by supertype, nearest first, then the own ones.
        ListOfVeskAttribute* grouped = fresh(d->bySupertype_);
        // Goes from the farthest supertype to the nearest and inserts each group at the front.
        // With nearest = [B, A], A's a0, a1 and then B's b0, b1 give b0, b1, a0, a1, and the own
        // attributes follow.
        for (uint32_t j = d->nearestSupers_->count(); j-- > 0;) {
            VeskDomain* s = d->nearestSupers_->at(static_cast<int32_t>(j));
            ListOfVeskAttribute* own = s ? s->declaredAttributes() : nullptr;
            if (!own) continue;
            for (uint32_t k = 0; k < own->count(); ++k) {
                // An attribute with no copy is reported with 1025 and left out of the grouping.
                VeskAttribute* c = all->count() ? copyFor(all, own->at(static_cast<int32_t>(k))) : nullptr;
                if (!c) {
                    vesk_report(vesk_general_messages(), 1025, name(d));
                    continue;
                }
                const uint32_t at = k < grouped->count() ? k : grouped->count();
                grouped->insertAt(c, &VeskAttribute::typePtr, static_cast<int32_t>(at));
            }
        }
        if (ListOfVeskAttribute* own = d->declaredAttributes())
            for (uint32_t k = 0; k < own->count(); ++k)
                if (VeskAttribute* c = copyFor(all, own->at(static_cast<int32_t>(k)))) grouped->append(c);

        // Slots: class members where the class has a binding, else overflow.
        const VeskNodeType node = d->nodeType_;
        // Packed kinds give each overflow attribute its own slot; other kinds, such as selects,
        // overlay their overflow attributes at offset 0.
        const bool packed = node == kVeskNodeEntity || node == kVeskNodeAggregate || node == kVeskNodeDesign;
        VeskType* type = d->type();
        uint32_t total = 0;
        for (uint32_t i = 0; i < all->count(); ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            VeskDomain* declaringDomain = a->declaration_ ? a->declaration_->owner_ : nullptr;
            VeskType* declaringType = declaringDomain ? declaringDomain->type() : nullptr;
            // The binding is looked up by the attribute's name, within the class of the domain
            // that declared it.
            const VeskBinding* b =
                type && declaringType && a->name_ ? type->findBinding(a->name_, declaringType->cell) : nullptr;
            const uint32_t size = valueSizeOf(a);
            if (b) {
                a->overflow_ = false;
                a->binding_ = b;
                a->slotOffset_ = b->offset;
                // For aggregates, bound attributes also count toward the overflow size.
                if (node == kVeskNodeAggregate) total += size;
            } else {
                a->overflow_ = true;
                a->binding_ = nullptr;
                if (packed) {
                    total += size;
                } else {
                    // All alternatives of a select share one slot.
                    if (size > total) total = size;
                    a->slotOffset_ = 0;
                }
            }
        }
        d->overflowSize_ = total;
        d->overflowAlignment_ = 0;
        if (packed && total != 0) {
            uint32_t alignment = 0;
            uint32_t offset = 0;
            // Slots are assigned in size order 8, 4, 2, 1, so each stays aligned to its size
            // without padding. For an aggregate, bound attributes also get offsets here, replacing
            // their binding offsets. Sizes 4, 8, 4 get offsets 8, 0, 12.
            for (uint32_t c : {8u, 4u, 2u, 1u})
                for (uint32_t i = 0; i < all->count(); ++i) {
                    VeskAttribute* a = all->at(static_cast<int32_t>(i));
                    if (valueSizeOf(a) != c || !(a->overflow_ || node == kVeskNodeAggregate)) continue;
                    if (alignment == 0) alignment = c;
                    a->slotOffset_ = static_cast<int32_t>(offset);
                    offset += c;
                }
            // The alignment is the largest size present, and the total is rounded up to it: 8 + 4
            // = 12 with alignment 8 gives 16.
            if (alignment != 0) d->overflowSize_ = (total + alignment - 1) / alignment * alignment;
            d->overflowAlignment_ = alignment;
        } else if (!packed && node == kVeskNodeSelect) {
            d->overflowAlignment_ = 8;
        }
        // State 3 is reached only when the layout completes.
        d->state_ = 3;
    }
};

VeskPtrVector* VeskDomainActivation::queue = nullptr;
int32_t VeskDomainActivation::stamp = 0;

void VeskDomain::activate() {
    // A domain already queued or active returns at once, which also stops re-entry for domains in
    // an outer queue.
    if (state_ == 2 || state_ == 3) return;
    using A = VeskDomainActivation;
    // A nested activation (from a hook run while a queue is processed)
    // processes a queue of its own.
    VeskPtrVector local;
    // The outer queue is saved and restored afterwards, so a nested activation leaves the outer
    // one undisturbed.
    VeskPtrVector* outer = A::queue;
    A::queue = &local;
    // Set before the append, so enqueue from phaseOne never adds this domain a second time.
    state_ = 2;
    local.append(this);
    // The count is reread on every iteration, so domains appended during phase one are processed
    // too.
    for (uint32_t i = 0; i < local.count; ++i) A::phaseOne(static_cast<VeskDomain*>(local[i]));
    // The best fit run in sizeOf reads the needsBestFit_ and type_ fields that phase one set on
    // every queued ancestor.
    for (uint32_t i = 0; i < local.count; ++i) A::sizeOf(static_cast<VeskDomain*>(local[i]));
    for (uint32_t i = 0; i < local.count; ++i) A::layout(static_cast<VeskDomain*>(local[i]));
    A::queue = outer;
}
