// Designs and their sections: VeskDesign (one data set or schema in
// memory, the unit read and saved), VeskDesignSection (a group of its
// objects of one kind), the design manager that marks a design, the
// entity-id index, and the designs in memory.
//
// A design owns its objects through its sections (extents, extent.h), the
// arena their memory comes from, the store of their strings and overflow
// attributes, a name table, the list of schema designs it uses and its
// header objects. Sections of kind 1 hold data, 2 the header objects, 3
// the design's bookkeeping (name table, schema lists), 4 references.
//
// States: 0 idle -> 1 being read -> 0 -> 2 activating -> 3 active.
//
// Not here: the library object, the design directory and search path,
// formats and save, object identifiers, the header classes and the schema
// extensions; designs reach them through services.h.
#pragma once

#include <cstdio>

#include "vesk/avl.h"
#include "vesk/dictionary.h"
#include "vesk/extent.h"
#include "vesk/object.h"
#include "vesk/refstring.h"
#include "vesk/store.h"

struct VeskArena;
struct VeskSchemaNameRecord;  // (schema name, id) record of the readers and writers
struct VeskOIDAllocator;      // identifier allocation record
struct VeskReferrerIndex;     // usedin's index of the design's references (usedin.cpp)
class VeskDesign;

enum : int32_t {
    kVeskDataSection = 1,
    kVeskHeaderSection = 2,
    kVeskSystemSection = 3,
    kVeskReferenceSection = 4,
};

class VeskDesignManager : public VeskManager {
public:
    uint32_t typeCode() const override { return kVeskDesignManagerCode; }
};

class VeskDesignSection {
public:
    // An empty section of that kind, attached at the end of the design's
    // list (none when the design is null).
    VeskDesignSection(int32_t kind, VeskDesign* design);
    VeskDesignSection(const VeskDesignSection&) = delete;
    VeskDesignSection& operator=(const VeskDesignSection&) = delete;
    // Frees the extents with their objects and detaches the section.
    ~VeskDesignSection();

    // Moves the section to another design (appended at the end of its list)
    // or detaches it (null). Cursors standing in it move on first.
    void setDesign(VeskDesign* design);
    VeskDesign* design() const { return design_; }
    int32_t kind() const { return kind_; }
    const char* name() const { return name_.text(); }
    void setName(const char* name) { name_.assign(name); }
    // The section's own schema-name record, else for a data section the
    // design's.
    VeskSchemaNameRecord* schemaName() const;
    void setSchemaName(VeskSchemaNameRecord* record) { schemaName_ = record; }
    VeskDesignSection* previous() const { return prev_; }
    VeskDesignSection* next() const { return next_; }
    VeskExtent* firstExtent() const { return firstExtent_; }
    void setFirstExtent(VeskExtent* e) { firstExtent_ = e; }
    // Frees every extent with its objects.
    void freeExtents();

private:
    VeskRefString name_;
    VeskDesign* design_ = nullptr;
    VeskDesignSection* prev_ = nullptr;
    VeskDesignSection* next_ = nullptr;
    int32_t kind_;
    VeskExtent* firstExtent_ = nullptr;
    VeskSchemaNameRecord* schemaName_ = nullptr;
};

// An entry of the entity-id index: the entity number and its object.
// Destroying an entry destroys its subtrees.
class VeskEidRef : public VeskAvlTreeEntry {
public:
    VeskEidRef(uint32_t number, VeskObject* o) : object(o) { id = number; }
    ~VeskEidRef() override;
    VeskObject* object;
};

class ListOfVeskDesign;

class VeskDesign : public VeskStructure {
public:
    VESK_TYPE_CELL()

    // The class prototype: not persistent, no store, no name.
    VeskDesign();
    // A persistent design named after the file name of the path (without
    // directory and extension; "unnamed_%d" when empty), with the path's
    // directory and extension, using the schema when given.
    explicit VeskDesign(const char* nameOrPath, VeskDesign* schema = nullptr);
    // The same with a schema found by name (message 1014 when not found).
    VeskDesign(const char* nameOrPath, const char* schemaName);
    // Persistent, no name, no schema (the creation callback's design).
    struct Unnamed {};
    explicit VeskDesign(Unnamed);
    ~VeskDesign() override;

    // ---- Sections -------------------------------------------------------
    // The cached section of the kind, else the first of that kind, else a
    // new empty one attached at the end.
    VeskDesignSection* dflt_section() { return sectionOfKind(kVeskDataSection); }
    VeskDesignSection* header_section() { return sectionOfKind(kVeskHeaderSection); }
    VeskDesignSection* section3() { return sectionOfKind(kVeskSystemSection); }
    VeskDesignSection* section4() { return sectionOfKind(kVeskReferenceSection); }
    // Message 1028 for a section of another design.
    void set_dflt_section(VeskDesignSection* section);
    VeskDesignSection* firstSection() const { return firstSection_; }

