// usedin and the referrer index.
//
// What "refers" means (shared by the walk and the index, so that both give
// the same answers): an object R refers to T through a reference attribute
// a of its domain when a's value V (read as an object at index 0, which
// resolves an unresolved reference) is T, or, for a select or aggregate
// attribute, when T is met inside V: the chosen value of a select, the
// elements of an aggregate, and so on through nested selects and
// aggregates, depth first. A container already being searched ends its
// branch (cycles). Entity values are never searched further.
//
// The index (one per design, VeskReferrerIndex):
// 1. byTarget maps every object met while scanning a referrer R (values,
//    containers and their contents) to entries (R, declared attribute,
//    R's epoch at that scan). An entry counts only while its epoch equals
//    R's current epoch: rescanning R makes all its older entries stale
//    without touching them.
// 2. referrers holds the candidates (entity objects in data sections) with
//    their epoch and a sequence number that grows in extent order (objects
//    join extents at the end), which with the extents' positions gives the
//    cursor order of the answers.
// 3. dirty holds the objects written or moved since the last answer. Before
//    answering, each dirty referrer is rescanned, and so is every referrer
//    whose valid entries show that it reaches a dirty container.
// 4. Referrers that reach containers outside the design (whose writes the
//    design does not see) or references that stayed unresolved are
//    volatile: rescanned before every answer.
// 5. Stale entries are dropped by a rebuild once they outnumber the live
//    ones, so the index stays linear in the design's references.
#include "vesk/usedin.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/marks.h"
#include "vesk/messages.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

namespace {

VeskUsedinStats g_stats{};
uint64_t g_epoch = 0;

bool isReferenceKind(VeskNodeType k) { return k >= kVeskNodeEntity && k <= kVeskNodeDesign; }
bool isContainerKind(VeskNodeType k) { return k == kVeskNodeSelect || k == kVeskNodeAggregate; }

// What one walk learnt besides its matches.
struct WalkContext {
    VeskDesign* design = nullptr;  // the design searched
    VeskPtrVector path;            // containers being searched
    std::unordered_set<VeskObject*>* containers = nullptr;  // collects the containers searched
    bool outside = false;          // met a container outside the design
    bool unresolved = false;       // a reference stayed unresolved
};

bool onPath(const WalkContext& c, const VeskObject* o) {
    for (uint32_t i = 0; i < c.path.count; ++i)
        if (c.path[i] == o) return true;
    return false;
}

// The value at (a, i) of o as an object; null when none or unreadable.
VeskObject* readReference(VeskObject* o, VeskAttribute* a, int32_t i, WalkContext& c) {
    void* out = nullptr;
    if (!o->getData(a, i, &out, &VeskObject::typePtr) || !out) {
        if (void* slot = o->slotAddress(a, i); slot && vesk_is_unresolved(*static_cast<void**>(slot)))
            c.unresolved = true;
        return nullptr;
    }
    return *static_cast<VeskObject**>(out);
}

template <class Visit>
bool walkValue(VeskObject* v, VeskNodeType kind, Visit& visit, WalkContext& c);

// Searches inside a select or aggregate value.
template <class Visit>
bool descend(VeskObject* v, Visit& visit, WalkContext& c) {
    const bool select = v->isaType(&VeskUnion::typePtr);
    if (!select && !v->isaType(&VeskAggregate::typePtr)) return false;
    if (onPath(c, v)) return false;
    if (c.design && v->design() != c.design) c.outside = true;
    if (c.containers) c.containers->insert(v);
    c.path.append(v);
    bool found = false;
    if (select) {
        VeskAttribute* a = static_cast<VeskUnion*>(vesk_cast(v, &VeskUnion::typePtr))->chosenAttribute();
        const VeskNodeType k = a ? vesk_attribute_node_type(a) : kVeskNodeUnset;
        if (isReferenceKind(k)) found = walkValue(readReference(v, a, 0, c), k, visit, c);
    } else {
        VeskDomain* d = vesk_object_domain(v);
        VeskAttribute* a = d && d->isActive() ? d->findTypeAttribute(nullptr) : nullptr;
        const VeskNodeType k = a ? vesk_attribute_node_type(a) : kVeskNodeUnset;
        if (isReferenceKind(k)) {
            const uint32_t n = v->entries();
            for (uint32_t i = 0; i < n && !found; ++i)
                found = walkValue(readReference(v, a, static_cast<int32_t>(i), c), k, visit, c);
        }
    }
    c.path.pop();
    return found;
}

template <class Visit>
bool walkValue(VeskObject* v, VeskNodeType kind, Visit& visit, WalkContext& c) {
    if (!v) return false;
    if (visit(v)) return true;
    return isContainerKind(kind) && descend(v, visit, c);
}

// Walks the value of R's attribute `a` (bound to R's domain); true when
// visit stopped the walk.
template <class Visit>
bool walkAttribute(VeskObject* r, VeskAttribute* a, Visit& visit, WalkContext& c) {
    const VeskNodeType k = vesk_attribute_node_type(a);
    if (!isReferenceKind(k)) return false;
    return walkValue(readReference(r, a, 0, c), k, visit, c);
}

// True when o refers to target through the attribute (null: any).
bool refersTo(VeskObject* o, VeskObject* target, VeskAttribute* attribute, WalkContext& c) {
    VeskDomain* d = vesk_object_domain(o);
    if (!d || !d->isActive()) return false;
    auto isTarget = [target](VeskObject* v) { return v == target; };
    if (attribute) {
        VeskAttribute* a = attribute->forDomain(d);
        return a && walkAttribute(o, a, isTarget, c);
    }
    ListOfVeskAttribute* all = d->allAttributes();
    for (uint32_t i = 0; all && i < all->count(); ++i)
        if (walkAttribute(o, all->at(static_cast<int32_t>(i)), isTarget, c)) return true;
    return false;
}

// Appends a referrer: a set keeps each object once, as its own add does.
void appendResult(VeskAggregate* result, VeskObject* o) {
    if (result->isaType(&VeskPtrSet::typePtr)) {
        VeskTypePtr* cell = result->getElementTypePtr();
        if (!cell || !cell->get() || !cell->get()->isClass()) cell = &VeskObject::typePtr;
        static_cast<VeskPtrSet*>(vesk_cast(result, &VeskPtrSet::typePtr))->add(vesk_cast(o, cell), cell);
        return;
    }
    result->add(o);
}

VeskDomain* entityRootDomain() {
    VeskType* t = VeskStructure::typePtr.get();
    return t ? t->domain() : nullptr;
}

}  // namespace

