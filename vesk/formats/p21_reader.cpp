// The ISO 10303-21 reader.
//
// Design notes
// - States: header -> anchors -> references -> data -> trailer; a section
//   moves to the next only through its closing ENDSEC and ";". Every
//   operation works on the scanner's current token and leaves the scanner
//   on the first token after what it read.
// - Recovery: statement-level errors are reported and the statement (or
//   the value) is skipped; the read goes on. Section-level errors end the
//   read: the design made for it is destroyed (so no half-read design
//   stays in memory under the file's name) and the result is null.
// - Progress: every loop either takes a token per turn or stops at a
//   statement token (end of file among them), so no input can make the
//   reader spin. Nesting follows the schema's types only (a value that does
//   not fit is skipped iteratively), and a guard bounds it anyway.
// - Forward references: one vesk_ioref per id in the id table;
//   a reference to an id not yet read registers its slot, which is filled
//   when the instance is made (before its own parameters are read, so an
//   instance may refer to itself). Record pointers are not kept across
//   table insertions: the table may move them.
// - Numbers are converted by the scanner without the locale, so the
//   process locale is neither read nor switched.
// - Type names are looked up once per read and kept in a small hash of
//   their own; instances are made straight in the section being read.
// - Order: a section lists its newest extent first; after a read the
//   extents of every section are put in the order they were opened, so
//   the design walks, and writes, its instances in the order of the file
//   (a file the writer wrote comes back byte for byte with any numbering).
#include "vesk/formats/p21_reader.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "vesk/aggregate.h"
#include "vesk/andor.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/external.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/formats/type_graph.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/strings.h"
#include "vesk/typed_aggregates.h"
#include "vesk/union.h"

// Set, it replaces the per-name schema lookup in finishHeader: it receives the design and the
// FILE_SCHEMA name list (null when absent or not a string list), and any nonzero result makes the
// whole read fail and the design be destroyed.
VeskP21SchemaHook vesk_p21_schema_hook = nullptr;

namespace {

// The deepest nesting readValue enters: nested aggregates, selects and qualified values each add a
// level. At this depth a further value is stored unset, reported with 2018 and skipped.
constexpr uint32_t kMaxValueDepth = 64;

VeskMessageSet* io() {
    return vesk_io_messages();
}

const char* nameOf(VeskDomain* d) {
    return d && d->name() ? d->name() : "<null>";
}
const char* nameOf(VeskAttribute* a) {
    return a && a->name() ? a->name() : "<null>";
}

// A null name finds nothing. Otherwise the services' lookup is used when one is installed, else
// the designs already in memory.
VeskDesign* findDesign(const char* name) {
    if (!name) return nullptr;
    VeskServices& s = vesk_services();
    return s.findDesign ? s.findDesign(name) : vesk_design_in_memory(name);
}

// Kinds that name a type where an instance's type is expected: keywords,
// and section words used as type names.
bool isTypeName(int32_t k) {
    switch (k) {
        case kP21Keyword:
        case kP21Data:
        case kP21EndIso:
        case kP21EndScope:
        case kP21EndSec:
        case kP21Header:
        case kP21Iso:
            return true;
        default:
            return false;
    }
}

// The tokens that end every statement loop. End of file is among them, so a truncated file ends
// the loop instead of repeating a turn that takes no token.
bool isSectionEnd(int32_t k) {
    return k == kP21EndOfFile || k == kP21EndIso || k == kP21EndSec;
}

// atoi-like parse of an implementation level part: blanks, sign, digits;
// clamped to the 32-bit range.
int32_t parseLevel(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    // The sign is read once. Digits stop growing v after it reaches INT32_MAX; one more step can
    // pass it, which int64 holds, and the clamp below brings it back. Examples: " 2;1" gives 2;
    // "99999999999" gives 2147483647 and "-99999999999" gives -2147483647; text with no digits
    // gives 0.
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t v = 0;
    while (*p >= '0' && *p <= '9') {
        if (v < INT32_MAX) v = v * 10 + (*p - '0');
        ++p;
    }
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(negative ? -v : v);
}

bool domainNamed(VeskObject* o, const char* name) {
    // Domain names are compared without case, so "FILE_NAME" in the file matches a domain named
    // file_name.
    VeskDomain* d = vesk_object_domain(o);
    return d && d->name() && vesk_strcasecmp(d->name(), name) == 0;
}

// The object held by the attribute's slot of the owner (pointer kinds).
VeskObject* objectInSlot(VeskObject* owner, const char* attributeName) {
    // A slot holding an unresolved forward reference counts as empty, so a header lookup never
    // follows a reference that is still waiting for its instance.
    VeskAttribute* a = owner ? owner->getAttribute(attributeName) : nullptr;
    void* slot = a ? a->slotAddress(owner) : nullptr;
    if (!slot) return nullptr;
    void* value = *static_cast<void**>(slot);
    return value && !vesk_is_unresolved(value) ? a->asObject(value) : nullptr;
}

const char* textInSlot(VeskObject* owner, const char* attributeName) {
    VeskAttribute* a = owner ? owner->getAttribute(attributeName) : nullptr;
    // Only string attributes are read, so a slot of any other kind is never taken for text.
    void* slot =
        a && vesk_attribute_node_type(a) == kVeskNodeString ? a->slotAddress(owner) : nullptr;
    return slot ? *static_cast<const char**>(slot) : nullptr;
}

// Writes the low 1, 2 or 4 bytes through memcpy, so the slot needs no particular alignment. Any
// width other than 1 or 2 gets the full 4 bytes. A narrow width keeps the low bits: 300 in a
// 1-byte slot becomes 44.
void storeInteger(void* slot, uint32_t width, int32_t v) {
    switch (width) {
        case 1: {
            auto b = static_cast<int8_t>(v);
            std::memcpy(slot, &b, 1);
            break;
        }
        case 2: {
            auto s = static_cast<int16_t>(v);
            std::memcpy(slot, &s, 2);
            break;
        }
        default:
            std::memcpy(slot, &v, 4);
            break;
    }
}

uint32_t valueWidth(VeskAttribute* a) {
    // The byte size of the slot's value type; 0 when the attribute or its type is unknown, which
    // readEnumeration then reports as a bad width.
    VeskTypePtr* cell = a ? a->slotType() : nullptr;
    VeskType* t = cell ? cell->get() : nullptr;
    return t ? t->size : 0;
}

// An anchor waiting for its instance: the value of key `index` of the
// design's name table.
struct AnchorRecord : vesk_udef_custom {
    // The record is placement-constructed in the id table's pool and reached only through the id's
    // record list, and the line is passed on to the base record.
    AnchorRecord(DictionaryOfVeskObject* table, uint32_t line, uint32_t index)
        : vesk_udef_custom(line, fill), table(table), index(index) {}
    // Called when the instance of the id is made: writes it into the anchor's entry of the name
    // table's value list, growing the list when the index lies beyond its current end.
    static void fill(vesk_udef_custom* record, VeskObject* object) {
        auto* anchor = static_cast<AnchorRecord*>(record);
        ListOfVeskObject* values = anchor->table->listOfValues();
        if (void* slot = values ? values->slotAddressGrow(anchor->index) : nullptr)
            *static_cast<VeskObject**>(slot) = object;
    }
    DictionaryOfVeskObject* table;
    uint32_t index;
};

}  // namespace

// ---- Schemas of FILE_SCHEMA ----------------------------------------------------

VeskDesign* vesk_p21_find_schema(const char* name) {
    // The exact name is tried first. Otherwise the text is cut to its leading identifier: leading
    // white space skipped, letters lower-cased, stopping at the first character that is not a
    // letter, digit or underscore. "  AP_SCHEMA { 1 2 }" becomes "ap_schema". Only a design that
    // is a schema design is returned, in both tries.
    if (!name) return nullptr;
    VeskDesign* d = findDesign(name);
    if (d && d->isSchemaDesign()) return d;
    std::string cut;
    const char* p = name;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    for (; *p; ++p) {
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) break;
        cut += c;
    }
    if (cut.empty()) return nullptr;
    d = findDesign(cut.c_str());
    return d && d->isSchemaDesign() ? d : nullptr;
}

int32_t vesk_p21_use_schema(VeskDesign* design, const char* name) {
    // A name that finds no schema is reported as 2013 and that number returned, which ends a read
    // when called from finishHeader. A null design only checks that the schema exists.
    VeskDesign* schema = vesk_p21_find_schema(name);
    if (!schema) {
        vesk_report(io(), 2013, name ? name : "<null>");
        return 2013;
    }
    if (design) design->addSchema(schema);
    return 0;
}

VeskDesign* vesk_p21_read(VeskInputStream* stream) {
    // A reader used for one read only; the design is named after the stream.
    VeskP21Reader reader;
    return reader.read(stream, stream ? stream->name() : nullptr);
}

// ---- The reader ------------------------------------------------------------------

struct VeskP21Reader::NameEntry {
    // The full case-insensitive hash, kept so the table can be rehashed when it grows without
    // hashing the name again.
    uint32_t hash;
    const char* name;      // as the file gives it; null: free entry
    const char* longName;  // the short-name translation, or null
    VeskDomain* entity;    // the entity domain of a type name, or null
    VeskDomain* domain;    // the domain a qualifier names, or null
    VeskDefType* type;     // the defined type a qualifier names, or null
    // Set once the entity lookup has been made, even when it found nothing, so a missing type name
    // is looked up only once per read and only reported again.
    bool entityKnown;
    bool qualifierKnown;
};

VeskP21Reader::VeskP21Reader() = default;

