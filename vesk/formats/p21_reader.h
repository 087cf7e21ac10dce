// The ISO 10303-21 reader: turns an exchange file into a new VeskDesign.
// VeskP21Reader reads the sections (header, anchors, references, data with
// edition-3 sections and scopes), makes the instances by their type names
// (complex instances through combination domains), reads every parameter
// by its attribute's value kind, and fills forward references when their
// instance arrives.
//
// A design read walks its instances in the order of the file: each
// section's extents are in the order they were opened (not newest first),
// so writing it again gives the file's order back.
//
// It is lenient: a bad instance is reported, skipped to the end of its
// statement, and the read goes on. Only a broken section frame (a missing
// section keyword, ";" or ENDSEC) or a schema hook that refuses ends the
// read; the result is then null and the half-read design is destroyed, so
// nothing of a failed read stays in memory under the file's name.
//
// Not here: the tokens (p21_scanner.h), the writer, the format registry.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vesk/formats/ioref.h"
#include "vesk/formats/p21_scanner.h"
#include "vesk/types.h"
#include "vesk/vectors.h"

class DictionaryOfString;
class ListOfString;
class ListOfVeskAttribute;
class ListOfVeskDomain;
class VeskDefType;
class VeskAttribute;
class VeskDesign;
class VeskDesignSection;
class VeskDomain;
class VeskObject;
class VeskTypePtr;
struct VeskTypeGraph;
struct VeskTypeGraphNode;

// The schema-list hook: called once per read after the header with the
// design and the FILE_SCHEMA names (null when the header has none). 0 lets
// the read go on; anything else ends it with no design. It is expected to
// add the schema designs the data needs (VeskDesign::addSchema). Null at
// load: each name is then added by vesk_p21_use_schema, in order.
using VeskP21SchemaHook = int32_t (*)(VeskDesign* design, ListOfString* schemaNames);
extern VeskP21SchemaHook vesk_p21_schema_hook;

// The reader of the "step" format: reads the stream into a new design named
// after the stream. Null on failure (with messages).
VeskDesign* vesk_p21_read(VeskInputStream* stream);
// The schema design named by one FILE_SCHEMA entry: the design of that
// name, else of the lower-cased name cut at the first character that is not
// a letter, digit or "_" (so "AP_X { 1 2 3 }" finds "ap_x"); null when none
// or when it is not a schema design.
VeskDesign* vesk_p21_find_schema(const char* name);
// Adds the schema of one FILE_SCHEMA entry to the design: 0, or 2013 (with
// that message) when it cannot be found.
int32_t vesk_p21_use_schema(VeskDesign* design, const char* name);

class VeskP21Reader {
  public:
    VeskP21Reader();
    VeskP21Reader(const VeskP21Reader&) = delete;
    VeskP21Reader& operator=(const VeskP21Reader&) = delete;
    ~VeskP21Reader();

    // The whole read; the design is named `name` (null: unnamed). Null on
    // failure; no design of the read stays in memory then.
    VeskDesign* read(VeskInputStream* stream, const char* name);

    // After a read: the implementation level of the header.
    int32_t version() const { return version_; }
    uint32_t conformanceClass() const { return conformance_; }
    // Ids referenced by the file and never declared (after a read).
    uint32_t unresolvedCount() const { return unresolved_; }
    // Puts every section's extents in the order they were opened, so that
    // a design read walks (and writes) its instances in the file's order.
    // The ISO 10303-28 reader uses it too.
    static void walkInFileOrder(VeskDesign* design);

    VeskP21Scanner scanner;

  private:
    struct NameEntry;

