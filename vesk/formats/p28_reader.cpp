// The ISO 10303-28 reader.
//
// expat calls the two element handlers; a stack of frames, one per open
// element, says what the element is:
//   Root, Header, HeaderField (text collected), Instance (an entity
//   instance, or one part of a complex instance), Complex, Slot (a value
//   for (owner, attribute, index): text, or a child element that is a
//   reference, a select wrapper or a nested aggregate), Aggregate (each
//   child element is a value for the next position; text is the inline
//   form), Ignored (with everything inside it).
// No recursion: nesting lives in the frame vector.
//
// Ids: "id<N>" (N from 1, no leading zero) is keyed N in the reference
// table shared with the ISO 10303-21 reader, so a million ids cost a word
// each; any other id text gets a key from 2^31 up through a name map. The
// instance's entity number is the id's digits when they are free, else
// its position in the document ("Duplicate EID").
//
// Failure: a parse error or a refused schema list sets failed_; the design
// is destroyed at the end. Everything else is reported and skipped.
#include "vesk/formats/p28_reader.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vesk/aggregate.h"
#include "vesk/andor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/ioref.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p28_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/formats/type_graph.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/strings.h"
#include "vesk/typed_aggregates.h"

namespace {

// Separator handed to XML_ParserCreateNS, so expat reports a namespaced name as "uri|local".
// split() cuts at the last bar, so a bar inside the URI stays in the namespace part.
constexpr char kSeparator = '|';
// Keys below this are the N of "id<N>". A key at or above it indexes otherNames_ by key minus this
// value. For example, the first non-numeric id text "a7" gets this key and the next new one gets
// this key plus 1.
constexpr uint32_t kFirstOtherKey = 0x80000000u;
// Value text that means "leave unset". parseValue compares the trimmed text with it exactly and,
// on a match, leaves the slot as unsetAll left it.
constexpr const char kUnsetText[] = "???UNSET???????";

VeskMessageSet* io() { return vesk_io_messages(); }

// Only for message text: these overloads give "<null>" instead of a null pointer for a missing
// domain, attribute or name.
const char* nameOf(VeskDomain* d) { return d && d->name() ? d->name() : "<null>"; }
const char* nameOf(VeskAttribute* a) { return a && a->name() ? a->name() : "<null>"; }

// The four XML whitespace characters. Words in id lists, schema lists and inline aggregates are
// split on these alone.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An empty string also counts as blank, so endAggregate skips an aggregate element with no text.
bool allBlank(const std::string& s) {
    for (char c : s)
        if (!isBlank(c)) return false;
    return true;
}

// Calls f with each blank-separated word of the text until it answers
// false; false when stopped.
template <typename F>
bool forEachWord(const char* text, F f) {
    // Each round skips blanks, then takes the run up to the next blank. An empty run only occurs
    // at the end of the text and is not passed on. For example, "  A  B " calls f("A") and then
    // f("B").
    for (const char* p = text; *p;) {
        while (*p && isBlank(*p)) ++p;
        const char* q = p;
        while (*q && !isBlank(*q)) ++q;
        if (q > p && !f(std::string(p, static_cast<size_t>(q - p)))) return false;
        p = q;
    }
    return true;
}

// The local part of an expat name ("ns|local" or "local") and whether its
// namespace is `ns` (the text before the separator, empty for none).
struct Name {
    // A view into expat's name buffer, so it is valid only while the current handler runs.
    std::string_view ns;
    const char* local;
};

// Example: "urn:x|point" gives ns "urn:x" and local "point". A plain "point" gives an empty ns.
Name split(const char* name) {
    const char* bar = std::strrchr(name, kSeparator);
    if (!bar) return {std::string_view(), name};
    return {std::string_view(name, static_cast<size_t>(bar - name)), bar + 1};
}

// `atts` is expat's null-terminated array of name/value pairs. The first match wins. Since the
// parser is namespace-aware, a prefixed attribute arrives as "uri|name" and does not match a bare
// name.
const char* attributeValue(const char** atts, const char* name) {
    for (const char** a = atts; a && *a; a += 2)
        if (std::strcmp(a[0], name) == 0) return a[1];
    return nullptr;
}

// The message context: the file name and the parser's current line.
class XmlTrace : public VeskErrorFileTrace {
public:
    // The line is read from the parser when the message is built, so a message gets the line of
    // the element being handled. Once read() clears `parser`, the line is 0.
    const char* text() override {
        line = parser ? static_cast<uint32_t>(XML_GetCurrentLineNumber(parser)) : 0;
        return VeskErrorFileTrace::text();
    }
    XML_Parser parser = nullptr;
};

enum class State : uint8_t { Root, Header, HeaderField, Instance, Complex, Slot, Aggregate, Ignored };

// One frame per open element. end() copies the top frame before popping it, because the pop
// invalidates references into the vector.
struct Frame {
    State state;
    VeskObject* owner;          // Slot: the owner; Aggregate: the aggregate
    VeskAttribute* attribute;   // Slot: the attribute; Aggregate: the element attribute
    int32_t index;              // Slot: the index
    // Set by start() for any child element, even an ignored one. endSlot and endAggregate then
    // drop the collected text, because the child supplied the value.
    bool hadChild;
    const char* field;          // HeaderField: the field's name (static text)
};

// One reader per document. It owns the expat parser until it is destroyed. It holds the design
// until read() hands it over or deletes it.
class P28Reader {
public:
    explicit P28Reader(const char* name);
    ~P28Reader();
    VeskDesign* read(VeskInputStream* stream);

private:
    // `self` is the reader passed to XML_SetUserData in read().
    static void XMLCALL onStart(void* self, const char* name, const char** atts) {
        static_cast<P28Reader*>(self)->start(name, atts);
    }
    static void XMLCALL onEnd(void* self, const char*) { static_cast<P28Reader*>(self)->end(); }
    // expat may deliver one element's text in several pieces. Appending keeps the whole text in
    // text_ until the element ends.
    static void XMLCALL onText(void* self, const char* s, int n) {
        static_cast<P28Reader*>(self)->text_.append(s, static_cast<size_t>(n));
    }