// The cached domain list used by findCombination and the name cache with all its copied names are
// freed here.
VeskP21Reader::~VeskP21Reader() {
    delete members_;
    clearCache();
}

void VeskP21Reader::clearCache() {
    // The entries hold only borrowed pointers: every copied name and translation is owned by
    // cacheNames_ and freed from there. lastName_ points into the freed table, so it must be
    // cleared with it.
    std::free(cache_);
    cache_ = nullptr;
    lastName_ = nullptr;
    cacheCapacity_ = cacheCount_ = 0;
    for (char* n : cacheNames_) std::free(n);
    cacheNames_.count = 0;
}

VeskDesign* VeskP21Reader::read(VeskInputStream* stream, const char* name) {
    if (!stream) return nullptr;
    // A reader may serve several reads: nothing of the last one counts.
    scopes_.count = 0;
    version_ = 0;
    conformance_ = 0;
    nextHeaderNumber_ = 1;
    shortNames_ = nullptr;
    emptyText_ = nullptr;
    unresolved_ = 0;
    oversized_.clear();
    valueDepth_ = 0;
    clearCache();
    // The design exists before the first token is read so header instances have a section to be
    // made in; a failed read deletes it with everything made in it.
    design_ = new (std::nothrow) VeskDesign(name);
    if (!design_) {
        vesk_report(io(), 2);
        return nullptr;
    }
    // Header keywords resolve against this schema. Without it message 2047 is given and they can
    // resolve only through schemas the design already has.
    headerSchema_ = findDesign("header_section_schema");
    if (!headerSchema_ || !headerSchema_->isSchemaDesign()) {
        vesk_report(io(), 2047);
        headerSchema_ = nullptr;
    }
    design_->beginReading();
    scanner.trace.fileName.assign(name);
    scanner.trace.line = 0;
    scanner.trace.entityId = 0;
    // Messages during the read carry the file name, the current line and the id of the instance
    // being read.
    VeskTraceScope traceScope(&scanner.trace);
    bool ok = false;
    try {
        scanner.start(stream);
        scanner.next();
        // Each step runs only when the one before succeeded. The header section is required;
        // ANCHOR and REFERENCE are read only when their keyword comes next; at least one DATA
        // section is required.
        ok = scanner.accept(kP21Iso) == 0 && scanner.accept(kP21Semicolon) == 0 &&
             readHeaderSection() && readOptionalSection("ANCHOR", &VeskP21Reader::readAnchor) &&
             readOptionalSection("REFERENCE", &VeskP21Reader::readReferenceStatement) &&
             readDataSections();
        if (ok) {
            // A scope never closed leaves its instance undefined.
            for (uint32_t id : scopes_) vesk_warning(io(), "&SCOPE of #%u without ENDSCOPE.", id);
            // The trailer does not decide the result: without ENDISO nothing is reported, and an
            // ENDISO without ";" is only reported.
            if (scanner.accept(kP21EndIso) == 0) scanner.expect(kP21Semicolon);
            reportUnresolved();
        }
    } catch (const std::bad_alloc&) {
        vesk_report(io(), 2);
        ok = false;
    }
    // Runs on success and failure alike, so tokens recorded by a look-ahead are never kept for the
    // next read.
    scanner.report();
    scanner.dropSaved();
    // Pending slots die with the table; nothing is filled after this.
    ids_.clear();
    VeskDesign* result = design_;
    if (ok) {
        // Only a successful read gets its extents reordered and its reading ended; a failed one is
        // deleted as it stands.
        walkInFileOrder(result);
        result->endReading();
    } else {
        delete result;
        result = nullptr;
    }
    design_ = nullptr;
    section_ = nullptr;
    return result;
}

void VeskP21Reader::walkInFileOrder(VeskDesign* design) {
    // Each section lists its newest extent first, so a design read from a
    // file would walk (and write) the file's groups of instances in reverse
    // order. Put every section's extents in the order they were opened: a
    // write of the design read then gives the file's order back.
    for (VeskDesignSection* s = design->firstSection(); s; s = s->next()) {
        VeskExtent* previous = nullptr;
        // Reverses the doubly linked list in place. A file with extents opened A, B, C lists C, B,
        // A: after C, B and A are visited, A's next is B, B's next is C, C's next is null, the
        // previous links mirror them, and A becomes the first extent.
        for (VeskExtent* e = s->firstExtent(); e;) {
            VeskExtent* next = e->nextInSection;
            e->nextInSection = previous;
            e->prevInSection = next;
            previous = e;
            e = next;
        }
        s->setFirstExtent(previous);
    }
}

VeskObject* VeskP21Reader::makeObject(VeskDomain* domain, VeskDesignSection* section,
                                      uint32_t capacity) {
    // An inactive or missing domain gives null without a message of its own; a type that is not a
    // class reports 1026, a class without a creation function 1048, and a failed creation reports
    // 2 (no memory).
    if (!domain || !domain->checkActive()) return nullptr;
    VeskType* t = domain->type();
    if (!t || !t->isClass()) {
        vesk_report(vesk_general_messages(), 1026, nameOf(domain));
        return nullptr;
    }
    if (!t->create) {
        vesk_report(vesk_general_messages(), 1048, t->displayName());
        return nullptr;
    }
    VeskObject* o = t->create(section, domain, capacity);
    if (!o) vesk_report(io(), 2);
    return o;
}

void VeskP21Reader::readInstance(VeskDomain* domain, const char* keyword, int32_t number,
                                 vesk_ioref* ref) {
    // The id is resolved even when no object could be made, so waiting references learn that the
    // id is read and the id is not read a second time.
    VeskObject* o = domain ? makeObject(domain, section_, 0) : nullptr;
    if (ref) ref->resolve(o, &ids_.pool());
    if (!o) {
        scanner.next();
        scanner.skipStatement();
        return;
    }
    // The entity number is set before the parameters are read, so messages about them, and
    // references to the instance from within itself, see it numbered.
    o->setEntityNumber(number);
    ListOfVeskAttribute* attributes = attributesFor(domain, o, keyword);
    scanner.next();
    readAttributeList(attributes, o);
    if (scanner.expect(kP21Semicolon) == 0)
        scanner.next();
    else
        scanner.skipStatement();
}

ListOfVeskAttribute* VeskP21Reader::attributesFor(VeskDomain* domain, VeskObject* instance,
                                                  const char* keyword) {
    // The domain's read hook may supply a list chosen by the keyword as written in the file; a
    // null result falls back to every attribute of the domain.
    if (domain->readHook)
        if (ListOfVeskAttribute* l = domain->readHook(domain, instance, keyword)) return l;
    return domain->allAttributes();
}

// ---- Header --------------------------------------------------------------------------

bool VeskP21Reader::readHeaderSection() {
    if (scanner.accept(kP21Header) != 0 || scanner.accept(kP21Semicolon) != 0) return false;
    // Instances made while this is set go into the header section; it is cleared before ENDSEC so
    // nothing after the header lands there by mistake.
    section_ = design_->header_section();
    while (!isSectionEnd(scanner.kind())) readHeaderInstance();
    section_ = nullptr;
    if (scanner.accept(kP21EndSec) != 0 || scanner.accept(kP21Semicolon) != 0) return false;
    return finishHeader();
}

void VeskP21Reader::readHeaderInstance() {
    const int32_t k = scanner.kind();
    if (k == kP21Keyword) {
        const char* keyword = scanner.text();
        VeskDomain* d = nullptr;
        // The design's own schemas are tried first only when it already has some; the header
        // schema is the fallback. Only entity domains qualify, so a keyword naming a defined type
        // is reported as unknown.
        if (ListOfVeskDesign* schemas = design_->schemas(); schemas && schemas->count())
            d = vesk_find_domain(design_, keyword);
        if (!d && headerSchema_) d = vesk_find_domain(headerSchema_, keyword);
        if (d && vesk_domain_node_type(d) != kVeskNodeEntity) d = nullptr;
        if (!d) {
            vesk_report(io(), 2004, keyword);
            scanner.skipToStatementEnd();
            return;
        }
        // Header instances are numbered 1, 2, 3 in file order; finishHeader uses these numbers to
        // check that FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA come in that order.
        readInstance(d, keyword, nextHeaderNumber_++, nullptr);
        return;
    }
    if (k == kP21UserKeyword) {
        vesk_report(io(), 2059, scanner.text());
        scanner.skipToStatementEnd();
        return;
    }
    vesk_report(io(), 2009, scanner.kindName());
    // The offending token is taken before skipping, so the loop in readHeaderSection always
    // advances.
    scanner.next();
    scanner.skipToStatementEnd();
}