    // ---- Names and files ------------------------------------------------
    const char* name() const { return name_; }
    void setName(const char* name);
    const char* format() const { return format_.text(); }
    // Takes the canonical name of a known format (1050 for an unknown one,
    // stored as given), then the format's default extension unless the
    // current one belongs to the format.
    void setFormat(const char* name);
    // Own directory, else the first of the search path, else ".".
    const char* directory() const;
    void setDirectory(const char* d) { directory_.assign(d); }
    // Own extension, else the format's default, else "".
    const char* extension() const;
    void setExtension(const char* e) { extension_.assign(e); }

    // ---- Schemas --------------------------------------------------------
    ListOfVeskDesign* schemas();
    // The first schema, else the default schema.
    VeskDesign* schema();
    void useSchema(VeskDesign* schema);
    void addSchema(VeskDesign* schema);
    // Adds every design (other than the default schema) whose domains the
    // objects of the data sections use, in the order of the designs in memory.
    void collectSchemas();
    bool isSchemaDesign() const { return schemaFlag_; }
    void setSchemaDesign(bool flag) { schemaFlag_ = flag; }

    // ---- Names of objects -----------------------------------------------
    DictionaryOfVeskObject* nameTable();
    void setNameTable(DictionaryOfVeskObject* table);
    // Stores the object under the name (null removes the name).
    void addName(const char* name, VeskObject* object);
    // Null for a null or empty name, while the design is being read, or
    // without a name table.
    VeskObject* findObject(const char* name);
    VeskObject* takeName(const char* name);
    // The key's value in the dictionary "_____VESK_SCHEMA_PROPERTIES".
    static const char* schemaProperty(VeskDesign* design, const char* key);

    // ---- Other attributes -----------------------------------------------
    VeskObject* root() const { return root_; }
    void setRoot(VeskObject* o) {
        root_ = o;
        modified_ = true;
    }
    DictionaryOfString* keywordTable() const { return keywordTable_; }
    void setKeywordTable(DictionaryOfString* t) { keywordTable_ = t; }
    // Header objects (file_description, file_name): set by activation from
    // the header section, or by whoever makes them.
    VeskObject* fileDescription() const { return fileDescription_; }
    VeskObject* fileNameObject() const { return fileName_; }
    void setHeaderObjects(VeskObject* description, VeskObject* fileName) {
        fileDescription_ = description;
        fileName_ = fileName;
    }
    // The defined types of a schema design (a list outside every design,
    // owned by the design; made by the schema extensions).
    VeskAggregate* definedTypes() const { return defTypes_; }
    void setDefinedTypes(VeskAggregate* list) { defTypes_ = list; }
    DictionaryOfString* shortNames() const { return shortNames_; }
    // Takes the dictionary (outside every design) as the design's short-name
    // table, freeing the one before.
    void setShortNames(DictionaryOfString* names) {
        if (names == shortNames_) return;
        delete shortNames_;
        shortNames_ = names;
    }

    // ---- State and flags ------------------------------------------------
    VeskStore* store() const { return store_; }
    VeskArena* arena() const { return arena_; }
    bool isPersistentDesign() const { return store_ != nullptr; }
    bool isModified() const { return modified_; }
    void setModified(bool flag = true) { modified_ = flag; }
    bool schemaChanged() const { return schemaChanged_; }
    void setSchemaChanged(bool flag = true) { schemaChanged_ = flag; }
    int32_t state() const { return state_; }
    // Readers write slots without marking objects: the referrer index
    // cannot follow them and is dropped.
    void beginReading() {
        if (state_ == 0) state_ = 1;
        discardReferrerIndex();
    }
    void endReading() {
        if (state_ == 1) state_ = 0;
    }
    bool isTrash() const { return trash_; }
    void setTrash(bool flag) { trash_ = flag; }
    VeskOIDAllocator* oidAllocator(int i) const { return i >= 0 && i < 3 ? oidAllocators_[i] : nullptr; }
    void setOidAllocator(int i, VeskOIDAllocator* a) {
        if (i >= 0 && i < 3) oidAllocators_[i] = a;
    }
    VeskSchemaNameRecord* schemaNameRecord() const { return schemaName_; }
    void setSchemaNameRecord(VeskSchemaNameRecord* r) { schemaName_ = r; }

    // ---- Operations -----------------------------------------------------
    // Number of objects in the data sections.
    uint32_t size() override;
    // See design_schema.cpp: activates every object, then the schema
    // fix-ups and the header objects; clears the modified flags.
    void activate() override;
    // Writes the design (services.h); the modified and schema-changed flags
    // are cleared only when the write succeeded. Returns the result.
    virtual bool save();
    virtual bool saveAs(const char* fileName);
    // Drops the name table and root and destroys every data section with its
    // objects; header, system and reference sections stay.
    virtual void emptyYourself();
    // Prints the design in the library's text format (services.h).
    void display() override;
    // Makes the header objects when missing (services.h).
    void initHeader();
    VeskObject* findById(uint32_t id);
    // A new object of the domain in this design (VeskDomain::newObject).
    VeskObject* newObject(VeskDomain* domain, uint32_t capacity = 0);
    // Appends every object of the design of the domain or a subtype, in
    // cursor order; depth and flags are ignored.
    void findObjects(VeskDomain* domain, VeskAggregate* result, int32_t depth = 0, bool followForeign = false,
                     bool noMark = false) override;

