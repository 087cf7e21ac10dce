// The native formats' framework: IORoot and its default value functions,
// VeskIOEnv and its prefix table, the object frames of the walkers, and the
// helpers both codecs use.
//
// Prefix table invariant: count <= capacity <= kVeskOidMaxRecords once it
// has grown; positions at or beyond count translate to 0 (no OID).
#include "vesk/formats/native_io.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/oid.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/object.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/store.h"
#include "vesk/union.h"
#include "vesk/usedin.h"

namespace {

constexpr uint32_t kInitialPrefixes = 400;

// Values without a slot read as zero; large enough for every primitive.
alignas(16) uint8_t g_zeroSlot[16];

const char* typeNameOf(VeskAttribute* a, const char* none) {
    VeskTypePtr* cell = a ? a->slotType() : nullptr;
    VeskType* t = cell ? cell->get() : nullptr;
    return t && t->displayName() ? t->displayName() : none;
}

const char* domainNameOf(VeskObject* o, const char* none) {
    VeskDomain* d = o ? vesk_object_domain(o) : nullptr;
    return d && d->name() ? d->name() : none;
}

// ---- Default value functions ---------------------------------------------------------

void unknownWrite(IORoot* codec, VeskIOEnv* env, void*, VeskAttribute* a, VeskObject* owner, int32_t) {
    vesk_io_unknown_type(codec, env, a, owner, false);
}

void unknownRead(IORoot* codec, VeskIOEnv* env, void*, VeskAttribute* a, VeskObject* owner, int32_t) {
    vesk_io_unknown_type(codec, env, a, owner, true);
}

// Conversion failures report 2020 and go on (nothing written, slot left).
void castFailed(VeskObject* owner, VeskTypePtr* from, VeskTypePtr* to) {
    VeskType* f = from ? from->get() : nullptr;
    VeskType* t = to ? to->get() : nullptr;
    vesk_report(vesk_io_messages(), 2020, domainNameOf(owner, "<no-object>"),
                f && f->displayName() ? f->displayName() : "<no-type>",
                t && t->displayName() ? t->displayName() : "<no-type>");
}

// Writes the slot converted to the file type through the file type's function.
void writeAs(IORoot* codec, VeskIOEnv* env, void* slot, VeskAttribute* a, VeskObject* owner, int32_t index,
             VeskTypePtr* fileType, VeskNodeType fileKind) {
    VeskTypePtr* cell = a ? a->slotType() : nullptr;
    VeskType* t = cell ? cell->get() : nullptr;
    alignas(8) uint8_t scratch[16] = {};
    void* converted = t ? t->typecast(slot, fileType, scratch, owner) : nullptr;
    if (!converted) {
        castFailed(owner, cell, fileType);
        // The file needs a value here to stay readable: the kind's empty one.
        std::memset(scratch, 0, sizeof scratch);
        converted = scratch;
    }
    codec->write[fileKind](codec, env, converted, a, owner, index);
}

void readAs(IORoot* codec, VeskIOEnv* env, void* slot, VeskAttribute* a, VeskObject* owner, int32_t index,
            VeskTypePtr* fileType, VeskNodeType fileKind) {
    alignas(8) uint8_t scratch[16] = {};
    codec->read[fileKind](codec, env, scratch, a, owner, index);
    VeskTypePtr* cell = a ? a->slotType() : nullptr;
    VeskType* file = fileType->get();
    if (!cell || !file || !file->typecast(scratch, cell, slot, owner)) castFailed(owner, fileType, cell);
}

void writeSmallInteger(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    writeAs(c, e, s, a, o, i, &vesk_int_type, kVeskNodeInt);
}
void readSmallInteger(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    readAs(c, e, s, a, o, i, &vesk_int_type, kVeskNodeInt);
}

// Binary values are held as their text form already: they travel as strings.
void writeBinary(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    c->write[kVeskNodeString](c, e, s, a, o, i);
}
void readBinary(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    c->read[kVeskNodeString](c, e, s, a, o, i);
}

void writeOidAsText(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    uint32_t id;
    std::memcpy(&id, s, sizeof id);
    char text[kVeskOidTextSize];
    const char* p = id && vesk_interface().oidTable()->format(id, text) ? text : nullptr;
    c->write[kVeskNodeString](c, e, &p, a, o, i);
}
void readOidAsText(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    const char* text = nullptr;
    c->read[kVeskNodeString](c, e, &text, a, o, i);
    uint32_t id = 0;
    if (text && *text && !vesk_interface().oidTable()->parse(text, &id)) vesk_io_fail(c, e, "Bad Object Identifier.");
    std::memcpy(s, &id, sizeof id);
}

uint32_t enumWidth(IORoot* codec, VeskIOEnv* env, VeskAttribute* a) {
    if (!a) {
        vesk_report(vesk_io_messages(), 2042);
        vesk_io_abort(codec, env);
    }
    VeskTypePtr* cell = a->slotType();
    VeskType* t = cell ? cell->get() : nullptr;
    const uint32_t w = t ? t->size : 0;
    if (w != 1 && w != 2 && w != 4) {
        vesk_report(vesk_io_messages(), 2038, static_cast<int>(w), 1, 2, 4);
        vesk_io_abort(codec, env);
    }
    return w;
}

void writeEnum(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    const uint32_t w = enumWidth(c, e, a);
    int32_t v = -1;
    if (w == 1) v = *static_cast<int8_t*>(s);
    if (w == 2) {
        int16_t x;
        std::memcpy(&x, s, 2);
        v = x;
    }
    if (w == 4) std::memcpy(&v, s, 4);
    VeskType* t = a->slotType()->get();
    const char* name = t ? t->enumeratorName(v) : nullptr;
    c->write[kVeskNodeString](c, e, &name, a, o, i);
}

void readEnum(IORoot* c, VeskIOEnv* e, void* s, VeskAttribute* a, VeskObject* o, int32_t i) {
    const uint32_t w = enumWidth(c, e, a);
    const char* name = nullptr;
    c->read[kVeskNodeString](c, e, &name, a, o, i);
    int32_t v = name && *name ? vesk_enum_value(name, a->slotType()) : kVeskUnsetEnum;
    if (w == 1) *static_cast<int8_t*>(s) = static_cast<int8_t>(v);
    if (w == 2) {
        auto x = static_cast<int16_t>(v);
        std::memcpy(s, &x, 2);
    }
    if (w == 4) std::memcpy(s, &v, 4);
}

}  // namespace