bool VeskP21Reader::finishHeader() {
    VeskObject* description = nullptr;
    VeskObject* fileName = nullptr;
    VeskObject* fileSchema = nullptr;
    uint32_t descriptions = 0, names = 0, schemaCount = 0;
    // Every FILE_SCHEMA instance is kept here, not only the first, so all of them can be deleted
    // once their names have been used.
    VeskVectorOf<VeskObject*> schemaObjects;
    {
        VeskCursor c;
        c.traverseSection(design_->header_section());
        // Only the first instance of each kind is used; the counts feed the missing and repeated
        // checks below.
        while (VeskObject* o = c.next()) {
            if (domainNamed(o, "file_description")) {
                if (!descriptions++) description = o;
            } else if (domainNamed(o, "file_name")) {
                if (!names++) fileName = o;
            } else if (domainNamed(o, "file_schema")) {
                if (!schemaCount++) fileSchema = o;
                schemaObjects.append(o);
            }
        }
    }
    VeskObject* list = objectInSlot(fileSchema, "schema_identifiers");
    ListOfString* schemaNames =
        list && list->isaType(&ListOfString::typePtr)
            ? static_cast<ListOfString*>(vesk_cast(list, &ListOfString::typePtr))
            : nullptr;
    int32_t result = 0;
    // The hook, when set, decides alone; otherwise each listed schema is added in order and the
    // first name that finds no schema ends the loop and fails the read. No FILE_SCHEMA list and no
    // hook adds no schema.
    if (vesk_p21_schema_hook) {
        result = vesk_p21_schema_hook(design_, schemaNames);
    } else if (schemaNames) {
        for (uint32_t i = 0; result == 0 && i < schemaNames->count(); ++i)
            result = vesk_p21_use_schema(design_, schemaNames->at(i));
    }
    if (result != 0) return false;

    const struct {
        uint32_t count;
        const char* name;
        VeskObject* object;
        int32_t number;
    } checks[] = {{descriptions, "FILE_DESCRIPTION", description, 1},
                  {names, "FILE_NAME", fileName, 2},
                  {schemaCount, "FILE_SCHEMA", fileSchema, 3}};
    bool misordered = false;
    // Each missing kind is reported with 2040, each repeated kind with 2031. The order check is
    // reported once: with FILE_NAME written first, FILE_DESCRIPTION gets number 2 instead of 1 and
    // 2039 is given.
    for (const auto& c : checks) {
        if (c.count == 0) vesk_report(io(), 2040, c.name);
        if (c.count > 1) vesk_report(io(), 2031, c.name);
        if (c.object && c.object->entityNumber() != c.number) misordered = true;
    }
    if (misordered) vesk_report(io(), 2039);

    ListOfVeskDesign* schemas = design_->schemas();
    // Short-name translations come only from the first schema; without any schema 2050 is
    // reported, shortNames_ stays null and names are looked up as written.
    if (schemas && schemas->count() > 0)
        shortNames_ = schemas->at(0) ? schemas->at(0)->shortNames() : nullptr;
    else
        vesk_report(io(), 2050);

    // The design's schema list stands for FILE_SCHEMA from here on.
    for (VeskObject* o : schemaObjects) {
        // The schema list object is deleted with its instance, since the instance's deletion is
        // not shown to take the list along.
        if (VeskObject* l = objectInSlot(o, "schema_identifiers")) delete l;
        delete o;
    }

    if (description) {
        // "a;b" gives version a and conformance b; a single number is the conformance of version
        // 1. "2;1" gives version 2, conformance 1; "3" gives version 1, conformance 3; "2;0"
        // reports 2010 and then takes the default conformance 1.
        if (const char* level = textInSlot(description, "implementation_level")) {
            const int32_t first = parseLevel(level);
            if (const char* semi = std::strchr(level, ';')) {
                version_ = first;
                conformance_ = static_cast<uint32_t>(parseLevel(semi + 1));
            } else {
                version_ = 1;
                conformance_ = static_cast<uint32_t>(first);
            }
            if (version_ == 0 || conformance_ == 0) vesk_report(io(), 2010, level);
        }
        // Defaults apply only when a FILE_DESCRIPTION exists; without one version_ stays 0, which
        // readSelect treats as an old file.
        if (version_ == 0) version_ = 2;
        if (conformance_ == 0) conformance_ = 1;
        // Version 4 and later switch the scanner to the third edition's string rules for the rest
        // of the file.
        if (version_ >= 4) scanner.setEdition3Strings(true);
    }
    design_->setHeaderObjects(description, fileName);
    return true;
}

// ---- Anchors and references ---------------------------------------------------------

bool VeskP21Reader::readOptionalSection(const char* keyword, void (VeskP21Reader::*statement)()) {
    // An absent section is not an error. The keyword is compared with exact case, so only the
    // upper-case spelling opens the section.
    if (scanner.kind() != kP21Keyword || std::strcmp(scanner.text(), keyword) != 0) return true;
    scanner.next();
    // Anchor names and reference URIs may come in angle brackets here.
    scanner.setAngleNames(true);
    if (scanner.accept(kP21Semicolon) != 0) {
        scanner.setAngleNames(false);
        return false;
    }
    while (!isSectionEnd(scanner.kind())) (this->*statement)();
    scanner.setAngleNames(false);
    return scanner.accept(kP21EndSec) == 0 && scanner.accept(kP21Semicolon) == 0;
}

void VeskP21Reader::readAnchor() {
    // A statement not starting with a name is reported, its first token taken so the loop
    // advances, and the rest skipped.
    if (scanner.kind() != kP21StringDecl) {
        scanner.expect(kP21StringDecl);
        scanner.next();
        scanner.skipToStatementEnd();
        return;
    }
    std::string name(scanner.text(), scanner.textLength());
    int32_t k = scanner.next();
    uint32_t id = 0;
    const uint32_t line = scanner.line();
    // "$" or "*" keeps id 0: the anchor is entered with no instance. An id beyond 32 bits also
    // leaves 0, after being noted for the unresolved report.
    if (k == kP21EntityRef) {
        if (scanner.entityId() != 0 || !oversizedReference()) id = scanner.entityId();
    } else if (k != kP21Dollar && k != kP21Star) {
        scanner.expect(kP21EntityRef);
        scanner.skipToStatementEnd();
        return;
    }
    scanner.next();
    if (scanner.expect(kP21Semicolon) != 0) {
        scanner.skipToStatementEnd();
        return;
    }
    scanner.next();
    // An empty name is skipped only after the whole statement has been read, so the scanner is
    // already on the next statement.
    if (name.empty()) {
        vesk_warning(io(), "Anchor string is empty, ignored");
        return;
    }
    DictionaryOfVeskObject* table = design_->nameTable();
    if (!table) {
        // The name table is made on the first anchor, in the design's third section.
        table = vesk_make_in_section<DictionaryOfVeskObject>(design_->section3(), nullptr);
        if (!table) {
            vesk_report(io(), 2);
            return;
        }
        design_->setNameTable(table);
    }
    // The first anchor of a name wins; later ones are only warned about.
    if (table->findIndex(name.c_str()) >= 0) {
        vesk_warning(io(), "Duplicate anchor '%s', ignored", name.c_str());
        return;
    }
    // findOrAdd enters an id not read yet, so a later instance with that id fills the anchor.
    vesk_ioref ref = id ? ids_.findOrAdd(id) : vesk_ioref();
    VeskObject* target = ref ? ref.object() : nullptr;
    // The table takes no null value: enter the key with a stand-in and
    // clear its slot, which the instance fills when it arrives.
    table->put(name.c_str(), target ? target : design_);
    const int32_t index = table->findIndex(name.c_str());
    ListOfVeskObject* values = table->listOfValues();
    if (index < 0 || !values || static_cast<uint32_t>(index) >= values->count()) {
        vesk_warning(io(), "Problems inserting anchor '%s' to nametable", name.c_str());
        return;
    }
    // When the instance is not available the value is set to null. Only an id not yet read gets an
    // AnchorRecord to fill it later; an id read without an object (a failed instance) leaves the
    // anchor null for good.
    if (!target) {
        *static_cast<void**>(values->slotAddressGrow(static_cast<uint32_t>(index))) = nullptr;
        if (ref && !ref.isRead())
            if (void* memory = ids_.pool().allocate(sizeof(AnchorRecord)))
                ref.addRecord(new (memory) AnchorRecord(table, line, static_cast<uint32_t>(index)));
    }
}

bool VeskP21Reader::statementId(uint32_t* id, bool toStatementEnd) {
    const int32_t k = scanner.kind();
    // Both "#12 =" and a bare "#12" are taken; the bare form is reported with 2046 but its id is
    // used.
    const bool declaration = k == kP21EntityRef || k == kP21EntityDecl;
    // An id beyond 32 bits names nothing (the scanner said so): the
    // statement is dropped like one without an id.
    if (!declaration || (scanner.entityId() == 0 && scanner.entityTooLarge())) {
        // Only a statement without an id is reported here; an oversized id was reported by the
        // scanner. The chosen skip mode depends on the section calling.
        if (!declaration) scanner.expect(kP21EntityDecl);
        scanner.next();
        if (toStatementEnd)
            scanner.skipToStatementEnd();
        else
            scanner.skipStatement();
        return false;
    }
    *id = scanner.entityId();
    // From here on messages name this instance.
    scanner.trace.entityId = *id;
    if (k == kP21EntityRef) vesk_report(io(), 2046);
    return true;
}

void VeskP21Reader::readReferenceStatement() {
    uint32_t id = 0;
    if (!statementId(&id, true)) return;
    scanner.next();
    // freshId rejects an id that was already read (2025) and skips its statement.
    vesk_ioref ref = freshId(id);
    if (!ref) return;
    // Anything but a string is reported twice: the expected token and 2005.
    if (scanner.kind() != kP21String) {
        scanner.expect(kP21String);
        vesk_report(io(), 2005);
        scanner.skipStatement();
        return;
    }
    // The reference is numbered with its id and resolves every reference already waiting on it.
    VeskReference* reference = vesk_reference_new(design_, scanner.text());
    if (!reference) {
        vesk_report(io(), 2);
        scanner.skipStatement();
        return;
    }
    reference->setEntityNumber(static_cast<int32_t>(id));
    ref.resolve(reference, &ids_.pool());
    scanner.next();
    if (scanner.expect(kP21Semicolon) == 0)
        scanner.next();
    else
        scanner.skipStatement();
}

// ---- Data --------------------------------------------------------------------------------

