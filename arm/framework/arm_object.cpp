// ARM objects: creation numbers, ownership of AIM instances at save, the
// claim closure, and the link tests of mapping paths.
//
// Design notes:
//  1. Ownership exists for the save: the root of each ARM object and the
//     instances it owns are numbered together. Component records
//     (ARMComponentManager) say who owns an instance; the first claimant
//     keeps it. Records and owned lists are outside every design, so
//     filling them marks nothing modified.
//  2. The claim closure is one depth-first walk per ARM object with one
//     visited mark, so each instance is expanded at most once per save. The
//     mark lives on the instance's component record, which the walk makes
//     for every instance it meets anyway: a toolpath of a million points
//     then costs one small record per point, not a mark record as well.
//     The walk uses an explicit stack (children of each open instance kept
//     in one shared buffer), not recursion: a toolpath may chain a million
//     instances. Instances join an owner's list in preorder.
//  3. An instance is an entity, select or aggregate by its class; a
//     select's value and an aggregate's elements are read as whole objects
//     through their value class's cast, since AIM elements are stored as
//     their element class's view.
#include "arm/framework/arm_object.h"

#include <unordered_map>
#include <vector>

#include "arm/framework/arm_registry.h"
#include "vesk/domain.h"
#include "vesk/types.h"
#include "vesk/union.h"

namespace {

int32_t g_creationCounter = 1;

}  // namespace

// ---- KVModule ------------------------------------------------------------------

KVModule::KVModule() : creation_number(g_creationCounter++) {}

KVModule::~KVModule() = default;

int32_t arm_next_creation_number() { return g_creationCounter; }

void KVModule::take_ownership(VeskObject* obj) {
    ARMComponentManager* record = arm_component_record(obj);
    if (!record || record->owner) return;
    record->owner = this;
    owned.addTransient(obj);
}

void KVModule::claim_object(VeskObject* obj) {
    ARMComponentManager* record = arm_component_record(obj);
    if (!record || record->owner) return;
    if (arm_is_entity(obj) && !arm_has_arm_object(obj)) take_ownership(obj);
}

void KVModule::add_components(VeskAggregate* list) {
    if (!list) return;
    KVModule* current = this;
    const uint32_t n = list->count();
    for (uint32_t i = 0; i < n; ++i) {
        VeskObject* entry = arm_element(list, i);
        if (!entry) continue;
        if (KVModule* other = arm_first_arm_object(entry)) {
            current = other;
            continue;
        }
        ARMComponentManager* record = arm_component_record(entry);
        if (record->owner) continue;
        record->owner = current;
        current->owned.addTransient(entry);
    }
}

void KVModule::comment_root() {
    VeskObject* r = root();
    if (!r) return;
    VeskRefString text(r->comment() ? r->comment() : "");
    VeskRefString added = report();
    if (added.text()) text.append(added.text());
    r->setComment(text.text());
}

// ---- Lookups and records -------------------------------------------------------

KVModule* arm_as_arm_object(VeskManager* manager) {
    return manager && arm_is_arm_code(manager->typeCode()) ? static_cast<KVModule*>(manager) : nullptr;
}

KVModule* arm_find_arm_object(VeskObject* obj, uint32_t code) {
    if (!obj || !arm_is_arm_code(code)) return nullptr;
    VeskManager* m = obj->findManager(code);
    return m ? static_cast<KVModule*>(m) : nullptr;
}

KVModule* arm_first_arm_object(VeskObject* obj) {
    if (!obj) return nullptr;
    for (VeskManager* m = obj->managers(); m; m = m->next)
        if (KVModule* k = arm_as_arm_object(m)) return k;
    return nullptr;
}

bool arm_has_arm_object(VeskObject* obj) { return arm_first_arm_object(obj) != nullptr; }

namespace {

// Fixed-size slots in blocks, on a free list; every block is released when
// no record is left (after each save).
class RecordPool {
public:
    static constexpr size_t kSlot = sizeof(ARMComponentManager);
    static constexpr size_t kPerBlock = 4096;