// ---- VeskIOEnv ---------------------------------------------------------------------------

VeskIOEnv::VeskIOEnv(VeskDesign* d) : design(d) {
    prefixes = new (std::nothrow) uint32_t[kInitialPrefixes];
    capacity = prefixes ? kInitialPrefixes : 0;
}

VeskIOEnv::~VeskIOEnv() { delete[] prefixes; }

bool VeskIOEnv::setPrefix(uint32_t position, uint32_t number) {
    if (position >= kVeskOidMaxRecords) return false;
    if (position >= capacity) {
        // Grow from the capacity (never from a count that may be 0) by half
        // again, repeatedly, until the position fits.
        uint64_t grown = capacity < 16 ? 16 : capacity;
        while (grown <= position) grown += grown / 2;
        if (grown > kVeskOidMaxRecords) grown = kVeskOidMaxRecords;
        auto* bigger = new (std::nothrow) uint32_t[grown];
        if (!bigger) return false;
        if (count) std::memcpy(bigger, prefixes, sizeof(uint32_t) * count);
        delete[] prefixes;
        prefixes = bigger;
        capacity = static_cast<uint32_t>(grown);
    }
    // Positions skipped over hold the all-zero prefix.
    for (uint32_t i = count; i < position; ++i) prefixes[i] = 0;
    prefixes[position] = number;
    if (position >= count) count = position + 1;
    return true;
}

void vesk_io_abort(IORoot*, VeskIOEnv*) { throw VeskIOAbort{}; }

// ---- IORoot --------------------------------------------------------------------------------

IORoot::IORoot() {
    for (uint32_t i = 0; i < 32; ++i) {
        write[i] = unknownWrite;
        read[i] = unknownRead;
    }
    setCodec(kVeskNodeOid, readOidAsText, writeOidAsText);
    setCodec(kVeskNodeBinary, readBinary, writeBinary);
    for (uint32_t k = kVeskNodeByte; k <= kVeskNodeChar; ++k) setCodec(k, readSmallInteger, writeSmallInteger);
    setCodec(kVeskNodeEnum, readEnum, writeEnum);
}

