// Object identifiers (OIDs): 160-bit names of persistent objects that stay
// unique across processes and machines, used by the native design formats
// to name objects independently of entity numbers.
//
// Layout of an OID (byte 0 most significant):
//   0      format number, always 1
//   1-4    host number 1234, big-endian
//   5-6    zero
//   7-10   low 32 bits of the generator's clock value, big-endian
//   11-14  process id, big-endian
//   15     generator counter 0-255
//   16     allocator kind 0, 1 or 2
//   17     zero
//   18-19  serial 0-4095 in the low 12 bits (high nibble of 18 zero)
// A prefix is an OID whose serial bits are zero. Text form: "0x" and the
// 40 upper-case hexadecimal digits of the 20 bytes, 42 characters.
//
// An object never keeps its OID whole: it holds (VeskObject::oid) a 32-bit
// index, (position of the prefix record in the table << 12) | serial. Index
// 0 means none: position 0 always holds the all-zero prefix. One
// process-wide VeskOIDTable (owned by the library object) maps positions to
// prefixes and back, and (index, design) to objects through per-design
// object tables. Each design has three allocators (kind 0 for data and
// reference sections, 1 for header sections, 2 for system sections) that
// hand out 4,096 indexes under one freshly made prefix at a time.
//
// Invariants:
// 1. Records are never removed and never move: an index stays valid for the
//    life of the process.
// 2. An object is registered under its index in at most the object table of
//    its own design (the one chosen by the prefix record's kind).
// 3. Every object table is linked both in its allocator's list and in its
//    prefix record's list; releasing an allocator unlinks all of its tables.
//
// Not here: the object's own field (object.h) and the native formats
// that write prefix tables.
#pragma once

#include "vesk/base.h"
#include "vesk/hash.h"

class VeskDesign;
class VeskObject;
struct VeskOIDObjectTable;
class VeskOIDTable;

constexpr uint32_t kVeskOidBytes = 20;
// Bytes of a caller buffer for the text form: 42 characters and the NUL.
constexpr uint32_t kVeskOidTextSize = 43;
constexpr uint32_t kVeskOidSerialBits = 12;
constexpr uint32_t kVeskOidSerialMask = 0xFFF;
constexpr uint32_t kVeskOidHostNumber = 1234;
// Seconds by which the generator's time value may run ahead of the clock.
constexpr int64_t kVeskOidClockLead = 8;
// Positions must fit the upper 20 bits of an index.
constexpr uint32_t kVeskOidMaxRecords = 1u << 20;

struct VeskOIDPrefix {
    uint8_t prefix[kVeskOidBytes];  // serial bits zero
    uint32_t index;                 // position << 12
    uint32_t markPosition;          // position in the current marking pass << 12
    uint32_t markStamp;             // pass in which it was last marked; 0 on creation
    uint8_t kind;                   // byte 16 when below 3, else 0
    VeskOIDObjectTable* tables;     // head of the list of object tables under it
};

// One of a design's three allocators.
struct VeskOIDAllocator {
    VeskOIDTable* table = nullptr;
    VeskDesign* design = nullptr;
    VeskOIDObjectTable* tables = nullptr;  // newest first
    uint8_t kind = 0;
    uint32_t currentPrefix = 0;  // index of the prefix in use; 0: none yet
    uint32_t used = 0;           // serials handed out under it

    // The next index; a new prefix (with an object table for it) is made
    // when none is in use or 4,096 serials are used. 0 after message 1060
    // when no unique prefix can be made.
    uint32_t next();
    // Unlinks and frees every object table of the allocator; the prefix
    // records stay.
    void releaseTables();
};

// Objects of one allocator (design and kind) under one prefix: a sparse
// 16 x 16 x 16 table indexed by serial bits 8-11, 4-7 and 0-3; the
// rows and cells under one first-level entry are one allocation, from the
// design's arena.
struct VeskOIDObjectTable {
    VeskOIDAllocator* allocator = nullptr;
    VeskOIDObjectTable* nextInAllocator = nullptr;
    VeskOIDObjectTable* previousInAllocator = nullptr;
    VeskOIDPrefix* prefix = nullptr;
    VeskOIDObjectTable* nextInPrefix = nullptr;
    VeskOIDObjectTable* previousInPrefix = nullptr;
    VeskObject*** cells[16] = {};
    int32_t count = 0;  // non-null object pointers
};

