// Object identifiers: the prefix table and its hash, the prefix generator,
// the per-design allocators and object tables, and the marking pass of the
// native writers. See oid.h for the layout and the invariants.
#include "vesk/formats/oid.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>
#include <new>
#include <thread>

#include "vesk/aggregate.h"
#include "vesk/cursor.h"
#include "vesk/arena.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/messages.h"
#include "vesk/union.h"

namespace {

constexpr uint32_t kEntrySize = sizeof(VeskHashEntry) + sizeof(uint32_t);
const char kHexDigits[] = "0123456789ABCDEF";

int64_t systemClock() { return static_cast<int64_t>(std::time(nullptr)); }
uint32_t systemProcessId() { return static_cast<uint32_t>(getpid()); }

// The generator's process-wide state.
struct Generator {
    bool freshStart = true;
    uint32_t processId = 0;
    uint8_t counter = 0;
    int64_t time = 0;
    uint8_t host[4] = {};
    int64_t (*clock)() = systemClock;
    uint32_t (*pid)() = systemProcessId;
};

Generator& generator() {
    static Generator g;
    return g;
}

void putBigEndian(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value >> 24);
    at[1] = uint8_t(value >> 16);
    at[2] = uint8_t(value >> 8);
    at[3] = uint8_t(value);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Allocator slot of a prefix record's kind: 1 header, 2 system, else data.
int allocatorSlot(uint8_t kind) { return kind == 1 || kind == 2 ? kind : 0; }

VeskOIDObjectTable* newObjectTable(VeskOIDAllocator* allocator, VeskOIDPrefix* record) {
    auto* t = new (std::nothrow) VeskOIDObjectTable;
    if (!t) return nullptr;
    t->allocator = allocator;
    t->prefix = record;
    t->nextInAllocator = allocator->tables;
    if (allocator->tables) allocator->tables->previousInAllocator = t;
    allocator->tables = t;
    t->nextInPrefix = record->tables;
    if (record->tables) record->tables->previousInPrefix = t;
    record->tables = t;
    return t;
}

void unlinkFromPrefix(VeskOIDObjectTable* t) {
    if (t->previousInPrefix)
        t->previousInPrefix->nextInPrefix = t->nextInPrefix;
    else if (t->prefix)
        t->prefix->tables = t->nextInPrefix;
    if (t->nextInPrefix) t->nextInPrefix->previousInPrefix = t->previousInPrefix;
    t->nextInPrefix = t->previousInPrefix = nullptr;
}

void freeObjectTable(VeskOIDObjectTable* t) {
    for (VeskObject*** block : t->cells) {
        if (!block) continue;
        vesk_object_free(block);  // its 256 cells with it
    }
    delete t;
}

// The allocator's table under the record, moved to the front of the
// record's list; made when missing (null when that fails).
VeskOIDObjectTable* tableFor(VeskOIDAllocator* allocator, VeskOIDPrefix* record, bool make) {
    for (VeskOIDObjectTable* t = record->tables; t; t = t->nextInPrefix) {
        if (t->allocator != allocator) continue;
        if (t != record->tables) {
            // The last used table goes first: lookups mostly repeat.
            unlinkFromPrefix(t);
            t->nextInPrefix = record->tables;
            record->tables->previousInPrefix = t;
            record->tables = t;
        }
        return t;
    }
    return make ? newObjectTable(allocator, record) : nullptr;
}

// Stores (or, for null, clears) the object at `serial` of table t. A
// block's 16 rows and their 256 cells are one allocation, made on first
// use in the arena of the design (objects get their serials in runs, and
// the arena's memory is on huge pages, which a million objects' cells
// would otherwise fault in page by page).
void placeObject(VeskOIDObjectTable* t, uint32_t serial, VeskObject* object) {
    VeskObject***& block = t->cells[serial >> 8];
    if (!block) {
        if (!object) return;
        VeskDesign* design = t->allocator ? t->allocator->design : nullptr;
        constexpr size_t kRows = 16 * sizeof(VeskObject**), kCells = 256 * sizeof(VeskObject*);
        void* memory = vesk_object_alloc(kRows + kCells, design ? design->arena() : nullptr);
        if (!memory) return;  // message 2 given
        auto** rows = static_cast<VeskObject***>(memory);
        auto** cells = reinterpret_cast<VeskObject**>(static_cast<char*>(memory) + kRows);
        std::memset(cells, 0, kCells);
        for (int i = 0; i < 16; ++i) rows[i] = cells + 16 * i;
        block = rows;
    }
    VeskObject*& cell = block[(serial >> 4) & 15][serial & 15];
    if (!cell && object) ++t->count;
    if (cell && !object) --t->count;
    cell = object;
}

template <typename F>
void forEachObject(VeskOIDObjectTable* t, F visit) {
    for (VeskObject*** block : t->cells) {
        if (!block) continue;
        for (int i = 0; i < 16; ++i) {
            if (!block[i]) continue;
            for (int j = 0; j < 16; ++j)
                if (VeskObject* o = block[i][j]) visit(o);
        }
    }
}

}  // namespace

