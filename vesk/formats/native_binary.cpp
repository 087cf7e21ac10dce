// The binary design format "standard_3.0" (format row "veskbin"): the codec
// IOStandard, its writer and its reader.
//
// File: the line `Format = "standard_3.0"`, the design record (0x01 0x04
// 0x07, the name of the schema design holding the design's domain, the
// domain's OID, the design object's attribute values), then one record
// (0x01 and an object reference) per object of the design's data sections
// in cursor order that no earlier value has written. Integers and reals are
// big-endian; strings a 4-byte length and the bytes; an OID is 0x01 and 4
// bytes (position of its prefix in the file << 12 | serial) or, at the first
// use of a prefix, 0x02 and the 20 bytes. Object references: 0x03 null,
// 0x04 domain + OID + content, 0x05 OID + content (the attribute's domain),
// 0x06/0x07 design name + OID (another design, or a whole design with OID
// 0), 0x08 OID (an object written before). Contents: an entity's values in
// attribute order; a select's member number (0 none, else 1 + position) and
// value; an aggregate's count and elements.
//
// After the objects: comment records (0x02, OID, text), then, when some
// extent's objects were written inside objects of extents walked after it,
// one extent-order record (0x03, a count, the OID of each data-section
// extent's first object in walk order) from which the reader puts the
// extents back in order. Readers that know only object records stop at
// either.
//
// Reading trusts nothing: every count, length and member number is checked
// against what is left and against sane bounds before anything is sized
// from it, and the end of the file inside a value is an error.
//
// Booleans and logicals travel as their byte, the unset value 3 included
// (so that it survives); other values above 2 are written as 2.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/external.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/ioref.h"
#include "vesk/formats/native_io.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/union.h"