void IORoot::setCodec(uint32_t nodeType, VeskIOReadFn r, VeskIOWriteFn w) {
    if (nodeType < 1 || nodeType > 31) return;
    read[nodeType] = r;
    write[nodeType] = w;
}

bool IORoot::writeDesign(VeskOutputStream*, VeskDesign*) { return false; }
VeskDesign* IORoot::readDesign(VeskInputStream*, const char*) { return nullptr; }
void IORoot::writePart(VeskOutputStream*, VeskObject*) {}

// ---- Helpers -------------------------------------------------------------------------------

VeskNodeType vesk_io_node_type(VeskAttribute* attribute) {
    return attribute ? attribute->nodeType() : kVeskNodeUnset;
}

VeskObject* vesk_io_slot_object(void* slot, VeskAttribute* attribute) {
    void* p;
    std::memcpy(&p, slot, sizeof p);
    if (!p || vesk_is_unresolved(p) || !attribute) return static_cast<VeskObject*>(p);
    return attribute->asObject(p);
}

VeskAttribute* vesk_io_element_attribute(VeskDomain* domain) {
    if (!domain || !domain->checkActive()) return nullptr;
    ListOfVeskAttribute* all = domain->allAttributes();
    return all && all->count() ? all->at(0) : nullptr;
}

VeskObject* vesk_io_new_object(IORoot* codec, VeskIOEnv* env, VeskDomain* domain, uint32_t oid, uint32_t count) {
    VeskDesign* design = env->design;
    if (env->madeIn != design) {
        // Before the design exists nothing may be made: it would land in the
        // library's own schema.
        if (!design || design == vesk_default_schema())
            vesk_io_fail(codec, env, "Could not find the design's domain.");
        env->madeIn = design;
        env->section = design->dflt_section();
        env->oids.reset(vesk_interface().oidTable(), design);
    }
    // What VeskDomain::newObject does, with the section kept; anything
    // unusual goes there for its messages.
    VeskType* t = domain && domain->isActive() ? domain->type() : nullptr;
    VeskObject* o = t && t->isClass() && t->create ? t->create(env->section, domain, count)
                    : domain                       ? domain->newObject(design, count)
                                                   : nullptr;
    if (!o) {
        vesk_report(vesk_io_messages(), 2);
        vesk_io_abort(codec, env);
    }
    VeskExtent* extent = o->extent();
    if (!extent || extent->section != env->section) {
        // Not where a fresh object lands: the general road.
        vesk_note_unmarked_write(o);
        if (oid) o->setOid(oid);
        return o;
    }
    if (design->referrerIndex()) vesk_note_unmarked_write(o);
    if (!oid) return o;
    // A fresh object of the design read into: entered in the table and
    // given its identifier directly; setOid's change notice would only look
    // for an old entry there is none of.
    if (o->oid() == 0 && env->oids.ready()) {
        env->oids.put(oid, o);
        o->assignOid(oid);
    } else {
        o->setOid(oid);
    }
    return o;
}

char* vesk_io_store_string(IORoot* codec, VeskIOEnv* env, const char* bytes, uint64_t length) {
    VeskStore* store = env->design && env->design->store() ? env->design->store() : vesk_string_store();
    char* p = length < (uint64_t{1} << 31) ? vesk_store_alloc_chars(store, static_cast<size_t>(length) + 1) : nullptr;
    if (!p) {
        vesk_report(vesk_io_messages(), 2);
        vesk_io_abort(codec, env);
    }
    if (length) std::memcpy(p, bytes, static_cast<size_t>(length));
    p[length] = '\0';
    return p;
}

void vesk_io_unknown_type(IORoot* codec, VeskIOEnv* env, VeskAttribute* a, VeskObject* owner, bool reading) {
    vesk_report(vesk_io_messages(), 2060, typeNameOf(a, reading ? "<Null-Type>" : "<no-type>"),
                domainNameOf(owner, reading ? "<Null-Object>" : "<no-object>"),
                a && a->name() ? a->name() : (reading ? "Null-Name" : "<no-name>"),
                static_cast<int>(vesk_io_node_type(a)));
    vesk_io_abort(codec, env);
}

void vesk_io_fail(IORoot* codec, VeskIOEnv* env, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    vesk_error(vesk_io_messages(), "%s", text);
    vesk_io_abort(codec, env);
}

void vesk_io_out_of_memory() { vesk_report(vesk_io_messages(), 2); }

