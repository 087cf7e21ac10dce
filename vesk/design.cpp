// Designs and sections: construction and destruction, naming, sections,
// schemas, the name table, save bookkeeping, emptying and the entity-id
// index. Activation, the schema fix-ups, short names and domain look-up
// live in design_schema.cpp.
//
// Invariants:
// 1. A persistent design has a store and an arena (the prototype design
//    has neither); both are freed by the destructor after every section
//    and object.
// 2. Sections are linked in the order they were attached; the cached
//    section pointers name attached sections of this design or are null.
// 3. The entity-id index, when built, maps numbers to objects that were in
//    the design when it was built; every operation that destroys objects
//    or moves an indexed object out drops it.
// 4. Every persistent design stands in the list of designs in memory from
//    construction to destruction.
#include "vesk/design.h"

#include <cstring>
#include <string>

#include "vesk/arena.h"
#include "vesk/cursor.h"
#include "vesk/domain.h"
#include "vesk/files.h"
#include "vesk/messages.h"
#include "vesk/services.h"

VeskTypePtr VeskDesign::typePtr;
VeskTypePtr ListOfVeskDesign::typePtr;
VeskTypePtr DictionaryOfVeskDesign::typePtr;

namespace {

// Designs in memory, in the order they were made; never freed.
VeskVectorOf<VeskDesign*>& designsInMemory() {
    // Allocated on first use, so the list exists before any design constructor runs, whatever the
    // order of static initialisation.
    static auto* all = new VeskVectorOf<VeskDesign*>;
    return *all;
}

// Source of generated names "unnamed_N"; incremented for each empty name and never reused.
int32_t g_unnamedCounter = 0;

// One pending tree node of the entity-id iteration; step 0 descends left, 1 yields the object, 2
// descends right, 3 pops the frame.
struct EidFrame {
    VeskEidRef* entry;
    int step;
};

}  // namespace

uint32_t vesk_design_count() { return designsInMemory().count; }

// Indexes follow the order of construction; an index past the end gives null.
VeskDesign* vesk_design_at(uint32_t i) { return i < designsInMemory().count ? designsInMemory()[i] : nullptr; }

// First match in creation order; designs without a name are passed over.
VeskDesign* vesk_design_in_memory(const char* name) {
    if (!name) return nullptr;
    for (VeskDesign* d : designsInMemory())
        if (d->name() && std::strcmp(d->name(), name) == 0) return d;
    return nullptr;
}

// ---- Sections ---------------------------------------------------------------

VeskDesignSection::VeskDesignSection(int32_t kind, VeskDesign* design) : kind_(kind) { setDesign(design); }

// Extents go while the section is still attached; setDesign(nullptr) then repairs cursors, unlinks
// it and clears the design's cached pointers.
VeskDesignSection::~VeskDesignSection() {
    freeExtents();
    setDesign(nullptr);
}

void VeskDesignSection::freeExtents() {
    while (firstExtent_) firstExtent_->free();
}

// Detaching repairs cursors before unlinking (cursor invariant 2). Attaching appends at the end by
// walking the chain: with sections A, B the walk leaves prev_ = B and sets B->next_ to this.
void VeskDesignSection::setDesign(VeskDesign* design) {
    if (design_ == design) return;
    if (VeskDesign* old = design_) {
        vesk_cursors_section_removed(this);
        if (prev_)
            prev_->next_ = next_;
        else
            old->firstSection_ = next_;
        if (next_) next_->prev_ = prev_;
        for (VeskDesignSection** cached : {&old->dfltSection_, &old->headerSection_, &old->systemSection_,
                                           &old->referenceSection_})
            if (*cached == this) *cached = nullptr;
    }
    design_ = design;
    prev_ = next_ = nullptr;
    if (!design) return;
    VeskDesignSection** link = &design->firstSection_;
    while (*link) {
        prev_ = *link;
        link = &(*link)->next_;
    }
    *link = this;
}

// A data section without a record of its own falls back to its design's record.
VeskSchemaNameRecord* VeskDesignSection::schemaName() const {
    if (schemaName_) return schemaName_;
    return kind_ == kVeskDataSection && design_ ? design_->schemaNameRecord() : nullptr;
}

// Deletes the whole subtree and its chain of equal entries, so deleting the root frees the entire
// index.
VeskEidRef::~VeskEidRef() {
    delete static_cast<VeskEidRef*>(left);
    delete static_cast<VeskEidRef*>(right);
    delete static_cast<VeskEidRef*>(nextEqual);
}

// ---- Construction and destruction ----------------------------------------------

