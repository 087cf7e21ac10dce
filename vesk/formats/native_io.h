// The framework the library's own two design formats share: the codec base
// IORoot with its tables of one write and one read function per node type,
// the state of one read or write (VeskIOEnv, with the per-file table of OID
// prefixes), the fatal-error exit of a codec, and the walk that writes or
// reads the content of nested objects without recursion.
//
// A codec function that meets a fatal format error reports its message and
// calls vesk_io_abort, which throws VeskIOAbort; the read or write entry
// catches it, cleans up and returns no design (null) or failure. Nothing
// throws past those entries.
//
// Objects are written where they are first reached, so their nesting in a
// file follows the data: the walkers keep an explicit stack of frames (one
// per object whose content is being written or read) instead of
// recursing. The only C++ recursion left is a domain given inline in front
// of an object, bounded by kVeskIOMaxDomainDepth.
//
// Not here: the binary codec (native_binary.cpp), the text codec
// (native_text.cpp), the forward-reference records (ioref.h).
#pragma once

#include <new>
#include <vector>

#include "vesk/base.h"
#include "vesk/formats/oid.h"
#include "vesk/formats/streams.h"
#include "vesk/types.h"
#include "vesk/vectors.h"

class IORoot;
class VeskAttribute;
class VeskDesign;
class VeskExtent;
class VeskDesignSection;
class VeskDomain;
class VeskObject;
class ListOfVeskAttribute;

// Thrown by vesk_io_abort; caught at the entry of every native read or write.
struct VeskIOAbort {};

// Domains given inline in front of an object may themselves be given
// inline; deeper chains than this are refused as malformed.
constexpr uint32_t kVeskIOMaxDomainDepth = 8;

// The state of one read or write.
class VeskIOEnv {
  public:
    // The design written, or during a read the design being built (first
    // the library's default schema). The prefix table starts with 400
    // entries.
    explicit VeskIOEnv(VeskDesign* design);
    VeskIOEnv(const VeskIOEnv&) = delete;
    VeskIOEnv& operator=(const VeskIOEnv&) = delete;
    ~VeskIOEnv();

    // Stores the prefix number (an OID index with serial 0) at the
    // position, growing the table from its capacity until it holds the
    // position. False for a position beyond any prefix a process can have
    // (kVeskOidMaxRecords) or when memory runs out.
    bool setPrefix(uint32_t position, uint32_t number);
    // Appends the number at position count; false as setPrefix.
    bool appendPrefix(uint32_t number) { return setPrefix(count, number); }
    // The OID index of (position, serial): the stored number with the low
    // 12 bits of serial; 0 when the position is not below count (or the
    // all-zero prefix with serial 0).
    uint32_t translate(uint32_t position, uint32_t serial) const {
        if (position >= count) return 0;
        return (prefixes[position] & ~kVeskOidSerialMask) | (serial & kVeskOidSerialMask);
    }

    VeskDesign* design;
    VeskOutputStream* out = nullptr;
    VeskInputStream* in = nullptr;
    void* engine = nullptr;  // the codec's walker of this operation
    uint32_t* prefixes = nullptr;
    uint32_t capacity = 0;
    uint32_t count = 0;  // one more than the highest position stored
    // What vesk_io_new_object keeps between objects: the design it made the
    // last one in, that design's data section, and its OID entries.
    VeskDesign* madeIn = nullptr;
    VeskDesignSection* section = nullptr;
    VeskOIDPlacer oids;
};

// Ends the read or write at once (throws VeskIOAbort). Never returns.
[[noreturn]] void vesk_io_abort(IORoot* codec, VeskIOEnv* env);

// Value functions: (codec, environment, slot, attribute or null, owning
// object or null, element index).
using VeskIOWriteFn = void (*)(IORoot* codec, VeskIOEnv* env, void* slot, VeskAttribute* attribute,
                               VeskObject* owner, int32_t index);
using VeskIOReadFn = void (*)(IORoot* codec, VeskIOEnv* env, void* slot, VeskAttribute* attribute,
                              VeskObject* owner, int32_t index);