VeskIOFrame vesk_io_design_frame(VeskDesign* design, VeskDomain* domain, uint32_t depth) {
    VeskIOFrame f;
    f.object = design;
    f.domain = domain;
    f.kind = kVeskNodeEntity;
    f.attributes = domain->allAttributes();
    f.count = f.attributes ? f.attributes->count() : 0;
    f.depth = depth;
    return f;
}

VeskDesign* vesk_io_make_design(IORoot* codec, VeskIOEnv* env, VeskDomain* d, const char* name, const char* error) {
    VeskType* designType = VeskDesign::typePtr.get();
    VeskDomain* designDomain = designType ? designType->domain() : nullptr;
    VeskType* t = d && d->checkActive() ? d->type() : nullptr;
    if (!t || !designDomain || !d->typeIs(designDomain) || !t->create)
        vesk_io_fail(codec, env, error, d ? vesk_str_or(d->name(), "") : "");
    VeskObject* made = t->create(nullptr, d, 0);
    auto* design = made ? static_cast<VeskDesign*>(vesk_cast(made, &VeskDesign::typePtr)) : nullptr;
    if (!design) {
        vesk_io_out_of_memory();
        vesk_io_abort(codec, env);
    }
    design->setName(name);
    env->design = design;
    design->beginReading();
    return design;
}

uint32_t vesk_io_object_oid(VeskObject* object) { return object ? object->oid() : 0; }

bool vesk_io_is_design(VeskObject* object) { return object && VeskObject::isDesign(object); }

// ---- Object set ------------------------------------------------------------------------------

