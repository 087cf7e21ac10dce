// Extents and object moves.
//
// Invariants:
// 1. An extent is linked in its section's list and, when it has a domain,
//    in that domain's list; both lists are newest first.
// 2. An extent's objects form a doubly linked list first..last through the
//    objects' previous/next fields, count of them; an object's extent field
//    names the extent it is linked in, null when none.
// 3. An extent without objects does not exist: the last object leaving
//    frees it.
// 4. Cursors are repaired before any object leaves its extent and before
//    an extent goes.
#include "vesk/extent.h"

#include "vesk/arena.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/services.h"
#include "vesk/usedin.h"

VeskExtent* VeskExtent::find(VeskDesignSection* section, VeskDomain* domain) {
    if (!section) return nullptr;
    if (domain) {
        for (VeskExtent* e = domain->firstExtent(); e; e = e->nextInDomain)
            if (e->section == section) return e;
    } else {
        for (VeskExtent* e = section->firstExtent(); e; e = e->nextInSection)
            if (e->section == section && !e->domain) return e;
    }
    auto* e = new VeskExtent;
    e->domain = domain;
    e->section = section;
    e->nextInSection = section->firstExtent();
    if (e->nextInSection) e->nextInSection->prevInSection = e;
    section->setFirstExtent(e);
    if (domain) {
        e->nextInDomain = domain->firstExtent();
        if (e->nextInDomain) e->nextInDomain->prevInDomain = e;
        domain->setFirstExtent(e);
    }
    return e;
}

void VeskExtent::leaveDomain() {
    if (!domain) return;
    if (prevInDomain)
        prevInDomain->nextInDomain = nextInDomain;
    else if (domain->firstExtent() == this)
        domain->setFirstExtent(nextInDomain);
    if (nextInDomain) nextInDomain->prevInDomain = prevInDomain;
    prevInDomain = nextInDomain = nullptr;
    domain = nullptr;
}

void VeskExtent::relinkInOrder(VeskObject* const* order) {
    VeskObject* previous = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        VeskObject* o = order[i];
        o->prev_ = previous;
        o->next_ = nullptr;
        if (previous)
            previous->next_ = o;
        else
            first = o;
        previous = o;
    }
    last = previous;
}

void VeskExtent::release() {
    leaveDomain();
    if (section) {
        if (prevInSection)
            prevInSection->nextInSection = nextInSection;
        else if (section->firstExtent() == this)
            section->setFirstExtent(nextInSection);
        if (nextInSection) nextInSection->prevInSection = prevInSection;
    }
    delete this;
}

void VeskExtent::free() {
    VeskDesign* design = section ? section->design() : nullptr;
    if (first) {
        vesk_cursors_extent_freed(this);
        for (VeskObject* o = first; o;) {
            VeskObject* next = o->next_;
            // The identifier table must not keep a destroyed object.
            if (design && o->oid() != 0 && vesk_services().oidChangesDesign)
                vesk_services().oidChangesDesign(o, design, nullptr);
            o->extent_ = nullptr;
            o->prev_ = o->next_ = nullptr;
            delete o;
            o = next;
        }
        first = last = nullptr;
        count = 0;
        if (design) {
            design->setModified();
            // The indexes may name destroyed objects; they are rebuilt on
            // next use.
            design->discardEntityIdIndex();
            design->discardReferrerIndex();
        }
    }
    release();
}

namespace {

// The object changes design (old and new differ; either may be null).
void changeDesign(VeskObject* o, VeskDesign* from, VeskDesign* to) {
    if (int32_t n = o->entityNumber(); n != 0) {
        if (from && from->entityIdIndex()) {
            auto* ref = static_cast<VeskEidRef*>(from->entityIdIndex()->findId(static_cast<uint32_t>(n)));
            if (ref && ref->object == o) from->discardEntityIdIndex();
        }
        o->setEntityNumber(0);
    }
    if (o->oid() != 0 && vesk_services().oidChangesDesign) vesk_services().oidChangesDesign(o, from, to);
}

}  // namespace

void vesk_move_to_extent(VeskObject* o, VeskExtent* target) {
    if (!o || o->extent_ == target) return;
    VeskDesign* oldDesign = nullptr;
    if (VeskExtent* e = o->extent_) {
        vesk_cursors_object_leaving(o);
        oldDesign = o->design();
        if (oldDesign && oldDesign->referrerIndex()) vesk_referrer_index_leaving(oldDesign, o);
        if (o->prev_)
            o->prev_->next_ = o->next_;
        else
            e->first = o->next_;
        if (o->next_)
            o->next_->prev_ = o->prev_;
        else
            e->last = o->prev_;
        --e->count;
        if (!e->first) {
            e->first = e->last = nullptr;
            e->count = 0;
            e->free();
        }
    }
    o->next_ = nullptr;
    VeskDesign* newDesign = nullptr;
    if (target) {
        o->extent_ = target;
        o->prev_ = target->last;
        if (target->last)
            target->last->next_ = o;
        else
            target->first = o;
        target->last = o;
        ++target->count;
        newDesign = o->design();
        if (newDesign) {
            newDesign->setModified();
            if (newDesign->referrerIndex()) vesk_referrer_index_joined(newDesign, o);
        }
    } else {
        o->extent_ = nullptr;
        o->prev_ = nullptr;
    }
    if (oldDesign) oldDesign->setModified();
    // Every change of design drops the entity number (and an index entry
    // naming the object), not only for objects with an identifier.
    if (oldDesign != newDesign) changeDesign(o, oldDesign, newDesign);
}

void vesk_move_to_design(VeskObject* o, VeskDesign* design, VeskDomain* domain) {
    if (!o) return;
    if (!design) {
        vesk_move_to_extent(o, nullptr);
        return;
    }
    if (!domain) domain = vesk_object_domain(o);
    vesk_move_to_extent(o, VeskExtent::find(design->dflt_section(), domain));
}

namespace {

// The holder of an object's overflow block: made in the design's arena the
// first time the object needs the block; destroyed with the object.
class OverflowManager final : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
    static void operator delete(void* memory) noexcept { vesk_object_free(memory); }
    uint64_t* block = nullptr;
};

}  // namespace

uint64_t* VeskObject::overflowBlock() const {
    auto* m = static_cast<OverflowManager*>(findManager(OverflowManager::staticTypeCode()));
    return m ? m->block : nullptr;
}

void* vesk_take_overflow_block(VeskObject* o, uint32_t bytes) {
    if (!o) return nullptr;
    if (uint64_t* block = o->overflowBlock()) return block;
    VeskDesign* d = o->design();
    if (!d || !d->store() || bytes == 0) return nullptr;
    auto* block = static_cast<uint64_t*>(vesk_store_alloc_words(d->store(), bytes));
    void* memory = block ? vesk_object_alloc(sizeof(OverflowManager), d->arena()) : nullptr;
    if (!memory) return nullptr;
    auto* m = ::new (memory) OverflowManager;
    m->block = block;
    o->addManager(m);
    return block;
}