    void start(const char* name, const char** atts);
    void end();
    // Text is collected only inside value and header-field elements, so
    // the text of ignored or structural elements costs nothing.
    void collectText(State s) {
        // Called on every push and again after every pop with the new top's state. The handler
        // therefore always follows the innermost open element.
        const bool collect = s == State::Slot || s == State::Aggregate || s == State::HeaderField;
        XML_SetCharacterDataHandler(parser_, collect ? onText : nullptr);
    }
    // Clearing text_ here drops any text the parent collected before this child. A slot or
    // aggregate with a child therefore keeps no stray inline text.
    void push(State s, VeskObject* owner = nullptr, VeskAttribute* a = nullptr, int32_t index = 0) {
        frames_.push_back(Frame{s, owner, a, index, false, nullptr});
        text_.clear();
        collectText(s);
    }
    void ignore() { push(State::Ignored); }
    // XML_StopParser makes the current XML_Parse call return an error. read() sees failed_ already
    // set and does not add a parse-error message of its own.
    void fail() {
        failed_ = true;
        XML_StopParser(parser_, XML_FALSE);
    }

    void startRoot(Name n, const char** atts);
    void startInRoot(const char* full, Name n, const char** atts);
    void startInstance(VeskDomain* d, const char** atts);
    void startComplex(const char** atts);
    // An attribute the document leaves out is unset, whatever the class's
    // constructor put in its slot.
    static void unsetAll(VeskObject* o) {
        ListOfVeskAttribute* all = o->allAttributes();
        for (uint32_t i = 0; all && i < all->count(); ++i)
            if (VeskAttribute* a = all->at(static_cast<int32_t>(i))) vesk_store_unset(a->slotAddress(o), a);
    }
    void readId(const char* text);
    void readValueAttributes(const char** atts);
    // Pushes the frame for a value of (owner, attribute, index): a new
    // aggregate (stored there) for an aggregate attribute, else a slot.
    void pushValue(VeskObject* owner, VeskAttribute* a, int32_t index);
    // A child element that is a value for (owner, attribute, index).
    void openValue(VeskObject* owner, VeskAttribute* a, int32_t index, Name n, const char** atts);
    void openSelect(VeskObject* owner, VeskAttribute* a, int32_t index, const char* local);
    void endSlot(const Frame& f);
    void endAggregate(const Frame& f);

    VeskDomain* findDomain(const char* name, bool useShortNames, bool report);
    VeskAttribute* findAttribute(const char* name);
    VeskObject* makeObject(VeskDomain* d, VeskDesignSection* section);
    VeskAggregate* makeAggregate(VeskAttribute* a, VeskObject* owner);
    uint32_t keyOf(const char* text);
    std::string keyText(uint32_t key) const;
    void resolve(const char* text, VeskObject* owner, VeskAttribute* a, int32_t index);
    // Value text into (owner, attribute, index); `text` may be changed.
    void parseValue(const char* text, size_t length, VeskObject* owner, VeskAttribute* a, int32_t index);
    void parseAggregate(const char* text, size_t length, VeskAggregate* aggregate);
    const char* decode(const char* text, size_t length);
    void headerField(const char* field, const std::string& value);
    void reportUnresolved();

    XML_Parser parser_ = nullptr;
    XmlTrace trace_;
    VeskDesign* design_ = nullptr;
    std::vector<Frame> frames_;
    std::string text_;
    // Scratch buffer for decode() and for length-bounded string copies. A pointer into it stays
    // valid only until its next use.
    std::string decoded_;
    // Scratch buffer for the cache keys of findDomain and findAttribute.
    std::string key_;
    VeskObject* instance_ = nullptr;
    VeskDomain* part_ = nullptr;  // the part of a complex instance being read
    // Namespace of the root element. Entity, part and attribute elements are expected in it.
    std::string documentNs_;
    bool failed_ = false;
    // Counts the instances whose id was read. It gives the fallback entity number.
    int32_t instanceCount_ = 0;
    // Short-name dictionary of the first schema only. It stays null when no schema is in use or
    // the list is empty.
    DictionaryOfString* shortNames_ = nullptr;