// ---- The index -----------------------------------------------------------------

struct VeskReferrerIndex {
    struct Entry {
        VeskObject* referrer;
        VeskAttribute* declaration;
        uint64_t epoch;
    };
    struct Referrer {
        uint64_t epoch = 0;  // 0: not scanned yet
        uint64_t seq = 0;
        uint32_t entries = 0;
    };

    VeskDesign* design = nullptr;
    VeskDomain* entities = nullptr;  // candidates are of it (null: every object)
    std::unordered_map<VeskObject*, std::vector<Entry>> byTarget;
    std::unordered_map<VeskObject*, Referrer> referrers;
    // Selects and aggregates met inside referrers' values: their writes
    // and their leaving the design send their owners to be rescanned.
    std::unordered_set<VeskObject*> containers;
    std::unordered_set<VeskObject*> dirty;
    std::unordered_set<VeskObject*> volatiles;
    uint64_t nextSeq = 0;
    uint64_t stored = 0;  // entries held, stale ones included
    uint64_t live = 0;    // entries of the referrers' latest scans

    bool isCandidate(VeskObject* o) const {
        VeskExtent* e = o->extent();
        if (!e || !e->section || e->section->kind() != kVeskDataSection) return false;
        VeskDomain* d = e->domain;
        if (!d || !d->isActive()) return false;
        // Without the entity root the walk takes every object: so does the index.
        return !entities || d->typeIs(entities);
    }

    bool valid(const Entry& e) const {
        auto it = referrers.find(e.referrer);
        return it != referrers.end() && it->second.epoch == e.epoch;
    }

