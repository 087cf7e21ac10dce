// Forward references of the file readers: one vesk_ioref per entity id (or
// identifier) met while reading, holding the object once it is read and the
// slots still waiting for it (vesk_udef records), and the table of ids of
// one read (VeskIorefTable).
//
// Memory: a read may meet millions of ids, so nothing here is allocated per
// id or per reference from the heap. The table keeps one word per id (in
// pages for dense ids, in a hash for the others); groups and pending
// records come from a chunk pool owned by the table and freed with it in
// one go. A resolution given the pool hands its groups and records back
// for reuse, so the pool holds what is waiting at the worst moment of a
// read, not every forward reference it met.
//
// Also here: storing an arriving object into a slot, directly or through
// the select instances its select's type graph needs.
//
// Not here: the readers themselves, the type graphs (type_graph.h).
#pragma once

#include <cstddef>

#include "vesk/base.h"
#include "vesk/vectors.h"

class VeskAttribute;
class VeskDomain;
class VeskObject;
class VeskTypePtr;
class VeskUnion;

// Stores the value as a signed integer of 1, 2 or 4 bytes (any other width: 4).
void vesk_store_int_width(void* slot, uint32_t width, int32_t v);
// Stores the unset value of the attribute's kind into the slot: the
// integer and real markers, "unset" for logicals, -1 for enumerations,
// null for strings, binaries and objects, 0 for floats.
void vesk_store_unset(void* slot, VeskAttribute* attribute);
// Stores the object into the slot, viewed as the class of the cell (null
// stores null).
void vesk_store_object(void* slot, VeskObject* object, VeskTypePtr* cell);
// The owner's slot for the attribute: an aggregate's element at the index
// (grown as needed), a select's value slot, an entity's attribute slot.
// Null when none.
void* vesk_owner_slot(VeskObject* owner, VeskAttribute* attribute, int32_t index);
// Puts the object into the select attribute's slot of the owner through the
// select instances of the path to the object's domain in the select's type
// graph (made in the owner's design). False when the select has no member
// for it.
bool vesk_select_store(VeskObject* owner, VeskAttribute* selectAttribute, int32_t index,
                       VeskObject* object);
// Chooses the member of the select instance whose value domain is the
// object's domain or a supertype of it, and stores the object in it.
// False when there is none.
bool vesk_select_choose_for(VeskUnion* select, VeskObject* object);

// Bump allocator for the records of one read, with free lists of small
// sizes. Memory is 8-byte aligned and lives until the pool is destroyed or
// cleared; memory released is handed out again for the same size.
class VeskIoPool {
  public:
    VeskIoPool() = default;
    VeskIoPool(const VeskIoPool&) = delete;
    VeskIoPool& operator=(const VeskIoPool&) = delete;
    ~VeskIoPool() { clear(); }

    // `bytes` of memory, null (with message 2) when a chunk cannot be had.
    void* allocate(size_t bytes);
    // Takes back memory of `bytes` that allocate() gave and nothing uses
    // any more. Sizes beyond the free lists' are left in place.
    void release(void* memory, size_t bytes);
    // Frees every chunk.
    void clear();
    // Bytes taken from the heap for chunks.
    size_t footprint() const { return footprint_; }

  private:
    struct Chunk {
        Chunk* previous;
    };
    struct Free {
        Free* next;
    };
    static constexpr size_t kFreeLists = 8;  // sizes 8, 16, ... 64
    Free* free_[kFreeLists] = {};
    Chunk* chunks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    size_t footprint_ = 0;
};

// A slot waiting for the object of an id: one record per reference, linked
// from the id's entry, newest first. Records are plain data (a kind, no
// virtual table) and small, since a read may hold hundreds of thousands
// of them at once.
class vesk_udef {
  public:
    enum class Kind : uint8_t {
        single,   // vesk_udef_single: an entity attribute or select value slot
        element,  // vesk_udef_agg: an aggregate element, found by index
        select,   // vesk_udef_select: the member chosen on arrival
        custom,   // vesk_udef_custom: its function fills what it stands for
    };
    // Lines beyond kMaxLine are kept as kMaxLine.
    static constexpr uint32_t kMaxLine = (1u << 30) - 1;
    vesk_udef(Kind kind, VeskDomain* expected, uint32_t line, uint32_t index = 0)
        : expected(expected), line(line < kMaxLine ? line : kMaxLine), kind(static_cast<uint32_t>(kind)), index(index) {}
    vesk_udef(const vesk_udef&) = delete;
    vesk_udef& operator=(const vesk_udef&) = delete;