    VeskIorefTable ids_;
    // otherIds_ maps id text to key, and otherNames_ maps (key minus kFirstOtherKey) back to the
    // text for messages. Together they form a two-way mapping.
    std::unordered_map<std::string, uint32_t> otherIds_;
    std::vector<std::string> otherNames_;
    std::unordered_set<uint32_t> otherNumbers_;  // entity numbers taken by other id texts
    // Failed lookups are cached as null too. An unknown name is therefore looked up and reported
    // only once per cache key.
    std::unordered_map<std::string, VeskDomain*> domains_;
    std::unordered_map<std::string, VeskAttribute*> attributes_;
    // Reused by openSelect for the type-graph path from the select's root to the member node.
    VeskVectorOf<VeskTypeGraphNode*> path_;
};

P28Reader::P28Reader(const char* name) {
    trace_.fileName.assign(name);
    // nothrow allocation: read() checks for null and reports instead of throwing.
    design_ = new (std::nothrow) VeskDesign(name);
}

// Only the parser is freed here. read() nulls design_ before returning, so the design is either
// returned or already deleted.
P28Reader::~P28Reader() {
    if (parser_) XML_ParserFree(parser_);
}

VeskDesign* P28Reader::read(VeskInputStream* stream) {
    if (!design_) {
        vesk_report(io(), 2);
        return nullptr;
    }
    // Namespace-aware parsing is what makes names arrive as "uri|local" for split().
    parser_ = XML_ParserCreateNS(nullptr, kSeparator);
    if (!parser_) {
        vesk_report(io(), 2);
        delete design_;
        return nullptr;
    }
    trace_.parser = parser_;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, onStart, onEnd);
    // beginReading comes before any element is handled. endReading is only reached on success, and
    // a failed design is deleted without it.
    design_->beginReading();
    {
        VeskTraceScope scope(&trace_);
        try {
            for (;;) {
                // Each round hands expat everything buffered from position to end, marks it
                // consumed, and refills. The first round that finds nothing buffered makes the
                // final, empty call with isFinal set. A stream that fills three times therefore
                // gives three data calls and one final call.
                const uint64_t n = stream->end - stream->position;
                const bool last = n == 0;
                const auto status = XML_Parse(parser_, reinterpret_cast<const char*>(stream->buffer + stream->position),
                                              static_cast<int>(n), last);
                stream->position = stream->end;
                // A failure set by fail() was already reported, so a generic parse error is added
                // only for expat's own errors.
                if (status != XML_STATUS_OK) {
                    if (!failed_)
                        vesk_error(io(), "Parse error: line %d: %s", static_cast<int>(XML_GetCurrentLineNumber(parser_)),
                                   XML_ErrorString(XML_GetErrorCode(parser_)));
                    failed_ = true;
                    break;
                }
                if (last) break;
                stream->fill();
            }
            // Unresolved references are only reported after the whole document parsed, because a
            // reference may come before the instance it names.
            if (!failed_) reportUnresolved();
        } catch (const std::bad_alloc&) {
            vesk_report(io(), 2);
            failed_ = true;
        }
    }
    // Messages emitted after this point carry no line.
    trace_.parser = nullptr;
    // The reference table is emptied before return. By now every reference has either resolved or
    // been reported.
    ids_.clear();
    VeskDesign* result = design_;
    design_ = nullptr;
    if (failed_) {
        delete result;
        return nullptr;
    }
    // Only a design that parsed without failure gets here to be walked and closed with endReading.
    VeskP21Reader::walkInFileOrder(result);
    result->endReading();
    return result;
}

// ---- Elements ---------------------------------------------------------------------------

void P28Reader::start(const char* full, const char** atts) {
    // After a failure every further element is dropped. No frames are pushed, so end() also
    // returns early.
    if (failed_) return;
    const Name n = split(full);
    if (frames_.empty()) {
        startRoot(n, atts);
        return;
    }
    Frame& top = frames_.back();
    // Marked before dispatch, so even a child that ends up ignored counts as having given the
    // value.
    top.hadChild = true;
    switch (top.state) {
        case State::Root: startInRoot(full, n, atts); return;
        case State::Header: {
            // Accepted header fields, in the exp namespace only. The pointer stored in the frame
            // is to this static table, so it outlives the frame.
            static const char* const kFields[] = {"name", "time_stamp", "author", "organization",
                                                  "preprocessor_version", "originating_system"};
            if (n.ns == kVeskP28ExpNamespace)
                for (const char* field : kFields)
                    if (std::strcmp(n.local, field) == 0) {
                        push(State::HeaderField);
                        frames_.back().field = field;
                        return;
                    }
            vesk_error(io(), "Validation: Unexpected header element: %s", full);
            ignore();
            return;
        }
        case State::HeaderField:
            vesk_error(io(), "start_element: unexpected state: %d", 3);
            ignore();
            return;
        // A namespace mismatch is only reported; the attribute element is still read.
        // findAttribute looks the name up in the current part, or else in the instance's domain.
        case State::Instance: {
            if (n.ns != std::string_view(documentNs_))
                vesk_error(io(), "Validation: Unexpected attribute element namespace: %s", full);
            VeskAttribute* a = findAttribute(n.local);
            if (!a) {
                ignore();
                return;
            }
            pushValue(instance_, a, 0);
            return;
        }
        // An unknown part is reported but its frame is still pushed with part_ null. Its attribute
        // elements are then looked up in the domain of the whole complex instance.
        case State::Complex: {
            if (n.ns != std::string_view(documentNs_)) {
                vesk_error(io(), "Validation: Unexpected entity element namespace: %s", full);
                ignore();
                return;
            }
            part_ = findDomain(n.local, true, false);
            if (!part_) vesk_error(io(), "Cannot find complex part: %s", n.local);
            readValueAttributes(atts);
            push(State::Instance, nullptr, nullptr, 1);  // index 1: a part
            return;
        }
        case State::Slot: openValue(top.owner, top.attribute, top.index, n, atts); return;
        // Each child element of an aggregate takes the next position. The aggregate grows by one
        // slot at its current size before the child is opened. For example, the third child of an
        // empty aggregate fills position 2.
        case State::Aggregate: {
            auto* aggregate = static_cast<VeskAggregate*>(top.owner);
            const uint32_t p = aggregate->size();
            if (!aggregate->slotAddressGrow(p)) {
                vesk_report(io(), 2);
                ignore();
                return;
            }
            openValue(aggregate, top.attribute, static_cast<int32_t>(p), n, atts);
            return;
        }
        // Descendants of an ignored element are pushed as Ignored too, so each end pops exactly
        // one frame and the depth stays balanced.
        case State::Ignored: ignore(); return;
    }
}

void P28Reader::end() {
    if (failed_ || frames_.empty()) return;
    const Frame f = frames_.back();
    frames_.pop_back();
    switch (f.state) {
        case State::HeaderField:
            headerField(f.field, text_);
            break;
        case State::Instance:
            // A part ends: the complex instance stays current for its
            // next part (an unknown part left part_ null already).
            if (f.index == 1)
                part_ = nullptr;
            else
                instance_ = nullptr;
            break;
        case State::Complex:
            instance_ = nullptr;
            part_ = nullptr;
            break;
        case State::Slot: endSlot(f); break;
        case State::Aggregate: endAggregate(f); break;
        default: break;
    }
    // Text collected for the popped element is discarded. Collection is then restored for the
    // parent, or switched off when the root has closed.
    text_.clear();
    collectText(frames_.empty() ? State::Ignored : frames_.back().state);
}

