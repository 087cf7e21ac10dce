// Forward references of the file readers: one vesk_ioref per entity id (or
// identifier) met while reading, holding the object once it is read and the
// slots still waiting for it (vesk_udef records), and the table of ids of
// one read (VeskIorefTable).
//
// Memory: a read may meet millions of ids, so nothing here is allocated per
// id or per reference from the heap. The table is one open-addressing
// array of 16-byte records; groups and pending records come from a chunk
// pool owned by the table and freed with it in one go. Records are never
// freed one by one (resolution only unlinks them).
//
// Not here: the readers themselves; building select values for an arriving
// object lives with the select helpers (select_value.h).
#pragma once

#include <cstddef>

#include "vesk/base.h"

class VeskAttribute;
class VeskDomain;
class VeskObject;

// Bump allocator for the records of one read. Memory is 16-byte aligned and
// lives until the pool is destroyed or cleared.
class VeskIoPool {
public:
    VeskIoPool() = default;
    VeskIoPool(const VeskIoPool&) = delete;
    VeskIoPool& operator=(const VeskIoPool&) = delete;
    ~VeskIoPool() { clear(); }

    // `bytes` of memory, null (with message 2) when a chunk cannot be had.
    void* allocate(size_t bytes);
    // Frees every chunk.
    void clear();
    // Bytes taken from the heap for chunks.
    size_t footprint() const { return footprint_; }

private:
    struct Chunk {
        Chunk* previous;
    };
    Chunk* chunks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    size_t footprint_ = 0;
};

// A slot waiting for the object of an id. `owner` holds the slot.
class vesk_udef {
public:
    vesk_udef(VeskObject* owner, uint32_t line) : owner(owner), line(line) {}
    vesk_udef(const vesk_udef&) = delete;
    vesk_udef& operator=(const vesk_udef&) = delete;
    virtual ~vesk_udef() = default;

    // Records without an expected domain fill their slot themselves.
    virtual void resolve(VeskObject* object, uint32_t id);
    // The slot to fill (null: nothing to fill, or resolve() does it).
    virtual void* slotAddress() { return nullptr; }

    vesk_udef* next = nullptr;  // next record of the group
    VeskObject* owner;
    uint32_t line;  // of the reference; 0 in native files
};

// A slot at a fixed address: an attribute of an entity, the value of a
// select instance.
class vesk_udef_single : public vesk_udef {
public:
    vesk_udef_single(VeskObject* owner, uint32_t line, void* slot) : vesk_udef(owner, line), slot(slot) {}
    void* slotAddress() override { return slot; }
    void* slot;
};

// An element of an aggregate (the owner): found by index on arrival, since
// the aggregate may have grown and moved its buffer since the reference.
class vesk_udef_agg : public vesk_udef {
public:
    vesk_udef_agg(VeskObject* owner, uint32_t line, uint32_t index) : vesk_udef(owner, line), index(index) {}
    // The element slot, growing the aggregate as needed.
    void* slotAddress() override;
    uint32_t index;
};

// A select slot whose member is chosen when the object arrives. With an
// attribute: the owner's slot for that select attribute (or element) gets
// new select instances holding the object. Without: the owner is itself a
// select instance whose member is chosen for the object.
class vesk_udef_select : public vesk_udef {
public:
    vesk_udef_select(VeskObject* owner, uint32_t line, VeskAttribute* attribute, int32_t index)
        : vesk_udef(owner, line), attribute(attribute), index(index) {}
    void resolve(VeskObject* object, uint32_t id) override;
    VeskAttribute* attribute;
    int32_t index;
};

// The pending records of one expected domain (null: select records).
struct VeskIorefGroup {
    VeskDomain* expected;
    vesk_udef* records;  // newest first
    VeskIorefGroup* next;
};

// One id of a read. Lives inside its table: a pointer to it is valid only
// until the next findOrAdd() of the table.
struct vesk_ioref {
    enum State : uint32_t { kEmpty = 0, kUnread = 1, kRead = 2, kFailed = 3 };

    uint32_t id;
    uint32_t state;
    union {
        VeskIorefGroup* groups;  // kUnread: the waiting slots, newest group first
        VeskObject* object;      // kRead: the object
    };

    bool isRead() const { return state == kRead || state == kFailed; }
    // The object once read (null when it could not be read); the
    // unresolved marker -1 while it is not read.
    VeskObject* objectOrMarker() const;
    bool hasPending() const { return state == kUnread && groups != nullptr; }

    // Registers the attribute's slot of the owner as waiting (the owner's
    // domain decides the record: entity, select and design owners keep the
    // slot address, aggregates the element index; any other owner reports
    // 2012 and registers nothing). A null attribute registers nothing; so
    // does a record that is already read. False when nothing was registered.
    bool addPending(VeskIoPool& pool, void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index,
                    uint32_t line);
    // Registers a select slot (see vesk_udef_select).
    bool addSelectPending(VeskIoPool& pool, VeskAttribute* selectAttribute, VeskObject* owner, int32_t index,
                          uint32_t line);
    // Registers a record of the caller's own kind (made in the pool) that
    // fills its slot itself in resolve(). False when already read.
    bool addRecord(VeskIoPool& pool, vesk_udef* record);
    // The object arrives (null: it could not be read). Fills every waiting
    // slot (2007 for each slot of an incompatible expected domain) and keeps
    // the object. A record already read is left alone.
    void resolve(VeskObject* object);
    // The line of the earliest waiting reference (0 when none).
    uint32_t firstLine() const;
};

// The ids of one read: open addressing with linear probing over a
// power-of-two array, grown at three quarters full. The hash keeps
// consecutive ids in consecutive records, so the dense numbering writers
// produce walks memory in order.
class VeskIorefTable {
public:
    VeskIorefTable() = default;
    VeskIorefTable(const VeskIorefTable&) = delete;
    VeskIorefTable& operator=(const VeskIorefTable&) = delete;
    ~VeskIorefTable();

    // The record of the id, null when absent.
    vesk_ioref* find(uint32_t id) const;
    // The record of the id, made (unread, nothing waiting) when absent;
    // null with message 2 when the table cannot grow. Invalidates record
    // pointers taken before.
    vesk_ioref* findOrAdd(uint32_t id);
    // Drops every record and pending slot (slots not resolved stay as they
    // are) and frees the memory.
    void clear();

    uint32_t count() const { return count_; }
    uint32_t capacity() const { return capacity_; }
    VeskIoPool& pool() { return pool_; }

    // Visits every record in no particular order.
    template <typename F>
    void forEach(F f) const {
        for (uint32_t i = 0; i < capacity_; ++i)
            if (slots_[i].state != vesk_ioref::kEmpty) f(slots_[i]);
    }

private:
    uint32_t home(uint32_t id) const { return (id + (id >> shift_) * 0x9E3779B1u) & (capacity_ - 1); }
    bool grow();

    vesk_ioref* slots_ = nullptr;
    uint32_t capacity_ = 0;
    uint32_t shift_ = 0;
    uint32_t count_ = 0;
    VeskIoPool pool_;
};
