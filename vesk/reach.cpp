// Walks of references: findObjects for structures, selects and
// aggregates, findReachable, moveToDesign, and deletion into "Trash".
//
// A walk visits each object once per mark set: an object is marked when
// its own references are walked, so that cycles end. Objects outside every
// design are also looked up in the result (their marks would outlive the
// walk on objects nobody frees); aggregates outside every design only
// that way.
#include <unordered_set>

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/marks.h"
#include "vesk/services.h"
#include "vesk/trash.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

namespace {

bool resultHolds(VeskAggregate* result, VeskObject* o) {
    VeskTypePtr* cell = result->getElementTypePtr();
    if (!cell || !cell->get() || !cell->get()->isClass()) cell = &VeskObject::typePtr;
    void* view = vesk_cast(o, cell);
    return view && result->find(view, cell) >= 0;
}

// Step 1 of a walk: false when the object is not to be walked again.
bool enter(VeskObject* self, VeskAggregate* result, bool noMark) {
    if (noMark) return true;
    if (!self->isPersistent() && resultHolds(result, self)) return false;
    if (vesk_is_marked(self, 0)) return false;
    if (self->isPersistent() || !self->isaType(&VeskAggregate::typePtr)) vesk_mark(self, 0);
    return true;
}

// Steps 2 and 3 for one object-valued slot.
void follow(VeskObject* self, VeskAttribute* a, int32_t index, VeskDomain* domain, VeskAggregate* result,
            int32_t depth, bool followForeign, bool noMark) {
    if (!followForeign && self->isForeignRef(a, index)) return;
    VeskObject* v = self->getObject(a, index);
    if (!v) return;
    if (!domain || v->isa(domain)) result->add(v);
    if (depth > 0) v->findObjects(domain, result, depth - 1, followForeign, noMark);
}

bool isObjectValued(VeskAttribute* a) { return a && vesk_attribute_node_type(a) >= kVeskNodeEntity; }

// The domain a result list asks for: its element class's; null (every
// object) for lists of VeskObject.
VeskDomain* elementDomain(VeskAggregate* list) {
    VeskTypePtr* cell = list ? list->getElementTypePtr() : nullptr;
    VeskType* t = cell && cell != &VeskObject::typePtr ? cell->get() : nullptr;
    return t && t->isClass() ? t->domain() : nullptr;
}

}  // namespace

void VeskObject::findObjects(VeskDomain*, VeskAggregate*, int32_t, bool, bool) {}

void VeskStructure::findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                                bool noMark) {
    if (!result || !enter(this, result, noMark)) return;
    VeskDomain* d = vesk_object_domain(this);
    ListOfVeskAttribute* all = d && d->isActive() ? d->allAttributes() : nullptr;
    for (uint32_t i = 0; all && i < all->count(); ++i) {
        VeskAttribute* a = all->at(static_cast<int32_t>(i));
        if (isObjectValued(a)) follow(this, a, 0, domain, result, depth, followForeign, noMark);
    }
}

void VeskUnion::findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                            bool noMark) {
    if (!result || !enter(this, result, noMark)) return;
    VeskAttribute* a = chosenAttribute();
    if (isObjectValued(a)) follow(this, a, 0, domain, result, depth, followForeign, noMark);
}

void VeskAggregate::findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth, bool followForeign,
                                bool noMark) {
    if (!result || !enter(this, result, noMark)) return;
    VeskDomain* d = vesk_object_domain(this);
    VeskAttribute* a = d && d->isActive() ? d->findTypeAttribute(nullptr) : nullptr;
    if (!isObjectValued(a)) return;
    for (uint32_t i = 0; i < entries(); ++i)
        follow(this, a, static_cast<int32_t>(i), domain, result, depth, followForeign, noMark);
}

ListOfVeskObject* VeskObject::findReachable(ListOfVeskObject* result, int32_t depth, bool followForeign) {
    if (!result) result = new ListOfVeskObject(0);
    const uint32_t first = result->count();
    const uint32_t marks = vesk_mark_begin();
    findObjects(elementDomain(result), result, depth, followForeign, false);
    vesk_mark_end(marks);
    // An object met from several walked objects was appended each time:
    // keep its first place only.
    std::unordered_set<void*> seen;
    for (uint32_t i = 0; i < first; ++i) seen.insert(result->getRaw(i));
    uint32_t kept = first;
    for (uint32_t i = first; i < result->count(); ++i) {
        void* p = result->getRaw(i);
        if (seen.insert(p).second) result->put(p, static_cast<int32_t>(kept++));
    }
    if (kept < result->count()) result->resize(kept, -1);
    return result;
}

bool VeskObject::moveToDesign(VeskDesign* target, int32_t depth, bool followForeign) {
    if (depth > 0) {
        ListOfVeskObject reachable(0);
        findReachable(&reachable, depth - 1, followForeign);
        for (uint32_t i = 0; i < reachable.count(); ++i) {
            auto* o = static_cast<VeskObject*>(reachable.getRaw(i));
            // A design is no member of another design's extents.
            if (o && !isDesign(o)) vesk_move_to_design(o, target, nullptr);
        }
    }
    if (!isDesign(this)) vesk_move_to_design(this, target, nullptr);
    return true;
}

// ---- Deletion -------------------------------------------------------------------------

VeskDesign* vesk_trash() {
    static VeskDesign* trash = nullptr;
    if (!trash) {
        trash = new VeskDesign("Trash", vesk_default_schema());
        trash->setTrash(true);
        trash->setModified(false);
    }
    return trash;
}

void vesk_delete(VeskObject* object) {
    if (!object || !object->isPersistent()) return;
    object->moveToDesign(vesk_trash(), 0, false);
}