bool VeskP21Reader::readDataSections() {
    // Either one plain "DATA;" section read into the design's default section, or a run of
    // parameterised "DATA(...)" sections.
    if (scanner.expect(kP21Data) != 0) return false;
    const int32_t k = scanner.next();
    if (k == kP21OpenParen) {
        scanner.next();
        for (;;) {
            if (!readParameterisedDataSection()) return false;
            // After a parameterised section another may only start with "DATA(": a plain "DATA;"
            // there fails the read, while any other token ends the sections.
            if (scanner.kind() != kP21Data) return true;
            if (scanner.accept(kP21Data) != 0 || scanner.accept(kP21OpenParen) != 0) return false;
        }
    }
    if (scanner.accept(kP21Semicolon) != 0) return false;
    section_ = design_->dflt_section();
    return readStatements();
}

bool VeskP21Reader::readParameterisedDataSection() {
    // The expected form is DATA('name', ('schema')); each token is checked in turn, and any
    // deviation fails the read with 2051 or 2052.
    if (scanner.kind() != kP21String) {
        scanner.expect(kP21String);
        vesk_report(io(), 2051);
        return false;
    }
    std::string name(scanner.text(), scanner.textLength());
    if (scanner.next() != kP21Comma || scanner.next() != kP21OpenParen ||
        scanner.next() != kP21String) {
        vesk_report(io(), 2052);
        return false;
    }
    std::string schema(scanner.text(), scanner.textLength());
    scanner.next();
    if (scanner.accept(kP21CloseParen) != 0 || scanner.accept(kP21CloseParen) != 0 ||
        scanner.accept(kP21Semicolon) != 0)
        return false;
    // Each parameterised section is a new section of the design and becomes its default, so after
    // the read the last one read is the default.
    auto* section = new (std::nothrow) VeskDesignSection(kVeskDataSection, design_);
    if (!section) {
        vesk_report(io(), 2);
        return false;
    }
    if (!name.empty()) section->setName(name.c_str());
    // The schema name is matched to a registered record, and a new record is registered when none
    // exists.
    VeskSchemaNameRecord* record = vesk_schema_name_find(schema.c_str());
    if (!record) record = vesk_schema_name_register(new VeskSchemaNameRecord, schema.c_str(), 0);
    section->setSchemaName(record);
    design_->set_dflt_section(section);
    section_ = section;
    return readStatements();
}

bool VeskP21Reader::readStatements() {
    while (!isSectionEnd(scanner.kind())) readEntityInstance();
    section_ = nullptr;
    return scanner.accept(kP21EndSec) == 0 && scanner.accept(kP21Semicolon) == 0;
}

void VeskP21Reader::readEntityInstance() {
    int32_t k = scanner.kind();
    if (k == kP21EndScope) {
        // ENDSCOPE without an open &SCOPE is reported with 2029 and the statement skipped.
        if (scopes_.empty()) {
            vesk_report(io(), 2029);
            scanner.next();
            scanner.skipStatement();
            return;
        }
        // The innermost open scope is closed: the instance body after ENDSCOPE belongs to the id
        // that opened it.
        const uint32_t id = scopes_.pop();
        scanner.trace.entityId = id;
        // An export list "/#1,#2/" is passed over up to its closing slash; a statement token ends
        // the search so a missing slash cannot run past the statement.
        if (scanner.next() == kP21Slash) {
            // The export list is not kept.
            do {
                k = scanner.next();
            } while (k != kP21Slash && k != kP21EndOfFile && k != kP21Semicolon &&
                     k != kP21EndSec && k != kP21EndIso);
            if (k == kP21Slash) scanner.next();
        }
        readInstanceBody(id);
        return;
    }
    uint32_t id = 0;
    if (!statementId(&id, false)) return;
    // find, not findOrAdd, so a duplicate check adds nothing; readInstanceBody enters the id
    // through freshId.
    const vesk_ioref ref = ids_.find(id);
    if (ref && ref.isRead()) {
        vesk_report(io(), 2025, id);
        scanner.next();
        scanner.skipStatement();
        return;
    }
    scanner.next();
    readInstanceBody(id);
}

vesk_ioref VeskP21Reader::freshId(uint32_t id) {
    // A usable ref is one whose id was not read yet. A null ref from findOrAdd skips the statement
    // without a message; a read one reports 2025.
    vesk_ioref ref = ids_.findOrAdd(id);
    if (ref && !ref.isRead()) return ref;
    if (ref) vesk_report(io(), 2025, id);
    scanner.skipStatement();
    return vesk_ioref();
}

void VeskP21Reader::readInstanceBody(uint32_t id) {
    vesk_ioref ref = freshId(id);
    if (!ref) return;
    const int32_t k = scanner.kind();
    // A simple instance "#id = TYPE(...)": an unknown type is reported and readInstance resolves
    // the id to no object.
    if (isTypeName(k)) {
        const char* keyword = scanner.text();
        readInstance(findEntityDomain(keyword, true), keyword, static_cast<int32_t>(id), &ref);
        return;
    }
    if (k == kP21OpenParen) {
        VeskObject* o = readComplexInstance(id);
        // A complex instance must end in ";"; otherwise the rest of the statement is skipped, and
        // the missing ";" is reported only when an instance was made.
        if (o && scanner.kind() == kP21Semicolon) {
            scanner.next();
        } else {
            if (o) scanner.expect(kP21Semicolon);
            scanner.skipStatement();
        }
        return;
    }
    // The id is only pushed and the token taken: its body is read after the matching ENDSCOPE,
    // which calls this again with the same, still unread, id.
    if (k == kP21Scope) {
        scopes_.append(id);
        scanner.next();
        return;
    }
    if (k == kP21UserKeyword) {
        vesk_report(io(), 2059, scanner.text());
        // A user-defined entity is not read, but its id is resolved to no object so references to
        // it are not kept waiting.
        ref.resolve(nullptr, &ids_.pool());
        scanner.next();
        scanner.skipStatement();
        return;
    }
    vesk_report(io(), 2027, "keyword", "'('", scanner.kindName());
    vesk_report(io(), 2005);
    scanner.skipStatement();
}

VeskP21Reader::NameEntry* VeskP21Reader::nameEntry(const char* name) {
    // Consecutive lookups of one name, as in runs of instances of one type, skip hashing
    // altogether.
    if (lastName_ && std::strcmp(lastName_->name, name) == 0) return lastName_;
    // The load is kept at most one half and the capacity a power of two from 256, so the mask
    // works and a probe always finds a free entry. With 128 entries, adding the 129th (129 * 2 =
    // 258 > 256) doubles the table to 512.
    if (cacheCapacity_ == 0 || (cacheCount_ + 1) * 2 > cacheCapacity_) {
        const uint32_t capacity = cacheCapacity_ ? cacheCapacity_ * 2 : 256;
        auto* fresh = static_cast<NameEntry*>(std::calloc(capacity, sizeof(NameEntry)));
        if (!fresh) {
            vesk_report(io(), 2);
            return nullptr;
        }
        // Entries are moved by their stored hash with the same linear probing; names are never
        // removed, so no deleted markers are needed.
        for (uint32_t i = 0; i < cacheCapacity_; ++i) {
            if (!cache_[i].name) continue;
            uint32_t j = cache_[i].hash & (capacity - 1);
            while (fresh[j].name) j = (j + 1) & (capacity - 1);
            fresh[j] = cache_[i];
        }
        std::free(cache_);
        cache_ = fresh;
        lastName_ = nullptr;
        cacheCapacity_ = capacity;
    }
    const uint32_t hash = vesk_strcasehash(name);
    uint32_t i = hash & (cacheCapacity_ - 1);
    // The hash ignores case but the comparison does not, so "Point" and "POINT" are separate
    // entries in the same probe run.
    for (; cache_[i].name; i = (i + 1) & (cacheCapacity_ - 1))
        if (cache_[i].hash == hash && std::strcmp(cache_[i].name, name) == 0) return lastName_ = &cache_[i];
    // A name met for the first time: its short-name translation now, the
    // lookups when first asked for.
    const char* longName = shortNames_ ? shortNames_->get(name) : nullptr;
    char* copy = strdup(name);
    char* longCopy = longName ? strdup(longName) : nullptr;
    // Either copy failing frees both and returns null, which callers treat as an unknown name.
    if (!copy || (longName && !longCopy)) {
        std::free(copy);
        std::free(longCopy);
        vesk_report(io(), 2);
        return nullptr;
    }
    cacheNames_.append(copy);
    if (longCopy) cacheNames_.append(longCopy);
    cache_[i] = NameEntry{hash, copy, longCopy, nullptr, nullptr, nullptr, false, false};
    ++cacheCount_;
    return lastName_ = &cache_[i];
}

VeskDomain* VeskP21Reader::findEntityDomain(const char* name, bool report) {
    NameEntry* e = nameEntry(name);
    if (!e) return nullptr;
    if (!e->entityKnown) {
        // The long name from the short-name table is used when there is one; only entity domains
        // count, and the answer, found or not, is kept for the read.
        VeskDomain* d = vesk_find_domain(design_, e->longName ? e->longName : name);
        e->entity = d && vesk_domain_node_type(d) == kVeskNodeEntity ? d : nullptr;
        e->entityKnown = true;
    }
    // Every call asking for a report reports again, with the short and long names (2002) or the
    // name alone (2004).
    if (!e->entity && report) {
        if (e->longName)
            vesk_report(io(), 2002, name, e->longName);
        else
            vesk_report(io(), 2004, name);
    }
    return e->entity;
}