    void scan(VeskObject* r) {
        auto it = referrers.find(r);
        if (it == referrers.end()) return;
        live -= it->second.entries;
        it->second.entries = 0;
        const uint64_t epoch = ++g_epoch;
        it->second.epoch = epoch;
        ++g_stats.objectsExamined;
        uint32_t count = 0;
        WalkContext c;
        c.design = design;
        c.containers = &containers;
        VeskDomain* d = vesk_object_domain(r);
        ListOfVeskAttribute* all = d && d->isActive() ? d->allAttributes() : nullptr;
        for (uint32_t i = 0; all && i < all->count(); ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            VeskAttribute* declaration = a->declaration();
            auto record = [&](VeskObject* t) {
                byTarget[t].push_back(Entry{r, declaration, epoch});
                ++count;
                return false;
            };
            walkAttribute(r, a, record, c);
        }
        stored += count;
        // The reading may have rehashed the map, or (resolving a reference
        // that loads a design) moved r out: look the record up again.
        auto again = referrers.find(r);
        if (again == referrers.end()) return;
        again->second.entries = count;
        live += count;
        if (c.outside || c.unresolved)
            volatiles.insert(r);
        else
            volatiles.erase(r);
    }

    void build() {
        byTarget.clear();
        referrers.clear();
        containers.clear();
        dirty.clear();
        volatiles.clear();
        stored = live = 0;
        entities = entityRootDomain();
        if (entities && !entities->isActive()) entities = nullptr;
        ++g_stats.indexBuilds;
        VeskCursor cursor;
        cursor.traverse(design);
        VeskVectorOf<VeskObject*> order;
        while (VeskObject* o = cursor.next())
            if (isCandidate(o)) {
                referrers[o] = Referrer{0, ++nextSeq, 0};
                order.append(o);
            }
        for (VeskObject* o : order) scan(o);
    }

    void refresh() {
        if (dirty.empty() && volatiles.empty()) return;
        std::unordered_set<VeskObject*> rescan(volatiles.begin(), volatiles.end());
        for (VeskObject* d : dirty) {
            if (referrers.count(d)) rescan.insert(d);
            // A written entity changes nothing its referrers reach; a
            // written container changes what its owners reach.
            if (!containers.count(d)) continue;
            auto it = byTarget.find(d);
            if (it == byTarget.end()) continue;
            for (const Entry& e : it->second)
                if (valid(e)) rescan.insert(e.referrer);
        }
        dirty.clear();
        for (VeskObject* r : rescan) scan(r);
        if (stored > 2 * live + 4096) build();
    }

    // Position of each data-section extent of the design in cursor order.
    std::unordered_map<const VeskExtent*, uint64_t> extentOrder() const {
        std::unordered_map<const VeskExtent*, uint64_t> order;
        uint64_t n = 0;
        for (VeskDesignSection* s = design->firstSection(); s; s = s->next())
            if (s->kind() == kVeskDataSection)
                for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection) order[e] = n++;
        return order;
    }

    void answer(VeskObject* target, VeskDomain* search, VeskAttribute* attribute, VeskAggregate* result) {
        refresh();
        auto it = byTarget.find(target);
        if (it == byTarget.end()) return;
        VeskAttribute* declaration = attribute ? attribute->declaration() : nullptr;
        struct Hit {
            VeskObject* o;
            uint64_t extent;
            uint64_t seq;
        };
        std::vector<Hit> hits;
        for (const Entry& e : it->second) {
            auto r = referrers.find(e.referrer);
            if (r == referrers.end() || r->second.epoch != e.epoch) continue;
            if (declaration && e.declaration != declaration) continue;
            VeskDomain* d = vesk_object_domain(e.referrer);
            if (search && !(d && d->typeIs(search))) continue;
            hits.push_back(Hit{e.referrer, 0, r->second.seq});
        }
        if (hits.empty()) return;
        bool oneExtent = true;
        for (const Hit& h : hits) oneExtent = oneExtent && h.o->extent() == hits[0].o->extent();
        if (!oneExtent) {
            auto order = extentOrder();
            for (Hit& h : hits) h.extent = order[h.o->extent()];
        }
        std::sort(hits.begin(), hits.end(),
                  [](const Hit& a, const Hit& b) { return a.extent != b.extent ? a.extent < b.extent : a.seq < b.seq; });
        VeskObject* last = nullptr;
        for (const Hit& h : hits) {
            if (h.o == last) continue;
            last = h.o;
            appendResult(result, h.o);
        }
    }
};

void VeskDesign::discardReferrerIndex() {
    vesk_referrer_index_free(referrerIndex_);
    referrerIndex_ = nullptr;
}

void vesk_referrer_index_free(VeskReferrerIndex* index) { delete index; }

void vesk_referrer_index_touch(VeskDesign* design, VeskObject* object) {
    if (VeskReferrerIndex* x = design ? design->referrerIndex() : nullptr) x->dirty.insert(object);
}