namespace {

constexpr char kFirstLine[] = "Format = \"standard_3.0\"\n";
constexpr uint8_t kRecord = 0x01, kComment = 0x02, kExtentOrder = 0x03;
constexpr uint8_t kOidShort = 0x01, kOidLong = 0x02;
constexpr uint8_t kNull = 0x03, kWithDomain = 0x04, kOfAttribute = 0x05, kExternalOld = 0x06, kExternal = 0x07,
                  kWritten = 0x08;
// Object kinds a reference slot may hold.
constexpr bool isObjectKind(uint32_t k) { return k >= kVeskNodeEntity && k <= kVeskNodeObject; }

class IOStandard : public IORoot {
  public:
    IOStandard();
    bool writeDesign(VeskOutputStream* stream, VeskDesign* design) override;
    VeskDesign* readDesign(VeskInputStream* stream, const char* name) override;
};

// ---- Bytes out ---------------------------------------------------------------------------

void putBytes(IORoot* c, VeskIOEnv* e, const void* p, uint64_t n) {
    if (e->out->write(static_cast<const char*>(p), n) < 0) vesk_io_abort(c, e);
}

void putByte(IORoot* c, VeskIOEnv* e, uint8_t b) {
    if (e->out->put(b) < 0) vesk_io_abort(c, e);
}

void put32(IORoot* c, VeskIOEnv* e, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    putBytes(c, e, b, 4);
}

void put64(IORoot* c, VeskIOEnv* e, uint64_t v) {
    uint8_t b[8];
    for (int i = 7; i >= 0; --i, v >>= 8) b[i] = static_cast<uint8_t>(v);
    putBytes(c, e, b, 8);
}

void putString(IORoot* c, VeskIOEnv* e, const char* text) {
    const size_t n = text ? std::strlen(text) : 0;
    if (n > 0xFFFFFFF0u) vesk_io_fail(c, e, "String of %zu bytes is too long for the binary format.", n);
    put32(c, e, static_cast<uint32_t>(n));
    if (n) putBytes(c, e, text, n);
}

void putOid(IORoot* c, VeskIOEnv* e, uint32_t index) {
    if (index == 0) {
        putByte(c, e, kOidShort);
        put32(c, e, 0);
        return;
    }
    VeskOIDTable* table = vesk_interface().oidTable();
    VeskOIDPrefix* record = table->recordOf(index);
    if (!record) vesk_io_fail(c, e, "Corrupted Object Identifier");
    const uint32_t serial = index & kVeskOidSerialMask;
    if (table->isMarked(record)) {
        putByte(c, e, kOidShort);
        put32(c, e, record->markPosition | serial);
        return;
    }
    table->markPrefix(record);
    uint8_t bytes[kVeskOidBytes];
    std::memcpy(bytes, record->prefix, sizeof bytes);
    bytes[18] = static_cast<uint8_t>((bytes[18] & 0xF0) | (serial >> 8));
    bytes[19] = static_cast<uint8_t>(serial);
    putByte(c, e, kOidLong);
    putBytes(c, e, bytes, sizeof bytes);
}

// ---- Bytes in ----------------------------------------------------------------------------
//
// Each read takes its bytes straight from the stream's buffer when they
// are all there, else it goes through getBytes, which refills and reports
// the end of the file.

[[noreturn]] void endOfFile(IORoot* c, VeskIOEnv* e, const char* what) {
    vesk_io_fail(c, e, "IO error or EOF reading %s", what);
}

uint32_t load32(const uint8_t* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

uint64_t load64(const uint8_t* b) { return uint64_t(load32(b)) << 32 | load32(b + 4); }

[[gnu::noinline]] void getBytes(IORoot* c, VeskIOEnv* e, void* to, uint64_t n, const char* what) {
    auto* p = static_cast<uint8_t*>(to);
    VeskInputStream* in = e->in;
    while (n > 0) {
        if (in->position >= in->end && in->fill() == 0) endOfFile(c, e, what);
        uint64_t chunk = in->end - in->position;
        if (chunk > n) chunk = n;
        std::memcpy(p, in->buffer + in->position, chunk);
        in->position += chunk;
        p += chunk;
        n -= chunk;
    }
}

uint8_t getByte(IORoot* c, VeskIOEnv* e, const char* what) {
    const int b = e->in->get();
    if (b < 0) endOfFile(c, e, what);
    return static_cast<uint8_t>(b);
}

uint32_t get32(IORoot* c, VeskIOEnv* e, const char* what) {
    VeskInputStream* in = e->in;
    if (in->end - in->position >= 4) {
        const uint32_t v = load32(in->buffer + in->position);
        in->position += 4;
        return v;
    }
    uint8_t b[4];
    getBytes(c, e, b, 4, what);
    return load32(b);
}

uint64_t get64(IORoot* c, VeskIOEnv* e, const char* what) {
    VeskInputStream* in = e->in;
    if (in->end - in->position >= 8) {
        const uint64_t v = load64(in->buffer + in->position);
        in->position += 8;
        return v;
    }
    uint8_t b[8];
    getBytes(c, e, b, 8, what);
    return load64(b);
}

// The string's bytes go to the design's store. A length is only a claim:
// the bytes are gathered first (in the input buffer when they are all
// there, else in a scratch buffer that grows as they arrive), so a bogus
// length meets the end of the file before it can size anything.
char* getString(IORoot* c, VeskIOEnv* e) {
    const uint32_t n = get32(c, e, "string");
    VeskInputStream* in = e->in;
    if (n <= in->end - in->position) {
        char* s = vesk_io_store_string(c, e, reinterpret_cast<const char*>(in->buffer + in->position), n);
        in->position += n;
        return s;
    }
    static VeskVectorOf<char> scratch;  // reads run one at a time
    scratch.count = 0;
    for (uint32_t left = n; left > 0;) {
        if (in->position >= in->end && in->fill() == 0) endOfFile(c, e, "string");
        uint64_t chunk = in->end - in->position;
        if (chunk > left) chunk = left;
        for (uint64_t i = 0; i < chunk; ++i) scratch.append(static_cast<char>(in->buffer[in->position + i]));
        in->position += chunk;
        left -= static_cast<uint32_t>(chunk);
    }
    return vesk_io_store_string(c, e, scratch.items, n);
}

// A string read into scratch (valid until the next call).
const char* getName(IORoot* c, VeskIOEnv* e) {
    const uint32_t n = get32(c, e, "string");
    static std::string scratch;  // reads run one at a time
    scratch.clear();
    VeskInputStream* in = e->in;
    for (uint32_t left = n; left > 0;) {
        if (in->position >= in->end && in->fill() == 0) endOfFile(c, e, "string");
        uint64_t chunk = in->end - in->position;
        if (chunk > left) chunk = left;
        scratch.append(reinterpret_cast<const char*>(in->buffer + in->position), chunk);
        in->position += chunk;
        left -= static_cast<uint32_t>(chunk);
    }
    return scratch.c_str();
}

// A short OID's 4 bytes: the prefix's position in the file and the serial.
uint32_t shortOid(IORoot* c, VeskIOEnv* e, uint32_t v) {
    if (v == 0) return 0;
    const uint32_t id = e->translate(v >> kVeskOidSerialBits, v);
    if (id == 0) vesk_io_fail(c, e, "Bad Object Identifier.");
    return id;
}

[[gnu::noinline]] uint32_t getOidSlow(IORoot* c, VeskIOEnv* e) {
    const uint8_t tag = getByte(c, e, "OID");
    if (tag == kOidShort) return shortOid(c, e, get32(c, e, "OID"));
    if (tag != kOidLong) vesk_io_fail(c, e, "Could not read object identifier.");
    uint8_t bytes[kVeskOidBytes];
    getBytes(c, e, bytes, sizeof bytes, "OID");
    const uint32_t serial = (uint32_t(bytes[18] & 0x0F) << 8) | bytes[19];
    bytes[18] &= 0xF0;
    bytes[19] = 0;
    VeskOIDTable* table = vesk_interface().oidTable();
    VeskOIDPrefix* record = table->findPrefix(bytes);
    if (!record) record = table->addPrefix(bytes);
    if (!record || !e->appendPrefix(record->index)) vesk_io_fail(c, e, "Bad Object Identifier.");
    // The all-zero prefix is the library's own schema's; with serial 0 it
    // would name nothing.
    if ((record->index | serial) == 0) vesk_io_fail(c, e, "Bad Object Identifier.");
    return record->index | serial;
}

uint32_t getOid(IORoot* c, VeskIOEnv* e) {
    VeskInputStream* in = e->in;
    if (in->end - in->position >= 5 && in->buffer[in->position] == kOidShort) {
        const uint32_t v = load32(in->buffer + in->position + 1);
        in->position += 5;
        return shortOid(c, e, v);
    }
    return getOidSlow(c, e);
}

// ---- Value functions ---------------------------------------------------------------------

void writeLogical(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const uint8_t v = *static_cast<uint8_t*>(s);
    putByte(c, e, v <= kVeskUnsetLogical ? v : 2);
}
void readLogical(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    *static_cast<uint8_t*>(s) = getByte(c, e, "logical");
}
void write32(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    uint32_t v;
    std::memcpy(&v, s, 4);
    put32(c, e, v);
}
void read32(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const uint32_t v = get32(c, e, "integer");
    std::memcpy(s, &v, 4);
}
void write64(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    uint64_t v;
    std::memcpy(&v, s, 8);
    put64(c, e, v);
}
void read64(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const uint64_t v = get64(c, e, "real");
    std::memcpy(s, &v, 8);
}
void writeStringFn(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const char* text;
    std::memcpy(&text, s, sizeof text);
    putString(c, e, text);
}
void readStringFn(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t);
void writeOidFn(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    uint32_t v;
    std::memcpy(&v, s, 4);
    putOid(c, e, v);
}
void readOidFn(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    const uint32_t v = getOid(c, e);
    std::memcpy(s, &v, 4);
}

// ---- Writer ------------------------------------------------------------------------------
//
// Most objects of a design are written through a plan made once per extent
// of the design: the domain's attributes with their node types, slot offsets
// and casts, so that a value costs a load and a test instead of the frame
// walk's calls. Everything else (objects of other designs, designs, selects,
// domains that are not active, overflow values without a slot) takes the
// general road, which is what the plan stands for in the common cases.

// One value the plan of a domain writes: an entity attribute or an
// aggregate's element attribute.
struct ValuePlan {
    VeskAttribute* attribute = nullptr;
    VeskNodeType node = kVeskNodeUnset;
    int32_t offset = 0;     // the slot's distance from the VeskObject part
    bool overflow = false;  // the slot is found through the attribute
    bool cast = false;      // object kinds: castFn is what asObject would call
    VeskDomain* domain = nullptr;  // the attribute's value domain
    VeskCastFn castFn = nullptr;
};

// What the writer needs of the domain of an extent of the written design
// (one plan an extent). `values` is empty when the content takes the
// general road.
struct DomainPlan {
    VeskDomain* domain = nullptr;
    VeskNodeType kind = kVeskNodeUnset;
    bool foreign = false;  // the domain lies in another design
    bool reals = false;    // aggregate of reals
    std::vector<ValuePlan> values;
    // The extent's objects written so far, and whether one of them has
    // managers: the record walk passes over an extent written whole.
    uint32_t written = 0;
    bool managed = false;
};

class BinaryWriter {
  public:
    BinaryWriter(IORoot* codec, VeskIOEnv* env) : c_(codec), e_(env) { env->engine = this; }

    void writeDesign(VeskDesign* design);
    // An object-valued slot: a reference, or the object's definition whose
    // content is pushed on the stack. `from`: the slot's plan, when the
    // value came from one.
    void writeReference(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index,
                        const ValuePlan* from = nullptr);
    // Writes the values of the frames on the stack down to `base` frames.
    void run(uint32_t base);

  private:
    // A planned frame walks `plan->values` (entity) or `count` elements of
    // `stride` bytes from `elements` (aggregate); the others walk the top
    // of `general_`. Small: a chain of nested objects stacks one each.
    struct Frame {
        VeskObject* object = nullptr;
        const DomainPlan* plan = nullptr;
        uint8_t* elements = nullptr;
        uint32_t stride = 0;
        uint32_t next = 0;
        uint32_t count = 0;
    };
    struct ExtentSlot {
        const VeskExtent* extent = nullptr;
        DomainPlan* plan = nullptr;  // null: the general road
    };

    void writeValue(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index) {
        const VeskNodeType k = vesk_io_node_type(a);
        if (isObjectKind(k))
            writeReference(vesk_io_slot_object(slot, a), a, owner, index);
        else
            c_->write[k < 32 ? static_cast<uint32_t>(k) : 0u](c_, e_, slot, a, owner, index);
    }
    void writePlanned(void* slot, const ValuePlan& p, VeskObject* owner, int32_t index);
    void writeObject(VeskObject* v, DomainPlan* plan, VeskAttribute* a, const ValuePlan* from);
    void writeGeneral(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index);
    void putDomain(VeskDomain* d);
    void pushContent(VeskObject* v, VeskDomain* d);
    void pushPlanned(VeskObject* v, const DomainPlan* plan);
    void pushGeneral(const VeskIOFrame& f) {
        general_.push_back(f);
        Frame top;
        top.object = f.object;
        stack_.push_back(top);
    }
    void putReals(const uint8_t* values, uint32_t count);
    void putOidFast(uint32_t index);
    // The plan of an extent, made at its first object; null for the
    // general road.
    DomainPlan* planOf(const VeskExtent* x) {
        const uint32_t mask = static_cast<uint32_t>(extents_.size()) - 1;
        if (!extents_.empty())
            for (uint32_t i = hashExtent(x) & mask;; i = (i + 1) & mask) {
                if (extents_[i].extent == x) return extents_[i].plan;
                if (!extents_[i].extent) break;
            }
        return addPlan(x);
    }
    static uint32_t hashExtent(const VeskExtent* x) {
        return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(x) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    DomainPlan* addPlan(const VeskExtent* x);
    DomainPlan* makePlan(VeskDomain* d);
    std::unordered_set<const VeskExtent*> referredExtents(VeskDesign* design);
    // True when the walk meets an extent of entities that others refer to
    // before any other: a design read from an exchange file, which lists
    // what is referred to first.
    static bool walksReferredFirst(VeskDesign* design, const std::unordered_set<const VeskExtent*>& referred) {
        for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
            if (s->kind() != kVeskDataSection) continue;
            for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection)
                if (x->count > 0)
                    return referred.count(x) && x->domain && vesk_domain_node_type(x->domain) == kVeskNodeEntity;
        }
        return false;
    }
    void putRecord(VeskObject* o) {
        putByte(c_, e_, kRecord);
        writeReference(o, nullptr, nullptr, 0);
        run(0);
    }
    bool isAggregateClass(VeskObject* v) {
        VeskTypePtr* cell = v->getTypePtr();
        if (cell != aggregateCell_) {
            aggregateCell_ = cell;
            aggregateClass_ = v->isaType(&VeskAggregate::typePtr);
        }
        return aggregateClass_;
    }

    IORoot* c_;
    VeskIOEnv* e_;
    VeskOIDTable* table_ = nullptr;
    VeskIOObjectSet written_;
    std::vector<Frame> stack_;
    std::vector<VeskIOFrame> general_;
    uint32_t domainDepth_ = 0;
    std::vector<ExtentSlot> extents_;  // a power of two in size
    uint32_t extentCount_ = 0;
    std::vector<std::unique_ptr<DomainPlan>> plans_;
    VeskTypePtr* aggregateCell_ = nullptr;
    bool aggregateClass_ = false;
    alignas(16) uint8_t zero_[16] = {};
};

void writeReferenceFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* owner, int32_t index) {
    static_cast<BinaryWriter*>(e->engine)->writeReference(vesk_io_slot_object(s, a), a, owner, index);
}