void VeskDesign::initCommon(bool persistent) {
    // Only persistent designs get a store, an arena and a place in the list; the prototype made by
    // the default constructor has none of these.
    if (persistent) {
        store_ = vesk_store_new(512, 1024);
        arena_ = vesk_arena_new();
        designsInMemory().append(this);
    }
    addManager(new VeskDesignManager);
    // The creation hook sees only persistent designs.
    if (persistent && vesk_services().designCreated) vesk_services().designCreated(this);
}

VeskDesign::VeskDesign() { initCommon(false); }

VeskDesign::VeskDesign(Unnamed) {
    vesk_start_library();
    initCommon(true);
}

VeskDesign::VeskDesign(const char* nameOrPath, VeskDesign* schema) {
    vesk_start_library();
    initCommon(true);
    setPath(nameOrPath);
    if (schema) useSchema(schema);
}

VeskDesign::VeskDesign(const char* nameOrPath, const char* schemaName) {
    vesk_start_library();
    initCommon(true);
    setPath(nameOrPath);
    if (!schemaName || !*schemaName) return;
    VeskServices& s = vesk_services();
    // Lookup order: the schema-by-name service, else the design finder, else a design in memory
    // with that name; when none is found message 1014 is reported and the design keeps no schema.
    VeskDesign* schema = s.findSchemaByName ? s.findSchemaByName(schemaName)
                         : s.findDesign      ? s.findDesign(schemaName)
                                             : vesk_design_in_memory(schemaName);
    if (schema)
        useSchema(schema);
    else
        vesk_report(vesk_general_messages(), 1014, schemaName);
}

void VeskDesign::setPath(const char* nameOrPath) {
    // The path functions share nothing but each keeps one buffer: copy out.
    const char* n = vesk_path_name(nameOrPath);
    std::string name = n ? n : "";
    const char* d = vesk_path_dir(nameOrPath);
    directory_.assign(d);
    const char* e = vesk_path_ext(nameOrPath);
    extension_.assign(e);
    // An empty name gives a generated "unnamed_N" name in setName.
    setName(name.c_str());
}

// The index goes first because it points at objects; sections (and their objects) are destroyed
// before the store and arena are freed, as invariant 1 requires. designDestroyed is called only
// for a named design, designReleased only when a store exists.
VeskDesign::~VeskDesign() {
    discardEntityIdIndex();
    if (name_ && vesk_services().designDestroyed) vesk_services().designDestroyed(this);
    designsInMemory().remove(this);
    delete shortNames_;
    shortNames_ = nullptr;
    delete defTypes_;
    defTypes_ = nullptr;
    while (firstSection_) destroySection(firstSection_);
    if (store_ && vesk_services().designReleased) vesk_services().designReleased(this);
    vesk_store_free(store_);
    store_ = nullptr;
    vesk_arena_close(arena_);
    arena_ = nullptr;
}

// Frees extents before detaching, so the section's destructor later finds nothing to free and no
// design to leave.
void VeskDesign::destroySection(VeskDesignSection* s) {
    s->freeExtents();
    s->setDesign(nullptr);
    delete s;
}

// ---- Names ----------------------------------------------------------------------

void VeskDesign::setName(const char* name) {
    char unnamed[32];
    if (!name || !*name) {
        std::snprintf(unnamed, sizeof unnamed, "unnamed_%d", g_unnamedCounter++);
        name = unnamed;
    }
    // Renaming to the same name neither calls the hook nor sets modified_.
    if (name_ && std::strcmp(name_, name) == 0) return;
    // The old name is copied before storeText replaces name_; the hook gets null on the first
    // naming. Example: setName("a") calls it with null, then setName("b") with "a".
    std::string old = name_ ? name_ : "";
    const bool hadName = name_ != nullptr;
    name_ = storeText(name);
    modified_ = true;
    if (vesk_services().designNamed) vesk_services().designNamed(this, hadName ? old.c_str() : nullptr);
}

// An unknown format is reported (1050) but still stored as given. The extension then becomes the
// format's default unless the present one is owned by the format: with extension "txt", it stays
// only when formatOwnsExtension(format, "txt") is true.
void VeskDesign::setFormat(const char* name) {
    VeskServices& s = vesk_services();
    const char* canonical = s.formatCanonicalName && name ? s.formatCanonicalName(name) : nullptr;
    if (!canonical) {
        vesk_report(vesk_general_messages(), 1050, name ? name : "<null>");
        format_.assign(name);
    } else {
        format_.assign(canonical);
    }
    const char* def = s.formatDefaultExtension && format_.text() ? s.formatDefaultExtension(format_.text()) : nullptr;
    if (!def) return;
    const char* own = extension_.text();
    if (own && *own && s.formatOwnsExtension && s.formatOwnsExtension(format_.text(), own)) return;
    extension_.assign(def);
}