void vesk_referrer_index_joined(VeskDesign* design, VeskObject* object) {
    VeskReferrerIndex* x = design ? design->referrerIndex() : nullptr;
    if (!x || !object) return;
    // Joins at the end of its extent: the largest sequence number so far.
    if (x->isCandidate(object)) x->referrers[object] = VeskReferrerIndex::Referrer{0, ++x->nextSeq, 0};
    x->dirty.insert(object);
}

void vesk_referrer_index_leaving(VeskDesign* design, VeskObject* object) {
    VeskReferrerIndex* x = design ? design->referrerIndex() : nullptr;
    if (!x || !object) return;
    // Only the pointer is used: the object may be half destroyed.
    if (auto r = x->referrers.find(object); r != x->referrers.end()) {
        x->live -= r->second.entries;
        x->referrers.erase(r);
    }
    x->dirty.erase(object);
    x->volatiles.erase(object);
    // A container leaving takes its writes out of the design's sight: its
    // owners look again (and turn volatile while they still reach it).
    if (x->containers.erase(object))
        if (auto t = x->byTarget.find(object); t != x->byTarget.end())
            for (const VeskReferrerIndex::Entry& e : t->second)
                if (x->valid(e)) x->dirty.insert(e.referrer);
}

void vesk_note_unmarked_write(VeskObject* object) {
    if (!object) return;
    if (VeskDesign* d = object->design(); d && d->referrerIndex()) d->referrerIndex()->dirty.insert(object);
}

void vesk_usedin_index(VeskDesign* design, bool enable) {
    if (!design) return;
    if (!enable) {
        design->discardReferrerIndex();
        return;
    }
    if (!design->referrerIndex()) {
        auto* x = new VeskReferrerIndex;
        x->design = design;
        design->setReferrerIndex(x);
    }
    design->referrerIndex()->build();
}

VeskUsedinStats& vesk_usedin_stats() { return g_stats; }

// ---- usedin ------------------------------------------------------------------------

namespace {

enum class UsedinMode { automatic, walk };

VeskAggregate* answerUsedin(VeskObject* target, VeskDesign* design, VeskDomain* domain, VeskAttribute* attribute,
                            VeskAggregate* result, UsedinMode mode) {
    if (domain && !vesk_is_entity(domain)) {
        vesk_report(vesk_general_messages(), 1072, vesk_str_or(domain->name(), ""));
        return nullptr;
    }
    if (!target) {
        vesk_report(vesk_general_messages(), 1073);
        return nullptr;
    }
    ++g_stats.queries;
    if (!design) design = target->design();
    VeskDomain* entities = entityRootDomain();
    VeskDomain* search = domain ? domain : attribute ? attribute->owner() : nullptr;
    if (search && entities && !search->typeIs(entities)) search = entities;
    if (!search) search = entities;
    if (!result) result = new ListOfVeskObject(0);
    if (!design) return result;

    // A design being read changes under the readers' hands: walk it.
    const bool indexed = mode == UsedinMode::automatic && design->state() != 1;
    if (indexed && !design->referrerIndex() && design->usedinScans() >= kVeskUsedinIndexAfterScans)
        vesk_usedin_index(design, true);
    if (indexed && design->referrerIndex()) {
        design->referrerIndex()->answer(target, search, attribute, result);
        return result;
    }

    design->countUsedinScan();
    ++g_stats.scans;
    const uint32_t marks = vesk_mark_begin();
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domain(search);
    WalkContext c;
    c.design = design;
    while (VeskObject* o = cursor.next()) {
        ++g_stats.objectsExamined;
        if (refersTo(o, target, attribute, c)) appendResult(result, o);
    }
    vesk_mark_end(marks);
    return result;
}

}  // namespace

VeskAggregate* usedin(VeskObject* target, VeskDesign* design, VeskDomain* domain, VeskAttribute* attribute,
                      VeskAggregate* result) {
    return answerUsedin(target, design, domain, attribute, result, UsedinMode::automatic);
}

VeskAggregate* vesk_usedin_walk(VeskObject* target, VeskDesign* design, VeskDomain* domain, VeskAttribute* attribute,
                                VeskAggregate* result) {
    return answerUsedin(target, design, domain, attribute, result, UsedinMode::walk);
}

VeskAggregate* VeskObject::usedin(VeskDomain* domain, VeskAttribute* attribute, VeskAggregate* result) {
    return ::usedin(this, nullptr, domain, attribute, result);
}