    // The slot to fill for the kinds with an expected domain (null: none).
    void* slotAddress();
    Kind recordKind() const { return static_cast<Kind>(kind); }
    // Bytes in the pool, for reuse once resolved; 0 for custom records,
    // which stay where they are.
    size_t poolBytes() const;

    vesk_udef* next = nullptr;  // next (older) record of the id
    VeskDomain* expected;       // the slot's domain; null: select and custom records
    uint32_t line : 30;         // of the reference; 0 in native files
    uint32_t kind : 2;
    uint32_t index;  // element and select records: the element's index
};

// A slot at a fixed address: an attribute of an entity, the value of a
// select instance.
class vesk_udef_single : public vesk_udef {
  public:
    vesk_udef_single(VeskDomain* expected, uint32_t line, void* slot)
        : vesk_udef(Kind::single, expected, line), slot(slot) {}
    void* slot;
};

// An element of an aggregate (the owner): found by index on arrival, since
// the aggregate may have grown and moved its buffer since the reference.
class vesk_udef_agg : public vesk_udef {
  public:
    vesk_udef_agg(VeskDomain* expected, uint32_t line, VeskObject* owner, uint32_t index)
        : vesk_udef(Kind::element, expected, line, index), owner(owner) {}
    // The element slot, growing the aggregate as needed.
    void* elementSlot();
    VeskObject* owner;
};

// A select slot whose member is chosen when the object arrives. With an
// attribute: the owner's slot for that select attribute (or element) gets
// new select instances holding the object. Without: the owner is itself a
// select instance whose member is chosen for the object.
class vesk_udef_select : public vesk_udef {
  public:
    vesk_udef_select(uint32_t line, VeskObject* owner, VeskAttribute* attribute, int32_t index)
        : vesk_udef(Kind::select, nullptr, line, static_cast<uint32_t>(index)), owner(owner), attribute(attribute) {}
    void resolve(VeskObject* object, uint32_t id);
    VeskObject* owner;
    VeskAttribute* attribute;
};

// A record of a caller's own: `fill` receives the record and the object
// that arrived (never null) and does what the record stands for.
class vesk_udef_custom : public vesk_udef {
  public:
    using Fill = void (*)(vesk_udef_custom* record, VeskObject* object);
    vesk_udef_custom(uint32_t line, Fill fill) : vesk_udef(Kind::custom, nullptr, line), fill(fill) {}
    Fill fill;
};

// The record of one id of a read: a handle on the id's one-word entry in
// its table. The word holds the object once read; before, the groups of
// slots waiting for it. A handle stays valid until the next findOrAdd() of
// the table (entries kept in its hash part may move).
class vesk_ioref {
  public:
    vesk_ioref() = default;
    vesk_ioref(uint32_t id, uintptr_t* word) : id_(id), word_(word) {}
    explicit operator bool() const { return word_ != nullptr; }

    uint32_t id() const { return id_; }
    // Read: the object arrived, or it could not be read.
    bool isRead() const { return *word_ == kFailed || (*word_ & kUnreadBit) == 0; }
    // The object once read; null before and when it could not be read.
    VeskObject* object() const {
        return *word_ != kFailed && (*word_ & kUnreadBit) == 0
                   ? reinterpret_cast<VeskObject*>(*word_)
                   : nullptr;
    }
    // The object once read (null when it could not be read); the
    // unresolved marker -1 while it is not read.
    VeskObject* objectOrMarker() const;
    // Not read, with slots waiting for it.
    bool hasPending() const { return records() != nullptr; }

    // Registers the attribute's slot of the owner as waiting (the owner's
    // domain decides the record: entity, select and design owners keep the
    // slot address, aggregates the element index; any other owner reports
    // 2012 and registers nothing). A null attribute registers nothing; so
    // does a record that is already read. False when nothing was registered.
    bool addPending(VeskIoPool& pool, void* slot, VeskAttribute* attribute, VeskObject* owner,
                    int32_t index, uint32_t line);
    // Registers a select slot (see vesk_udef_select).
    bool addSelectPending(VeskIoPool& pool, VeskAttribute* selectAttribute, VeskObject* owner,
                          int32_t index, uint32_t line);
    // Registers a record of the caller's own (made in the pool, kept there
    // until the table is cleared). False when already read.
    bool addRecord(vesk_udef_custom* record);
    // The object arrives (null: it could not be read). Fills every waiting
    // slot (2007 for each slot of an incompatible expected domain) and keeps
    // the object. A record already read is left alone. With the pool the
    // records came from, the records go back to it.
    void resolve(VeskObject* object, VeskIoPool* recycle = nullptr);
    // The line of the earliest waiting reference (0 when none).
    uint32_t firstLine() const;