// A wrong root name is reported, but parsing goes on. Its namespace still becomes the document
// namespace.
void P28Reader::startRoot(Name n, const char** atts) {
    if (std::strcmp(n.local, "iso_10303_28_terse") != 0)
        vesk_error(io(), "Validation error: expected root element %s", "iso_10303_28_terse");
    documentNs_.assign(n.ns);
    push(State::Root);
    const char* schema = attributeValue(atts, "schema");
    // A missing or empty schema list fails the whole read, since no domain could be found without
    // a schema.
    if (!schema || !*schema) {
        vesk_report(io(), 2050);
        fail();
        return;
    }
    // Every word of the schema attribute becomes a name. A hook gets the whole list. Otherwise the
    // names are used in order until one returns nonzero, which fails the read.
    ListOfString names(0);
    forEachWord(schema, [&](const std::string& name) {
        names.add(name.c_str());
        return true;
    });
    int32_t result = 0;
    if (vesk_p21_schema_hook) {
        result = vesk_p21_schema_hook(design_, &names);
    } else {
        for (uint32_t i = 0; result == 0 && i < names.count(); ++i)
            result = vesk_p21_use_schema(design_, names.at(static_cast<int32_t>(i)));
    }
    if (result != 0) {
        fail();
        return;
    }
    ListOfVeskDesign* schemas = design_->schemas();
    VeskDesign* first = schemas && schemas->count() ? schemas->at(0) : nullptr;
    shortNames_ = first ? first->shortNames() : nullptr;
}

// Header and complexEntity must be in the exp namespace. Any other element in the document
// namespace is an entity instance, named by short or long name. Everything else is skipped with
// its content.
void P28Reader::startInRoot(const char* full, Name n, const char** atts) {
    if (n.ns == kVeskP28ExpNamespace && std::strcmp(n.local, "header") == 0) {
        push(State::Header);
        return;
    }
    if (n.ns == kVeskP28ExpNamespace && std::strcmp(n.local, "complexEntity") == 0) {
        startComplex(atts);
        return;
    }
    if (n.ns != std::string_view(documentNs_)) {
        vesk_error(io(), "start_element: unexpected element: %s", full);
        ignore();
        return;
    }
    startInstance(findDomain(n.local, true, true), atts);
}

// Instances are created in the default section. A domain that is not an entity, or a creation that
// fails, skips the element and all of its attribute elements.
void P28Reader::startInstance(VeskDomain* d, const char** atts) {
    VeskObject* o = d && vesk_is_entity(d) ? makeObject(d, design_->dflt_section()) : nullptr;
    if (!o) {
        vesk_error(io(), "Cannot create instance of type %s", d ? nameOf(d) : "<unknown>");
        // Its id stays undefined: references to it are reported at the end.
        ignore();
        return;
    }
    instance_ = o;
    part_ = nullptr;
    unsetAll(o);
    // The id is read before the value attributes. References made from those attributes then carry
    // the instance's final entity number as their tag.
    if (const char* id = attributeValue(atts, "id")) readId(id);
    readValueAttributes(atts);
    push(State::Instance);
}

void P28Reader::startComplex(const char** atts) {
    const char* entities = attributeValue(atts, "entities");
    if (!entities || !*entities) {
        vesk_error(io(), "Validation: missing entities attribute in complexEntity");
        ignore();
        return;
    }
    ListOfVeskDomain members(0);
    // Stops at the first unknown name, which findDomain has already reported. One unknown part
    // therefore skips the whole complexEntity element.
    const bool known = forEachWord(entities, [&](const std::string& name) {
        VeskDomain* d = findDomain(name.c_str(), true, true);
        if (d) members.append(d);
        return d != nullptr;
    });
    if (!known) {
        ignore();
        return;
    }
    VeskDomain* combined = vesk_andor_domain(&members, nullptr, nullptr);
    VeskObject* o = combined ? makeObject(combined, design_->dflt_section()) : nullptr;
    if (!o) {
        vesk_error(io(), "Cannot find complex domain");
        ignore();
        return;
    }
    instance_ = o;
    part_ = nullptr;
    unsetAll(o);
    if (const char* id = attributeValue(atts, "id")) readId(id);
    // Values of a complex instance come from its part children. readValueAttributes is not called
    // on complexEntity itself.
    push(State::Complex);
}

void P28Reader::readValueAttributes(const char** atts) {
    if (!instance_) return;
    for (const char** a = atts; a && *a; a += 2) {
        // Only XML attributes whose names start with an uppercase letter are taken as attribute
        // values. "id", "ref", "entities" and "schema" start lowercase and are skipped. For
        // example, Name="x" goes into the attribute found as Name.
        if (a[0][0] < 'A' || a[0][0] > 'Z') continue;
        if (VeskAttribute* attribute = findAttribute(a[0]))
            parseValue(a[1], std::strlen(a[1]), instance_, attribute, 0);
    }
}

void P28Reader::pushValue(VeskObject* owner, VeskAttribute* a, int32_t index) {
    // For an aggregate attribute, the new aggregate is stored in the owner's slot at once. The
    // frame's owner becomes the aggregate, and its element attribute is the first of the aggregate
    // domain's attributes.
    if (a->nodeType() != kVeskNodeAggregate) {
        push(State::Slot, owner, a, index);
        return;
    }
    VeskAggregate* aggregate = makeAggregate(a, owner);
    void* slot = aggregate ? vesk_owner_slot(owner, a, index) : nullptr;
    ListOfVeskAttribute* all = aggregate ? vesk_object_domain(aggregate)->allAttributes() : nullptr;
    VeskAttribute* element = all && all->count() ? all->at(0) : nullptr;
    if (!slot || !element) {
        ignore();
        return;
    }
    vesk_store_object(slot, aggregate, a->slotType());
    push(State::Aggregate, aggregate, element, 0);
}