class IORoot {
  public:
    // Every entry the unknown-type functions (2060 and abort), then the
    // defaults: OIDs and binaries through the string functions, the small
    // integer kinds through the integer functions, enumerations by name.
    IORoot();
    IORoot(const IORoot&) = delete;
    IORoot& operator=(const IORoot&) = delete;
    virtual ~IORoot() = default;

    // Sets both functions of a node type from 1 to 31; other codes are ignored.
    void setCodec(uint32_t nodeType, VeskIOReadFn read, VeskIOWriteFn write);

    // Writes the design to the stream: true when all of it was written.
    virtual bool writeDesign(VeskOutputStream* stream, VeskDesign* design);
    // Reads a design named `name` from the stream (positioned after the
    // first line): the design, or null.
    virtual VeskDesign* readDesign(VeskInputStream* stream, const char* name);
    // Writes one object (text codec only).
    virtual void writePart(VeskOutputStream* stream, VeskObject* object);

    VeskIOWriteFn write[32];
    VeskIOReadFn read[32];
};

// ---- Shared helpers of the codecs ------------------------------------------------

// The node type of an attribute's values (unset for null).
VeskNodeType vesk_io_node_type(VeskAttribute* attribute);
// The object a reference slot holds, seen through the attribute's value
// class; the unresolved marker and null stay as they are.
VeskObject* vesk_io_slot_object(void* slot, VeskAttribute* attribute);
// The element attribute of an aggregate domain; null when none.
VeskAttribute* vesk_io_element_attribute(VeskDomain* domain);
// Creates an object of the domain in the environment's design with the
// OID (count: the initial capacity of an aggregate). Message 2 or the
// creation's own message and abort when it cannot be made.
VeskObject* vesk_io_new_object(IORoot* codec, VeskIOEnv* env, VeskDomain* domain, uint32_t oid, uint32_t count);
// Stores `length` bytes (no NUL among them needed) as a string of the
// environment's design; message 2 and abort when the store fails.
char* vesk_io_store_string(IORoot* codec, VeskIOEnv* env, const char* bytes, uint64_t length);
// 2060 for the attribute, then abort.
[[noreturn]] void vesk_io_unknown_type(IORoot* codec, VeskIOEnv* env, VeskAttribute* attribute, VeskObject* owner,
                                       bool reading);
// An error in the I/O message set, then abort.
[[noreturn]] void vesk_io_fail(IORoot* codec, VeskIOEnv* env, const char* format, ...) VESK_PRINTF(3, 4);