VeskP21Reader::NameEntry* VeskP21Reader::findQualifier(const char* name) {
    NameEntry* e = nameEntry(name);
    if (e && !e->qualifierKnown) {
        const char* n = e->longName ? e->longName : name;
        // A defined type is preferred; a domain is looked up only when no defined type has that
        // name.
        e->type = vesk_find_defined_type(design_, n);
        e->domain = e->type ? nullptr : vesk_find_domain(design_, n);
        e->qualifierKnown = true;
    }
    return e;
}

VeskObject* VeskP21Reader::readComplexInstance(uint32_t id) {
    // Pass 1: look ahead over the whole list, recording it, to learn the
    // types.
    const uint32_t listDepth = scanner.depth();
    VeskVectorOf<VeskDomain*> members;
    bool drop = false;
    for (;;) {
        int32_t k = scanner.lookAhead();
        if (k == kP21CloseParen) break;
        const bool user = k == kP21UserKeyword;
        // Each member must be a type name or a user keyword followed by its parameter list.
        if (!isTypeName(k) && !user) {
            vesk_report(io(), 2054);
            drop = true;
            break;
        }
        std::string typeName(scanner.text());
        if (!user) {
            VeskDomain* d = findEntityDomain(typeName.c_str(), true);
            if (!d)
                drop = true;
            else
                members.append(d);
        }
        if (scanner.lookAhead() != kP21OpenParen) {
            vesk_report(io(), 2053);
            drop = true;
            break;
        }
        const uint32_t depth = scanner.depth();
        bool bad = false;
        // Scans to the ")" closing this member's list. A statement token inside it, such as the
        // next "#12 =" after a missing ")", marks the list as unterminated: 2015.
        for (;;) {
            k = scanner.lookAhead();
            if (k == kP21EndOfFile || k == kP21EndIso || k == kP21EntityDecl || k == kP21Iso ||
                k == kP21Semicolon) {
                bad = true;
                break;
            }
            if (k == kP21CloseParen && scanner.depth() < depth) break;
        }
        if (bad) {
            vesk_report(io(), 2015, typeName.c_str());
            drop = true;
            break;
        }
    }
    // All members are checked before the decision, so every unknown type is reported. A list of
    // only user keywords, or "()", is reported with 2054.
    if (drop || members.empty()) {
        if (!drop) vesk_report(io(), 2054);
        scanner.dropSaved();
        return nullptr;
    }

    // The domain for the set of types.
    VeskDomain* combined = findCombination(members);
    // An unknown combination resolves the id to no object, so references waiting on it are
    // released.
    if (!combined) {
        scanner.dropSaved();
        if (vesk_ioref ref = ids_.find(id)) ref.resolve(nullptr, &ids_.pool());
        return nullptr;
    }
    // Conformance class 1 expects complex instances only for combinations that are complex
    // domains; others are reported with 2021 but still read.
    if (conformance_ == 1 && !combined->isComplex()) vesk_report(io(), 2021);
    VeskObject* o = makeObject(combined, section_, 0);
    vesk_ioref ref = ids_.find(id);
    if (!o) {
        scanner.dropSaved();
        if (ref) ref.resolve(nullptr, &ids_.pool());
        return nullptr;
    }
    o->setEntityNumber(static_cast<int32_t>(id));
    if (ref) ref.resolve(o, &ids_.pool());

    // Pass 2: replay, reading each type's own parameters into the slots
    // of the combined instance.
    VeskVectorOf<VeskAttribute*> mapped;
    // The first next() starts the replay on the first member's type name; the loop ends at the ")"
    // that closes the whole list.
    for (int32_t k = scanner.next();; k = scanner.kind()) {
        if (k == kP21CloseParen && scanner.depth() < listDepth) {
            scanner.next();
            return o;
        }
        if (k == kP21UserKeyword) {
            // Its parameter list (checked in the first pass) is passed over.
            vesk_report(io(), 2059, scanner.text());
            // The user keyword's list is passed over to its closing ")"; end of file also stops
            // it.
            if (scanner.next() == kP21OpenParen) {
                const uint32_t depth = scanner.depth();
                for (int32_t t = scanner.next();
                     t != kP21EndOfFile && !(t == kP21CloseParen && scanner.depth() < depth);
                     t = scanner.next()) {
                }
            }
            scanner.next();
            continue;
        }
        if (!isTypeName(k)) {
            vesk_report(io(), 2054);
            scanner.dropSaved();
            return nullptr;
        }
        VeskDomain* d = findEntityDomain(scanner.text(), false);
        // Each member's own declared attributes are mapped onto the combined domain's attributes
        // in order; an attribute the combined domain lacks maps to null and its parameter is
        // skipped.
        mapped.count = 0;
        if (ListOfVeskAttribute* own = d ? d->declaredAttributes() : nullptr)
            for (uint32_t i = 0; i < own->count(); ++i)
                mapped.append(combined->findAttribute(own->at(static_cast<int32_t>(i))));
        scanner.next();
        readAttributeList(mapped.items, mapped.count, o);
    }
}