    void* take() {
        if (!free_) grow();
        void* p = free_;
        free_ = *static_cast<void**>(p);
        ++live_;
        return p;
    }
    void give(void* p) {
        *static_cast<void**>(p) = free_;
        free_ = p;
        if (--live_ == 0) releaseAll();
    }

private:
    void grow() {
        auto* block = static_cast<unsigned char*>(::operator new(kSlot * kPerBlock));
        blocks_.push_back(block);
        for (size_t i = kPerBlock; i-- > 0;) {
            void* slot = block + i * kSlot;
            *static_cast<void**>(slot) = free_;
            free_ = slot;
        }
    }
    void releaseAll() {
        for (void* b : blocks_) ::operator delete(b);
        blocks_.clear();
        free_ = nullptr;
    }

    std::vector<void*> blocks_;
    void* free_ = nullptr;
    size_t live_ = 0;
};

RecordPool& recordPool() {
    static RecordPool* pool = new RecordPool;  // never destroyed: records may outlive static destruction
    return *pool;
}

template <class Record>
Record* recordOf(VeskObject* obj) {
    if (!obj) return nullptr;
    if (VeskManager* m = obj->findManager(Record::staticTypeCode())) return static_cast<Record*>(m);
    auto* r = new Record;
    obj->addManager(r);
    return r;
}

}  // namespace

void* ARMComponentManager::operator new(size_t size) {
    return size == RecordPool::kSlot ? recordPool().take() : ::operator new(size);
}

void ARMComponentManager::operator delete(void* memory) noexcept {
    if (memory) recordPool().give(memory);
}

ARMGcInfo* arm_gc_info(VeskObject* obj) { return recordOf<ARMGcInfo>(obj); }

ARMComponentManager* arm_component_record(VeskObject* obj) { return recordOf<ARMComponentManager>(obj); }

void arm_attach_object(KVModule* object, VeskObject* root) {
    if (!object || !root) return;
    arm_mark_root(root);
    root->addManager(object);
}

void arm_mark_root(VeskObject* obj) {
    if (ARMGcInfo* info = arm_gc_info(obj)) info->arm_root = 1;
}

void arm_mark_path_node(VeskObject* obj) {
    if (ARMGcInfo* info = arm_gc_info(obj)) info->path_node = 1;
}

// ---- Kinds of instances and their object values ---------------------------------

bool arm_is_entity(VeskObject* obj) { return obj && obj->isaType(&VeskStructure::typePtr); }

bool arm_is_select(VeskObject* obj) { return obj && obj->isaType(&VeskUnion::typePtr); }

bool arm_is_aggregate(VeskObject* obj) { return obj && obj->isaType(&VeskAggregate::typePtr); }

bool arm_attribute_is_entity(VeskAttribute* attribute) {
    return attribute && vesk_attribute_node_type(attribute) > kVeskNodeMismatched;
}

bool arm_has_object_elements(VeskAggregate* aggregate) {
    if (!aggregate) return false;
    if (VeskTypePtr* cell = aggregate->getElementTypePtr()) {
        VeskType* t = cell->get();
        return t && t->isClass();
    }
    // Untyped pointer forms (path lists and the like) hold objects.
    if (aggregate->isaType(&VeskPtrList::typePtr) || aggregate->isaType(&VeskPtrSet::typePtr) ||
        aggregate->isaType(&VeskPtrBag::typePtr) || aggregate->isaType(&VeskPtrArray::typePtr))
        return true;
    return arm_attribute_is_entity(aggregate->getAttribute(nullptr));
}

VeskObject* arm_element(VeskAggregate* aggregate, uint32_t i) {
    if (!aggregate || i >= aggregate->count()) return nullptr;
    VeskTypePtr* cell = aggregate->getElementTypePtr();
    if (!cell) {
        if (!arm_has_object_elements(aggregate)) return nullptr;
        return static_cast<VeskObject*>(aggregate->get(static_cast<int32_t>(i)));
    }
    VeskType* t = cell->get();
    if (!t || !t->isClass()) return nullptr;
    void* p = aggregate->get(static_cast<int32_t>(i));
    return p ? t->asObject(p) : nullptr;
}

