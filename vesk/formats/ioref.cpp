// Forward references: the pool, the pending records, resolution and the
// table of ids.
//
// Invariants:
// 1. An unread entry owns its record list; a read one holds the object (or
//    kFailed). An entry never becomes unread again.
// 2. Every pending record lies in the table's pool; a resolution given the
//    pool releases them to its free lists once their slots are filled
//    (nothing points at them then), clearing the table frees all.
// 3. An id lives in exactly one place: the page of its range when the
//    range has one, else the hash (a range marked kHashed never gets a
//    page, so an id cannot be entered twice).
// 4. The hash holds fewer than three quarters of its capacity, so every
//    probe sequence reaches a free record.
#include "vesk/formats/ioref.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "vesk/aggregate.h"
#include "vesk/arena.h"
#include "vesk/domain.h"
#include "vesk/formats/type_graph.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/types.h"
#include "vesk/union.h"

namespace {

// New chunks are 64 KiB (65536 bytes) while the pool's footprint is below four of them (262144
// bytes); after that each new ordinary chunk is a huge page.
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kHugeAfter = 4 * kChunkBytes;

// Gives message arguments a printable name even for a missing domain or name.
const char* domainName(VeskDomain* d) {
    return d && d->name() ? d->name() : "<null>";
}

}  // namespace

// ---- Pool ---------------------------------------------------------------------

void* VeskIoPool::allocate(size_t bytes) {
    // Requests are rounded up to a multiple of 8, so 13 becomes 16 and is served from free list 16
    // / 8 - 1 = 1 when that list has a block. Sizes above kFreeLists * 8 never use the lists.
    bytes = (bytes + 7) & ~size_t{7};
    if (bytes != 0 && bytes <= kFreeLists * 8)
        if (Free*& head = free_[bytes / 8 - 1]) {
            Free* f = head;
            head = f->next;
            return f;
        }
    // A fresh or cleared pool has null next_ and end_, so even a 0-byte request takes a chunk here
    // instead of handing out a null pointer.
    if (static_cast<size_t>(end_ - next_) < bytes || !next_) {
        // Small reads stay in a few small chunks; a pool that outgrows them
        // takes huge pages, which fault in once instead of 512 times.
        const size_t header = (sizeof(Chunk) + 15) & ~size_t{15};
        // A request bigger than the usual chunk gets a chunk of its own size plus header; for
        // example, 70000 bytes in a young pool gives 70000 + header rather than 65536.
        const size_t usual = footprint_ < kHugeAfter ? kChunkBytes : kVeskHugePage;
        const size_t size = bytes + header > usual ? bytes + header : usual;
        // Only a chunk of exactly kVeskHugePage bytes comes from vesk_huge_alloc; an oversized
        // request goes to malloc.
        auto* chunk = static_cast<Chunk*>(size == kVeskHugePage ? vesk_huge_alloc(size) : std::malloc(size));
        if (!chunk) {
            // On failure, message 2 is reported and the pool keeps its current chunk and cursor.
            vesk_report(vesk_io_messages(), 2);
            return nullptr;
        }
        // Chunks form a chain, newest first, which clear walks back to the oldest.
        chunk->previous = chunks_;
        chunks_ = chunk;
        footprint_ += size;
        // The unused tail of the previous chunk is abandoned; the next requests bump-allocate from
        // the new chunk.
        next_ = reinterpret_cast<char*>(chunk) + header;
        end_ = reinterpret_cast<char*>(chunk) + size;
    }
    void* p = next_;
    next_ += bytes;
    return p;
}

// The size must be the one the block was allocated with, since it picks the free list. Blocks
// above the list sizes, and 0-byte ones, are kept until clear.
void VeskIoPool::release(void* memory, size_t bytes) {
    bytes = (bytes + 7) & ~size_t{7};
    if (!memory || bytes == 0 || bytes > kFreeLists * 8) return;
    auto* f = static_cast<Free*>(memory);
    f->next = free_[bytes / 8 - 1];
    free_[bytes / 8 - 1] = f;
}