void P28Reader::openValue(VeskObject* owner, VeskAttribute* a, int32_t index, Name n, const char** atts) {
    const VeskNodeType kind = a->nodeType();
    const char* ref = attributeValue(atts, "ref");
    const bool complexRef = n.ns == kVeskP28ExpNamespace && std::strcmp(n.local, "complexEntity") == 0;
    // A ref attribute, a nested complexEntity, or an entity- or object-typed attribute is taken as
    // a reference. It is resolved from the ref text and the element's content is discarded. A
    // missing ref is only reported.
    if (ref || complexRef || kind == kVeskNodeEntity || kind == kVeskNodeObject) {
        if (!ref)
            vesk_error(io(), "Element has no ref attribute");
        else
            resolve(ref, owner, a, index);
        ignore();
        return;
    }
    if (kind == kVeskNodeSelect) {
        openSelect(owner, a, index, n.local);
        return;
    }
    // A nested aggregate ("Seq-..."), or a primitive in a wrapper.
    pushValue(owner, a, index);
}

void P28Reader::openSelect(VeskObject* owner, VeskAttribute* a, int32_t index, const char* local) {
    std::string name = local;
    // The element name, less a "-wrapper" suffix, names the member type. For example,
    // "length_measure-wrapper" is looked up as "length_measure".
    if (name.size() > 8 && name.compare(name.size() - 8, 8, "-wrapper") == 0) name.resize(name.size() - 8);
    VeskTypeGraph* graph = vesk_type_graph(a->domain());
    bool found = false;
    path_.count = 0;
    // A member node named so (its defined type, else its domain), up its
    // first parents to the root: selects nested deeper than the qualifier
    // search goes, and members without a defined type.
    auto byName = [&] {
        // Takes the first non-root, non-select node whose defined-type name, or else domain name,
        // matches case-insensitively. It climbs first parents to the root. The count bound stops
        // the climb on a cycle. The path counts only if it reaches the root.
        for (VeskTypeGraphNode* node : graph->nodes) {
            if (node == graph->root || vesk_is_select(node->matchingDomain())) continue;
            const char* n = node->definedType ? node->definedType->name() : node->domain ? node->domain->name() : nullptr;
            if (!n || vesk_strcasecmp(n, name.c_str()) != 0) continue;
            path_.count = 0;
            for (VeskTypeGraphNode* up = node; up && path_.count <= graph->nodes.count;
                 up = up == graph->root || up->parents.empty() ? nullptr : up->parents[0])
                path_.append(up);
            // Reversed so path_[0] is the root and the last node is the member holding the value.
            std::reverse(path_.begin(), path_.end());
            return path_[0] == graph->root;
        }
        return false;
    };
    // Three searches in order: a defined type of that name through the qualifier path, then the
    // name walk above, then a domain found by long name only through pathToValue.
    if (graph) {
        VeskDefType* t = vesk_find_defined_type(design_, name.c_str());
        found = t && graph->pathToQualifier(path_, t);
        if (!found) found = byName();
        if (!found)
            if (VeskDomain* d = findDomain(name.c_str(), false, false)) found = graph->pathToValue(path_, d);
    }
    VeskObject* top = nullptr;
    VeskObject* inner = nullptr;
    VeskAttribute* member = nullptr;
    // Builds the chain of select objects. `top` goes into the owner's slot, and `inner` receives
    // the value through the member attribute matching its domain.
    if (found && path_.count > 0 && vesk_select_path_build(design_, path_, &top, &inner))
        member = path_.last()->memberAttribute(vesk_object_domain(inner));
    void* slot = member ? vesk_owner_slot(owner, a, index) : nullptr;
    if (!slot) {
        vesk_error(io(), "Could not create select: %s", local);
        ignore();
        return;
    }
    vesk_store_object(slot, top, a->slotType());
    pushValue(inner, member, 0);
}

void P28Reader::endSlot(const Frame& f) {
    const VeskNodeType kind = f.attribute->nodeType();
    // An element that held a reference or a wrapper has given its value.
    if (f.hadChild) return;
    // Empty text gives an empty string for string and binary attributes. Other kinds stay unset.
    if (text_.empty() && kind != kVeskNodeString && kind != kVeskNodeBinary) return;
    parseValue(text_.c_str(), text_.size(), f.owner, f.attribute, f.index);
}

void P28Reader::endAggregate(const Frame& f) {
    // Only the inline form, such as "1.0 2.0 3.0", is parsed here. Child elements have already
    // filled the aggregate.
    if (f.hadChild || allBlank(text_)) return;
    parseAggregate(text_.c_str(), text_.size(), static_cast<VeskAggregate*>(f.owner));
}

// ---- Lookups ------------------------------------------------------------------------------

VeskDomain* P28Reader::findDomain(const char* name, bool useShortNames, bool report) {
    key_.clear();
    // The 's' or 'l' prefix keeps lookups with and without short names apart, since one text can
    // resolve differently in each.
    key_ += useShortNames ? 's' : 'l';
    key_ += name;
    auto it = domains_.find(key_);
    if (it != domains_.end()) return it->second;
    // A short name is mapped to its long name when the dictionary has it. Otherwise the text
    // itself is searched.
    const char* longName = useShortNames && shortNames_ ? shortNames_->get(name) : nullptr;
    VeskDomain* d = vesk_find_domain(design_, longName ? longName : name);
    if (!d && report) {
        if (longName)
            vesk_report(io(), 2002, name, longName);
        else
            vesk_report(io(), 2004, name);
    }
    domains_.emplace(key_, d);
    return d;
}