    // ---- Referrer index (usedin.cpp) -----------------------------------------
    // Built by usedin once the design has been scanned a few times; kept up
    // to date through modified() and extent moves; dropped when objects go
    // without passing those (extents freed, sections moved, reading).
    VeskReferrerIndex* referrerIndex() const { return referrerIndex_; }
    void setReferrerIndex(VeskReferrerIndex* index) { referrerIndex_ = index; }
    void discardReferrerIndex();
    // Full scans usedin made of the design.
    uint32_t usedinScans() const { return usedinScans_; }
    void countUsedinScan() { ++usedinScans_; }

    // ---- Entity-id index ------------------------------------------------
    // Rebuilt from every structure object with a nonzero entity number.
    void buildEntityIdIndex();
    // Builds the index when there is none; null when the number is absent.
    VeskObject* findByEntityId(uint32_t number);
    void discardEntityIdIndex();
    VeskEidRef* entityIdIndex() const { return eidIndex_; }

    // ---- Short names ----------------------------------------------------
    // Reads an alias file (long name, short name per line) into a new
    // short-name table and applies it. Syntax errors report 1004.
    void readShortNames(FILE* file);
    // Applies the short-name table to the domains (and defined types).
    void applyShortNames();

    char** nameSlot() { return &name_; }
    VeskObject** rootSlot() { return &root_; }
    DictionaryOfString** keywordSlot() { return &keywordTable_; }
    DictionaryOfVeskObject** nameTableSlot() { return &nameTable_; }
    ListOfVeskDesign** schemasSlot() { return &schemas_; }

private:
    friend class VeskDesignSection;
    void initCommon(bool persistent);
    void setPath(const char* nameOrPath);
    VeskDesignSection* sectionOfKind(int32_t kind);
    void destroySection(VeskDesignSection* s);
    void runSchemaFixups();
    void rebuildSchemaLists();
    void loadShortNames();

    char* name_ = nullptr;                        // attribute "name"
    VeskObject* root_ = nullptr;                  // attribute "root"
    DictionaryOfString* keywordTable_ = nullptr;  // attribute "keyword_table"
    DictionaryOfVeskObject* nameTable_ = nullptr; // attribute "name_table"
    ListOfVeskDesign* schemas_ = nullptr;         // attribute "schemas"
    VeskObject* fileDescription_ = nullptr;
    VeskObject* fileName_ = nullptr;
    VeskAggregate* defTypes_ = nullptr;
    bool schemaFlag_ = false;
    DictionaryOfString* shortNames_ = nullptr;
    VeskRefString format_;
    VeskStore* store_ = nullptr;
    VeskArena* arena_ = nullptr;
    VeskRefString directory_;
    VeskRefString extension_;
    bool modified_ = false;
    bool schemaChanged_ = false;
    int32_t state_ = 0;
    bool trash_ = false;
    VeskDesignSection* firstSection_ = nullptr;
    VeskDesignSection* dfltSection_ = nullptr;
    VeskDesignSection* headerSection_ = nullptr;
    VeskDesignSection* systemSection_ = nullptr;
    VeskDesignSection* referenceSection_ = nullptr;
    VeskOIDAllocator* oidAllocators_[3] = {nullptr, nullptr, nullptr};
    VeskSchemaNameRecord* schemaName_ = nullptr;
    VeskEidRef* eidIndex_ = nullptr;
    VeskReferrerIndex* referrerIndex_ = nullptr;
    uint32_t usedinScans_ = 0;
};

class ListOfVeskDesign : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfVeskDesign, VeskPtrList, &VeskDesign::typePtr)
public:
    VeskDesign* at(int32_t i) { return static_cast<VeskDesign*>(get(i)); }
    void append(VeskDesign* d);
};

class DictionaryOfVeskDesign : public VeskTypedDictionary<ListOfVeskDesign> {
public:
    VESK_TYPE_CELL()
    void put(const char* key, VeskDesign* value);
    VeskDesign* get(const char* key);
    // Removes every key naming the design.
    void removeDesign(VeskDesign* design);
};

// The domain of that name seen from the design: its name table, its
// schemas (recursively), the default schema, then the run-time type of that
// name. Null for a null or empty name or when none.
VeskDomain* vesk_find_domain(VeskDesign* design, const char* name);

// Traversal of the entity-id index in ascending number order. init always
// rebuilds the index; next gives null at the end. The caller frees the
// stack with vesk_entity_id_iter_free.
void vesk_entity_id_iter_init(VeskPtrVector* stack, VeskDesign* design);
VeskObject* vesk_entity_id_iter_next(VeskPtrVector* stack);
void vesk_entity_id_iter_free(VeskPtrVector* stack);

// The persistent designs in memory, in the order they were made.
uint32_t vesk_design_count();
VeskDesign* vesk_design_at(uint32_t i);
// The first design in memory of that name (exact comparison); null when none.
VeskDesign* vesk_design_in_memory(const char* name);

// Registers VeskDesign.
void vesk_register_design_class();