void vesk_oid_set_sources(int64_t (*clock)(), uint32_t (*processId)()) {
    Generator& g = generator();
    g.clock = clock ? clock : systemClock;
    g.pid = processId ? processId : systemProcessId;
    // Time values of another clock say nothing of this one's.
    g.freshStart = true;
    g.time = 0;
}

// ---- Hash ----------------------------------------------------------------------

VeskOIDHash::VeskOIDHash(uint32_t capacity) : VeskHash(capacity, kEntrySize) {}

uint32_t VeskOIDHash::hash(const void* key) const {
    auto* b = static_cast<const uint8_t*>(key);
    uint32_t h = 0;
    for (int group = 0; group < 4; ++group, b += 5)
        h = h + (uint32_t(b[0]) + b[1] + b[2] + b[3] + b[4]) * 12345u + 5u;
    return h ? h : 1;
}

bool VeskOIDHash::equal(const void* a, const void* b) const {
    return std::memcmp(a, b, kVeskOidBytes) == 0;
}

// ---- Table ------------------------------------------------------------------------

VeskOIDTable::VeskOIDTable(uint32_t initialCapacity)
    : hash_(initialCapacity ? initialCapacity : 200), capacity_(initialCapacity ? initialCapacity : 200) {
    records_ = new (std::nothrow) VeskOIDPrefix*[capacity_];
    if (!records_) capacity_ = 0;
    const uint8_t zero[kVeskOidBytes] = {};
    VeskOIDPrefix* first = addPrefix(zero);
    if (!first || first->index != 0) vesk_report(vesk_general_messages(), 1058);
}

VeskOIDTable::~VeskOIDTable() {
    for (uint32_t i = 0; i < count_; ++i) {
        VeskOIDPrefix* r = records_[i];
        // Tables still linked belong to live allocators; detach them.
        for (VeskOIDObjectTable* t = r->tables; t; t = t->nextInPrefix) t->prefix = nullptr;
        delete r;
    }
    delete[] records_;
}

VeskOIDPrefix* VeskOIDTable::findPrefix(const uint8_t* prefix) {
    if (!prefix) return nullptr;
    uint32_t position = hash_.findValue(prefix);
    return position < count_ ? records_[position] : nullptr;
}