// Without a directory of its own, the first search directory from the services, else ".".
const char* VeskDesign::directory() const {
    if (directory_.text() && *directory_.text()) return directory_.text();
    const char* first = vesk_services().firstSearchDirectory ? vesk_services().firstSearchDirectory() : nullptr;
    return first ? first : ".";
}

// Without an extension of its own, the format's default extension, else "".
const char* VeskDesign::extension() const {
    if (extension_.text() && *extension_.text()) return extension_.text();
    const char* def = vesk_services().formatDefaultExtension && format_.text()
                          ? vesk_services().formatDefaultExtension(format_.text())
                          : nullptr;
    return def ? def : "";
}

// ---- Sections of the design ------------------------------------------------------

VeskDesignSection* VeskDesign::sectionOfKind(int32_t kind) {
    VeskDesignSection** cache = kind == kVeskDataSection     ? &dfltSection_
                                : kind == kVeskHeaderSection ? &headerSection_
                                : kind == kVeskSystemSection ? &systemSection_
                                                             : &referenceSection_;
    // A cached section is returned at once; otherwise the first attached section of that kind is
    // cached, or a new one is made, appended to the design and cached.
    if (*cache) return *cache;
    for (VeskDesignSection* s = firstSection_; s; s = s->next())
        if (s->kind() == kind) return *cache = s;
    return *cache = new VeskDesignSection(kind, this);
}

// A section of another design is rejected with message 1028; null is accepted and clears the
// cache, so the next data-section request searches again.
void VeskDesign::set_dflt_section(VeskDesignSection* section) {
    if (section && section->design() != this) {
        vesk_report(vesk_general_messages(), 1028, "dflt_section()");
        return;
    }
    dfltSection_ = section;
}

// ---- Schemas ------------------------------------------------------------------------

ListOfVeskDesign* VeskDesign::schemas() {
    // An unresolved list is resolved by the external references.
    return vesk_is_unresolved(schemas_) ? nullptr : schemas_;
}

// The first listed schema; the default schema when the list is unresolved, empty or its first
// entry is null.
VeskDesign* VeskDesign::schema() {
    ListOfVeskDesign* list = schemas();
    if (list && list->count() > 0)
        if (VeskDesign* first = list->at(0)) return first;
    return vesk_default_schema();
}

// Makes the list in section3() on first use, then replaces its content by this one schema; an
// unresolved list leaves everything unchanged.
void VeskDesign::useSchema(VeskDesign* schema) {
    if (!schema) return;
    if (!schemas_) schemas_ = vesk_make_in_section<ListOfVeskDesign>(section3(), nullptr, 0u);
    ListOfVeskDesign* list = schemas();
    if (!list) return;
    list->resize(0, -1);
    list->append(schema);
    modified_ = true;
}

// A schema already listed is not added twice.
void VeskDesign::addSchema(VeskDesign* schema) {
    if (!schema) return;
    if (!schemas_) schemas_ = vesk_make_in_section<ListOfVeskDesign>(section3(), nullptr, 0u);
    ListOfVeskDesign* list = schemas();
    if (!list || list->VeskPtrList::find(schema) >= 0) return;
    list->append(schema);
    modified_ = true;
}

void ListOfVeskDesign::append(VeskDesign* d) { add(d, &VeskDesign::typePtr); }

// ---- Name table ----------------------------------------------------------------------

DictionaryOfVeskObject* VeskDesign::nameTable() { return vesk_is_unresolved(nameTable_) ? nullptr : nameTable_; }

void VeskDesign::setNameTable(DictionaryOfVeskObject* table) {
    nameTable_ = table;
    modified_ = true;
}

// A null object removes the name. A table is made only when there is none at all; an unresolved
// table is neither replaced nor written.
void VeskDesign::addName(const char* name, VeskObject* object) {
    if (!name || !*name) return;
    DictionaryOfVeskObject* table = nameTable();
    if (!object) {
        if (table) table->remove(name);
        return;
    }
    if (!table && !nameTable_) {
        nameTable_ = table = vesk_make_in_section<DictionaryOfVeskObject>(section3(), nullptr);
        modified_ = true;
    }
    if (table) table->put(name, object);
}

VeskObject* VeskDesign::findObject(const char* name) {
    if (!name || !*name || state_ == 1) return nullptr;
    DictionaryOfVeskObject* table = nameTable();
    return table ? table->get(name) : nullptr;
}