VeskAttribute* P28Reader::findAttribute(const char* name) {
    VeskDomain* owner = part_ ? part_ : instance_ ? vesk_object_domain(instance_) : nullptr;
    if (!owner || !*name) return nullptr;
    VeskDomain* instanceDomain = vesk_object_domain(instance_);
    // The key is the bytes of the owner domain pointer and the instance domain pointer, followed
    // by the name. The same name in another part or another instance domain is therefore cached
    // separately.
    key_.assign(reinterpret_cast<const char*>(&owner), sizeof owner);
    key_.append(reinterpret_cast<const char*>(&instanceDomain), sizeof instanceDomain).append(name);
    auto it = attributes_.find(key_);
    if (it != attributes_.end()) return it->second;
    // Copied because findDomain below overwrites key_.
    const std::string key = key_;
    VeskAttribute* a = nullptr;
    // "Domain.attribute" form: the domain, by short or long name, is looked up first. An empty
    // attribute part after the dot gives no attribute.
    if (const char* dot = std::strchr(name, '.')) {
        const std::string domainName(name, static_cast<size_t>(dot - name));
        VeskDomain* d = findDomain(domainName.c_str(), true, false);
        if (!d)
            vesk_error(io(), "Cannot find domain part for %s", name);
        else if (dot[1])
            a = d->findTypeAttribute(dot + 1);
    } else {
        a = owner->findTypeAttribute(name);
    }
    // When the instance's domain is not the attribute's owner, the instance domain's binding of
    // that attribute replaces it, if one exists.
    if (a && instanceDomain && instanceDomain != a->owner())
        if (VeskAttribute* binding = instanceDomain->findAttribute(a)) a = binding;
    if (!a) vesk_error(io(), "Cannot find attribute %s", name);
    attributes_.emplace(key, a);
    return a;
}

VeskObject* P28Reader::makeObject(VeskDomain* d, VeskDesignSection* section) {
    // Only active domains whose type is a class with a create function produce objects. Other
    // domains give null without a message.
    if (!d || !d->checkActive()) return nullptr;
    VeskType* t = d->type();
    if (!t || !t->isClass() || !t->create) return nullptr;
    VeskObject* o = t->create(section, d, 0);
    if (!o) vesk_report(io(), 2);
    return o;
}

VeskAggregate* P28Reader::makeAggregate(VeskAttribute* a, VeskObject* owner) {
    VeskDomain* d = a->domain();
    // The aggregate goes into its owner's section, falling back to the design's default section.
    VeskDesignSection* section = owner && owner->section() ? owner->section() : design_->dflt_section();
    VeskObject* o = makeObject(d, section);
    if (!o || !o->isaType(&VeskAggregate::typePtr)) {
        vesk_error(io(), "Cannot make the aggregate of attribute %s", nameOf(a));
        return nullptr;
    }
    vesk_note_unmarked_write(o);
    return static_cast<VeskAggregate*>(o);
}

// ---- Ids and references -------------------------------------------------------------------

uint32_t P28Reader::keyOf(const char* text) {
    // Example: "id42" keys as 42. "id042" (zero after "id"), "id5x" (trailing text) and
    // "id3000000000" (not below 2^31) all fall through to the name map.
    if (text[0] == 'i' && text[1] == 'd' && text[2] >= '1' && text[2] <= '9') {
        uint32_t v = 0;
        auto r = std::from_chars(text + 2, text + std::strlen(text), v);
        if (r.ec == std::errc() && *r.ptr == '\0' && v < kFirstOtherKey) return v;
    }
    auto it = otherIds_.find(text);
    if (it != otherIds_.end()) return it->second;
    // New texts get consecutive keys from kFirstOtherKey. A repeated text finds its earlier key.
    const uint32_t key = kFirstOtherKey + static_cast<uint32_t>(otherNames_.size());
    otherIds_.emplace(text, key);
    otherNames_.emplace_back(text);
    return key;
}

std::string P28Reader::keyText(uint32_t key) const {
    if (key >= kFirstOtherKey && key - kFirstOtherKey < otherNames_.size()) return otherNames_[key - kFirstOtherKey];
    // Numeric keys are rebuilt as "id<N>". This matches the original text, because keyOf only keys
    // "id<N>" numerically when it has no leading zero.
    return "id" + std::to_string(key);
}

void P28Reader::readId(const char* text) {
    const uint32_t key = keyOf(text);
    vesk_ioref ref = ids_.findOrAdd(key);
    if (!ref) return;
    // A second instance with an already-read id is reported and numbered by the counter. It is not
    // bound to the id, so references keep pointing at the first instance.
    if (ref.isRead()) {
        vesk_error(io(), "Duplicate instance ID: %s", text);
        instance_->setEntityNumber(++instanceCount_);
        return;
    }
    instance_->setEntityNumber(++instanceCount_);
    uint64_t number = 0;
    bool digits = false;
    // Every digit in the text is joined in order. For example, "id12" gives 12 and "a1b2" also
    // gives 12. Growth stops once the value passes 0x7FFFFFFF, and such a value counts as taken.
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9') {
            digits = true;
            if (number <= 0x7FFFFFFF) number = number * 10 + static_cast<uint64_t>(*p - '0');
        }
    if (digits) {
        // Taken when zero, too large, already used by another non-numeric id, or, for a
        // non-numeric id, already read as "id<N>". For example, after "id7" is read, an instance
        // with id "x7" keeps its counter number.
        bool taken = number == 0 || number > 0x7FFFFFFF || otherNumbers_.count(static_cast<uint32_t>(number)) > 0;
        if (!taken && key >= kFirstOtherKey) {
            const vesk_ioref same = ids_.find(static_cast<uint32_t>(number));
            taken = same && same.isRead();
        }
        if (taken) {
            vesk_error(io(), "Duplicate EID: %s %lu", text, static_cast<unsigned long>(number));
        } else {
            instance_->setEntityNumber(static_cast<int32_t>(number));
            if (key >= kFirstOtherKey) otherNumbers_.insert(static_cast<uint32_t>(number));
        }
    }
    // The handle may have moved with the lookups above.
    ids_.findOrAdd(key).resolve(instance_);
}