void VeskIoPool::clear() {
    // The free lists point into the chunks, so they are emptied before the chunks go.
    for (Free*& f : free_) f = nullptr;
    while (chunks_) {
        Chunk* previous = chunks_->previous;
        std::free(chunks_);
        chunks_ = previous;
    }
    next_ = end_ = nullptr;
    footprint_ = 0;
}

// ---- Slots -------------------------------------------------------------------------

void vesk_store_object(void* slot, VeskObject* object, VeskTypePtr* cell) {
    // A null object or a null cell stores null. Otherwise the stored pointer is the object as cast
    // to the cell's type.
    if (!slot) return;
    *static_cast<void**>(slot) = object && cell ? vesk_cast(object, cell) : nullptr;
}

// Width 1 or 2 truncates the value, so 300 stored at width 1 becomes 44. Any other width writes
// all four bytes.
void vesk_store_int_width(void* slot, uint32_t width, int32_t v) {
    if (width == 1) {
        const auto b = static_cast<int8_t>(v);
        std::memcpy(slot, &b, 1);
    } else if (width == 2) {
        const auto h = static_cast<int16_t>(v);
        std::memcpy(slot, &h, 2);
    } else {
        std::memcpy(slot, &v, 4);
    }
}

// Writes the unset value of the attribute's node type: the unset markers for integers, reals,
// logicals and enums, and null for pointer-like slots. A float becomes 0, and node types not
// listed are left untouched.
void vesk_store_unset(void* slot, VeskAttribute* attribute) {
    if (!slot || !attribute) return;
    switch (attribute->nodeType()) {
        case kVeskNodeInt:
            vesk_store_int_width(slot, 4, kVeskUnsetInt);
            break;
        case kVeskNodeDouble:
            std::memcpy(slot, &kVeskUnsetReal, sizeof(double));
            break;
        case kVeskNodeFloat: {
            const float zero = 0;
            std::memcpy(slot, &zero, sizeof zero);
            break;
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical:
            *static_cast<uint8_t*>(slot) = kVeskUnsetLogical;
            break;
        case kVeskNodeEnum: {
            VeskTypePtr* cell = attribute->slotType();
            VeskType* t = cell ? cell->get() : nullptr;
            // An enum's slot width comes from the size of its slot type. A missing type, or a size
            // other than 1, 2 or 4, leaves the slot unchanged.
            const uint32_t w = t ? t->size : 0;
            if (w == 1 || w == 2 || w == 4) vesk_store_int_width(slot, w, kVeskUnsetEnum);
            break;
        }
        case kVeskNodeString:
        case kVeskNodeBinary:
        case kVeskNodeEntity:
        case kVeskNodeObject:
        case kVeskNodeSelect:
        case kVeskNodeAggregate:
            *static_cast<void**>(slot) = nullptr;
            break;
        default:
            break;
    }
}

// Aggregate owners address an element by index, growing to hold it, and a negative index gives
// null. Any other owner addresses the attribute's slot.
void* vesk_owner_slot(VeskObject* owner, VeskAttribute* attribute, int32_t index) {
    if (!owner) return nullptr;
    if (owner->isaType(&VeskAggregate::typePtr))
        return index < 0 ? nullptr
                         : static_cast<VeskAggregate*>(owner)->slotAddressGrow(
                               static_cast<uint32_t>(index));
    return owner->slotAddress(attribute, index);
}

bool vesk_select_store(VeskObject* owner, VeskAttribute* selectAttribute, int32_t index,
                       VeskObject* object) {
    VeskDomain* select = selectAttribute ? selectAttribute->domain() : nullptr;
    VeskTypeGraph* graph = vesk_type_graph(select);
    // Scratch kept across calls (nothing below comes back here).
    static VeskVectorOf<VeskTypeGraphNode*> path;
    VeskObject* outer = nullptr;
    VeskObject* inner = nullptr;
    // The type graph gives the chain of select domains leading from the attribute's domain to the
    // object's domain. The builder makes the outer value stored in the owner and the inner value
    // that holds the object.
    if (!owner || !object || !graph || !graph->pathToValue(path, vesk_object_domain(object)) ||
        !vesk_select_path_build(owner->design(), path, &outer, &inner))
        return false;
    // The last node on the path names the member of the inner value's domain that takes the
    // object.
    VeskAttribute* member = path.last()->memberAttribute(vesk_object_domain(inner));
    if (!member) return false;
    // The inner value is filled before the outer one is stored in the owner's slot.
    vesk_store_object(inner->slotAddress(member, 0), object, member->slotType());
    vesk_store_object(vesk_owner_slot(owner, selectAttribute, index), outer,
                      selectAttribute->slotType());
    return true;
}

bool vesk_select_choose_for(VeskUnion* select, VeskObject* object) {
    VeskDomain* d = vesk_object_domain(select);
    VeskDomain* od = vesk_object_domain(object);
    // An inactive select domain takes no value; neither does a missing domain on either side.
    if (!d || !od || !d->isActive()) return false;
    VeskAttribute* m = d->attributeForValueDomain(od);
    // The member whose value domain matches is chosen on the select before the object is stored in
    // its slot.
    if (!m || !select->chooseAttribute(m)) return false;
    vesk_store_object(select->slotAddress(m, 0), object, m->slotType());
    return true;
}

// ---- Pending records --------------------------------------------------------------

void* vesk_udef::slotAddress() {
    // A single record holds its slot directly. An element record computes it from its owner at
    // each call. Select and custom records have no slot.
    switch (recordKind()) {
        case Kind::single:
            return static_cast<vesk_udef_single*>(this)->slot;
        case Kind::element:
            return static_cast<vesk_udef_agg*>(this)->elementSlot();
        default:
            return nullptr;
    }
}

// A read may hold hundreds of thousands of these at once.
static_assert(sizeof(vesk_udef_single) == 32 && sizeof(vesk_udef_agg) == 32 && sizeof(vesk_udef_select) == 40);

// This size picks the free list on release. Custom records give 0, which release ignores, so they
// never enter the pool's lists.
size_t vesk_udef::poolBytes() const {
    switch (recordKind()) {
        case Kind::single:
            return sizeof(vesk_udef_single);
        case Kind::element:
            return sizeof(vesk_udef_agg);
        case Kind::select:
            return sizeof(vesk_udef_select);
        default:
            return 0;
    }
}

// Grows the aggregate as needed to hold index; gives null when the owner is not an aggregate.
void* vesk_udef_agg::elementSlot() {
    if (!owner || !owner->isaType(&VeskAggregate::typePtr)) return nullptr;
    return static_cast<VeskAggregate*>(owner)->slotAddressGrow(index);
}

void vesk_udef_select::resolve(VeskObject* object, uint32_t id) {
    if (!object || !owner) return;
    // With an attribute, the owner holds a select slot filled through the type-graph path. Without
    // one, the owner itself must be the union value.
    if (attribute) {
        if (!vesk_select_store(owner, attribute, static_cast<int32_t>(index), object))
            vesk_report(vesk_io_messages(), 2007, id, static_cast<int32_t>(line),
                        domainName(vesk_object_domain(object)), domainName(attribute->domain()));
        return;
    }
    auto* select = owner->isaType(&VeskUnion::typePtr)
                       ? static_cast<VeskUnion*>(vesk_cast(owner, &VeskUnion::typePtr))
                       : nullptr;
    // Failure in either branch reports 2007 with the id, the record's line and both domain names;
    // nothing is stored.
    if (!select || !vesk_select_choose_for(select, object))
        vesk_report(vesk_io_messages(), 2007, id, static_cast<int32_t>(line),
                    domainName(vesk_object_domain(object)), domainName(vesk_object_domain(owner)));
}

// ---- vesk_ioref ------------------------------------------------------------------------

VeskObject* vesk_ioref::objectOrMarker() const {
    // The word has three states: kFailed gives null, the unread bit gives the unresolved marker,
    // and anything else is the object pointer.
    if (*word_ == kFailed) return nullptr;
    if (*word_ & kUnreadBit) return static_cast<VeskObject*>(vesk_unresolved_marker());
    return reinterpret_cast<VeskObject*>(*word_);
}

template <class Record, class... Args>
bool vesk_ioref::addNew(VeskIoPool& pool, Args... args) {
    // The record is constructed in pool memory and chained onto this entry by push; a failed
    // allocation adds nothing.
    void* memory = pool.allocate(sizeof(Record));
    if (!memory) return false;
    push(new (memory) Record(args...));
    return true;
}

bool vesk_ioref::addPending(VeskIoPool& pool, void* slot, VeskAttribute* attribute,
                            VeskObject* owner, int32_t index, uint32_t line) {
    // A read entry takes no records, so callers get false.
    if (!attribute || !owner || isRead()) return false;
    VeskDomain* ownerDomain = vesk_object_domain(owner);
    const VeskNodeType n = vesk_domain_node_type(ownerDomain);
    VeskDomain* expected = attribute->domain();
    // The owner's node type picks the record. Entity, select and design owners have a fixed slot
    // known now. Aggregate owners record owner and index, so the element slot is found at
    // resolution.
    switch (n) {
        case kVeskNodeEntity:
        case kVeskNodeSelect:
        case kVeskNodeDesign:
            return addNew<vesk_udef_single>(pool, expected, line, slot);
        case kVeskNodeAggregate:
            if (index < 0) return false;
            return addNew<vesk_udef_agg>(pool, expected, line, owner, static_cast<uint32_t>(index));
        default:
            // Message 2012 names the owner's domain and its node type.
            vesk_report(vesk_io_messages(), 2012, domainName(ownerDomain), static_cast<int32_t>(n));
            return false;
    }
}

bool vesk_ioref::addSelectPending(VeskIoPool& pool, VeskAttribute* selectAttribute,
                                  VeskObject* owner, int32_t index, uint32_t line) {
    if (!owner || isRead()) return false;
    // selectAttribute may be null; resolution then treats the owner itself as the union to choose
    // on.
    return addNew<vesk_udef_select>(pool, line, owner, selectAttribute, index);
}

bool vesk_ioref::addRecord(vesk_udef_custom* record) {
    // The custom record is not allocated here; only pool records are released after resolution.
    if (!record || isRead()) return false;
    push(record);
    return true;
}

// A second resolution does nothing. A null object marks the entry kFailed and only releases its
// records; no slot is written.
void vesk_ioref::resolve(VeskObject* o, VeskIoPool* recycle) {
    if (isRead()) return;
    vesk_udef* r = records();
    // Invariant 1: the word leaves the unread states for good.
    *word_ = o ? reinterpret_cast<uintptr_t>(o) : kFailed;
    VeskDomain* od = o ? vesk_object_domain(o) : nullptr;
    const bool active = od && od->isActive();
    // Most records of an id expect one domain: one check and one cast
    // serve them all.
    VeskDomain* checked = nullptr;
    void* value = nullptr;
    bool fits = false;
    for (vesk_udef* next; r; r = next) {
        next = r->next;
        if (o) {
            // The check is cached by expected domain. Records expecting A, A, B, A check three
            // times; four expecting A check once.
            if (r->expected) {
                if (r->expected != checked) {
                    checked = r->expected;
                    fits = active && od->typeIs(checked);
                    VeskTypePtr* cell = fits ? checked->typeCell() : nullptr;
                    value = cell ? vesk_cast(o, cell) : nullptr;
                }
                // A mismatch reports 2007 for that record's line and leaves its slot as it was.
                if (!fits)
                    vesk_report(vesk_io_messages(), 2007, id_, static_cast<int32_t>(r->line), domainName(od),
                                domainName(r->expected));
                else if (void* slot = r->slotAddress())
                    *static_cast<void**>(slot) = value;
            } else if (r->recordKind() == vesk_udef::Kind::select) {
                // Select and custom records carry no expected domain and do their own storing.
                static_cast<vesk_udef_select*>(r)->resolve(o, id_);
            } else if (r->recordKind() == vesk_udef::Kind::custom) {
                auto* c = static_cast<vesk_udef_custom*>(r);
                c->fill(c, o);
            }
        }
        // Nothing points at the record any more.
        if (recycle) recycle->release(r, r->poolBytes());
    }
}

uint32_t vesk_ioref::firstLine() const {
    uint32_t first = 0;
    for (vesk_udef* r = records(); r; r = r->next)
        if (r->line && (first == 0 || r->line < first)) first = r->line;
    return first;
}

// ---- Table ------------------------------------------------------------------------------

VeskIorefTable::~VeskIorefTable() {
    clear();
}

// A linear scan over the slabs; a page inside a slab must not be freed on its own.
bool VeskIorefTable::inSlab(const uintptr_t* page) const {
    for (uintptr_t* slab : slabs_)
        if (page >= slab && page < slab + kVeskHugePage / sizeof(uintptr_t)) return true;
    return false;
}

uintptr_t* VeskIorefTable::newPage() {
    constexpr size_t kBytes = kPageWords * sizeof(uintptr_t);
    // The first kPagesBeforeSlabs pages come from calloc.
    if (pages_ < kPagesBeforeSlabs) return static_cast<uintptr_t*>(std::calloc(kPageWords, sizeof(uintptr_t)));
    // Many pages: they come from huge-page slabs, faulted in once each.
    if (slabNext_ == slabEnd_) {
        auto* slab = static_cast<char*>(vesk_huge_alloc(kVeskHugePage));
        // When no huge page can be had, a page falls back to calloc; clear then frees it by
        // itself, since it lies in no slab.
        if (!slab) return static_cast<uintptr_t*>(std::calloc(kPageWords, sizeof(uintptr_t)));
        if (!slabs_.append(reinterpret_cast<uintptr_t*>(slab))) {
            std::free(slab);
            return nullptr;
        }
        slabNext_ = slab;
        slabEnd_ = slab + kVeskHugePage;
    }
    auto* page = reinterpret_cast<uintptr_t*>(slabNext_);
    slabNext_ += kBytes;
    // Slab pages are zeroed here as calloc zeroes the others; a zero word means no entry.
    std::memset(page, 0, kBytes);
    return page;
}

void VeskIorefTable::clear() {
    for (uint32_t p = 0; p < directory_.count; ++p)
        if (uintptr_t* page = pageAt(p); page && !inSlab(page)) std::free(page);
    for (uintptr_t* slab : slabs_) std::free(slab);
    slabs_.reserve(0);
    slabNext_ = slabEnd_ = nullptr;
    directory_.reserve(0);
    pages_ = 0;
    std::free(hash_);
    hash_ = nullptr;
    // A zero capacity makes the next hashAdd grow the hash to 256 records.
    capacity_ = shift_ = hashCount_ = count_ = 0;
    pool_.clear();
}

size_t VeskIorefTable::footprint() const {
    // Every page counts at full size, wherever it came from; the unused rest of a slab is not
    // counted.
    return size_t{pages_} * kPageWords * sizeof(uintptr_t) +
           size_t{directory_.capacity} * sizeof(uintptr_t) +
           size_t{capacity_} * sizeof(HashRecord) + pool_.footprint();
}

uintptr_t* VeskIorefTable::hashFind(uint32_t id) const {
    if (!hash_) return nullptr;
    // Linear probing from the home index, stopping at the first zero word. Nothing here removes a
    // hash record, so a zero word ends every probe run.
    for (uint32_t i = home(id);; i = (i + 1) & (capacity_ - 1)) {
        HashRecord& r = hash_[i];
        if (!r.word) return nullptr;
        if (r.id == id) return &r.word;
    }
}

bool VeskIorefTable::grow() {
    // Capacity starts at 256 and doubles, up to 2^31 records; beyond that message 2 is reported.
    const uint64_t wanted = capacity_ ? uint64_t{capacity_} * 2 : 256;
    if (wanted > (uint64_t{1} << 31)) {
        vesk_report(vesk_io_messages(), 2);
        return false;
    }
    auto* fresh = static_cast<HashRecord*>(std::calloc(wanted, sizeof(HashRecord)));
    if (!fresh) {
        vesk_report(vesk_io_messages(), 2);
        return false;
    }
    HashRecord* old = hash_;
    const uint32_t oldCapacity = capacity_;
    hash_ = fresh;
    capacity_ = static_cast<uint32_t>(wanted);
    shift_ = 0;
    while ((uint32_t{1} << shift_) < capacity_) ++shift_;
    for (uint32_t i = 0; i < oldCapacity; ++i) {
        // Only occupied records (non-zero word) move; each is reinserted by probing from its new
        // home.
        if (!old[i].word) continue;
        uint32_t j = home(old[i].id);
        while (hash_[j].word) j = (j + 1) & (capacity_ - 1);
        hash_[j] = old[i];
    }
    std::free(old);
    return true;
}

uintptr_t* VeskIorefTable::hashAdd(uint32_t id) {
    // Grows before passing three quarters: capacity 256 takes 192 records, and the 193rd doubles
    // it to 512. An empty hash grows on first use.
    if ((uint64_t{hashCount_} + 1) * 4 > uint64_t{capacity_} * 3 && !grow()) return nullptr;
    uint32_t i = home(id);
    while (hash_[i].word) i = (i + 1) & (capacity_ - 1);
    // The word stays zero here; findOrAdd writes kUnread at once, which is what marks the record
    // occupied.
    hash_[i].id = id;
    ++hashCount_;
    return &hash_[i].word;
}

vesk_ioref VeskIorefTable::find(uint32_t id) const {
    uintptr_t* word = nullptr;
    // The upper bits pick the directory range; the low kPageBits bits pick the word within its
    // page.
    const uint32_t p = id >> kPageBits;
    if (uintptr_t* page = pageAt(p))
        word = &page[id & (kPageWords - 1)];
    else if (p < directory_.count && directory_[p] == kHashed)
        word = hashFind(id);
    else if (id >= kDirectLimit)
        word = hashFind(id);
    // A zero word means the id was never added, so the empty ioref is returned.
    return word && *word ? vesk_ioref(id, word) : vesk_ioref();
}

vesk_ioref VeskIorefTable::findOrAdd(uint32_t id) {
    const uint32_t p = id >> kPageBits;
    uintptr_t* word = nullptr;
    if (uintptr_t* page = pageAt(p)) {
        word = &page[id & (kPageWords - 1)];
    } else if (id >= kDirectLimit || (p < directory_.count && directory_[p] == kHashed)) {
        word = hashFind(id);
        if (!word) word = hashAdd(id);
    } else {
        // A new range: a page while the pages stay a quarter full on average,
        // else the hash for good.
        if (p >= directory_.count) {
            // The directory doubles from 64 until it covers the range; with no capacity and range
            // 200 it goes 64, 128, 256.
            uint32_t n = directory_.capacity ? directory_.capacity : 64;
            while (n <= p) n *= 2;
            directory_.reserve(n);
            while (directory_.count <= p) directory_.append(0);
        }
        // The term 8 * kPageWords lets the first pages be made freely. Past that, a new page is
        // allowed only while the entries number at least a quarter of all page words.
        if (uint64_t{pages_ + 1} * kPageWords <= uint64_t{count_ + 1} * 4 + 8 * kPageWords) {
            uintptr_t* page = newPage();
            if (!page) {
                vesk_report(vesk_io_messages(), 2);
                return vesk_ioref();
            }
            directory_[p] = reinterpret_cast<uintptr_t>(page);
            ++pages_;
            word = &page[id & (kPageWords - 1)];
        } else {
            // The range is marked hashed for good, so none of its ids can ever get a page.
            directory_[p] = kHashed;
            word = hashAdd(id);
        }
    }
    if (!word) return vesk_ioref();
    // A new entry starts unread and is counted; an existing one is returned in its current state.
    if (!*word) {
        *word = vesk_ioref::kUnread;
        ++count_;
    }
    return vesk_ioref(id, word);
}