DomainPlan* BinaryWriter::addPlan(const VeskExtent* x) {
    if ((extentCount_ + 1) * 2 > extents_.size()) {
        std::vector<ExtentSlot> bigger(extents_.empty() ? 64 : extents_.size() * 2);
        const uint32_t mask = static_cast<uint32_t>(bigger.size()) - 1;
        for (const ExtentSlot& s : extents_)
            if (s.extent) {
                uint32_t i = hashExtent(s.extent) & mask;
                while (bigger[i].extent) i = (i + 1) & mask;
                bigger[i] = s;
            }
        extents_.swap(bigger);
    }
    // Objects of the written design in a live extent of a known domain are
    // planned; the general road decides everything about the others.
    VeskDesign* home = x->section ? x->section->design() : nullptr;
    DomainPlan* plan = home && home == e_->design && !home->isTrash() && x->domain ? makePlan(x->domain) : nullptr;
    const uint32_t mask = static_cast<uint32_t>(extents_.size()) - 1;
    uint32_t i = hashExtent(x) & mask;
    while (extents_[i].extent) i = (i + 1) & mask;
    extents_[i] = ExtentSlot{x, plan};
    ++extentCount_;
    return plan;
}

DomainPlan* BinaryWriter::makePlan(VeskDomain* d) {
    auto plan = std::make_unique<DomainPlan>();
    plan->domain = d;
    plan->kind = vesk_domain_node_type(d);
    plan->foreign = d->design() != e_->design;
    auto valuePlan = [](VeskAttribute* a) {
        ValuePlan p;
        p.attribute = a;
        p.node = a->nodeType();
        p.overflow = a->isOverflow();
        p.offset = a->slotOffset();
        p.domain = a->domain();
        // With a value domain the slot type resolves without a message, so
        // the cast it gives is the one every value would get.
        if (isObjectKind(p.node) && a->domain()) {
            VeskTypePtr* cell = a->slotType();
            if (VeskType* t = cell ? cell->get() : nullptr) {
                p.cast = true;
                p.castFn = t->cast;
            }
        }
        return p;
    };
    // Only what the general road would write without a message is planned:
    // an inactive domain, a missing attribute or element leave `values`
    // empty (and the general road reports them, object by object).
    ListOfVeskAttribute* all = d->isActive() ? d->allAttributes() : nullptr;
    const uint32_t n = all ? all->count() : 0;
    if (plan->kind == kVeskNodeEntity && n) {
        for (uint32_t i = 0; i < n; ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            if (!a) {
                plan->values.clear();
                break;
            }
            plan->values.push_back(valuePlan(a));
        }
    } else if (plan->kind == kVeskNodeAggregate && n) {
        if (VeskAttribute* element = all->at(0)) {
            plan->values.push_back(valuePlan(element));
            plan->reals = plan->values[0].node == kVeskNodeDouble;
        }
    }
    plans_.push_back(std::move(plan));
    return plans_.back().get();
}