VeskOIDPrefix* VeskOIDTable::addPrefix(const uint8_t* prefix) {
    if (!prefix) return nullptr;
    if (VeskOIDPrefix* known = findPrefix(prefix)) return known;
    if (count_ >= kVeskOidMaxRecords) return nullptr;
    if (count_ == capacity_) {
        uint64_t bigger = uint64_t(capacity_) + uint64_t(float(capacity_) * growth_);
        if (bigger <= capacity_) bigger = capacity_ + 1;
        auto* grown = new (std::nothrow) VeskOIDPrefix*[bigger];
        if (!grown) return nullptr;
        if (count_) std::memcpy(grown, records_, sizeof(VeskOIDPrefix*) * count_);
        delete[] records_;
        records_ = grown;
        capacity_ = uint32_t(bigger);
    }
    auto* r = new (std::nothrow) VeskOIDPrefix{};
    if (!r) return nullptr;
    std::memcpy(r->prefix, prefix, kVeskOidBytes);
    r->index = count_ << kVeskOidSerialBits;
    r->kind = prefix[16] < 3 ? prefix[16] : 0;
    if (!hash_.insert(r->prefix, count_)) {
        delete r;
        return nullptr;
    }
    records_[count_++] = r;
    return r;
}

bool VeskOIDTable::scan(const char* text, uint8_t* bytes, uint32_t* serial) const {
    if (!text) return false;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (text[0] != '0' || text[1] != 'x') return false;
    const char* digits = text + 2;
    // At least 40 characters after "0x" (strnlen stops early at the end).
    if (strnlen(digits, 40) < 40) return false;
    for (uint32_t i = 0; i < kVeskOidBytes; ++i) {
        int high = hexValue(digits[2 * i]);
        int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = uint8_t(high << 4 | low);
    }
    *serial = ((uint32_t(bytes[18]) << 8) & kVeskOidSerialMask) | bytes[19];
    bytes[18] &= 0xF0;
    bytes[19] = 0;
    return true;
}

bool VeskOIDTable::parse(const char* text, uint32_t* index) {
    uint8_t bytes[kVeskOidBytes];
    uint32_t serial = 0;
    if (!scan(text, bytes, &serial)) return false;
    VeskOIDPrefix* r = addPrefix(bytes);
    if (!r) return false;
    if (index) *index = r->index | serial;
    return true;
}

bool VeskOIDTable::parsePrefix(const char* text, VeskOIDPrefix** record) {
    uint8_t bytes[kVeskOidBytes];
    uint32_t serial = 0;
    if (!scan(text, bytes, &serial)) return false;
    VeskOIDPrefix* r = addPrefix(bytes);
    if (!r) return false;
    if (record) *record = r;
    return true;
}

bool VeskOIDTable::format(uint32_t index, char* buffer) const {
    VeskOIDPrefix* r = recordOf(index);
    if (!r || !buffer) return false;
    char* out = buffer;
    *out++ = '0';
    *out++ = 'x';
    for (uint8_t b : r->prefix) {
        *out++ = kHexDigits[b >> 4];
        *out++ = kHexDigits[b & 15];
    }
    *out = '\0';
    // The last three digits are the serial.
    buffer[39] = kHexDigits[(index >> 8) & 15];
    buffer[40] = kHexDigits[(index >> 4) & 15];
    buffer[41] = kHexDigits[index & 15];
    return true;
}

VeskObject* VeskOIDTable::find(uint32_t index, VeskDesign* design) const {
    VeskOIDPrefix* r = recordOf(index);
    if (!r || !design) return nullptr;
    for (VeskOIDObjectTable* t = r->tables; t; t = t->nextInPrefix) {
        if (!t->allocator || t->allocator->design != design) continue;
        return objectAt(t, index);
    }
    return nullptr;
}

VeskObject* VeskOIDTable::objectAt(const VeskOIDObjectTable* t, uint32_t index) {
    const uint32_t serial = index & kVeskOidSerialMask;
    VeskObject*** block = t->cells[serial >> 8];
    VeskObject** cells = block ? block[(serial >> 4) & 15] : nullptr;
    return cells ? cells[serial & 15] : nullptr;
}