// Removes the name and returns what it named.
VeskObject* VeskDesign::takeName(const char* name) {
    DictionaryOfVeskObject* table = nameTable();
    if (!name || !table) return nullptr;
    VeskObject* o = table->get(name);
    table->remove(name);
    return o;
}

// An object under the reserved name that is not a string dictionary gives null.
const char* VeskDesign::schemaProperty(VeskDesign* design, const char* key) {
    if (!design) return nullptr;
    VeskObject* o = design->findObject("_____VESK_SCHEMA_PROPERTIES");
    if (!o || !o->isaType(&DictionaryOfString::typePtr)) return nullptr;
    return static_cast<DictionaryOfString*>(vesk_cast(o, &DictionaryOfString::typePtr))->get(key);
}

// ---- Operations ------------------------------------------------------------------------

uint32_t VeskDesign::size() {
    // A fresh cursor walks only sections of kind 1, so other sections' objects are not counted.
    VeskCursor c;
    c.traverse(this);
    return c.size();
}

bool VeskDesign::save() { return saveAs(nullptr); }

// Schema lists are rebuilt before writing when this schema design has changed; without a writer an
// error is reported and false returned.
bool VeskDesign::saveAs(const char* fileName) {
    if (schemaFlag_ && schemaChanged_) rebuildSchemaLists();
    bool ok = false;
    if (vesk_services().saveDesign)
        ok = vesk_services().saveDesign(this, fileName);
    else
        vesk_error(vesk_general_messages(), "Design '%s' cannot be saved: no writer is installed.",
                   vesk_str_or(name_, ""));
    // A failed write keeps the flags: the design still differs from its file.
    if (ok) modified_ = schemaChanged_ = false;
    return ok;
}

// The name table's key and value lists are deleted unless unresolved, and its slots are cleared
// before the table itself is deleted.
void VeskDesign::emptyYourself() {
    if (DictionaryOfVeskObject* table = nameTable()) {
        ListOfString* keys = *table->keysSlot();
        ListOfVeskObject* values = *table->valuesSlot();
        if (keys && !vesk_is_unresolved(keys)) delete keys;
        if (values && !vesk_is_unresolved(values)) delete values;
        *table->keysSlot() = nullptr;
        *table->valuesSlot() = nullptr;
        delete table;
    }
    nameTable_ = nullptr;
    root_ = nullptr;
    // Only data sections are destroyed; header, system and reference sections stay. next is read
    // first because destroySection deletes s.
    for (VeskDesignSection* s = firstSection_; s;) {
        VeskDesignSection* next = s->next();
        if (s->kind() == kVeskDataSection) destroySection(s);
        s = next;
    }
    // The index named objects that are now gone (invariant 3).
    discardEntityIdIndex();
    modified_ = true;
}

void VeskDesign::display() {
    if (vesk_services().displayDesign) vesk_services().displayDesign(this);
}

void VeskDesign::initHeader() {
    if (vesk_services().initHeader) vesk_services().initHeader(this);
}

VeskObject* VeskDesign::findById(uint32_t id) {
    return vesk_services().findById ? vesk_services().findById(this, id) : nullptr;
}

VeskObject* VeskDesign::newObject(VeskDomain* domain, uint32_t capacity) {
    return domain ? domain->newObject(this, capacity) : nullptr;
}

// Walks kind-1 sections only; the domain and its subtypes are matched, and a null domain matches
// every object.
void VeskDesign::findObjects(VeskDomain* domain, VeskAggregate* result) {
    if (!result) return;
    VeskCursor c;
    c.traverse(this);
    c.domain(domain);
    while (VeskObject* o = c.next()) result->add(o);
}

// ---- Entity-id index ----------------------------------------------------------------------

void VeskDesign::discardEntityIdIndex() {
    delete eidIndex_;
    eidIndex_ = nullptr;
}

void VeskDesign::buildEntityIdIndex() {
    discardEntityIdIndex();
    VeskCursor c;
    c.traverse(this);
    // Kind 0 widens the walk to every section kind. Objects with entity number 0 and
    // non-structures are not indexed.
    c.sectionType(0);
    while (VeskObject* o = c.next()) {
        if (o->entityNumber() == 0 || !o->isaType(&VeskStructure::typePtr)) continue;
        auto n = static_cast<uint32_t>(o->entityNumber());
        // A number given twice keeps its first object.
        if (eidIndex_ && eidIndex_->findId(n)) continue;
        // vesk_avl_add may rebalance and change the root, so the root is read back after each
        // insertion.
        VeskAvlTreeEntry* root = eidIndex_;
        vesk_avl_add(&root, new VeskEidRef(n, o));
        eidIndex_ = static_cast<VeskEidRef*>(root);
    }
}