// Empty text, or a missing owner or attribute, does nothing. Otherwise the id is looked up, or
// added as still unread, so a forward reference waits in the table.
void P28Reader::resolve(const char* text, VeskObject* owner, VeskAttribute* a, int32_t index) {
    if (!owner || !a || !*text) return;
    const uint32_t key = keyOf(text);
    vesk_ioref ref = ids_.findOrAdd(key);
    if (!ref) return;
    // The tag of a waiting reference is the referring instance's number,
    // for the message when it stays unresolved.
    const auto tag = static_cast<uint32_t>(instance_ ? instance_->entityNumber() : 0);
    // A select is filled through vesk_select_store once the target is known. Otherwise it waits as
    // a select-pending entry.
    if (a->nodeType() == kVeskNodeSelect) {
        if (!ref.isRead()) {
            ref.addSelectPending(ids_.pool(), a, owner, index, tag);
        } else if (VeskObject* o = ref.object()) {
            if (!vesk_select_store(owner, a, index, o))
                vesk_error(io(), "Cannot create SELECT int %s.%s ", nameOf(vesk_object_domain(owner)), nameOf(a));
        }
        return;
    }
    void* slot = vesk_owner_slot(owner, a, index);
    if (!slot) return;
    *static_cast<void**>(slot) = nullptr;
    if (!ref.isRead()) {
        ref.addPending(ids_.pool(), slot, a, owner, index, tag);
        return;
    }
    VeskObject* o = ref.object();
    if (!o) return;
    VeskDomain* od = vesk_object_domain(o);
    // Object-typed attributes take any instance. Other attributes need the target's domain to be
    // of the attribute's domain, or the mismatch is reported and null stays.
    if (a->nodeType() == kVeskNodeObject || (od && od->typeIs(a->domain())))
        vesk_store_object(slot, o, a->slotType());
    else
        vesk_report(io(), 2006, o->entityNumber(), nameOf(od), nameOf(a->domain()));
}

void P28Reader::reportUnresolved() {
    std::vector<std::pair<uint32_t, uint32_t>> left;
    ids_.forEach([&](vesk_ioref r) {
        if (r.hasPending()) left.emplace_back(r.id(), r.firstLine());
    });
    // Sorted by key and then by tag. Numeric ids therefore appear in numeric order before all
    // other id texts, whose keys start at 2^31.
    std::sort(left.begin(), left.end());
    for (const auto& [key, tag] : left)
        vesk_error(io(), "Unresolved ref to %s in #%d", keyText(key).c_str(), static_cast<int32_t>(tag));
}

// ---- Values --------------------------------------------------------------------------------

// Strings stay UTF-8. The private-use characters the writer uses for
// control characters come back as those characters; control characters
// written as they are (layout) are dropped.
const char* P28Reader::decode(const char* text, size_t length) {
    bool plain = true;
    for (size_t i = 0; i < length && plain; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The fast path applies when no byte is below 0x20 and no byte is 0xF3. The input is then
        // returned unchanged, without copying.
        plain = c >= 0x20 && c != 0xF3;
    }
    if (plain) return text;
    decoded_.clear();
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20) continue;
        // The whole four-byte sequence must lie within `length`. A 0xF3 that matches neither form
        // is copied as a plain byte.
        if (c == 0xF3 && i + 3 < length && static_cast<unsigned char>(text[i + 1]) == 0xB0) {
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            const auto b3 = static_cast<unsigned char>(text[i + 3]);
            if (b2 == 0x80 && b3 >= 0x80 && b3 <= 0x82) {
                decoded_ += static_cast<char>(b3 == 0x80 ? 0x08 : b3 == 0x81 ? 0x0B : 0x0C);
                i += 3;
                continue;
            }
            // b3 from 0x81 to 0x9F maps to the control characters 0x01 to 0x1F via b3 & 0x7F. For
            // example, 0x8A gives 0x0A. 0x80 would give a null byte, so it is dropped with a
            // warning.
            if (b2 == 0x84 && b3 >= 0x80 && b3 <= 0x9F) {
                if (b3 == 0x80)
                    vesk_warning(io(), "Ignoring the private character U+F0100 (a null character)");
                else
                    decoded_ += static_cast<char>(b3 & 0x7F);
                i += 3;
                continue;
            }
        }
        decoded_ += static_cast<char>(c);
    }
    return decoded_.c_str();
}