void VeskOIDTable::put(uint32_t index, VeskDesign* design, VeskObject* object) {
    if (index == 0 || !design) return;
    VeskOIDPrefix* r = recordOf(index);
    if (!r) return;
    VeskOIDAllocator* allocator = design->oidAllocator(allocatorSlot(r->kind));
    if (!allocator) return;
    VeskOIDObjectTable* t = tableFor(allocator, r, object != nullptr);
    if (!t) {
        if (object) vesk_report(vesk_general_messages(), 2);
        return;
    }
    placeObject(t, index & kVeskOidSerialMask, object);
}

VeskOIDObjectTable* VeskOIDPlacer::keep(uint32_t index, bool make) {
    VeskOIDPrefix* r = table_ && index && design_ ? table_->recordOf(index) : nullptr;
    VeskOIDAllocator* allocator = r ? design_->oidAllocator(allocatorSlot(r->kind)) : nullptr;
    if (!allocator) return nullptr;
    VeskOIDObjectTable* t = tableFor(allocator, r, make);
    if (!t) {
        if (make) vesk_report(vesk_general_messages(), 2);
        return nullptr;
    }
    kept_[(index >> kVeskOidSerialBits) % kKept] = Kept{t, index & ~kVeskOidSerialMask};
    return t;
}

VeskObject* VeskOIDPlacer::findSlow(uint32_t index) {
    const VeskOIDObjectTable* t = keep(index, false);
    return t ? VeskOIDTable::objectAt(t, index) : nullptr;
}

void VeskOIDPlacer::putSlow(uint32_t index, VeskObject* object) {
    if (VESK_NEVER(object == nullptr)) return;
    if (VeskOIDObjectTable* t = keep(index, true)) placeObject(t, index & kVeskOidSerialMask, object);
}

// ---- Marking ------------------------------------------------------------------------

void VeskOIDTable::beginMarkPass() {
    if (markStamp_ == UINT32_MAX) {
        for (uint32_t i = 0; i < count_; ++i) records_[i]->markStamp = 0;
        markStamp_ = 0;
    }
    ++markStamp_;
    markCount_ = 0;
}

void VeskOIDTable::markPrefix(VeskOIDPrefix* record) {
    if (!record || record->markStamp == markStamp_) return;
    record->markStamp = markStamp_;
    record->markPosition = uint32_t(markCount_) << kVeskOidSerialBits;
    ++markCount_;
}

namespace {

// One stored value of node type `node` at `slot`, read as `attribute`'s
// value type: references to objects of other designs are given OIDs and
// their prefixes marked; stored indexes mark their prefix.
void markValue(VeskOIDTable* table, VeskDesign* design, VeskAttribute* attribute, VeskNodeType node,
               const void* slot) {
    if (!slot) return;
    if (node == kVeskNodeOid) {
        uint32_t index;
        std::memcpy(&index, slot, sizeof index);
        if (index) table->markPrefix(table->recordOf(index));
        return;
    }
    if (node <= kVeskNodeMismatched) return;
    void* value;
    std::memcpy(&value, slot, sizeof value);
    if (!value || vesk_is_unresolved(value)) return;
    VeskObject* referenced = attribute ? attribute->asObject(value) : static_cast<VeskObject*>(value);
    if (!referenced || vesk_is_unresolved(referenced)) return;
    VeskDesign* other = referenced->design();
    if (!other || other == design) return;
    table->markPrefix(table->recordOf(vesk_oid_ensure(table, referenced)));
}

void markReferences(VeskOIDTable* table, VeskDesign* design, VeskObject* o) {
    VeskDomain* d = vesk_object_domain(o);
    if (!d || !d->isActive()) return;
    switch (vesk_domain_node_type(d)) {
        case kVeskNodeEntity: {
            ListOfVeskAttribute* all = d->allAttributes();
            for (uint32_t i = 0; all && i < all->count(); ++i) {
                VeskAttribute* a = all->at(int32_t(i));
                if (a) markValue(table, design, a, a->nodeType(), a->slotAddress(o));
            }
            break;
        }
        case kVeskNodeSelect: {
            auto* u = static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr));
            VeskAttribute* a = u ? u->chosenAttribute() : nullptr;
            if (a) markValue(table, design, a, a->nodeType(), u->slotAddress(a, 0));
            break;
        }
        case kVeskNodeAggregate: {
            auto* agg = static_cast<VeskAggregate*>(vesk_cast(o, &VeskAggregate::typePtr));
            ListOfVeskAttribute* all = d->allAttributes();
            VeskAttribute* element = all && all->count() > 0 ? all->at(0) : nullptr;
            if (!agg || !element) break;
            VeskNodeType node = element->nodeType();
            if (node != kVeskNodeOid && node <= kVeskNodeMismatched) break;
            // The slots as slotAddress gives them, without a call each.
            const auto* slots = static_cast<const uint8_t*>(agg->data());
            const uint32_t size = agg->elementSize();
            for (uint32_t i = 0; slots && i < agg->count(); ++i)
                markValue(table, design, element, node, slots + size_t(i) * size);
            break;
        }
        default: break;
    }
}

