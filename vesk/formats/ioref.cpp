// Forward references: the pool, the pending records, resolution and the
// table of ids.
//
// Invariants:
// 1. A record in state kUnread owns its group list; kRead holds the object
//    (kFailed holds null). A record never leaves kRead/kFailed.
// 2. Every group and pending record lies in the table's pool; unlinking
//    them on resolution does not free them, clearing the table frees all.
// 3. The table holds fewer than three quarters of its capacity, so every
//    probe sequence reaches an empty record.
#include "vesk/formats/ioref.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "vesk/aggregate.h"
#include "vesk/domain.h"
#include "vesk/formats/select_path.h"
#include "vesk/messages.h"
#include "vesk/union.h"

namespace {

constexpr size_t kChunkBytes = 64 * 1024;

const char* domainName(VeskDomain* d) { return d && d->name() ? d->name() : "<null>"; }

}  // namespace

// ---- Pool ---------------------------------------------------------------------

void* VeskIoPool::allocate(size_t bytes) {
    bytes = (bytes + 15) & ~size_t{15};
    if (static_cast<size_t>(end_ - next_) < bytes || !next_) {
        const size_t header = (sizeof(Chunk) + 15) & ~size_t{15};
        const size_t size = bytes + header > kChunkBytes ? bytes + header : kChunkBytes;
        auto* chunk = static_cast<Chunk*>(std::malloc(size));
        if (!chunk) {
            vesk_report(vesk_io_messages(), 2);
            return nullptr;
        }
        chunk->previous = chunks_;
        chunks_ = chunk;
        footprint_ += size;
        next_ = reinterpret_cast<char*>(chunk) + header;
        end_ = reinterpret_cast<char*>(chunk) + size;
    }
    void* p = next_;
    next_ += bytes;
    return p;
}

void VeskIoPool::clear() {
    while (chunks_) {
        Chunk* previous = chunks_->previous;
        std::free(chunks_);
        chunks_ = previous;
    }
    next_ = end_ = nullptr;
    footprint_ = 0;
}

// ---- Pending records --------------------------------------------------------------

void vesk_udef::resolve(VeskObject*, uint32_t) {}

void* vesk_udef_agg::slotAddress() {
    if (!owner || !owner->isaType(&VeskAggregate::typePtr)) return nullptr;
    return static_cast<VeskAggregate*>(owner)->slotAddressGrow(index);
}

void vesk_udef_select::resolve(VeskObject* object, uint32_t id) {
    if (!object || !owner) return;
    if (attribute) {
        if (!vesk_select_store(owner, attribute, index, object))
            vesk_report(vesk_io_messages(), 2007, id, static_cast<int32_t>(line),
                        domainName(vesk_object_domain(object)), domainName(attribute->domain()));
        return;
    }
    auto* select = owner->isaType(&VeskUnion::typePtr) ? static_cast<VeskUnion*>(vesk_cast(owner, &VeskUnion::typePtr))
                                                      : nullptr;
    if (!select || !vesk_select_choose_for(select, object))
        vesk_report(vesk_io_messages(), 2007, id, static_cast<int32_t>(line), domainName(vesk_object_domain(object)),
                    domainName(vesk_object_domain(owner)));
}

// ---- vesk_ioref ------------------------------------------------------------------------

VeskObject* vesk_ioref::objectOrMarker() const {
    if (state == kRead) return object;
    if (state == kFailed) return nullptr;
    return static_cast<VeskObject*>(vesk_unresolved_marker());
}

namespace {

// The group of the expected domain, made at the head when missing.
VeskIorefGroup* groupFor(vesk_ioref& ref, VeskIoPool& pool, VeskDomain* expected) {
    for (VeskIorefGroup* g = ref.groups; g; g = g->next)
        if (g->expected == expected) return g;
    auto* g = static_cast<VeskIorefGroup*>(pool.allocate(sizeof(VeskIorefGroup)));
    if (!g) return nullptr;
    *g = VeskIorefGroup{expected, nullptr, ref.groups};
    ref.groups = g;
    return g;
}

template <class Record, class... Args>
bool addNew(vesk_ioref& ref, VeskIoPool& pool, VeskDomain* expected, Args... args) {
    VeskIorefGroup* g = groupFor(ref, pool, expected);
    void* memory = g ? pool.allocate(sizeof(Record)) : nullptr;
    if (!memory) return false;
    auto* r = new (memory) Record(args...);
    r->next = g->records;
    g->records = r;
    return true;
}

}  // namespace