namespace {

uint32_t hashPointer(const void* p, uint32_t mask) {
    auto v = reinterpret_cast<uintptr_t>(p);
    return static_cast<uint32_t>((static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

VeskIOObjectSet::~VeskIOObjectSet() {
    for (uint32_t i = 0; i < pageCount_; ++i) delete[] pages_[i];
    delete[] pages_;
    delete[] slots_;
}

bool VeskIOObjectSet::contains(const VeskObject* o) const {
    const uint32_t oid = o->oid();
    return oid ? containsOid(oid) : containsAddress(o);
}

bool VeskIOObjectSet::insert(const VeskObject* o) {
    const uint32_t oid = o->oid();
    return oid ? insertOid(oid) : insertAddress(o);
}

bool VeskIOObjectSet::insertNewPage(uint32_t oid) {
    static_assert(kVeskOidSerialBits == 12 && kVeskOidSerialMask == 0xFFF, "pages are indexed by prefix position");
    const uint32_t position = oid >> kVeskOidSerialBits;
    if (position >= pageCount_) {
        uint32_t n = pageCount_ ? pageCount_ : 64;
        while (n <= position) n *= 2;
        auto** bigger = new uint64_t*[n]();
        for (uint32_t i = 0; i < pageCount_; ++i) bigger[i] = pages_[i];
        delete[] pages_;
        pages_ = bigger;
        pageCount_ = n;
    }
    uint64_t*& page = pages_[position];
    if (!page) page = new uint64_t[(kVeskOidSerialMask + 1) / 64]();
    return insertOid(oid);
}

bool VeskIOObjectSet::containsAddress(const VeskObject* o) const {
    if (!count_) return false;
    const uint32_t mask = capacity_ - 1;
    for (uint32_t i = hashPointer(o, mask);; i = (i + 1) & mask) {
        if (slots_[i] == o) return true;
        if (!slots_[i]) return false;
    }
}

void VeskIOObjectSet::grow() {
    const uint32_t bigger = capacity_ ? capacity_ * 2 : 64;
    auto* fresh = new const VeskObject*[bigger]();
    const uint32_t mask = bigger - 1;
    for (uint32_t i = 0; i < capacity_; ++i)
        if (const VeskObject* o = slots_[i]) {
            uint32_t j = hashPointer(o, mask);
            while (fresh[j]) j = (j + 1) & mask;
            fresh[j] = o;
        }
    delete[] slots_;
    slots_ = fresh;
    capacity_ = bigger;
}

bool VeskIOObjectSet::insertAddress(const VeskObject* o) {
    if ((count_ + 1) * 4 > capacity_ * 3) grow();
    const uint32_t mask = capacity_ - 1;
    uint32_t i = hashPointer(o, mask);
    for (; slots_[i]; i = (i + 1) & mask)
        if (slots_[i] == o) return false;
    slots_[i] = o;
    ++count_;
    return true;
}

// ---- Frames -----------------------------------------------------------------------------------

bool vesk_io_frame_for_write(VeskIOFrame* f, VeskObject* object, VeskDomain* domain) {
    *f = VeskIOFrame{};
    f->object = object;
    f->domain = domain;
    f->kind = vesk_domain_node_type(domain);
    switch (f->kind) {
        case kVeskNodeEntity:
            if (!domain->checkActive()) return false;
            f->attributes = domain->allAttributes();
            f->count = f->attributes ? f->attributes->count() : 0;
            return true;
        case kVeskNodeSelect: {
            auto* u = static_cast<VeskUnion*>(vesk_cast(object, &VeskUnion::typePtr));
            f->element = u ? u->chosenAttribute() : nullptr;
            f->count = f->element ? 1 : 0;
            return true;
        }
        case kVeskNodeAggregate:
            f->element = vesk_io_element_attribute(domain);
            f->count = f->element ? object->size() : 0;
            return true;
        case kVeskNodeObject: return true;
        default: return false;
    }
}

bool vesk_io_frame_next(VeskIOFrame* f, void** slot, VeskAttribute** attribute, int32_t* index) {
    if (f->nextIndex >= f->count) return false;
    const uint32_t i = f->nextIndex++;
    VeskAttribute* a = nullptr;
    void* s = nullptr;
    switch (f->kind) {
        case kVeskNodeEntity:
            a = f->attributes->at(static_cast<int32_t>(i));
            s = a ? a->slotAddress(f->object) : nullptr;
            *index = 0;
            break;
        case kVeskNodeSelect:
            a = f->element;
            s = f->object->slotAddress(a, 0);
            *index = 0;
            break;
        default:
            a = f->element;
            s = f->object->slotAddress(a, static_cast<int32_t>(i));
            *index = static_cast<int32_t>(i);
            break;
    }
    if (!s) {
        std::memset(g_zeroSlot, 0, sizeof g_zeroSlot);
        s = g_zeroSlot;
    }
    *slot = s;
    *attribute = a;
    return true;
}

void vesk_io_frame_finish_read(VeskIOFrame* f) {
    if (f->kind == kVeskNodeAggregate && f->object->size() != f->nextIndex) f->object->resize(f->nextIndex, -1);
}

// ---- Extent order ------------------------------------------------------------------------------
//
// A write walks the data sections' extents in order and each extent's
// objects in order; what the file shows of that walk is the sequence of
// top-level objects (every extent's in a run) and, in the binary format,
// the sequence of objects with comments (the comment records, in walk
// order, nested objects among them). A new write gives the same bytes when
// its walk meets both sequences in the same order and meets every nested
// object only after the top-level object of its record (else the object
// would be written at the top level). Reading made each extent's objects in
// file order, which meets the first and the last but not always the
// comments' order: the readers' order is kept where it serves and the
// comment records are brought in where it does not.
//
// A file from a design of several data sections (read back into one) may
// ask for orders no single section can give: the rule below still gives
// one order, and the file written from it reads back to itself.

namespace {

// The extents of one section in their new order. `topRank` is the
// position of an extent's first top-level object (absent: none), `noteRank`
// that of its first commented object, `after` the extents that must come
// after it by one of the two sequences.
struct ExtentNode {
    VeskExtent* extent = nullptr;
    uint32_t topRank = UINT32_MAX;
    uint32_t noteRank = UINT32_MAX;
    uint32_t pending = 0;  // extents still to come before it
    bool placed = false;
    std::vector<uint32_t> after;
};

// Orders the nodes: the next is a ready one with top-level objects (first
// by rank), else a ready one with comments only (first by comment), else
// (the sequences disagree) the first unplaced one by the same rule. Nodes
// with neither keep their order at the end. Waiting with a nested-only
// extent until the comments ask for it keeps it behind the records that
// hold its objects: those are in extents with top-level objects, which
// stand before it in the original walk.
std::vector<VeskExtent*> sortExtents(std::vector<ExtentNode>& nodes) {
    std::vector<VeskExtent*> order;
    std::vector<uint32_t> free;  // neither rank
    for (uint32_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].topRank == UINT32_MAX && nodes[i].noteRank == UINT32_MAX) free.push_back(i);
    const size_t ranked = nodes.size() - free.size();
    auto better = [&](uint32_t a, uint32_t b) {
        const ExtentNode &x = nodes[a], &y = nodes[b];
        if ((x.topRank == UINT32_MAX) != (y.topRank == UINT32_MAX)) return x.topRank != UINT32_MAX;
        return x.topRank != UINT32_MAX ? x.topRank < y.topRank : x.noteRank < y.noteRank;
    };
    while (order.size() < ranked) {
        uint32_t pick = UINT32_MAX, forced = UINT32_MAX;
        for (uint32_t i = 0; i < nodes.size(); ++i) {
            const ExtentNode& n = nodes[i];
            if (n.placed || (n.topRank == UINT32_MAX && n.noteRank == UINT32_MAX)) continue;
            if (n.pending == 0 && (pick == UINT32_MAX || better(i, pick))) pick = i;
            if (forced == UINT32_MAX || better(i, forced)) forced = i;
        }
        if (pick == UINT32_MAX) pick = forced;
        nodes[pick].placed = true;
        order.push_back(nodes[pick].extent);
        for (uint32_t j : nodes[pick].after)
            if (nodes[j].pending) --nodes[j].pending;
    }
    for (uint32_t i : free) order.push_back(nodes[i].extent);
    return order;
}

void linkExtents(VeskDesignSection* s, const std::vector<VeskExtent*>& order) {
    VeskExtent* previous = nullptr;
    for (VeskExtent* e : order) {
        e->prevInSection = previous;
        e->nextInSection = nullptr;
        if (previous)
            previous->nextInSection = e;
        else
            s->setFirstExtent(e);
        previous = e;
    }
}

// Orders the objects of an extent with two or more commented ones: the
// top-level objects in file order, the commented ones in comment order,
// each nested object after the last top-level object of the extent ahead
// of it in the file (its record's, or one before it); otherwise file
// order. When the two sequences disagree, the first object left in file
// order goes next.
void sortObjects(VeskExtent* x, const std::unordered_map<VeskObject*, uint32_t>& topRank,
                 const std::unordered_map<VeskObject*, uint32_t>& noteRank) {
    struct Node {
        VeskObject* object = nullptr;
        uint32_t note = UINT32_MAX;
        uint32_t pending = 0;
        bool placed = false;
        std::vector<uint32_t> after;
    };
    std::vector<Node> nodes;
    nodes.reserve(static_cast<size_t>(x->count));
    std::vector<std::pair<uint32_t, uint32_t>> notes;  // (comment rank, node)
    uint32_t lastTop = UINT32_MAX;
    auto edge = [&](uint32_t from, uint32_t to) {
        nodes[from].after.push_back(to);
        ++nodes[to].pending;
    };
    for (VeskObject* o = x->first; o; o = o->nextInExtent()) {
        const auto note = noteRank.find(o);
        const uint32_t i = static_cast<uint32_t>(nodes.size());
        nodes.emplace_back();
        nodes[i].object = o;
        nodes[i].note = note == noteRank.end() ? UINT32_MAX : note->second;
        if (nodes[i].note != UINT32_MAX) notes.emplace_back(nodes[i].note, i);
        if (lastTop != UINT32_MAX) edge(lastTop, i);
        if (topRank.count(o)) lastTop = i;
    }
    std::sort(notes.begin(), notes.end());
    for (size_t k = 1; k < notes.size(); ++k) edge(notes[k - 1].second, notes[k].second);
    std::vector<VeskObject*> order;
    order.reserve(nodes.size());
    // Ready nodes, first in file order first; when none is ready (the
    // sequences disagree) the first left in file order.
    std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>> ready;
    for (uint32_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].pending == 0) ready.push(i);
    uint32_t firstOpen = 0;
    while (order.size() < nodes.size()) {
        uint32_t pick;
        if (!ready.empty()) {
            pick = ready.top();
            ready.pop();
            if (nodes[pick].placed) continue;
        } else {
            while (nodes[firstOpen].placed) ++firstOpen;
            pick = firstOpen;
        }
        nodes[pick].placed = true;
        order.push_back(nodes[pick].object);
        for (uint32_t j : nodes[pick].after)
            if (nodes[j].pending && --nodes[j].pending == 0 && !nodes[j].placed) ready.push(j);
    }
    x->relinkInOrder(order.data());
}

}  // namespace

namespace {

void orderByRecords(VeskDesign* design, const VeskVectorOf<VeskObject*>& topLevel,
                    const VeskVectorOf<VeskObject*>* noted) {
    // Rank of an extent: the position of its first top-level object.
    VeskVectorOf<VeskExtent*> ranked;
    std::unordered_set<VeskExtent*> seen;
    for (VeskObject* o : topLevel) {
        VeskExtent* e = o ? o->extent() : nullptr;
        if (e && seen.insert(e).second) ranked.append(e);
    }
    if (!noted || noted->count == 0) {
        // The top-level objects alone: extents by rank, then those never
        // met at the top level (their objects were all written inside
        // records, which any place after those extents keeps).
        for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
            std::vector<VeskExtent*> order;
            for (VeskExtent* e : ranked)
                if (e->section == s) order.push_back(e);
            for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
                if (!seen.count(e)) order.push_back(e);
            linkExtents(s, order);
        }
        return;
    }
    std::unordered_map<VeskObject*, uint32_t> topRank, noteRank;
    std::unordered_map<VeskExtent*, uint32_t> notesIn;  // commented objects per extent
    topRank.reserve(topLevel.count);
    for (uint32_t i = 0; i < topLevel.count; ++i)
        if (topLevel[i]) topRank.emplace(topLevel[i], i);
    for (uint32_t i = 0; i < noted->count; ++i)
        if (VeskObject* o = (*noted)[i]; o && o->extent() && noteRank.emplace(o, i).second) ++notesIn[o->extent()];
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        std::vector<ExtentNode> nodes;
        std::unordered_map<VeskExtent*, uint32_t> index;
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection) {
            index.emplace(e, static_cast<uint32_t>(nodes.size()));
            nodes.emplace_back();
            nodes.back().extent = e;
        }
        // Each sequence orders the extents it passes through.
        auto chain = [&](const VeskVectorOf<VeskObject*>& sequence, uint32_t ExtentNode::*rank) {
            uint32_t previous = UINT32_MAX;
            for (uint32_t i = 0; i < sequence.count; ++i) {
                VeskExtent* e = sequence[i] ? sequence[i]->extent() : nullptr;
                const auto at = e && e->section == s ? index.find(e) : index.end();
                if (at == index.end()) continue;
                const uint32_t n = at->second;
                if (nodes[n].*rank == UINT32_MAX) nodes[n].*rank = i;
                if (previous != UINT32_MAX && previous != n) {
                    nodes[previous].after.push_back(n);
                    ++nodes[n].pending;
                }
                previous = n;
            }
        };
        chain(topLevel, &ExtentNode::topRank);
        chain(*noted, &ExtentNode::noteRank);
        linkExtents(s, sortExtents(nodes));
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
            if (auto n = notesIn.find(e); n != notesIn.end() && n->second > 1) sortObjects(e, topRank, noteRank);
    }
}

}  // namespace