// The extents of the design's data sections whose objects a planned value
// of another extent may hold: an attribute or an element whose domain the
// extent's domain is or conforms to. Only the planned values are looked at
// (selects, the general road and values of the library's own domains are
// not), so an extent may be missed, which
// costs room, never correctness: every object not written inside another
// still gets its record.
std::unordered_set<const VeskExtent*> BinaryWriter::referredExtents(VeskDesign* design) {
    std::vector<const VeskExtent*> extents;
    // The value domains of the planned object values: the extent holding
    // them, or null for more than one.
    std::unordered_map<const VeskDomain*, const VeskExtent*> holders;
    const VeskDesign* library = vesk_default_schema();
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        if (s->kind() != kVeskDataSection) continue;
        for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection) {
            if (x->count <= 0) continue;
            extents.push_back(x);
            const DomainPlan* plan = planOf(x);
            if (!plan) continue;
            for (const ValuePlan& v : plan->values) {
                // A value of one of the library's own entity domains (the
                // element of a list of any object) holds objects of no
                // particular kind: it does not count.
                if (!isObjectKind(v.node) || !v.domain) continue;
                if (v.domain->design() == library && vesk_domain_node_type(v.domain) != kVeskNodeAggregate) continue;
                auto [at, fresh] = holders.emplace(v.domain, x);
                if (!fresh && at->second != x) at->second = nullptr;
            }
        }
    }
    std::unordered_set<const VeskExtent*> referred;
    if (holders.empty()) return referred;
    for (const VeskExtent* x : extents) {
        VeskDomain* d = x->domain;
        if (!d || !d->isActive()) continue;
        // A value of the extent's own domain within the extent (a tree of
        // one type) does not count: its first object must still be written.
        auto holds = [&](const VeskDomain* t) {
            const auto at = holders.find(t);
            return at != holders.end() && at->second != x;
        };
        bool found = holds(d);
        if (ListOfVeskDomain* supers = d->allSupertypes())
            for (uint32_t i = 0; !found && i < supers->count(); ++i) found = holds(supers->at(static_cast<int32_t>(i)));
        if (found) referred.insert(x);
    }
    return referred;
}

void BinaryWriter::run(uint32_t base) {
    while (stack_.size() > base) {
        Frame& f = stack_.back();
        VeskObject* owner = f.object;
        if (const DomainPlan* p = f.plan) {
            if (f.next >= f.count) {
                stack_.pop_back();
                continue;
            }
            const uint32_t i = f.next++;
            if (f.elements) {
                writePlanned(f.elements + size_t{i} * f.stride, p->values[0], owner, static_cast<int32_t>(i));
                continue;
            }
            const ValuePlan& v = p->values[i];
            void* slot = reinterpret_cast<char*>(owner) + v.offset;
            if (v.overflow && !(slot = v.attribute->slotAddress(owner))) {
                std::memset(zero_, 0, sizeof zero_);
                slot = zero_;
            }
            writePlanned(slot, v, owner, 0);  // may push
            continue;
        }
        void* slot;
        VeskAttribute* a;
        int32_t index;
        if (!vesk_io_frame_next(&general_.back(), &slot, &a, &index)) {
            stack_.pop_back();
            general_.pop_back();
            continue;
        }
        writeValue(slot, a, owner, index);  // may push
    }
}

void BinaryWriter::writePlanned(void* slot, const ValuePlan& p, VeskObject* owner, int32_t index) {
    if (isObjectKind(p.node)) {
        VeskObject* v;
        if (p.cast) {
            void* value;
            std::memcpy(&value, slot, sizeof value);
            v = !value || vesk_is_unresolved(value) ? static_cast<VeskObject*>(value)
                : p.castFn                          ? p.castFn(value)
                                                    : nullptr;
        } else {
            v = vesk_io_slot_object(slot, p.attribute);
        }
        writeReference(v, p.attribute, owner, index, &p);
    } else if (p.node == kVeskNodeString) {
        const char* text;
        std::memcpy(&text, slot, sizeof text);
        if (text && *text) {
            putString(c_, e_, text);
        } else {
            // Names are mostly empty: the length 0 alone.
            const uint8_t none[4] = {};
            putBytes(c_, e_, none, sizeof none);
        }
    } else {
        c_->write[p.node < 32 ? static_cast<uint32_t>(p.node) : 0u](c_, e_, slot, p.attribute, owner, index);
    }
}