void P28Reader::parseValue(const char* text, size_t length, VeskObject* owner, VeskAttribute* a, int32_t index) {
    if (!owner || !a) return;
    const VeskNodeType kind = a->nodeType();
    if (kind == kVeskNodeEntity || kind == kVeskNodeObject || kind == kVeskNodeSelect) {
        if (kind == kVeskNodeSelect) vesk_warning(io(), "Unexpected select: %s", nameOf(a->domain()));
        // Reference text is trimmed on both sides. The unset marker leaves the slot as it is, and
        // resolve ignores an empty result.
        std::string id(text, length);
        while (!id.empty() && isBlank(id.back())) id.pop_back();
        size_t first = 0;
        while (first < id.size() && isBlank(id[first])) ++first;
        if (id.compare(first, std::string::npos, kUnsetText) != 0) resolve(id.c_str() + first, owner, a, index);
        return;
    }
    // Aggregate text from an XML attribute or a nested inline word is parsed into a new aggregate,
    // stored in the slot first.
    if (kind == kVeskNodeAggregate) {
        VeskAggregate* aggregate = makeAggregate(a, owner);
        void* slot = aggregate ? vesk_owner_slot(owner, a, index) : nullptr;
        if (!slot) return;
        vesk_store_object(slot, aggregate, a->slotType());
        parseAggregate(text, length, aggregate);
        return;
    }
    void* slot = vesk_owner_slot(owner, a, index);
    if (!slot) return;
    if (kind == kVeskNodeString || kind == kVeskNodeBinary) {
        const char* value = decode(text, length);
        // The text is a piece of a longer buffer when it comes from an
        // inline aggregate: store exactly `length` bytes.
        if (value == text && text[length] != '\0') {
            decoded_.assign(text, length);
            value = decoded_.c_str();
        }
        *static_cast<char**>(slot) = owner->storeText(value);
        return;
    }
    std::string_view t(text, length);
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    if (t == kUnsetText) return;
    // Shows at most 64 characters of the bad text and leaves the slot as it was.
    auto bad = [&](const char* what) {
        const std::string shown(t.substr(0, 64));
        vesk_error(io(), "Bad %s value '%s' for attribute %s, left unset", what, shown.c_str(), nameOf(a));
    };
    switch (kind) {
        case kVeskNodeDouble:
        case kVeskNodeFloat: {
            double v = 0;
            // The whole trimmed text must be a number. For example, "1.5e3" is accepted and
            // "1.5mm" is refused.
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
                bad("real");
                return;
            }
            if (kind == kVeskNodeDouble) {
                std::memcpy(slot, &v, sizeof v);
            } else {
                // Clamped to about float's largest finite value before narrowing, so 1e40 is
                // stored as 3.4e38.
                const auto f = static_cast<float>(v > 3.4e38 ? 3.4e38 : v < -3.4e38 ? -3.4e38 : v);
                std::memcpy(slot, &f, sizeof f);
            }
            return;
        }
        case kVeskNodeInt: {
            int32_t v = 0;
            // One leading '+' is skipped, since from_chars refuses it. For example, "+12" gives
            // 12, while "12.0" and "3000000000" are refused.
            auto r = std::from_chars(t.data() + (!t.empty() && t[0] == '+'), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
                bad("integer");
                return;
            }
            std::memcpy(slot, &v, sizeof v);
            return;
        }
        case kVeskNodeBoolean:
        case kVeskNodeLogical: {
            const std::string s(t);
            uint8_t v;
            // Matched case-insensitively. Boolean and logical attributes both accept "unknown".
            if (vesk_strcasecmp(s.c_str(), "true") == 0)
                v = kVeskTrue;
            else if (vesk_strcasecmp(s.c_str(), "false") == 0)
                v = kVeskFalse;
            else if (vesk_strcasecmp(s.c_str(), "unknown") == 0)
                v = kVeskUnknown;
            else {
                bad("logical");
                return;
            }
            *static_cast<uint8_t*>(slot) = v;
            return;
        }
        case kVeskNodeEnum: {
            const std::string s(t);
            VeskTypePtr* cell = a->slotType();
            // vesk_enum_value gives -1 for an unknown name. The slot width comes from the slot
            // type's size, and only 1, 2 or 4 bytes are stored.
            const int32_t v = vesk_enum_value(s.c_str(), cell);
            VeskType* type = cell ? cell->get() : nullptr;
            const uint32_t width = type ? type->size : 0;
            if (v == -1 || (width != 1 && width != 2 && width != 4)) {
                bad("enumeration");
                return;
            }
            vesk_store_int_width(slot, width, v);
            return;
        }
        default:
            if (kind < kVeskNodeMismatched)
                vesk_error(io(), "Unimplemented primitive attribute of type: %s", nameOf(a->domain()));
            else
                vesk_error(io(), "Unexpected attribute of type: %s", nameOf(a->domain()));
            return;
    }
}

void P28Reader::parseAggregate(const char* text, size_t length, VeskAggregate* aggregate) {
    ListOfVeskAttribute* all = vesk_object_domain(aggregate)->allAttributes();
    VeskAttribute* element = all && all->count() ? all->at(0) : nullptr;
    if (!element) return;
    // The fast path applies only to double elements in an aggregate whose element size is a
    // double. A word that is not a full number there goes through parseValue and is reported.
    const bool reals = element->nodeType() == kVeskNodeDouble && aggregate->elementSize() == sizeof(double);
    const char* end = text + length;
    // Words are appended after the existing entries. For example, "1 2 3" into an aggregate of
    // size 2 fills positions 2, 3 and 4.
    uint32_t i = aggregate->size();
    for (const char* p = text; p < end;) {
        while (p < end && isBlank(*p)) ++p;
        const char* q = p;
        while (q < end && !isBlank(*q)) ++q;
        if (q == p) break;
        double v;
        if (reals && std::from_chars(p, q, v).ptr == q) {
            // The bulk of geometry: straight into the next slot.
            void* slot = aggregate->nextSlotFilled(i, sizeof(double));
            if (!slot) {
                vesk_report(io(), 2);
                return;
            }
            std::memcpy(slot, &v, sizeof v);
        } else {
            if (!aggregate->slotAddressGrow(i)) {
                vesk_report(io(), 2);
                return;
            }
            parseValue(p, static_cast<size_t>(q - p), aggregate, element, static_cast<int32_t>(i));
        }
        ++i;
        p = q;
    }
    aggregate->trimInPlace();
}

// ---- Header --------------------------------------------------------------------------------

void P28Reader::headerField(const char* field, const std::string& value) {
    // The header objects are created by the first header field read.
    if (!design_->fileNameObject()) design_->initHeader();
    file_name* name = vesk_file_name(design_);
    if (!name) return;
    const char* v = decode(value.c_str(), value.size());
    if (std::strcmp(field, "name") == 0)
        name->name(v);
    else if (std::strcmp(field, "time_stamp") == 0)
        name->time_stamp(v);
    else if (std::strcmp(field, "preprocessor_version") == 0)
        name->preprocessor_version(v);
    else if (std::strcmp(field, "originating_system") == 0)
        name->originating_system(v);
    else if (std::strcmp(field, "author") == 0)
        name->author()->add(v);
    else if (std::strcmp(field, "organization") == 0)
        name->organization()->add(v);
}

}  // namespace

VeskDesign* vesk_p28_read(VeskInputStream* stream) {
    if (!stream) return nullptr;
    // A null stream, or one whose first fill yields nothing, gives null without a message.
    if (stream->position >= stream->end && stream->fill() == 0) return nullptr;
    P28Reader reader(stream->name());
    return reader.read(stream);
}