void vesk_io_order_extents(VeskDesign* design, const VeskVectorOf<VeskObject*>& topLevel,
                           const VeskVectorOf<VeskObject*>* noted, const VeskVectorOf<VeskExtent*>* extents) {
    if (!design) return;
    orderByRecords(design, topLevel, noted);
    if (!extents || extents->count == 0) return;
    // The order the writer gave: the listed extents of each section first,
    // in that order (each once), the others after them as they stand.
    std::unordered_set<VeskExtent*> listed;
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        std::vector<VeskExtent*> order;
        for (VeskExtent* e : *extents)
            if (e->section == s && listed.insert(e).second) order.push_back(e);
        if (order.empty()) continue;
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
            if (!listed.count(e)) order.push_back(e);
        linkExtents(s, order);
    }
}

// ---- Format rows ---------------------------------------------------------------------------

int vesk_io_format_write(IORoot* codec, VeskDesign* design, VeskOutputStream* stream) {
    // No design or stream, or a stream already failed: a failure, so that
    // the save road keeps the old file.
    if (!design || !stream || stream->flush() != 0) return 1;
    vesk_save_modified_schemas(design);
    return codec->writeDesign(stream, design) ? 0 : 1;
}

VeskDesign* vesk_io_format_read(IORoot* codec, VeskInputStream* stream) {
    if (!stream) return nullptr;
    for (int b; (b = stream->get()) >= 0 && b != '\n';) {
    }
    return codec->readDesign(stream, stream->name());
}