VeskObject* arm_select_value(VeskObject* obj) {
    if (!arm_is_select(obj)) return nullptr;
    auto* select = static_cast<VeskUnion*>(obj);
    if (!select->hasChoice()) return nullptr;
    VeskTypePtr* cell = select->chosenType();
    if (!cell) {
        // A best-fit select knows its choice only as an attribute.
        VeskAttribute* a = select->chosenAttribute();
        return arm_attribute_is_entity(a) ? select->getObject(a, 0) : nullptr;
    }
    VeskType* t = cell->get();
    if (!t || !t->isClass()) return nullptr;
    void* p = select->valueAs<void*>();
    if (vesk_is_unresolved(p)) p = select->resolveSlot(select->slotAddress(nullptr, 0));
    return p ? t->asObject(p) : nullptr;
}

void arm_add_all(VeskPtrSet& set, VeskAggregate* list) {
    const uint32_t n = list ? list->count() : 0;
    for (uint32_t i = 0; i < n; ++i)
        if (VeskObject* o = arm_element(list, i)) set.add(o, &VeskObject::typePtr);
}

// ---- Link tests ------------------------------------------------------------------

VeskObject* arm_select_final_object(VeskObject* obj) {
    while (obj && arm_is_select(obj)) obj = arm_select_value(obj);
    return obj;
}

bool arm_aggregate_contains(VeskObject* aggregate, VeskObject* target) {
    if (!arm_is_aggregate(aggregate)) return false;
    auto* a = static_cast<VeskAggregate*>(aggregate);
    if (!arm_has_object_elements(a)) return false;
    const uint32_t n = a->count();
    for (uint32_t i = 0; i < n; ++i)
        if (arm_select_final_object(arm_element(a, i)) == target) return true;
    return false;
}

// Recursion follows the nesting of aggregate types (bounded by the schema
// and by depth), not the size of the data.
bool arm_path_reaches(VeskObject* obj, VeskObject* target, int depth) {
    for (;;) {
        if (!obj) return false;
        if (obj == target) return depth == 0;
        if (!arm_is_select(obj)) break;
        obj = arm_select_value(obj);
    }
    if (depth <= 0 || !arm_is_aggregate(obj)) return false;
    auto* a = static_cast<VeskAggregate*>(obj);
    if (!arm_has_object_elements(a)) return false;
    const uint32_t n = a->count();
    for (uint32_t i = 0; i < n; ++i)
        if (arm_path_reaches(arm_element(a, i), target, depth - 1)) return true;
    return false;
}

bool arm_unlink(VeskObject* holder, VeskObject* target) {
    for (;;) {
        if (!holder) return false;
        if (holder == target) return true;
        if (!arm_is_select(holder)) break;
        holder = arm_select_value(holder);
    }
    if (!arm_is_aggregate(holder)) return false;
    auto* a = static_cast<VeskAggregate*>(holder);
    if (!arm_has_object_elements(a)) return false;
    const uint32_t n = a->count();
    uint32_t i = 0;
    while (i < n) {
        if (arm_unlink(arm_element(a, i), target))
            a->removeAt(static_cast<int32_t>(i));
        else
            ++i;
    }
    return false;
}

// ---- The claim closure ------------------------------------------------------------

namespace {

// The walk of one save: the open instances and the children of each still
// to visit.
class ClaimWalk {
public:
    // claim_expand of x for a, and everything it reaches.
    void expand(KVModule* a, VeskObject* x) {
        if (!x || !mark(arm_component_record(x))) return;
        open(x);
        while (!frames_.empty()) {
            Frame& f = frames_.back();
            if (f.next == f.end) {
                children_.resize(f.begin);
                frames_.pop_back();
                continue;
            }
            VeskObject* y = children_[f.next++];
            if (!visit(a, y)) continue;
            open(y);
        }
    }

private:
    struct Frame {
        size_t begin, end, next;
    };