// The prefix hash: VeskHash keyed by a pointer to a record's 20 bytes, the
// payload the record's position.
class VeskOIDHash : public VeskHash {
public:
    explicit VeskOIDHash(uint32_t capacity);
    uint32_t hash(const void* key) const override;
    bool equal(const void* a, const void* b) const override;
};

class VeskOIDTable {
public:
    // capacity 0 means 200. Registers the all-zero prefix, which must get
    // index 0; otherwise message 1058 and the table stays as it is.
    explicit VeskOIDTable(uint32_t initialCapacity = 0);
    VeskOIDTable(const VeskOIDTable&) = delete;
    VeskOIDTable& operator=(const VeskOIDTable&) = delete;
    ~VeskOIDTable();

    // The record of the 20 bytes (serial bits are not cleared); null when
    // unknown or for null.
    VeskOIDPrefix* findPrefix(const uint8_t* prefix);
    // The existing record, else a new one appended. Null only when the table
    // is full (2^20 records) or for null.
    VeskOIDPrefix* addPrefix(const uint8_t* prefix);

    // Scans the text form (leading white space skipped, digits of either
    // case, characters after the 40th digit ignored); an unknown prefix is
    // added. False, adding nothing, for text without "0x", shorter than 42
    // characters after the white space, or with a bad pair among the 40
    // digits.
    bool parse(const char* text, uint32_t* index);
    // As parse, giving the prefix record and discarding the serial.
    bool parsePrefix(const char* text, VeskOIDPrefix** record);
    // The text form into a buffer of at least kVeskOidTextSize bytes. False,
    // leaving the buffer as it was, when the index names no record.
    bool format(uint32_t index, char* buffer) const;

    // The object registered under the index in the design; null when none.
    VeskObject* find(uint32_t index, VeskDesign* design) const;
    // Registers the object (null clears) under the index in the design.
    // Index 0, an index naming no record, and a design without allocators
    // are ignored.
    void put(uint32_t index, VeskDesign* design, VeskObject* object);
    void clear(uint32_t index, VeskDesign* design) { put(index, design, nullptr); }
    // find on the object table of the index's prefix.
    static VeskObject* objectAt(const VeskOIDObjectTable* table, uint32_t index);

    // Marking for the native writers: each pass numbers the prefixes that a
    // file uses 0, 1, 2, ... in marking order (positions shifted left 12).
    void beginMarkPass();
    // Gives an unmarked record the next position; null is ignored.
    void markPrefix(VeskOIDPrefix* record);
    bool isMarked(const VeskOIDPrefix* record) const { return record && record->markStamp == markStamp_; }
    // Marks the prefixes of the design's objects and of the objects of other
    // designs they refer to (those are given OIDs first).
    void markDesign(VeskDesign* design);

    uint32_t count() const { return count_; }
    uint32_t capacity() const { return capacity_; }
    // The record at a position; null when out of range.
    VeskOIDPrefix* record(uint32_t position) const { return position < count_ ? records_[position] : nullptr; }
    // The record of an index; null when out of range.
    VeskOIDPrefix* recordOf(uint32_t index) const { return record(index >> kVeskOidSerialBits); }
    int32_t markCount() const { return markCount_; }
    uint32_t markStamp() const { return markStamp_; }

private:
    bool scan(const char* text, uint8_t* bytes, uint32_t* serial) const;

    VeskOIDHash hash_;
    VeskOIDPrefix** records_ = nullptr;
    uint32_t capacity_;
    uint32_t count_ = 0;
    float growth_ = 1.5f;
    int32_t markCount_ = 0;
    uint32_t markStamp_ = 0;
};