// What markReferences looks at in the objects of one active domain: for
// an entity with few attributes that may hold something to mark (node type
// OID or an object kind), those attributes; `all` for every other domain
// that may (selects, aggregates of such elements, entities with many);
// none for the rest (lists of reals, most of a toolpath).
struct MarkPlan {
    static constexpr uint32_t kFew = 4;
    VeskDomain* domain = nullptr;
    bool all = false;
    uint32_t count = 0;
    VeskAttribute* attributes[kFew] = {};
    VeskNodeType nodes[kFew] = {};
};

MarkPlan markPlan(VeskDomain* d) {
    MarkPlan plan;
    plan.domain = d;
    auto marks = [](VeskNodeType node) { return node == kVeskNodeOid || node > kVeskNodeMismatched; };
    ListOfVeskAttribute* all = d->allAttributes();
    const uint32_t n = all ? all->count() : 0;
    switch (vesk_domain_node_type(d)) {
        case kVeskNodeEntity:
            for (uint32_t i = 0; i < n && !plan.all; ++i) {
                VeskAttribute* a = all->at(int32_t(i));
                const VeskNodeType node = a ? a->nodeType() : kVeskNodeUnset;
                if (!marks(node)) continue;
                if (plan.count == MarkPlan::kFew) {
                    plan.all = true;
                    break;
                }
                plan.attributes[plan.count] = a;
                plan.nodes[plan.count++] = node;
            }
            break;
        case kVeskNodeSelect: plan.all = true; break;
        case kVeskNodeAggregate: {
            VeskAttribute* element = n ? all->at(0) : nullptr;
            plan.all = element && marks(element->nodeType());
            break;
        }
        default: break;
    }
    return plan;
}

}  // namespace

void VeskOIDTable::markDesign(VeskDesign* design) {
    if (!design) return;
    // The plans of the domains met, by the low bits of their address.
    MarkPlan plans[8];
    // References held by external-reference managers are marked by their
    // owner when external references are written.
    for (int slot = 0; slot < 3; ++slot) {
        VeskOIDAllocator* allocator = design->oidAllocator(slot);
        for (VeskOIDObjectTable* t = allocator ? allocator->tables : nullptr; t; t = t->nextInAllocator) {
            bool visited = false;
            forEachObject(t, [&](VeskObject* o) {
                if (!o->extent()) return;
                visited = true;
                VeskExtent* x = o->extent();
                VeskDomain* d = x->domain ? x->domain : vesk_object_domain(o);
                if (!d || !d->isActive()) return;
                MarkPlan& plan = plans[(reinterpret_cast<uintptr_t>(d) >> 4) & 7];
                if (plan.domain != d) plan = markPlan(d);
                if (plan.all) {
                    markReferences(this, design, o);
                    return;
                }
                for (uint32_t i = 0; i < plan.count; ++i) {
                    VeskAttribute* a = plan.attributes[i];
                    void* slot = a->isOverflow() ? a->slotAddress(o) : reinterpret_cast<char*>(o) + a->slotOffset();
                    markValue(this, design, a, plan.nodes[i], slot);
                }
            });
            if (visited && t->prefix) {
                // Unconditionally: the table's prefix takes the next position
                // even when marked before in this pass.
                t->prefix->markStamp = markStamp_;
                t->prefix->markPosition = uint32_t(markCount_) << kVeskOidSerialBits;
                ++markCount_;
            }
        }
    }
}