bool vesk_ioref::addPending(VeskIoPool& pool, void* slot, VeskAttribute* attribute, VeskObject* owner,
                            int32_t index, uint32_t line) {
    if (!attribute || !owner || state != kUnread) return false;
    VeskDomain* ownerDomain = vesk_object_domain(owner);
    const VeskNodeType n = vesk_domain_node_type(ownerDomain);
    VeskDomain* expected = attribute->domain();
    switch (n) {
        case kVeskNodeEntity:
        case kVeskNodeSelect:
        case kVeskNodeDesign:
            return addNew<vesk_udef_single>(*this, pool, expected, owner, line, slot);
        case kVeskNodeAggregate:
            if (index < 0) return false;
            return addNew<vesk_udef_agg>(*this, pool, expected, owner, line, static_cast<uint32_t>(index));
        default:
            vesk_report(vesk_io_messages(), 2012, domainName(ownerDomain), static_cast<int32_t>(n));
            return false;
    }
}

bool vesk_ioref::addSelectPending(VeskIoPool& pool, VeskAttribute* selectAttribute, VeskObject* owner,
                                  int32_t index, uint32_t line) {
    if (!owner || state != kUnread) return false;
    return addNew<vesk_udef_select>(*this, pool, nullptr, owner, line, selectAttribute, index);
}

bool vesk_ioref::addRecord(VeskIoPool& pool, vesk_udef* record) {
    if (!record || state != kUnread) return false;
    VeskIorefGroup* g = groupFor(*this, pool, nullptr);
    if (!g) return false;
    record->next = g->records;
    g->records = record;
    return true;
}

void vesk_ioref::resolve(VeskObject* o) {
    if (state != kUnread) return;
    VeskIorefGroup* g = o ? groups : nullptr;
    state = o ? kRead : kFailed;
    object = o;
    if (!g) return;
    VeskDomain* od = vesk_object_domain(o);
    for (; g; g = g->next) {
        if (!g->expected) {
            for (vesk_udef* r = g->records; r; r = r->next) r->resolve(o, id);
            continue;
        }
        if (od && od->isActive() && od->typeIs(g->expected)) {
            // One cast serves the whole group.
            VeskTypePtr* cell = g->expected->typeCell();
            void* value = cell ? vesk_cast(o, cell) : nullptr;
            for (vesk_udef* r = g->records; r; r = r->next)
                if (void* slot = r->slotAddress()) *static_cast<void**>(slot) = value;
        } else {
            for (vesk_udef* r = g->records; r; r = r->next)
                vesk_report(vesk_io_messages(), 2007, id, static_cast<int32_t>(r->line), domainName(od),
                            domainName(g->expected));
        }
    }
}

uint32_t vesk_ioref::firstLine() const {
    if (state != kUnread) return 0;
    uint32_t first = 0;
    for (VeskIorefGroup* g = groups; g; g = g->next)
        for (vesk_udef* r = g->records; r; r = r->next)
            if (r->line && (first == 0 || r->line < first)) first = r->line;
    return first;
}

// ---- Table ------------------------------------------------------------------------------

VeskIorefTable::~VeskIorefTable() { clear(); }

void VeskIorefTable::clear() {
    std::free(slots_);
    slots_ = nullptr;
    capacity_ = shift_ = count_ = 0;
    pool_.clear();
}

vesk_ioref* VeskIorefTable::find(uint32_t id) const {
    if (!slots_) return nullptr;
    for (uint32_t i = home(id);; i = (i + 1) & (capacity_ - 1)) {
        vesk_ioref& r = slots_[i];
        if (r.state == vesk_ioref::kEmpty) return nullptr;
        if (r.id == id) return &r;
    }
}

bool VeskIorefTable::grow() {
    const uint64_t wanted = capacity_ ? uint64_t{capacity_} * 2 : 1024;
    if (wanted > (uint64_t{1} << 31)) {
        vesk_report(vesk_io_messages(), 2);
        return false;
    }
    auto* fresh = static_cast<vesk_ioref*>(std::calloc(wanted, sizeof(vesk_ioref)));
    if (!fresh) {
        vesk_report(vesk_io_messages(), 2);
        return false;
    }
    vesk_ioref* old = slots_;
    const uint32_t oldCapacity = capacity_;
    slots_ = fresh;
    capacity_ = static_cast<uint32_t>(wanted);
    shift_ = 0;
    while ((uint32_t{1} << shift_) < capacity_) ++shift_;
    for (uint32_t i = 0; i < oldCapacity; ++i) {
        if (old[i].state == vesk_ioref::kEmpty) continue;
        uint32_t j = home(old[i].id);
        while (slots_[j].state != vesk_ioref::kEmpty) j = (j + 1) & (capacity_ - 1);
        slots_[j] = old[i];
    }
    std::free(old);
    return true;
}

vesk_ioref* VeskIorefTable::findOrAdd(uint32_t id) {
    if (vesk_ioref* r = find(id)) return r;
    if ((uint64_t{count_} + 1) * 4 > uint64_t{capacity_} * 3 && !grow()) return nullptr;
    uint32_t i = home(id);
    while (slots_[i].state != vesk_ioref::kEmpty) i = (i + 1) & (capacity_ - 1);
    vesk_ioref& r = slots_[i];
    r.id = id;
    r.state = vesk_ioref::kUnread;
    r.groups = nullptr;
    ++count_;
    return &r;
}