// Enters a run of fresh objects of one design into the OID table, as a
// reader makes them: the object table used last is kept, so each object
// under the same prefix costs a few loads instead of put's search for the
// design's table. The effect is VeskOIDTable::put's (message 2 when a
// table cannot be made). Objects only, never null.
class VeskOIDPlacer {
public:
    // Forgets the kept tables; puts go to `design` in `table`.
    void reset(VeskOIDTable* table, VeskDesign* design) {
        table_ = table;
        design_ = design;
        for (Kept& k : kept_) k = Kept{};
    }
    // False while there is no table to enter objects in.
    bool ready() const { return table_ != nullptr; }
    VeskDesign* design() const { return design_; }
    // The object of the design under the index; null when none.
    VeskObject* find(uint32_t index) {
        const Kept& k = kept_[(index >> kVeskOidSerialBits) % kKept];
        if (k.table && index - (index & kVeskOidSerialMask) == k.base) return VeskOIDTable::objectAt(k.table, index);
        return findSlow(index);
    }
    void put(uint32_t index, VeskObject* object) {
        const uint32_t serial = index & kVeskOidSerialMask;
        const Kept& k = kept_[(index >> kVeskOidSerialBits) % kKept];
        if (k.table && index - serial == k.base)
            if (VeskObject*** block = k.table->cells[serial >> 8])
                if (VeskObject** cells = block[(serial >> 4) & 15]) {
                    VeskObject*& cell = cells[serial & 15];
                    if (!cell) ++k.table->count;
                    cell = object;
                    return;
                }
        putSlow(index, object);
    }

private:
    // The object table of the index's prefix in the design (made when
    // `make`; message 2 when it cannot be), kept for the next calls.
    VeskOIDObjectTable* keep(uint32_t index, bool make);
    void putSlow(uint32_t index, VeskObject* object);
    VeskObject* findSlow(uint32_t index);

    // Object tables by prefix position, direct-mapped: a file's objects
    // come in runs under a few prefixes at a time (one per kind of object).
    static constexpr uint32_t kKept = 16;
    struct Kept {
        VeskOIDObjectTable* table = nullptr;
        uint32_t base = 0;  // index of the table's prefix (serial 0)
    };
    VeskOIDTable* table_ = nullptr;
    VeskDesign* design_ = nullptr;
    Kept kept_[kKept];
};

// A prefix of that kind (0-2) never seen in the table, made and registered;
// null when the table is full.
VeskOIDPrefix* vesk_oid_new_prefix(VeskOIDTable* table, uint8_t kind);
// The allocator serving sections of that kind (2 header -> 1, 3 system ->
// 2, others -> 0); null for a design without allocators.
VeskOIDAllocator* vesk_oid_allocator_for(VeskDesign* design, int32_t sectionKind);
// The next index of the allocator of the design's default section; 0 for a
// null design or on failure.
uint32_t vesk_oid_next(VeskOIDTable* table, VeskDesign* design);
// Every object of the design without an OID gets one, section by section
// in the design's order, objects in cursor order.
void vesk_oid_assign_all(VeskOIDTable* table, VeskDesign* design);
// Gives the object an OID when it has none (not for an object outside every
// section); returns its index.
uint32_t vesk_oid_ensure(VeskOIDTable* table, VeskObject* object);

// Design life: the three allocators are made with a persistent design and
// released (tables unlinked and freed) when it is destroyed.
void vesk_oid_design_created(VeskOIDTable* table, VeskDesign* design);
void vesk_oid_design_released(VeskDesign* design);
// The object's index changed from oldIndex to newIndex: its registration
// moves (the old one is cleared only when it names this object).
void vesk_oid_changed(VeskOIDTable* table, VeskObject* object, uint32_t oldIndex, uint32_t newIndex);
// The object (with an index) moved from one design to another: cleared in
// the old one; in the new one a clash with another object reports 1059 and
// gives the object a fresh index of the new design.
void vesk_oid_changes_design(VeskOIDTable* table, VeskObject* object, VeskDesign* from, VeskDesign* to);

// Sources of the generator, replaceable for tests: the clock (seconds) and
// the process id. Null restores the system's. The generator starts afresh
// (its time value came from the old clock).
void vesk_oid_set_sources(int64_t (*clock)(), uint32_t (*processId)());