void BinaryWriter::putOidFast(uint32_t index) {
    // A prefix already in the file: the 5-byte form in one write.
    const VeskOIDPrefix* r = index ? table_->recordOf(index) : nullptr;
    if (r && table_->isMarked(r)) {
        const uint32_t v = r->markPosition | (index & kVeskOidSerialMask);
        const uint8_t b[5] = {kOidShort, uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        putBytes(c_, e_, b, sizeof b);
        return;
    }
    putOid(c_, e_, index);
}

// Reals, the bulk of geometry, straight from the element buffer: swapped to
// big-endian into the stream's buffer, a block at a time.
void BinaryWriter::putReals(const uint8_t* values, uint32_t count) {
    VeskOutputStream* out = e_->out;
    while (count > 0) {
        uint64_t room = (out->capacity - out->length) / sizeof(double);
        if (room == 0) {
            uint8_t b[8];
            uint64_t bits;
            std::memcpy(&bits, values, sizeof bits);
            for (int i = 7; i >= 0; --i, bits >>= 8) b[i] = static_cast<uint8_t>(bits);
            putBytes(c_, e_, b, sizeof b);  // flushes
            values += sizeof bits;
            --count;
            continue;
        }
        if (room > count) room = count;
        auto* to = reinterpret_cast<uint8_t*>(out->buffer + out->length);
        for (uint64_t i = 0; i < room; ++i) {
            uint64_t bits;
            std::memcpy(&bits, values + i * sizeof bits, sizeof bits);
            bits = __builtin_bswap64(bits);
            std::memcpy(to + i * sizeof bits, &bits, sizeof bits);
        }
        out->length += room * sizeof(double);
        values += room * sizeof(double);
        count -= static_cast<uint32_t>(room);
    }
}

void BinaryWriter::pushContent(VeskObject* v, VeskDomain* d) {
    VeskIOFrame f;
    if (!vesk_io_frame_for_write(&f, v, d)) vesk_io_fail(c_, e_, "Unknown object type.");
    if (f.kind == kVeskNodeSelect) {
        uint32_t member = 0;
        if (f.element) {
            ListOfVeskAttribute* all = d->allAttributes();
            for (uint32_t i = 0; all && i < all->count() && !member; ++i) {
                VeskAttribute* x = all->at(static_cast<int32_t>(i));
                if (x == f.element || (x && x->declaration() == f.element->declaration())) member = i + 1;
            }
            if (!member) vesk_io_fail(c_, e_, "Unknown type for OR Attribute.");
            f.element = d->allAttributes()->at(static_cast<int32_t>(member - 1));
        }
        put32(c_, e_, member);
    } else if (f.kind == kVeskNodeAggregate) {
        put32(c_, e_, f.count);
        if (f.count && vesk_io_node_type(f.element) == kVeskNodeDouble && v->isaType(&VeskAggregate::typePtr) &&
            v->elementSize() == sizeof(double)) {
            putReals(static_cast<const uint8_t*>(v->data()), f.count);
            return;
        }
    }
    if (f.count) pushGeneral(f);
}

// The content of a planned object: what pushContent would do, from the plan.
void BinaryWriter::pushPlanned(VeskObject* v, const DomainPlan* plan) {
    if (plan->values.empty()) return pushContent(v, plan->domain);
    Frame f;
    f.object = v;
    f.plan = plan;
    if (plan->kind == kVeskNodeEntity) {
        f.count = static_cast<uint32_t>(plan->values.size());
        stack_.push_back(f);
        return;
    }
    if (!isAggregateClass(v)) return pushContent(v, plan->domain);
    f.count = v->size();
    put32(c_, e_, f.count);
    if (!f.count) return;
    f.elements = static_cast<uint8_t*>(v->data());
    f.stride = v->elementSize();
    if (plan->reals && f.stride == sizeof(double)) {
        putReals(f.elements, f.count);
        return;
    }
    if (!f.elements) {
        // Slots the general walk would give as zero.
        VeskIOFrame g;
        vesk_io_frame_for_write(&g, v, plan->domain);
        return pushGeneral(g);
    }
    stack_.push_back(f);
}

void BinaryWriter::writeReference(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index,
                                  const ValuePlan* from) {
    if (v && !vesk_is_unresolved(v))
        if (const VeskExtent* x = v->extent())
            if (DomainPlan* plan = planOf(x)) return writeObject(v, plan, a, from);
    writeGeneral(v, a, owner, index);
}

// An object of the written design with a plan: as writeGeneral.
void BinaryWriter::writeObject(VeskObject* v, DomainPlan* plan, VeskAttribute* a, const ValuePlan* from) {
    const uint32_t oid = v->oid();
    if (oid ? !written_.insertOid(oid) : !written_.insert(v)) {
        putByte(c_, e_, kWritten);
        putOidFast(oid);
        return;
    }
    ++plan->written;
    if (v->managers()) plan->managed = true;
    VeskDomain* d = plan->domain;
    if (a && (from ? from->domain : a->domain()) == d && (plan->foreign || written_.contains(d)))
        putByte(c_, e_, kOfAttribute);
    else
        putDomain(d);
    putOidFast(v->oid());
    pushPlanned(v, plan);
}

// A domain given inline (a schema design's own domain) is written whole
// before the object: a short, bounded nesting.
void BinaryWriter::putDomain(VeskDomain* d) {
    putByte(c_, e_, kWithDomain);
    if (++domainDepth_ > kVeskIOMaxDomainDepth) vesk_io_fail(c_, e_, "Unknown object type.");
    const uint32_t base = stack_.size();
    writeReference(d, nullptr, nullptr, 0);
    run(base);
    --domainDepth_;
}

void BinaryWriter::writeGeneral(VeskObject* v, VeskAttribute* a, VeskObject* owner, int32_t index) {
    if (!v) {
        putByte(c_, e_, kNull);
        return;
    }
    if (vesk_is_unresolved(v)) {
        VeskExternal* r = owner ? vesk_external_ref_find(owner, a, index) : nullptr;
        if (!r) vesk_io_fail(c_, e_, "Could not find unresolved reference.");
        putByte(c_, e_, kExternal);
        putString(c_, e_, r->designName);
        putOid(c_, e_, r->oid);
        return;
    }
    VeskDesign* home = v->design();
    if (!home || home->isTrash()) {
        if (vesk_io_is_design(v)) {
            putByte(c_, e_, kExternal);
            putString(c_, e_, static_cast<VeskDesign*>(v)->name());
            putOid(c_, e_, 0);
            return;
        }
        VeskDomain* ad = a ? a->owner() : nullptr;
        vesk_warning(vesk_io_messages(), "%s.%s: Deleted or non-persistant object, written as NULL.",
                     a ? vesk_str_or(ad ? ad->name() : nullptr, "") : "<Unknown Field>",
                     a ? vesk_str_or(a->name(), "") : "");
        putByte(c_, e_, kNull);
        return;
    }
    if (home != e_->design) {
        putByte(c_, e_, kExternal);
        putString(c_, e_, home->name());
        putOid(c_, e_, vesk_oid_ensure(table_, v));
        return;
    }
    if (written_.contains(v)) {
        putByte(c_, e_, kWritten);
        putOid(c_, e_, v->oid());
        return;
    }
    written_.insert(v);
    VeskDomain* d = vesk_object_domain(v);
    if (!d) vesk_io_fail(c_, e_, "Unknown object type.");
    if (a && a->domain() == d && (d->design() != e_->design || written_.contains(d)))
        putByte(c_, e_, kOfAttribute);
    else
        putDomain(d);
    putOidFast(v->oid());
    pushContent(v, d);
}

void BinaryWriter::writeDesign(VeskDesign* design) {
    table_ = vesk_interface().oidTable();
    vesk_oid_assign_all(table_, design);
    table_->beginMarkPass();
    putBytes(c_, e_, kFirstLine, sizeof kFirstLine - 1);
    VeskDomain* d = vesk_object_domain(design);
    if (!d || !d->checkActive()) vesk_io_fail(c_, e_, "Unknown object type.");
    VeskDesign* schema = d->design();
    if (schema == design)
        vesk_io_fail(c_, e_, "The domain of [%s] must be in a different design", vesk_str_or(design->name(), ""));
    const uint8_t head[3] = {kRecord, kWithDomain, kExternal};
    putBytes(c_, e_, head, 3);
    putString(c_, e_, schema ? schema->name() : "");
    putOid(c_, e_, vesk_oid_ensure(table_, d));
    pushGeneral(vesk_io_design_frame(design, d, 0));
    run(0);
    // Objects in cursor order (data sections, extents in section order,
    // objects oldest first), walked directly: writing moves none of them.
    // First the extents no planned value of another extent can refer to:
    // what their objects refer to is written inside them (0x05, no domain
    // named), whatever the extents' order. A design read from an exchange
    // file has its referred objects first (the file lists them first);
    // written as records of their own, each would name its domain's schema.
    // Then every object not written yet, as before. Those with managers are
    // noted for the comments; an extent whose objects were all written
    // inside others, none with managers, is passed over.
    const std::unordered_set<const VeskExtent*> referred = referredExtents(design);
    const bool hoist = walksReferredFirst(design, referred);
    if (hoist)
        for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
            if (s->kind() != kVeskDataSection) continue;
            for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection) {
                if (x->count <= 0 || referred.count(x)) continue;
                for (VeskObject* o = x->first; o; o = o->nextInExtent()) {
                    const uint32_t oid = o->oid();
                    if (!(oid ? written_.containsOid(oid) : written_.contains(o))) putRecord(o);
                }
            }
        }
    std::vector<VeskObject*> managed;
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        if (s->kind() != kVeskDataSection) continue;
        for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection) {
            if (x->count <= 0) continue;
            const DomainPlan* plan = planOf(x);
            if (plan && plan->written == static_cast<uint32_t>(x->count) && !plan->managed) continue;
            for (VeskObject* o = x->first; o; o = o->nextInExtent()) {
                if (o->managers()) managed.push_back(o);
                const uint32_t oid = o->oid();
                if (!(oid ? written_.containsOid(oid) : written_.contains(o))) putRecord(o);
            }
        }
    }
    // Comments follow the objects as records of their own, which readers
    // that know only object records stop at: sections of every kind in
    // cursor order, data sections from the objects noted above (an object
    // without managers has no comment).
    auto putComment = [&](VeskObject* o) {
        const char* comment = o->comment();
        if (!comment || !written_.contains(o)) return;
        putByte(c_, e_, kComment);
        putOid(c_, e_, o->oid());
        putString(c_, e_, comment);
    };
    size_t next = 0;
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        if (s->kind() == kVeskDataSection) {
            for (; next < managed.size() && managed[next]->section() == s; ++next) putComment(managed[next]);
            continue;
        }
        for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection) {
            if (x->count <= 0) continue;
            for (VeskObject* o = x->first; o; o = o->nextInExtent())
                if (o->managers()) putComment(o);
        }
    }
    // The top-level records no longer follow the walk: the order of the
    // extents of entities (those of aggregates and selects settle around
    // them as the records put them).
    if (!hoist) return;
    std::vector<uint32_t> firsts;
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        if (s->kind() != kVeskDataSection) continue;
        for (VeskExtent* x = s->firstExtent(); x; x = x->nextInSection)
            if (x->count > 0 && x->first && x->domain && vesk_domain_node_type(x->domain) == kVeskNodeEntity)
                firsts.push_back(x->first->oid());
    }
    putByte(c_, e_, kExtentOrder);
    put32(c_, e_, static_cast<uint32_t>(firsts.size()));
    for (uint32_t oid : firsts) putOidFast(oid);
}