// ---- Generator ------------------------------------------------------------------------

VeskOIDPrefix* vesk_oid_new_prefix(VeskOIDTable* table, uint8_t kind) {
    if (!table) return nullptr;
    Generator& g = generator();
    uint32_t pid = g.pid();
    if (g.freshStart || pid != g.processId || g.counter == 255) {
        g.freshStart = false;
        g.counter = 0;
        g.processId = pid;
        // A new time value makes the series new. The time value never
        // repeats and may run up to kVeskOidClockLead seconds ahead of the
        // clock, so that a save of millions of objects (256 prefixes a
        // second) does not stall; only beyond that lead does it wait for
        // the clock. A clock set back by more than the lead is not waited
        // for (the table still refuses a repeated prefix).
        int64_t now = g.clock();
        int64_t next = std::max(now, g.time + 1);
        while (next - now == kVeskOidClockLead + 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            now = g.clock();
            next = std::max(now, g.time + 1);
        }
        g.time = next;
        putBigEndian(g.host, kVeskOidHostNumber);
    } else {
        ++g.counter;
    }
    for (;;) {
        uint8_t candidate[kVeskOidBytes] = {};
        candidate[0] = 1;
        std::memcpy(candidate + 1, g.host, 4);
        putBigEndian(candidate + 7, uint32_t(g.time));
        putBigEndian(candidate + 11, g.processId);
        candidate[15] = g.counter;
        candidate[16] = kind;
        if (!table->findPrefix(candidate)) return table->addPrefix(candidate);
        // Known already (read from a file, say): move the time field on.
        ++g.time;
    }
}

// ---- Allocators ------------------------------------------------------------------------

uint32_t VeskOIDAllocator::next() {
    if (currentPrefix == 0 || used > kVeskOidSerialMask) {
        VeskOIDPrefix* r = vesk_oid_new_prefix(table, kind);
        VeskOIDObjectTable* t = r ? newObjectTable(this, r) : nullptr;
        if (!t) {
            vesk_report(vesk_general_messages(), 1060);
            return 0;
        }
        currentPrefix = r->index;
        used = 0;
    }
    return currentPrefix | used++;
}

void VeskOIDAllocator::releaseTables() {
    while (VeskOIDObjectTable* t = tables) {
        tables = t->nextInAllocator;
        if (tables) tables->previousInAllocator = nullptr;
        unlinkFromPrefix(t);
        freeObjectTable(t);
    }
    currentPrefix = 0;
    used = 0;
}

VeskOIDAllocator* vesk_oid_allocator_for(VeskDesign* design, int32_t sectionKind) {
    if (!design) return nullptr;
    int slot = sectionKind == kVeskHeaderSection ? 1 : sectionKind == kVeskSystemSection ? 2 : 0;
    return design->oidAllocator(slot);
}

uint32_t vesk_oid_next(VeskOIDTable* table, VeskDesign* design) {
    if (!table || !design) return 0;
    VeskDesignSection* s = design->dflt_section();
    VeskOIDAllocator* a = vesk_oid_allocator_for(design, s ? s->kind() : kVeskDataSection);
    return a ? a->next() : 0;
}