    // Marks the record's instance expanded; false when it was already.
    static bool mark(ARMComponentManager* record) {
        if (!record || record->expanded) return false;
        record->expanded = true;
        return true;
    }

    // claim_visit of y for a: true when y is to be expanded next (marked).
    // An aggregate of numbers, texts or enumerations leads nowhere and is
    // never owned: it gets no record (a point's coordinates).
    bool visit(KVModule* a, VeskObject* y) {
        if (!y) return false;
        const Kind kind = kindOf(y);
        if (kind == Kind::aggregate && !arm_has_object_elements(static_cast<VeskAggregate*>(y))) return false;
        ARMComponentManager* record = arm_component_record(y);
        if (record->owner == a) return false;  // expanded from a's own list
        if (kind == Kind::entity) {
            if (arm_has_arm_object(y)) return false;  // another application object
            a->take_ownership(y);
        }
        return mark(record);
    }

    // Pushes the object values x refers to, in attribute (or element) order.
    void open(VeskObject* x) {
        const size_t begin = children_.size();
        const Kind kind = kindOf(x);
        if (kind == Kind::entity) {
            if (ListOfVeskAttribute* all = x->allAttributes())
                for (VeskAttribute* attribute : objectAttributes(all)) children_.push_back(x->getObject(attribute, 0));
        } else if (kind == Kind::aggregate) {
            auto* a = static_cast<VeskAggregate*>(x);
            if (arm_has_object_elements(a)) {
                const uint32_t n = a->count();
                for (uint32_t i = 0; i < n; ++i) children_.push_back(arm_element(a, i));
            }
        } else if (kind == Kind::select) {
            children_.push_back(arm_select_value(x));
        }
        frames_.push_back(Frame{begin, children_.size(), begin});
    }

    // An object's kind follows from its class; a walk meets few classes,
    // over and over, so the answers are kept by class (a few entries).
    enum class Kind : uint8_t { other, entity, aggregate, select };
    struct KindEntry {
        VeskTypePtr* cell = nullptr;
        Kind kind = Kind::other;
    };
    Kind kindOf(VeskObject* o) {
        VeskTypePtr* cell = o->getTypePtr();
        KindEntry& e = kinds_[(reinterpret_cast<uintptr_t>(cell) >> 3) & 7];
        if (e.cell != cell) {
            e.cell = cell;
            e.kind = arm_is_entity(o)      ? Kind::entity
                     : arm_is_aggregate(o) ? Kind::aggregate
                     : arm_is_select(o)    ? Kind::select
                                           : Kind::other;
        }
        return e.kind;
    }
    // The attributes of an attribute list that hold objects, in order.
    const std::vector<VeskAttribute*>& objectAttributes(ListOfVeskAttribute* all) {
        auto [at, fresh] = attributes_.try_emplace(all);
        if (fresh) {
            const uint32_t n = all->count();
            for (uint32_t i = 0; i < n; ++i)
                if (VeskAttribute* attribute = all->at(static_cast<int32_t>(i)); arm_attribute_is_entity(attribute))
                    at->second.push_back(attribute);
        }
        return at->second;
    }

    std::vector<Frame> frames_;
    std::vector<VeskObject*> children_;
    KindEntry kinds_[8];
    std::unordered_map<ListOfVeskAttribute*, std::vector<VeskAttribute*>> attributes_;
};

}  // namespace

void arm_claim_closure(const std::vector<KVModule*>& objects) {
    ClaimWalk walk;
    for (KVModule* a : objects) {
        if (!a) continue;
        walk.expand(a, a->root());
        for (uint32_t j = 0; j < a->owned.count(); ++j)
            walk.expand(a, static_cast<VeskObject*>(a->owned.get(static_cast<int32_t>(j))));
    }
}