// Built on first use; a design with no numbered structures leaves the index null, so each call
// builds it again.
VeskObject* VeskDesign::findByEntityId(uint32_t number) {
    if (!eidIndex_) buildEntityIdIndex();
    if (!eidIndex_) return nullptr;
    auto* ref = static_cast<VeskEidRef*>(eidIndex_->findId(number));
    return ref ? ref->object : nullptr;
}

void vesk_entity_id_iter_free(VeskPtrVector* stack) {
    if (!stack) return;
    for (void* f : *stack) delete static_cast<EidFrame*>(f);
    // reserve(0) empties the stack after its frames are deleted.
    stack->reserve(0);
}

// Rebuilds the index from scratch and pushes its root, so iteration reflects the design's objects
// at this moment.
void vesk_entity_id_iter_init(VeskPtrVector* stack, VeskDesign* design) {
    if (!stack) return;
    vesk_entity_id_iter_free(stack);
    if (!design) return;
    design->buildEntityIdIndex();
    if (VeskEidRef* root = design->entityIdIndex()) stack->append(new EidFrame{root, 0});
}

// An in-order walk, giving objects in ascending entity number. Example: root 5 with left child 3:
// frame 5 pushes 3; frame 3 has no left and yields 3; the next call finishes frame 3, pops it, and
// frame 5 yields 5.
VeskObject* vesk_entity_id_iter_next(VeskPtrVector* stack) {
    if (!stack) return nullptr;
    while (stack->count > 0) {
        auto* f = static_cast<EidFrame*>(stack->last());
        switch (f->step++) {
            case 0:
                if (f->entry->left) stack->append(new EidFrame{static_cast<VeskEidRef*>(f->entry->left), 0});
                break;
            case 1: return f->entry->object;
            case 2:
                if (f->entry->right) stack->append(new EidFrame{static_cast<VeskEidRef*>(f->entry->right), 0});
                break;
            default:
                delete f;
                stack->pop();
                break;
        }
    }
    return nullptr;
}

// ---- DictionaryOfVeskDesign -------------------------------------------------------------------

void DictionaryOfVeskDesign::put(const char* key, VeskDesign* value) {
    // The first callback appends a value, the second overwrites the value at index i.
    putValue(
        key, value, [](ListOfVeskDesign* v, VeskDesign* d) { v->append(d); },
        [](ListOfVeskDesign* v, VeskDesign* d, int32_t i) { v->putAt(d, &VeskDesign::typePtr, i); });
}

// Keys and values share indexes, so the key's index picks its value.
VeskDesign* DictionaryOfVeskDesign::get(const char* key) {
    int32_t i = findIndex(key);
    ListOfVeskDesign* v = i < 0 ? nullptr : listOfValues();
    return v ? v->at(i) : nullptr;
}

// find is repeated after each removal, so every entry naming the design goes, key and value at the
// same index.
void DictionaryOfVeskDesign::removeDesign(VeskDesign* design) {
    ListOfVeskDesign* v = listOfValues();
    if (!v || !design) return;
    for (int32_t i; (i = v->VeskPtrList::find(design)) >= 0;) {
        v->removeAt(i);
        removeAt(i);
    }
}

// ---- Registration ---------------------------------------------------------------------------

namespace {

// Attribute slots are taken from the prototype's addresses.
VeskType* describeDesign(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskDesign>(cell);
    return vesk_describe_library_structure(cell, 630, kVeskNodeDesign)
        ->addAttribute(&vesk_str_type, "name", p->nameSlot())
        ->addAttribute(&VeskObject::typePtr, "root", p->rootSlot())
        ->addAttribute(&DictionaryOfString::typePtr, "keyword_table", p->keywordSlot())
        ->addAttribute(&DictionaryOfVeskObject::typePtr, "name_table", p->nameTableSlot())
        ->addAttribute(&ListOfVeskDesign::typePtr, "schemas", p->schemasSlot());
}

// Allocation failure gives null; a created design is persistent and unnamed, and the section,
// domain and capacity are ignored.
VeskObject* createDesign(VeskDesignSection*, VeskDomain*, uint32_t) {
    return new (std::nothrow) VeskDesign(VeskDesign::Unnamed{});
}

}  // namespace

void vesk_register_design_class() {
    // Built with the default constructor, so the prototype has no store or arena and stands in no
    // list.
    static VeskDesign prototype;
    vesk_register_class(&VeskDesign::typePtr, "VeskDesign", sizeof(VeskDesign), &prototype, createDesign,
                        describeDesign, vesk_identity_cast);
}