// ---- Reader ------------------------------------------------------------------------------

// A frame of the reader: for an aggregate also the aggregate itself and its
// element size, for filling its slots in order.
struct ReadFrame : VeskIOFrame {
    VeskAggregate* aggregate = nullptr;
    uint32_t elementSize = 0;
};

class BinaryReader {
  public:
    BinaryReader(IORoot* codec, VeskIOEnv* env) : c_(codec), e_(env) { env->engine = this; }

    VeskDesign* readDesign(const char* name);
    void readReference(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index);
    // A string value of the design read into; empty ones share one copy.
    char* readString();
    void run(uint32_t base);
    VeskDesign* made() const { return made_; }

  private:
    // Reads a reference that must give an object at once (no attribute):
    // a domain in front of an object, a record.
    VeskObject* readObject();
    VeskDesign* designNamed(const char* name);
    void pushContent(VeskObject* o, VeskDomain* d, VeskNodeType kind, uint32_t count);
    // The `count` values of `width` bytes of an aggregate of integers or
    // reals, taken from the stream's buffer a run at a time.
    void readNumbers(VeskAggregate* agg, uint32_t count, uint32_t width);
    [[noreturn]] void outOfMemory() {
        vesk_report(vesk_io_messages(), 2);
        vesk_io_abort(c_, e_);
    }

    IORoot* c_;
    VeskIOEnv* e_;
    std::vector<ReadFrame> stack_;
    uint32_t domainDepth_ = 0;
    VeskDesign* made_ = nullptr;
    // The last design looked up by name: records name their domain's
    // schema over and over.
    const char* lastName_ = nullptr;
    VeskDesign* lastDesign_ = nullptr;
    // The empty string of the design emptyIn_.
    char* emptyText_ = nullptr;
    VeskDesign* emptyIn_ = nullptr;

  public:
    // The objects of the top-level records and of the comment records, in
    // file order: they give the extents' order back.
    VeskVectorOf<VeskObject*> topLevel;
    VeskVectorOf<VeskObject*> commented;
    // The extents in the writer's order, when the file gives it.
    VeskVectorOf<VeskExtent*> extentOrder;
};

void readReferenceFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* owner, int32_t index) {
    static_cast<BinaryReader*>(e->engine)->readReference(s, a, owner, index);
}

void readStringFn(IORoot*, VeskIOEnv* e, void* s, VeskAttribute*, VeskObject*, int32_t) {
    char* text = static_cast<BinaryReader*>(e->engine)->readString();
    std::memcpy(s, &text, sizeof text);
}

char* BinaryReader::readString() {
    VeskInputStream* in = e_->in;
    if (in->end - in->position >= 4 && load32(in->buffer + in->position) == 0) {
        in->position += 4;
        if (emptyIn_ != e_->design || !emptyText_) {
            emptyText_ = vesk_io_store_string(c_, e_, "", 0);
            emptyIn_ = e_->design;
        }
        return emptyText_;
    }
    return getString(c_, e_);
}