// The objects a write has written. Objects with an OID (all of a design
// being written) take one bit in a 512-byte page per OID prefix, so a
// million objects cost a few hundred pages; others go to a hash set of
// addresses (open addressing).
class VeskIOObjectSet {
  public:
    VeskIOObjectSet() = default;
    VeskIOObjectSet(const VeskIOObjectSet&) = delete;
    VeskIOObjectSet& operator=(const VeskIOObjectSet&) = delete;
    ~VeskIOObjectSet();
    bool contains(const VeskObject* o) const;
    // True when it was not in the set before. Throws std::bad_alloc when
    // memory runs out.
    bool insert(const VeskObject* o);
    // The same for the object whose OID (not 0) the caller holds: one test
    // of its bit, with no call while its prefix has a page.
    bool containsOid(uint32_t oid) const {
        const uint32_t position = oid >> 12, serial = oid & 0xFFF;
        const uint64_t* page = position < pageCount_ ? pages_[position] : nullptr;
        return page && (page[serial >> 6] >> (serial & 63) & 1);
    }
    bool insertOid(uint32_t oid) {
        const uint32_t position = oid >> 12, serial = oid & 0xFFF;
        uint64_t* page = position < pageCount_ ? pages_[position] : nullptr;
        if (!page) return insertNewPage(oid);
        uint64_t& word = page[serial >> 6];
        const uint64_t bit = uint64_t{1} << (serial & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    }

  private:
    bool insertNewPage(uint32_t oid);
    bool containsAddress(const VeskObject* o) const;
    bool insertAddress(const VeskObject* o);
    void grow();
    uint64_t** pages_ = nullptr;  // by prefix position: 4,096 bits
    uint32_t pageCount_ = 0;
    const VeskObject** slots_ = nullptr;
    uint32_t capacity_ = 0;  // a power of two
    uint32_t count_ = 0;
};

// One object whose content is being written or read: its values are
// visited in order by next().
struct VeskIOFrame {
    VeskObject* object = nullptr;
    VeskDomain* domain = nullptr;
    ListOfVeskAttribute* attributes = nullptr;  // entity: all attributes
    VeskAttribute* element = nullptr;           // aggregate: element; select: the member
    uint32_t nextIndex = 0;
    uint32_t count = 0;  // values to visit
    VeskNodeType kind = kVeskNodeUnset;
    uint32_t depth = 0;  // text: indentation of the object's lines
};

// Sets up the frame of an object about to be written: the values are the
// entity's attributes, the select's member (none without a member) or the
// aggregate's elements; node type 22 has none. False for another kind.
bool vesk_io_frame_for_write(VeskIOFrame* frame, VeskObject* object, VeskDomain* domain);
// The next value of the frame: its slot, attribute and index. False when
// the frame is done. A value without a slot gives a zeroed scratch slot.
bool vesk_io_frame_next(VeskIOFrame* frame, void** slot, VeskAttribute** attribute, int32_t* index);
// After an aggregate's elements were read: its size becomes the number read.
void vesk_io_frame_finish_read(VeskIOFrame* frame);

// The frame over the design object's attributes.
VeskIOFrame vesk_io_design_frame(VeskDesign* design, VeskDomain* domain, uint32_t depth);
// A read's design object: made from its domain (VeskDesign or a subtype;
// else `error`, a format with the domain's name, and abort), named, made
// the environment's design and put into the reading state.
VeskDesign* vesk_io_make_design(IORoot* codec, VeskIOEnv* env, VeskDomain* domain, const char* name,
                                const char* error);
// Message 2 (memory ran out).
void vesk_io_out_of_memory();
// Runs the body of a read or write: false when it aborted (message 2 for
// memory that ran out).
template <typename F>
bool vesk_io_guard(F body) {
    try {
        body();
        return true;
    } catch (const VeskIOAbort&) {
    } catch (const std::bad_alloc&) {
        vesk_io_out_of_memory();
    }
    return false;
}

// The OID index of the object (0 when none).
uint32_t vesk_io_object_oid(VeskObject* object);
// True for a design as a whole (no object of a design).
bool vesk_io_is_design(VeskObject* object);

// Puts the extents of each section of a design just read, and where need
// be the objects of an extent, in an order whose write gives the file's
// order back: `topLevel` lists the objects that stood at the top level of
// the file, in file order; `noted` (binary format) the objects of the
// comment records, in their order. Extents by their first top-level
// object, extents met only among the comments where the comments put them,
// extents met in neither last. `extents` (binary format), when not empty,
// gives the extents' order itself: those listed go first in their order.
void vesk_io_order_extents(VeskDesign* design, const VeskVectorOf<VeskObject*>& topLevel,
                           const VeskVectorOf<VeskObject*>* noted = nullptr,
                           const VeskVectorOf<VeskExtent*>* extents = nullptr);

// The two codecs (process-wide).
IORoot* vesk_io_standard();
IORoot* vesk_io_vesk();

// Writers and readers of the format rows "veskbin" and "vesktxt" (0 on
// success, 1 on failure: also for a null design or stream, and when the
// stream reports a failed write).
int vesk_binary_format_write(VeskDesign* design, VeskOutputStream* stream);
VeskDesign* vesk_binary_format_read(VeskInputStream* stream);
int vesk_text_format_write(VeskDesign* design, VeskOutputStream* stream);
VeskDesign* vesk_text_format_read(VeskInputStream* stream);
// The rows' writer and reader over a codec: the writer saves the design's
// modified schemas first; the reader starts after the first line.
int vesk_io_format_write(IORoot* codec, VeskDesign* design, VeskOutputStream* stream);
VeskDesign* vesk_io_format_read(IORoot* codec, VeskInputStream* stream);
// Writes one object's definition in the text format (no first line, no OID
// section); 0, or 1 when there is no object or stream or a write failed.
int vesk_text_format_write_part(VeskObject* object, VeskOutputStream* stream);
// Installs both rows' readers and writers into the format registry and
// the printer of persistent objects (display). Run by the format services'
// installation.
void vesk_install_native_formats();
