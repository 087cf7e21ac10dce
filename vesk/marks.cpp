// Mark-set pool and open stack. Invariants: a record's id is its position
// in the pool plus one; the open stack never ends in a null entry (ended
// sets leave null holes below open ones until those end too).
#include "vesk/marks.h"

#include <new>

#include "vesk/messages.h"

namespace {

struct MarkSet {
    uint32_t id;
    uint32_t stamp;
    bool inUse;
};

constexpr uint32_t kNestingLimit = 10;

// Process-wide and never freed, records included. The two lists live in
// static storage, not on the heap, so that a plug-in that holds the library
// and is unloaded leaves no allocation of its start-up behind.
alignas(VeskVectorOf<MarkSet*>) unsigned char g_poolBytes[sizeof(VeskVectorOf<MarkSet*>)];
alignas(VeskVectorOf<MarkSet*>) unsigned char g_openBytes[sizeof(VeskVectorOf<MarkSet*>)];
VeskVectorOf<MarkSet*>& g_pool = *new (g_poolBytes) VeskVectorOf<MarkSet*>;
VeskVectorOf<MarkSet*>& g_open = *new (g_openBytes) VeskVectorOf<MarkSet*>;

// The set of that id; id 0 is the innermost open set. Null when none.
MarkSet* findSet(uint32_t id) {
    if (id == 0) return g_open.last();
    return id <= g_pool.count ? g_pool[id - 1] : nullptr;
}

}  // namespace

uint32_t vesk_mark_begin() {
    MarkSet* set = nullptr;
    for (MarkSet* s : g_pool)
        if (!s->inUse) {
            set = s;
            break;
        }
    if (!set) {
        set = new MarkSet{g_pool.count + 1, 0, false};
        g_pool.append(set);
    }
    if (set->stamp == 0xFFFFFFFFu) {
        // The stamp would wrap onto marks made long ago. Clearing them needs
        // every object of every design in memory; designs do that when they
        // exist. Restart from 0 so that the increment below gives 1.
        set->stamp = 0;
    }
    g_open.append(set);
    if (g_open.count > kNestingLimit) vesk_report(vesk_general_messages(), 1041, g_open.count);
    ++set->stamp;
    set->inUse = true;
    return set->id;
}

void vesk_mark_end(uint32_t setId) {
    MarkSet* set = findSet(setId);
    if (!set || !set->inUse) return;
    set->inUse = false;
    for (MarkSet*& s : g_open)
        if (s == set) s = nullptr;
    while (g_open.count > 0 && g_open.last() == nullptr) g_open.pop();
    if (g_open.count == 0) g_open.reserve(0);
}

void vesk_mark(VeskObject* object, uint32_t setId) {
    MarkSet* set = findSet(setId);
    if (!object || !set) return;
    auto* m = static_cast<VeskMarkManager*>(object->findManager(kVeskMarkManagerCode));
    if (!m) {
        m = new VeskMarkManager;
        object->addManager(m);
    }
    uint32_t i = set->id;
    if (m->stamps.capacity < i) m->stamps.reserve(i + 3);
    while (m->stamps.count < i) m->stamps.append(0);
    m->stamps[i - 1] = set->stamp;
}

bool vesk_is_marked(const VeskObject* object, uint32_t setId) {
    MarkSet* set = findSet(setId);
    if (!object || !set) return false;
    auto* m = static_cast<VeskMarkManager*>(object->findManager(kVeskMarkManagerCode));
    return m && m->stamps.count >= set->id && m->stamps[set->id - 1] == set->stamp;
}

void vesk_mark_clear_object(VeskObject* object, uint32_t setId) {
    if (!object) return;
    if (g_open.count == 0) {
        object->removeManager(kVeskMarkManagerCode);
        return;
    }
    MarkSet* set = findSet(setId);
    auto* m = static_cast<VeskMarkManager*>(object->findManager(kVeskMarkManagerCode));
    if (set && m && m->stamps.count >= set->id) m->stamps[set->id - 1] = 0;
}

uint32_t vesk_mark_open_depth() { return g_open.count; }