    bool readHeaderSection();
    // The entity id that opens a statement (2046 when it is written as a
    // reference); false, with the statement skipped (to its end when
    // toStatementEnd), when the statement opens otherwise.
    bool statementId(uint32_t* id, bool toStatementEnd);
    // The id's entry for the instance the statement declares; a null entry,
    // with the statement skipped, when none can be made or the id was
    // declared before (2025).
    vesk_ioref freshId(uint32_t id);
    // Makes the objects of the select path found (path_) and gives the
    // member attribute that holds the value in the innermost one; null,
    // after 2014, when the path cannot be made.
    VeskAttribute* buildSelectPath(VeskObject** top, VeskObject** inner);
    void readHeaderInstance();
    bool finishHeader();
    // The anchor or the reference section when the current token is its
    // keyword: each statement read by `statement`, then ENDSEC and ";".
    // False when the section's frame is broken.
    bool readOptionalSection(const char* keyword, void (VeskP21Reader::*statement)());
    void readAnchor();
    void readReferenceStatement();
    bool readDataSections();
    bool readParameterisedDataSection();
    bool readStatements();
    void readEntityInstance();
    void readInstanceBody(uint32_t id);
    // Makes the instance of the domain (the keyword as the file gives it)
    // in the section being read, gives it the number, fills the id's
    // record when there is one (null when the instance cannot be made),
    // reads the parameter list and ";". A failure skips the statement.
    void readInstance(VeskDomain* domain, const char* keyword, int32_t number, vesk_ioref* ref);
    VeskObject* readComplexInstance(uint32_t id);
    bool readAttributeList(ListOfVeskAttribute* attributes, VeskObject* instance);
    bool readAttributeList(VeskAttribute* const* attributes, uint32_t count, VeskObject* instance);
    void readValue(void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index);
    void readTypedValue(void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index,
                        VeskNodeType n);
    void readReference(void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index);
    void readSelect(void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index);
    void readSelectValue(void* slot, VeskAttribute* attribute, VeskObject* owner, int32_t index,
                         VeskTypeGraph* graph, bool qualified);
    // Appends to the path the nodes from the select it ends in (the root
    // for an empty path) down to the member for the value domain, or for a
    // value of that kind; an enumeration token's name (enumName) first
    // picks the enumeration-like member that takes it. False when there is none.
    bool extendPath(VeskTypeGraph* graph, VeskDomain* value, VeskNodeType kind,
                    const char* enumName = nullptr);
    static VeskDomain* kindDomain(VeskTypePtr* cell);
    void readAggregate(void* slot, VeskAttribute* attribute, VeskObject* owner);
    void readEnumeration(void* slot, VeskAttribute* attribute, VeskNodeType n, const char* text,
                         bool fromToken);
    void closeGroup(uint32_t depth);
    // The cache entry of a type name (made when new); null when memory
    // runs out.
    NameEntry* nameEntry(const char* name);
    VeskDomain* findEntityDomain(const char* name, bool report);
    // The entry of a type qualifier with its defined type or domain looked up.
    NameEntry* findQualifier(const char* name);
    VeskDomain* findCombination(const VeskVectorOf<VeskDomain*>& members);
    VeskObject* makeObject(VeskDomain* domain, VeskDesignSection* section, uint32_t capacity);
    ListOfVeskAttribute* attributesFor(VeskDomain* domain, VeskObject* instance,
                                       const char* keyword);
    void storeUnset(void* slot, VeskAttribute* attribute, VeskNodeType n);
    void problem(VeskAttribute* attribute, VeskNodeType n);
    void converting(VeskAttribute* attribute, VeskObject* owner, const char* from, const char* to);
    void reportUnresolved();
    bool oversizedReference();
    void clearCache();

    VeskDesign* design_ = nullptr;
    VeskDesign* headerSchema_ = nullptr;
    VeskDesignSection* section_ = nullptr;  // where new instances go
    VeskIorefTable ids_;
    VeskVectorOf<uint32_t> scopes_;  // ids of the open &SCOPEs
    uint32_t conformance_ = 0;
    int32_t version_ = 0;
    int32_t nextHeaderNumber_ = 1;
    DictionaryOfString* shortNames_ = nullptr;
    // The read design's stored empty text, which every empty string
    // attribute shares (most strings CAD files carry are empty).
    char* emptyText_ = nullptr;
    uint32_t unresolved_ = 0;
    // References to ids beyond 32 bits (digits without leading zeros, line):
    // they name nothing and are reported with the unresolved ones.
    std::vector<std::pair<std::string, uint32_t>> oversized_;
    uint32_t valueDepth_ = 0;
    // Scratch paths through select type graphs, reused for every value.
    VeskVectorOf<VeskTypeGraphNode*> path_;
    VeskVectorOf<VeskTypeGraphNode*> qualifier_;

    // Type names met so far with what they name, so that a name is looked
    // up in the schemas once per read.
    NameEntry* cache_ = nullptr;
    NameEntry* lastName_ = nullptr;  // the entry found last: files run in groups of one type
    uint32_t cacheCapacity_ = 0;
    uint32_t cacheCount_ = 0;
    VeskVectorOf<char*> cacheNames_;
    ListOfVeskDomain* members_ = nullptr;  // the types of a complex instance
};