void vesk_oid_assign_all(VeskOIDTable* table, VeskDesign* design) {
    if (!table || !design) return;
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        VeskOIDAllocator* a = vesk_oid_allocator_for(design, s->kind());
        if (!a) continue;
        // In bulk: straight into the allocator's table, without the
        // per-object change notice setOid sends (the objects are fresh to
        // the table: they had no identifier). Serials are taken from the
        // allocator's run directly and the table's leaf of 16 cells is kept
        // while consecutive serials fall into it; next() is asked only for a
        // new prefix. The extents are walked directly, in cursor order:
        // nothing leaves them meanwhile.
        VeskOIDObjectTable* t = nullptr;
        VeskObject** leaf = nullptr;
        uint32_t leafKey = 0;  // index >> 4 of the leaf's cells
        for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection) {
            if (x->count <= 0) continue;
            for (VeskObject* o = x->first; o; o = o->nextInExtent()) {
                if (o->oid() != 0) continue;
                uint32_t id;
                if (t && a->currentPrefix && a->used <= kVeskOidSerialMask) {
                    id = a->currentPrefix | a->used++;
                } else {
                    id = a->next();
                    if (id == 0) return;
                    VeskOIDPrefix* r = table->recordOf(id);
                    if (!t || t->prefix != r) t = r ? tableFor(a, r, true) : nullptr;
                    if (!t) {
                        vesk_report(vesk_general_messages(), 2);
                        return;
                    }
                    leaf = nullptr;
                }
                const uint32_t serial = id & kVeskOidSerialMask;
                if (!leaf || (id >> 4) != leafKey) {
                    placeObject(t, serial, o);
                    VeskObject*** block = t->cells[serial >> 8];
                    leaf = block ? block[(serial >> 4) & 15] : nullptr;
                    leafKey = id >> 4;
                } else {
                    VeskObject*& cell = leaf[serial & 15];
                    if (!cell) ++t->count;
                    cell = o;
                }
                o->assignOid(id);
            }
        }
    }
}

uint32_t vesk_oid_ensure(VeskOIDTable* table, VeskObject* object) {
    if (!object) return 0;
    if (uint32_t id = object->oid()) return id;
    VeskDesignSection* s = object->section();
    VeskOIDAllocator* a = table && s ? vesk_oid_allocator_for(s->design(), s->kind()) : nullptr;
    if (!a) return 0;
    object->setOid(a->next());
    return object->oid();
}

// ---- Design and object hooks ------------------------------------------------------------

void vesk_oid_design_created(VeskOIDTable* table, VeskDesign* design) {
    if (!table || !design) return;
    for (int slot = 0; slot < 3; ++slot) {
        if (design->oidAllocator(slot)) continue;
        auto* a = new VeskOIDAllocator;
        a->table = table;
        a->design = design;
        a->kind = uint8_t(slot);
        design->setOidAllocator(slot, a);
    }
}

void vesk_oid_design_released(VeskDesign* design) {
    if (!design) return;
    for (int slot = 0; slot < 3; ++slot) {
        VeskOIDAllocator* a = design->oidAllocator(slot);
        if (!a) continue;
        a->releaseTables();
        delete a;
        design->setOidAllocator(slot, nullptr);
    }
}

void vesk_oid_changed(VeskOIDTable* table, VeskObject* object, uint32_t oldIndex, uint32_t newIndex) {
    if (!table || !object) return;
    VeskDesign* design = object->design();
    // Another object may hold the old index (after a clash): leave it.
    if (oldIndex && table->find(oldIndex, design) == object) table->clear(oldIndex, design);
    if (newIndex) table->put(newIndex, design, object);
}

void vesk_oid_changes_design(VeskOIDTable* table, VeskObject* object, VeskDesign* from, VeskDesign* to) {
    if (!table || !object) return;
    uint32_t index = object->oid();
    if (index == 0) return;
    if (from && table->find(index, from) == object) table->clear(index, from);
    if (!to) return;
    VeskObject* holder = table->find(index, to);
    if (holder && holder != object) {
        vesk_report(vesk_general_messages(), 1059, vesk_str_or(to->name(), ""));
        // setOid leaves the holder's entry and registers the fresh index.
        object->setOid(vesk_oid_next(table, to));
        return;
    }
    table->put(index, to, object);
}