    // Entry words: 0 free, kUnread waiting for nothing, the newest record
    // with kUnreadBit set, kFailed, or the object (aligned, so bit 0 clear).
    static constexpr uintptr_t kUnreadBit = 1;
    static constexpr uintptr_t kUnread = 1;
    static constexpr uintptr_t kFailed = 2;

  private:
    vesk_udef* records() const {
        return (*word_ & kUnreadBit) && *word_ != kUnread ? reinterpret_cast<vesk_udef*>(*word_ & ~kUnreadBit)
                                                          : nullptr;
    }
    void push(vesk_udef* r) {
        r->next = records();
        *word_ = reinterpret_cast<uintptr_t>(r) | kUnreadBit;
    }
    template <class Record, class... Args>
    bool addNew(VeskIoPool& pool, Args... args);

    uint32_t id_ = 0;
    uintptr_t* word_ = nullptr;
};

// The ids of one read. Ids below 2^26 live in pages of 512 words indexed
// by id (the dense numbering writers produce costs one word per id and
// walks memory in order); a page is made only while the pages stay a
// quarter full on average (at most 32 bytes per id), so sparse ids cannot
// blow memory up. Other ids go to an open-addressing hash (16 bytes per
// record, linear probing, grown at three quarters full).
class VeskIorefTable {
  public:
    VeskIorefTable() = default;
    VeskIorefTable(const VeskIorefTable&) = delete;
    VeskIorefTable& operator=(const VeskIorefTable&) = delete;
    ~VeskIorefTable();

    // The record of the id; a null handle when absent.
    vesk_ioref find(uint32_t id) const;
    // The record of the id, made (unread, nothing waiting) when absent; a
    // null handle (message 2) when memory runs out. Invalidates handles
    // taken before.
    vesk_ioref findOrAdd(uint32_t id);
    // Drops every record and pending slot (slots not resolved stay as they
    // are) and frees the memory.
    void clear();

    uint32_t count() const { return count_; }
    VeskIoPool& pool() { return pool_; }
    // Bytes held by the table (pages, directory, hash, pool).
    size_t footprint() const;

    // Visits every record in no particular order.
    template <typename F>
    void forEach(F f) {
        for (uint32_t p = 0; p < directory_.count; ++p)
            if (uintptr_t* page = pageAt(p))
                for (uint32_t i = 0; i < kPageWords; ++i)
                    if (page[i]) f(vesk_ioref(p * kPageWords + i, &page[i]));
        for (uint32_t i = 0; i < capacity_; ++i)
            if (hash_[i].word) f(vesk_ioref(hash_[i].id, &hash_[i].word));
    }

  private:
    static constexpr uint32_t kPageBits = 9;
    static constexpr uint32_t kPageWords = 1u << kPageBits;
    static constexpr uint32_t kDirectLimit = 1u << 26;
    static constexpr uintptr_t kHashed = 1;  // directory mark: the range lives in the hash

    struct HashRecord {
        uint32_t id;
        uintptr_t word;  // 0: free
    };

    uintptr_t* pageAt(uint32_t p) const {
        uintptr_t v = p < directory_.count ? directory_[p] : 0;
        return v > kHashed ? reinterpret_cast<uintptr_t*>(v) : nullptr;
    }
    uint32_t home(uint32_t id) const {
        return static_cast<uint32_t>((uint64_t{id} * 0x9E3779B97F4A7C15ull) >> (64 - shift_));
    }
    // A zeroed page; null when memory runs out.
    uintptr_t* newPage();
    bool inSlab(const uintptr_t* page) const;
    uintptr_t* hashFind(uint32_t id) const;
    uintptr_t* hashAdd(uint32_t id);
    bool grow();

    static constexpr uint32_t kPagesBeforeSlabs = 64;

    VeskVectorOf<uintptr_t> directory_;  // per page: 0, kHashed or the page
    VeskVectorOf<uintptr_t*> slabs_;     // huge-page blocks pages after the first ones come from
    char* slabNext_ = nullptr;
    char* slabEnd_ = nullptr;
    uint32_t pages_ = 0;
    HashRecord* hash_ = nullptr;
    uint32_t capacity_ = 0;
    uint32_t shift_ = 0;
    uint32_t hashCount_ = 0;
    uint32_t count_ = 0;
    VeskIoPool pool_;
};