void BinaryReader::run(uint32_t base) {
    while (stack_.size() > base) {
        ReadFrame& f = stack_.back();
        if (f.nextIndex >= f.count) {
            vesk_io_frame_finish_read(&f);
            stack_.pop_back();
            continue;
        }
        const uint32_t i = f.nextIndex++;
        VeskObject* owner = f.object;
        VeskAttribute* a;
        void* slot;
        int32_t index = 0;
        if (f.kind == kVeskNodeAggregate) {
            a = f.element;
            index = static_cast<int32_t>(i);
            // In order, so the next slot is a fresh one at the end (noted
            // for the referrer index when the frame was made).
            slot = f.aggregate ? f.aggregate->nextSlotFilled(i, f.elementSize) : nullptr;
            if (!slot) outOfMemory();
        } else {
            a = f.kind == kVeskNodeSelect ? f.element : f.attributes->at(static_cast<int32_t>(i));
            slot = a ? (f.kind == kVeskNodeSelect ? owner->slotAddress(a, 0) : a->slotAddress(owner)) : nullptr;
            if (!slot) vesk_io_unknown_type(c_, e_, a, owner, true);
        }
        const VeskNodeType k = vesk_io_node_type(a);
        if (isObjectKind(k))
            readReference(slot, a, owner, index);  // may push
        else
            c_->read[k < 32 ? static_cast<uint32_t>(k) : 0u](c_, e_, slot, a, owner, index);
    }
}

void BinaryReader::readNumbers(VeskAggregate* agg, uint32_t count, uint32_t width) {
    const char* what = width == 8 ? "real" : "integer";
    VeskInputStream* in = e_->in;
    for (uint32_t i = 0; i < count;) {
        const uint64_t whole = (in->end - in->position) / width;
        const uint32_t n = whole < count - i ? static_cast<uint32_t>(whole) : count - i;
        if (n == 0) {
            // A value split by the end of the buffer, or the end of the file.
            void* slot = agg->nextSlotFilled(i, width);
            if (!slot) outOfMemory();
            uint8_t b[8];
            getBytes(c_, e_, b, width, what);
            if (width == 8) {
                const uint64_t v = load64(b);
                std::memcpy(slot, &v, 8);
            } else {
                const uint32_t v = load32(b);
                std::memcpy(slot, &v, 4);
            }
            ++i;
            continue;
        }
        // The buffer grows only for values that are there.
        if (i + n > agg->capacity()) {
            if (!agg->slotAddressGrow(i + n - 1)) outOfMemory();
        } else {
            for (uint32_t k = 0; k < n; ++k) agg->nextSlotFilled(i + k, width);
        }
        auto* to = static_cast<uint8_t*>(agg->data()) + size_t{i} * width;
        const uint8_t* from = in->buffer + in->position;
        if (width == 8) {
            for (uint32_t k = 0; k < n; ++k) {
                const uint64_t v = load64(from + size_t{k} * 8);
                std::memcpy(to + size_t{k} * 8, &v, 8);
            }
        } else {
            for (uint32_t k = 0; k < n; ++k) {
                const uint32_t v = load32(from + size_t{k} * 4);
                std::memcpy(to + size_t{k} * 4, &v, 4);
            }
        }
        in->position += uint64_t{n} * width;
        i += n;
    }
}

void BinaryReader::pushContent(VeskObject* o, VeskDomain* d, VeskNodeType kind, uint32_t count) {
    ReadFrame f;
    f.object = o;
    f.domain = d;
    f.kind = kind;
    switch (f.kind) {
        case kVeskNodeEntity:
            f.attributes = d->allAttributes();
            f.count = f.attributes ? f.attributes->count() : 0;
            break;
        case kVeskNodeSelect: {
            ListOfVeskAttribute* all = d->allAttributes();
            const uint32_t n = all ? all->count() : 0;
            if (count > n) vesk_io_fail(c_, e_, "Unknown type for OR Attribute.");
            if (count) {
                f.element = all->at(static_cast<int32_t>(count - 1));
                auto* u = static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr));
                if (!u || !u->chooseAttribute(f.element)) vesk_io_fail(c_, e_, "Unknown type for OR Attribute.");
                f.count = 1;
            }
            break;
        }
        case kVeskNodeAggregate: {
            f.element = vesk_io_element_attribute(d);
            if (!f.element && count) vesk_io_fail(c_, e_, "Unknown object type.");
            f.count = count;
            f.aggregate = static_cast<VeskAggregate*>(vesk_cast(o, &VeskAggregate::typePtr));
            if (!f.aggregate) break;
            // Its slots are written without a mark.
            vesk_note_unmarked_write(f.aggregate);
            f.elementSize = f.aggregate->elementSize();
            const VeskNodeType element = count ? vesk_io_node_type(f.element) : kVeskNodeUnset;
            const uint32_t width = element == kVeskNodeDouble                               ? 8
                                   : element == kVeskNodeInt || element == kVeskNodeFloat ? 4
                                                                                           : 0;
            if (width && f.elementSize == width) {
                readNumbers(f.aggregate, count, width);
                return;
            }
            break;
        }
        default: break;
    }
    if (f.count || f.kind == kVeskNodeAggregate) stack_.push_back(f);
}

VeskDesign* BinaryReader::designNamed(const char* name) {
    if (!name || !*name) return e_->design;
    if (lastName_ && std::strcmp(lastName_, name) == 0) return lastDesign_;
    VeskDesign* d = vesk_interface().findDesign(name);
    if (d) {
        lastName_ = d->name();
        lastDesign_ = d;
    }
    return d;
}