VeskDomain* VeskP21Reader::findCombination(const VeskVectorOf<VeskDomain*>& members) {
    if (!members_) members_ = new ListOfVeskDomain(static_cast<uint32_t>(members.count));
    // The list object is kept between calls and only emptied here.
    members_->resize(0, -1);
    for (VeskDomain* m : members) members_->addTransient(m);
    if (VeskDomain* d = vesk_andor_domain(members_, nullptr, nullptr)) return d;
    vesk_report(io(), 2041);
    // The most specific types, for the advice.
    ListOfVeskDomain leaves;
    // The advice names the leaf domains lower-cased, each followed by a space: leaves A and B give
    // "ANDOR( a b )". It is given only for two or more leaves.
    vesk_andor_leaf_domains(members_, &leaves);
    if (leaves.count() >= 2) {
        std::string names;
        for (uint32_t i = 0; i < leaves.count(); ++i) {
            VeskDomain* l = leaves.at(static_cast<int32_t>(i));
            for (const char* p = l && l->name() ? l->name() : ""; *p; ++p)
                names += (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
            names += ' ';
        }
        static const VeskMessage kAdvice{
            1, kVeskInformation, "Add the following to your working set:\n\tANDOR( %s)", nullptr};
        vesk_report_message(io(), &kAdvice, names.c_str());
    }
    return nullptr;
}

// ---- Parameters ---------------------------------------------------------------------

bool VeskP21Reader::readAttributeList(ListOfVeskAttribute* attributes, VeskObject* instance) {
    // A null list reads with count 0: every parameter is skipped and, if any were present, 2033 is
    // reported.
    auto* items = attributes ? static_cast<VeskAttribute* const*>(attributes->data()) : nullptr;
    return readAttributeList(items, attributes ? attributes->count() : 0, instance);
}

bool VeskP21Reader::readAttributeList(VeskAttribute* const* attributes, uint32_t count,
                                      VeskObject* instance) {
    if (scanner.kind() != kP21OpenParen) {
        vesk_report(io(), 2053);
        return false;
    }
    // The group's depth bounds the loop: the closing ")" drops below it, so "()" reads no
    // parameter.
    const uint32_t depth = scanner.depth();
    scanner.next();
    uint32_t n = 0;
    while (scanner.depth() >= depth) {
        if (n > 0) {
            // A missing comma ends the group: the rest of it is skipped and the count check below
            // reports what was read.
            if (scanner.kind() != kP21Comma) {
                scanner.expect(kP21Comma);
                scanner.skipWhileDepth(depth);
                break;
            }
            scanner.next();
        }
        // Parameters beyond the attribute list, or for attributes without a slot, are skipped
        // without a message of their own.
        VeskAttribute* a = n < count ? attributes[n] : nullptr;
        void* slot = a ? a->slotAddress(instance) : nullptr;
        if (slot)
            readValue(slot, a, instance, 0);
        else
            scanner.skipValue();
        ++n;
    }
    // Three attributes with two parameters give 2033 with 3, "s" and 2; the "s" is dropped when
    // one attribute is expected.
    if (n != count)
        vesk_report(io(), 2033, static_cast<int32_t>(count), count == 1 ? "" : "s",
                    static_cast<int32_t>(n));
    if (scanner.expect(kP21CloseParen) != 0) return false;
    scanner.next();
    return true;
}

void VeskP21Reader::problem(VeskAttribute* attribute, VeskNodeType n) {
    vesk_report(io(), 2018, vesk_node_type_io_name(n), nameOf(attribute));
}

void VeskP21Reader::converting(VeskAttribute* attribute, VeskObject* owner, const char* from,
                               const char* to) {
    // Inside an aggregate the aggregate's type names the place of the conversion (2022); otherwise
    // the attribute does (2023).
    if (owner && owner->isaType(&VeskAggregate::typePtr))
        vesk_report(io(), 2022, owner->typeName(), from, to);
    else
        vesk_report(io(), 2023, nameOf(attribute), from, to);
}

void VeskP21Reader::storeUnset(void* slot, VeskAttribute* attribute, VeskNodeType n) {
    (void)n;
    vesk_store_unset(slot, attribute);
}

namespace {

bool isEnumLike(VeskNodeType n) {
    return n == kVeskNodeBoolean || n == kVeskNodeLogical || n == kVeskNodeEnum;
}

}  // namespace

// Skips to the ")" that closes the group opened at `depth` and past it.
void VeskP21Reader::closeGroup(uint32_t depth) {
    // skipToListEnd can stop on a "," or "/" at the group's depth; those are passed and skipping
    // resumes. Any other token it stops on is left for the caller.
    for (;;) {
        scanner.skipToListEnd(depth);
        const int32_t k = scanner.kind();
        if (k == kP21CloseParen) {
            scanner.next();
            return;
        }
        if (k != kP21Comma && k != kP21Slash) return;
        scanner.next();
    }
}

void VeskP21Reader::readValue(void* slot, VeskAttribute* attribute, VeskObject* owner,
                              int32_t index) {
    const VeskNodeType n = attribute->nodeType();
    const int32_t k = scanner.kind();
    // "$" and "*" are accepted before the depth guard, so an unset value is never reported as too
    // deep.
    if (k == kP21Dollar || k == kP21Star) {
        storeUnset(slot, attribute, n);
        scanner.next();
        return;
    }
    if (valueDepth_ >= kMaxValueDepth) {
        storeUnset(slot, attribute, n);
        problem(attribute, n);
        scanner.skipValue();
        return;
    }
    ++valueDepth_;
    // A select handles its own qualifiers, since they choose its member.
    if (n == kVeskNodeSelect) {
        readSelect(slot, attribute, owner, index);
    } else if (k == kP21Keyword) {
        // Type qualifiers where none belong: read what is inside.
        uint32_t outer = 0;
        bool qualified = false;
        // Qualifiers on a non-select value are unwrapped: LENGTH_MEASURE(2.5) for a real attribute
        // reports 2032 and stores 2.5. outer is the depth of the first "(", closed after the
        // value.
        while (scanner.kind() == kP21Keyword) {
            std::string name(scanner.text());
            if (scanner.next() != kP21OpenParen) {
                // A bare keyword where an enumeration-like value is expected is read as its
                // enumerator written without dots (2045); otherwise it is reported with 2030, the
                // slot stored unset and any open qualifier closed.
                if (isEnumLike(n) && !qualified) {
                    vesk_report(io(), 2045, name.c_str(), nameOf(attribute));
                    readEnumeration(slot, attribute, n, name.c_str(), false);
                } else {
                    vesk_report(io(), 2030, name.c_str(), nameOf(attribute));
                    storeUnset(slot, attribute, n);
                    if (qualified) closeGroup(outer);
                }
                --valueDepth_;
                return;
            }
            vesk_report(io(), 2032, name.c_str(), nameOf(attribute));
            if (!qualified) outer = scanner.depth();
            qualified = true;
            scanner.next();
        }
        readTypedValue(slot, attribute, owner, index, n);
        closeGroup(outer);
    } else {
        readTypedValue(slot, attribute, owner, index, n);
    }
    --valueDepth_;
}

void VeskP21Reader::readTypedValue(void* slot, VeskAttribute* attribute, VeskObject* owner,
                                   int32_t index, VeskNodeType n) {
    const int32_t k = scanner.kind();
    if (k == kP21Dollar || k == kP21Star) {
        storeUnset(slot, attribute, n);
        scanner.next();
        return;
    }
    // A case that breaks stores the slot unset, reports 2018 and skips the value.
    switch (n) {
        case kVeskNodeInt:
            if (k == kP21Integer) {
                storeInteger(slot, 4, scanner.intValue());
            } else if (k == kP21Real) {
                converting(attribute, owner, "real", "integer");
                // A real for an integer attribute is converted by the scanner and reported.
                storeInteger(slot, 4, scanner.realAsInteger());
            } else {
                break;
            }
            scanner.next();
            return;
        case kVeskNodeDouble:
        case kVeskNodeFloat: {
            double v;
            if (k == kP21Real) {
                v = scanner.realValue();
            } else if (k == kP21Integer) {
                converting(attribute, owner, "integer", "real");
                v = scanner.realValue();
            } else {
                break;
            }
            if (n == kVeskNodeDouble) {
                std::memcpy(slot, &v, sizeof v);
            } else {
                // Out of the float range the value is clamped, not undefined.
                const float f = v > FLT_MAX    ? FLT_MAX
                                : v < -FLT_MAX ? -FLT_MAX
                                               : static_cast<float>(v);
                std::memcpy(slot, &f, sizeof f);
            }
            scanner.next();
            return;
        }
        case kVeskNodeString:
            if (k != kP21String) break;
            // Empty strings of this design share one stored text; an owner in another design
            // stores its own, since the shared one belongs to this design.
            if (scanner.textLength() == 0 && owner->design() == design_) {
                if (!emptyText_) emptyText_ = owner->storeText("");
                *static_cast<char**>(slot) = emptyText_;
            } else {
                *static_cast<char**>(slot) = owner->storeText(scanner.text());
            }
            scanner.next();
            return;
        case kVeskNodeBinary:
            if (k == kP21String)
                converting(attribute, owner, "string", "binary");
            else if (k != kP21Binary)
                break;
            *static_cast<char**>(slot) = owner->storeText(scanner.text());
            scanner.next();
            return;
        case kVeskNodeBoolean:
        case kVeskNodeLogical:
        case kVeskNodeEnum:
            if (k == kP21Enum) {
                readEnumeration(slot, attribute, n, scanner.text(), true);
                return;
            }
            // An integer for a boolean or logical gives true when nonzero, false when zero;
            // enumerations never accept integers.
            if (k == kP21Integer && n != kVeskNodeEnum) {
                converting(attribute, owner, "integer", vesk_node_type_io_name(n));
                *static_cast<uint8_t*>(slot) = scanner.intValue() != 0 ? kVeskTrue : kVeskFalse;
                scanner.next();
                return;
            }
            break;
        case kVeskNodeEntity:
        case kVeskNodeObject:
            if (k != kP21EntityRef) break;
            readReference(slot, attribute, owner, index);
            return;
        case kVeskNodeAggregate:
            if (k != kP21OpenParen) break;
            readAggregate(slot, attribute, owner);
            return;
        case kVeskNodeSelect:
            readSelect(slot, attribute, owner, index);
            return;
        // The slot is left as it was: only the two node types are reported and the value skipped.
        case kVeskNodeMismatched: {
            VeskDomain* d = attribute->domain();
            const VeskBinding* b = attribute->binding();
            VeskType* t = b && b->valueType ? b->valueType->get() : nullptr;
            vesk_error(io(), "Mismatched basic type, exp=%d, var=%d",
                       static_cast<int32_t>(vesk_domain_node_type(d)),
                       t ? static_cast<int32_t>(t->nodeType) : -1);
            scanner.skipValue();
            return;
        }
        default:
            vesk_error(io(), "Unsupported basic type %d", static_cast<int32_t>(n));
            scanner.skipValue();
            return;
    }
    storeUnset(slot, attribute, n);
    problem(attribute, n);
    scanner.skipValue();
}

// The enumerator text (current token, or a keyword already taken) into the
// slot; takes the next token only for an enumeration token.
void VeskP21Reader::readEnumeration(void* slot, VeskAttribute* attribute, VeskNodeType n,
                                    const char* text, bool fromToken) {
    // Booleans and logicals take a single letter of either case: T, F or U (U gives unknown for
    // both). Anything else, such as "TRUE", stores the unset logical and reports 2008.
    if (n != kVeskNodeEnum) {
        uint8_t v = kVeskUnsetLogical;
        if (text[0] && !text[1]) {
            switch (text[0]) {
                case 'F':
                case 'f':
                    v = kVeskFalse;
                    break;
                case 'T':
                case 't':
                    v = kVeskTrue;
                    break;
                case 'U':
                case 'u':
                    v = kVeskUnknown;
                    break;
                default:
                    break;
            }
        }
        if (v == kVeskUnsetLogical)
            vesk_report(io(), 2008, text, vesk_node_type_io_name(n), nameOf(attribute));
        *static_cast<uint8_t*>(slot) = v;
    } else {
        VeskTypePtr* cell = attribute->slotType();
        int32_t v = vesk_enum_value(text, cell);
        // Short enumerator names are tried in order: ".CW." looks up "ENUM/<type>/CW", then
        // "ENUM/CW", then "CW".
        if (v == -1 && shortNames_) {
            // Short enumerator names: "ENUM/type/name", "ENUM/name", "name".
            VeskType* t = cell ? cell->get() : nullptr;
            std::string key = std::string("ENUM/") + (t ? t->displayName() : "") + "/" + text;
            const char* longName = shortNames_->get(key.c_str());
            if (!longName) longName = shortNames_->get((std::string("ENUM/") + text).c_str());
            if (!longName) longName = shortNames_->get(text);
            if (longName) v = vesk_enum_value(longName, cell);
        }
        // An unknown enumerator is reported and -1 is still stored when the width is valid.
        if (v == -1) vesk_report(io(), 2008, text, nameOf(attribute->domain()), nameOf(attribute));
        const uint32_t w = valueWidth(attribute);
        if (w == 1 || w == 2 || w == 4)
            storeInteger(slot, w, v);
        else
            vesk_report(io(), 2038, static_cast<int32_t>(w), 1, 2, 4);
    }
    // A keyword already taken by readValue must not take another token.
    if (fromToken) scanner.next();
}

void VeskP21Reader::readReference(void* slot, VeskAttribute* attribute, VeskObject* owner,
                                  int32_t index) {
    *static_cast<void**>(slot) = nullptr;
    // An id beyond 32 bits leaves the slot null and is only noted for the final report.
    if (scanner.entityId() == 0 && oversizedReference()) {
        scanner.next();
        return;
    }
    const uint32_t id = scanner.entityId();
    vesk_ioref ref = ids_.findOrAdd(id);
    // An id not read yet keeps the slot, owner, index and line so the slot is filled when the
    // instance arrives.
    if (ref && !ref.isRead()) {
        ref.addPending(ids_.pool(), slot, attribute, owner, index, scanner.line());
    } else if (VeskObject* o = ref ? ref.object() : nullptr) {
        VeskDomain* wanted = attribute->domain();
        VeskDomain* od = vesk_object_domain(o);
        // Object slots take any instance; entity slots only one whose domain is the attribute's
        // domain or a subtype. An external reference records the use instead; anything else is
        // reported with 2006 and the slot stays null.
        if (attribute->nodeType() == kVeskNodeObject || (od && od->typeIs(wanted)))
            vesk_store_object(slot, o, attribute->slotType());
        else if (o->isaType(&VeskReference::typePtr))
            // An external reference: the slot stays null until it is resolved.
            static_cast<VeskReference*>(vesk_cast(o, &VeskReference::typePtr))
                ->addUse(owner, attribute, index);
        else
            vesk_report(io(), 2006, id, nameOf(od), nameOf(wanted));
    }
    scanner.next();
}

void VeskP21Reader::readAggregate(void* slot, VeskAttribute* attribute, VeskObject* owner) {
    VeskDomain* d = attribute->domain();
    // The aggregate domain's first attribute describes its elements; an inactive domain or one
    // without attributes makes nothing.
    ListOfVeskAttribute* all = d && d->isActive() ? d->allAttributes() : nullptr;
    VeskAttribute* element = all && all->count() ? all->at(0) : nullptr;
    VeskDesignSection* section = owner->section() ? owner->section() : section_;
    // The aggregate goes into the owner's section, or the section being read when the owner has
    // none.
    VeskObject* made = element ? makeObject(d, section, 3) : nullptr;
    if (!made || !made->isaType(&VeskAggregate::typePtr)) {
        *static_cast<void**>(slot) = nullptr;
        scanner.skipValue();
        return;
    }
    auto* aggregate = static_cast<VeskAggregate*>(made);
    const VeskNodeType elementNode = element->nodeType();
    const uint32_t elementSize = aggregate->elementSize();
    vesk_note_unmarked_write(aggregate);
    const uint32_t depth = scanner.depth();
    scanner.next();
    uint32_t i = 0;
    bool complete = true;
    while (scanner.depth() >= depth) {
        if (i > 0) {
            if (scanner.kind() != kP21Comma) {
                // The message gives the index of the last element read.
                vesk_report(io(), 2001, static_cast<int32_t>(i - 1), nameOf(attribute));
                scanner.skipWhileDepth(depth);
                complete = false;
                break;
            }
            scanner.next();
        }
        // The elements files are full of go straight to their slots: what
        // readValue does for them, without its dispatch.
        const int32_t k = scanner.kind();
        // Real numbers into double elements and references into entity elements take the direct
        // path; every other element goes through readValue with its qualifiers, conversions and
        // depth guard.
        const bool direct = (k == kP21Real && elementNode == kVeskNodeDouble) ||
                            (k == kP21EntityRef && elementNode == kVeskNodeEntity);
        void* elementSlot = direct ? aggregate->nextSlotFilled(i, elementSize) : aggregate->slotAddressGrow(i);
        if (!elementSlot) {
            vesk_report(io(), 2);
            scanner.skipWhileDepth(depth);
            complete = false;
            break;
        }
        if (k == kP21Real && elementNode == kVeskNodeDouble) {
            const double v = scanner.realValue();
            std::memcpy(elementSlot, &v, sizeof v);
            scanner.next();
        } else if (k == kP21EntityRef && elementNode == kVeskNodeEntity) {
            readReference(elementSlot, element, aggregate, static_cast<int32_t>(i));
        } else {
            readValue(elementSlot, element, aggregate, static_cast<int32_t>(i));
        }
        ++i;
    }
    if (scanner.kind() == kP21CloseParen) scanner.next();
    // An aggregate that could not be read whole leaves the attribute null.
    if (!complete) {
        *static_cast<void**>(slot) = nullptr;
        return;
    }
    // Slots grown beyond the last element read are cut off before the aggregate is stored.
    if (aggregate->count() > i) aggregate->resize(i, -1);
    aggregate->trimInPlace();
    vesk_store_object(slot, aggregate, attribute->slotType());
}

namespace {

bool isSelectNode(const VeskTypeGraphNode* n) {
    return n && vesk_is_select(n->matchingDomain());
}

// Kinds a value token can stand for: every integer type, every real type,
// and booleans, logicals and enumerations (read from one token kind); any
// other type stands for itself.
int kindFamily(VeskNodeType n) {
    // Integer tokens may reach any integer type from int through char, real tokens either real
    // type; other types are offset by 10 so they never meet the three families.
    if (n == kVeskNodeInt || (n >= kVeskNodeByte && n <= kVeskNodeChar)) return 1;
    if (n == kVeskNodeFloat || n == kVeskNodeDouble) return 2;
    if (n == kVeskNodeBoolean || n == kVeskNodeLogical || n == kVeskNodeEnum) return 3;
    return static_cast<int>(n) + 10;
}

// The node with its chain of first parents up to the root, root first.
bool chainToRoot(const VeskTypeGraph* graph, VeskTypeGraphNode* n, VeskVectorOf<VeskTypeGraphNode*>& path) {
    path.count = 0;
    // At most one more node than the graph holds is taken, so a cycle of first parents cannot loop
    // forever. Node C under B under the root gives root, B, C; a chain that never reaches the root
    // gives false.
    for (VeskTypeGraphNode* up = n; up && path.count <= graph->nodes.count;
         up = up == graph->root || up->parents.empty() ? nullptr : up->parents[0])
        path.append(up);
    std::reverse(path.begin(), path.end());
    return path.count > 0 && path[0] == graph->root;
}

VeskDomain* memberDomain(const VeskTypeGraph* graph, const VeskTypeGraphNode* n) {
    // The root is never a member, even when it is marked as one.
    return n->member && n != graph->root ? n->matchingDomain() : nullptr;
}

// The first member node of the graph whose kind the token's kind is
// (integers, reals, enumeration-like, ...), with its chain of first parents
// up to the root, root first. For members without a defined type, which
// have no node of the shared kind.
bool pathToKind(const VeskTypeGraph* graph, VeskNodeType kind,
                VeskVectorOf<VeskTypeGraphNode*>& path) {
    path.count = 0;
    // The first match in the graph's node order wins.
    for (VeskTypeGraphNode* n : graph->nodes) {
        VeskDomain* m = memberDomain(graph, n);
        if (m && kindFamily(vesk_domain_node_type(m)) == kindFamily(kind)) return chainToRoot(graph, n, path);
    }
    return false;
}

// An enumeration token with no type name: the first boolean, logical or
// enumeration member that takes the name (T or F; T, F or U; one of its
// enumerators), so that ".DOT." finds marker_type even after another
// enumeration. The value's own member, not the shared kind node below it,
// ends the path: the member's attribute holds the value. False when no
// member takes the name.
bool pathToEnumMember(const VeskTypeGraph* graph, const char* name, VeskVectorOf<VeskTypeGraphNode*>& path) {
    path.count = 0;
    const bool single = name[0] && !name[1];
    // A one-letter name is upper-cased by clearing bit 0x20; longer names give 0, which no boolean
    // or logical takes.
    const char c = single ? static_cast<char>(name[0] & ~0x20) : 0;
    for (VeskTypeGraphNode* n : graph->nodes) {
        VeskDomain* m = memberDomain(graph, n);
        if (!m || n->parents.empty()) continue;
        bool takes = false;
        switch (vesk_domain_node_type(m)) {
            case kVeskNodeBoolean: takes = c == 'T' || c == 'F'; break;
            case kVeskNodeLogical: takes = c == 'T' || c == 'F' || c == 'U'; break;
            case kVeskNodeEnum: {
                // An enumeration's values are checked against the member's attribute within its
                // first parent.
                VeskAttribute* a = n->memberAttribute(n->parents[0]->matchingDomain());
                takes = a && vesk_enum_value(name, a->slotType()) >= 0;
                break;
            }
            default: break;
        }
        if (takes) return chainToRoot(graph, n, path);
    }
    return false;
}

}  // namespace

VeskDomain* VeskP21Reader::kindDomain(VeskTypePtr* cell) {
    VeskType* t = cell ? cell->get() : nullptr;
    return t ? t->domain() : nullptr;
}

void VeskP21Reader::readSelect(void* slot, VeskAttribute* attribute, VeskObject* owner,
                               int32_t index) {
    VeskDomain* select = attribute->domain();
    *static_cast<void**>(slot) = nullptr;
    VeskTypeGraph* graph = vesk_type_graph(select);
    path_.count = 0;
    uint32_t outer = 0;
    bool qualified = false;
    // Type qualifiers, outermost first. Each found path runs from the root,
    // so the last one is the whole path.
    while (scanner.kind() == kP21Keyword) {
        std::string name(scanner.text());
        NameEntry* entry = findQualifier(name.c_str());
        const char* longName = entry && entry->longName ? entry->longName : name.c_str();
        // A keyword without "(" is reported with 2043, by its own name from version 2 on and by
        // the select's name before.
        if (scanner.next() != kP21OpenParen) {
            vesk_report(io(), 2043, version_ >= 2 ? name.c_str() : nameOf(select));
            scanner.skipValue();
            if (qualified) closeGroup(outer);
            return;
        }
        bool found = false;
        if (!graph) {
            vesk_report(io(), 2014);
        } else if (version_ >= 2) {
            VeskDefType* type = entry ? entry->type : nullptr;
            VeskDomain* named = entry ? entry->domain : nullptr;
            VeskTypeGraphNode* last = path_.count ? path_.last() : nullptr;
            VeskDomain* current = isSelectNode(last) ? last->matchingDomain() : select;
            qualifier_.count = 0;
            if (!type && !named) {
                vesk_report(io(), 2056, name.c_str());
            } else if (!(last && !isSelectNode(last)) &&
                       (type ? graph->pathToQualifier(qualifier_, type)
                             : graph->pathToQualifier(qualifier_, current, named))) {
                found = true;
                if (qualifier_.count) {
                    path_.count = 0;
                    for (VeskTypeGraphNode* n : qualifier_) path_.append(n);
                }
            } else {
                vesk_report(io(), 2055, name.c_str());
            }
        } else {
            // One level of the graph per qualifier.
            VeskTypeGraphNode* at = path_.count ? path_.last() : graph->root;
            VeskTypeGraphNode* child = isSelectNode(at) ? at->childNamed(longName) : nullptr;
            if (child) {
                if (!path_.count) path_.append(graph->root);
                path_.append(child);
                found = true;
            } else {
                vesk_report(io(), 2058, name.c_str());
            }
        }
        // outer is the depth of the first qualifier's "("; closing it at the end passes every
        // nested qualifier's ")".
        if (!qualified) outer = scanner.depth();
        qualified = true;
        scanner.next();
        if (!found) {
            closeGroup(outer);
            return;
        }
    }
    if (graph)
        readSelectValue(slot, attribute, owner, index, graph, qualified);
    else
        scanner.skipValue();
    if (qualified) closeGroup(outer);
}

bool VeskP21Reader::extendPath(VeskTypeGraph* graph, VeskDomain* value, VeskNodeType kind,
                               const char* enumName) {
    VeskTypeGraphNode* last = path_.count ? path_.last() : nullptr;
    // A path that already has nodes continues in the graph of its last node's domain; otherwise it
    // starts at the select's own graph.
    VeskTypeGraph* from = last ? vesk_type_graph(last->matchingDomain()) : graph;
    if (!from) return false;
    // Tried in order: an enumeration member taking the name, then a member of the value's own
    // domain, then a member of the token's kind family; references must match by domain.
    if (!(enumName && pathToEnumMember(from, enumName, qualifier_)) && !from->pathToValue(qualifier_, value) &&
        (kind == kVeskNodeEntity || !pathToKind(from, kind, qualifier_)))
        return false;
    // The nested graph's root stands for the path's last node.
    for (uint32_t i = last ? 1 : 0; i < qualifier_.count; ++i) path_.append(qualifier_[i]);
    return true;
}

VeskAttribute* VeskP21Reader::buildSelectPath(VeskObject** top, VeskObject** inner) {
    VeskAttribute* member = nullptr;
    // The chain of select objects for the path is built: top goes into the attribute's slot, inner
    // takes the value through the member attribute of the path's last node.
    if (vesk_select_path_build(design_, path_, top, inner))
        member = path_.last()->memberAttribute(vesk_object_domain(*inner));
    if (!member) vesk_report(io(), 2014);
    return member;
}

void VeskP21Reader::readSelectValue(void* slot, VeskAttribute* attribute, VeskObject* owner,
                                    int32_t index, VeskTypeGraph* graph, bool qualified) {
    const int32_t k = scanner.kind();
    // The slot was already nulled by readSelect.
    if (k == kP21Dollar || k == kP21Star) {
        scanner.next();
        return;
    }
    VeskTypeGraphNode* last = path_.count ? path_.last() : nullptr;
    const bool atSelect = !last || isSelectNode(last);
    // An oversized id is noted and the slot stays null.
    if (k == kP21EntityRef && atSelect && scanner.entityId() == 0 && oversizedReference()) {
        scanner.next();
        return;
    }
    if (k == kP21EntityRef && atSelect) {
        const uint32_t id = scanner.entityId();
        const uint32_t line = scanner.line();
        scanner.next();
        vesk_ioref ref = ids_.findOrAdd(id);
        if (ref && !ref.isRead()) {
            // The member is chosen when the instance arrives: for the
            // attribute's slot, or for the innermost select of the path.
            VeskObject* top = nullptr;
            VeskObject* inner = nullptr;
            // With a path of more than one node the select objects are built now and the pending
            // entry targets the innermost one with no attribute, so the member is chosen from the
            // instance's type when it arrives.
            if (path_.count > 1 && vesk_select_path_build(design_, path_, &top, &inner)) {
                ref.addSelectPending(ids_.pool(), nullptr, inner, 0, line);
                vesk_store_object(slot, top, attribute->slotType());
            } else {
                ref.addSelectPending(ids_.pool(), attribute, owner, index, line);
            }
            return;
        }
        VeskObject* o = ref ? ref.object() : nullptr;
        if (!o) return;
        VeskDomain* od = vesk_object_domain(o);
        // A read instance must fit a member by its domain; otherwise an external reference records
        // the use, and anything else is reported with 2014.
        if (!extendPath(graph, od, kVeskNodeEntity)) {
            if (o->isaType(&VeskReference::typePtr))
                static_cast<VeskReference*>(vesk_cast(o, &VeskReference::typePtr))
                    ->addUse(owner, attribute, index);
            else
                vesk_report(io(), 2014);
            return;
        }
        VeskObject* top = nullptr;
        VeskObject* inner = nullptr;
        VeskAttribute* member = buildSelectPath(&top, &inner);
        if (!member) return;
        vesk_store_object(inner->slotAddress(member, 0), o, member->slotType());
        vesk_store_object(slot, top, attribute->slotType());
        return;
    }
    if (atSelect) {
        // No qualifier down to a value: the token's kind chooses the member.
        VeskTypePtr* cell = nullptr;
        VeskNodeType kind = kVeskNodeUnset;
        // Unqualified values choose their member by token kind; a reference or other token kind
        // has no type cell and is reported with 2014.
        switch (k) {
            case kP21Binary:
                cell = &vesk_binary_str_type;
                kind = kVeskNodeBinary;
                break;
            case kP21Enum:
                cell = &vesk_enum_type;
                kind = kVeskNodeEnum;
                break;
            case kP21Integer:
                cell = &vesk_int_type;
                kind = kVeskNodeInt;
                break;
            case kP21OpenParen:
                cell = &VeskAggregate::typePtr;
                kind = kVeskNodeAggregate;
                break;
            case kP21Real:
                cell = &vesk_double_type;
                kind = kVeskNodeDouble;
                break;
            case kP21String:
                cell = &vesk_str_type;
                kind = kVeskNodeString;
                break;
            default:
                break;
        }
        if (version_ >= 2 && !qualified && cell)
            vesk_warning(io(), "%s in select needs type() qualifier", scanner.kindName());
        if (!cell || !extendPath(graph, kindDomain(cell), kind, k == kP21Enum ? scanner.text() : nullptr)) {
            vesk_report(io(), 2014);
            scanner.skipValue();
            return;
        }
    }
    VeskObject* top = nullptr;
    VeskObject* inner = nullptr;
    VeskAttribute* member = buildSelectPath(&top, &inner);
    if (!member) {
        scanner.skipValue();
        return;
    }
    // The path is the reader's scratch: reading the value may read another
    // select.
    path_.count = 0;
    // A qualified path may end at a non-select member, which is read here like any attribute
    // value.
    readValue(inner->slotAddress(member, 0), member, inner, 0);
    vesk_store_object(slot, top, attribute->slotType());
}

void VeskP21Reader::reportUnresolved() {
    VeskVectorOf<uint32_t> ids;
    // Only ids still holding pending slots count; they are sorted so warnings come in id order.
    ids_.forEach([&](vesk_ioref r) {
        if (r.hasPending()) ids.append(r.id());
    });
    std::sort(ids.begin(), ids.end());
    unresolved_ = ids.count + static_cast<uint32_t>(oversized_.size());
    const uint32_t saved = scanner.trace.line;
    scanner.trace.entityId = 0;
    for (uint32_t id : ids) {
        const vesk_ioref r = ids_.find(id);
        // Each warning is given at the line of the id's first reference; the trace line is
        // restored afterwards.
        scanner.trace.line = r ? r.firstLine() : 0;
        vesk_warning(io(), "Unresolved reference to instance #%u.", id);
    }
    // Beyond 32 bits, so after every other id; by value, each once with the
    // line of its first reference.
    std::sort(oversized_.begin(), oversized_.end(), [](const auto& a, const auto& b) {
        // Digit strings without leading zeros sort numerically by length first: "99999999999"
        // comes before "100000000000". Ties sort by line, so the first occurrence of a value comes
        // first.
        if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    for (size_t i = 0; i < oversized_.size(); ++i) {
        // A repeat of the same value is not warned about again and is taken off the count.
        if (i > 0 && oversized_[i].first == oversized_[i - 1].first) {
            --unresolved_;
            continue;
        }
        scanner.trace.line = oversized_[i].second;
        vesk_warning(io(), "Unresolved reference to instance #%s.", oversized_[i].first.c_str());
    }
    scanner.trace.line = saved;
}

// On an entity reference token: true when its id does not fit in 32 bits.
// Callers on hot paths ask only for id 0, which every such token has.
// Such a reference names no instance; it is noted for the report of
// unresolved references (which merges repeats), and the caller leaves its
// slot null.
bool VeskP21Reader::oversizedReference() {
    if (!scanner.entityTooLarge()) return false;
    std::string_view digits(scanner.text(), scanner.textLength());
    // Leading zeros are removed so "0012345678901" and "12345678901" are counted as one value.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    oversized_.emplace_back(std::string(digits), scanner.line());
    return true;
}