void BinaryReader::readReference(void* slot, VeskAttribute* a, VeskObject* owner, int32_t index) {
    const uint8_t marker = getByte(c_, e_, "object reference");
    switch (marker) {
        case kNull: std::memset(slot, 0, sizeof(void*)); return;
        case kWithDomain:
        case kOfAttribute: {
            VeskDomain* d = nullptr;
            if (marker == kOfAttribute) {
                if (!a) vesk_io_fail(c_, e_, "Domain not specified.");
                d = a->domain();
            } else {
                if (++domainDepth_ > kVeskIOMaxDomainDepth) vesk_io_fail(c_, e_, "Unknown object type.");
                VeskObject* o = readObject();
                --domainDepth_;
                d = o && o->isaType(&VeskDomain::typePtr)
                        ? static_cast<VeskDomain*>(vesk_cast(o, &VeskDomain::typePtr))
                        : nullptr;
            }
            if (!d || !d->checkActive()) vesk_io_fail(c_, e_, "Unknown object type.");
            const uint32_t oid = getOid(c_, e_);
            const VeskNodeType kind = vesk_domain_node_type(d);
            uint32_t count = 0;
            if (kind == kVeskNodeSelect || kind == kVeskNodeAggregate) count = get32(c_, e_, "count");
            if (kind != kVeskNodeEntity && kind != kVeskNodeSelect && kind != kVeskNodeAggregate &&
                kind != kVeskNodeObject)
                vesk_io_fail(c_, e_, "Unknown object type.");
            // An aggregate's count is a claim until its elements arrive:
            // its buffer grows with them, never from the claim alone.
            if (kind == kVeskNodeAggregate && count > 0x7FFFFFFFu)
                vesk_io_fail(c_, e_, "Aggregate of %u elements is too large.", count);
            const uint32_t room = static_cast<uint32_t>(e_->in->end - e_->in->position);
            VeskObject* o = vesk_io_new_object(c_, e_, d, oid,
                                               kind == kVeskNodeAggregate ? (count < room ? count : room) : 1);
            if (kind == kVeskNodeAggregate) o->resize(0, -1);
            if (a)
                vesk_store_object(slot, o, a->slotType());
            else
                std::memcpy(slot, &o, sizeof o);
            pushContent(o, d, kind, count);
            return;
        }
        case kExternalOld:
        case kExternal: {
            // A name only looked up is kept here, not in the design's store
            // (and not in the scratch a nested read may reuse).
            std::string looked;
            const char* name = a && owner ? getString(c_, e_) : (looked = getName(c_, e_)).c_str();
            const uint32_t oid = getOid(c_, e_);
            // A design as a whole is found (or loaded) now; objects of other
            // designs are resolved on first use.
            if (a && owner && oid == 0 && *name)
                if (VeskDesign* whole = designNamed(name)) {
                    vesk_store_object(slot, whole, a->slotType());
                    return;
                }
            if (a && owner) {
                void* marker = vesk_unresolved_marker();
                std::memcpy(slot, &marker, sizeof marker);
                auto* r = new VeskExternal;
                vesk_external_ref_init(r, a, name, 0, index);
                r->oid = oid;
                vesk_external_ref_add(owner, r);
                return;
            }
            VeskDesign* d = designNamed(name);
            VeskObject* o = !d ? nullptr : oid ? d->findById(oid) : d;
            if (!o) vesk_io_fail(c_, e_, "Could not resolve reference to \"%s\" #%u.", name, oid);
            std::memcpy(slot, &o, sizeof o);
            return;
        }
        case kWritten: {
            const uint32_t oid = getOid(c_, e_);
            VeskObject* o = oid ? e_->design->findById(oid) : nullptr;
            if (!o) vesk_io_fail(c_, e_, "Could not resolve reference to \"%s\" #%u.", "", oid);
            if (a)
                vesk_store_object(slot, o, a->slotType());
            else
                std::memcpy(slot, &o, sizeof o);
            return;
        }
        default: vesk_io_fail(c_, e_, "Unknown object marker.");
    }
}

VeskObject* BinaryReader::readObject() {
    VeskObject* o = nullptr;
    const uint32_t base = stack_.size();
    readReference(&o, nullptr, nullptr, 0);
    run(base);
    return o;
}

VeskDesign* BinaryReader::readDesign(const char* name) {
    VeskInputStream* in = e_->in;
    for (;;) {
        const int b = in->get();
        if (b < 0) return nullptr;
        if (b == kRecord) break;
    }
    if (getByte(c_, e_, "object marker") != kWithDomain) vesk_io_fail(c_, e_, "Unknown object marker.");
    VeskObject* o = readObject();
    VeskDomain* d = o && o->isaType(&VeskDomain::typePtr)
                        ? static_cast<VeskDomain*>(vesk_cast(o, &VeskDomain::typePtr))
                        : nullptr;
    // Only now may objects be made: the design exists.
    made_ = vesk_io_make_design(c_, e_, d, name, "Could not find the design's domain.");
    ReadFrame top;
    static_cast<VeskIOFrame&>(top) = vesk_io_design_frame(made_, d, 0);
    stack_.push_back(top);
    run(0);
    int b;
    while ((b = in->get()) == kRecord) topLevel.append(readObject());
    for (; b == kComment; b = in->get()) {
        const uint32_t oid = getOid(c_, e_);
        const char* text = getName(c_, e_);
        VeskObject* o = oid ? made_->findById(oid) : nullptr;
        if (!o) vesk_io_fail(c_, e_, "Could not resolve reference to \"%s\" #%u.", "", oid);
        o->setComment(text);
        commented.append(o);
    }
    if (b == kExtentOrder) {
        const uint32_t n = get32(c_, e_, "extent count");
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t oid = getOid(c_, e_);
            VeskObject* o = oid ? made_->findById(oid) : nullptr;
            if (!o || !o->extent()) vesk_io_fail(c_, e_, "Could not resolve reference to \"%s\" #%u.", "", oid);
            extentOrder.append(o->extent());
        }
    }
    made_->endReading();
    return made_;
}

IOStandard::IOStandard() {
    setCodec(kVeskNodeBoolean, readLogical, writeLogical);
    setCodec(kVeskNodeLogical, readLogical, writeLogical);
    setCodec(kVeskNodeInt, read32, write32);
    setCodec(kVeskNodeFloat, read32, write32);
    setCodec(kVeskNodeDouble, read64, write64);
    setCodec(kVeskNodeString, readStringFn, writeStringFn);
    setCodec(kVeskNodeOid, readOidFn, writeOidFn);
    for (uint32_t k = kVeskNodeEntity; k <= kVeskNodeObject; ++k) setCodec(k, readReferenceFn, writeReferenceFn);
}

bool IOStandard::writeDesign(VeskOutputStream* stream, VeskDesign* design) {
    VeskIOEnv env(design);
    env.out = stream;
    VeskErrorFileTrace trace(design->name());
    VeskTraceScope scope(&trace);
    BinaryWriter writer(this, &env);
    return vesk_io_guard([&] { writer.writeDesign(design); }) && stream->flush() == 0;
}

VeskDesign* IOStandard::readDesign(VeskInputStream* stream, const char* name) {
    VeskIOEnv env(vesk_default_schema());
    env.in = stream;
    VeskErrorFileTrace trace(name);
    VeskTraceScope scope(&trace);
    BinaryReader reader(this, &env);
    VeskDesign* design = nullptr;
    if (vesk_io_guard([&] { design = reader.readDesign(name); })) {
        if (design) vesk_io_order_extents(design, reader.topLevel, &reader.commented, &reader.extentOrder);
        return design;
    }
    // Nothing of a broken read stays: the design goes with its objects.
    delete reader.made();
    return nullptr;
}

}  // namespace

IORoot* vesk_io_standard() {
    static IOStandard codec;
    return &codec;
}

int vesk_binary_format_write(VeskDesign* design, VeskOutputStream* stream) {
    return vesk_io_format_write(vesk_io_standard(), design, stream);
}

VeskDesign* vesk_binary_format_read(VeskInputStream* stream) {
    return vesk_io_format_read(vesk_io_standard(), stream);
}
