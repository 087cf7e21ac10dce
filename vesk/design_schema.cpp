// Designs as schemas: activation, the schema fix-ups after a schema
// design's activation, the schema bookkeeping lists rebuilt before a save,
// short-name alias files, collecting the schemas a design uses, and
// finding a domain by name from a design.
//
// The bookkeeping lists live in the system section under their names:
// "_____VESK_OPTIONALS" (optional attributes), "_____VESK_COMPLEX" and
// "_____VESK_ABSTRACT" (domains with those flags).
#include <cstring>
#include <string>

#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/files.h"
#include "vesk/marks.h"
#include "vesk/messages.h"
#include "vesk/services.h"
#include "vesk/strings.h"

namespace {

// The names under which rebuildSchemaLists registers the bookkeeping lists in the design's name
// table, and under which runSchemaFixups finds them again after activation.
const char* const kOptionals = "_____VESK_OPTIONALS";
const char* const kComplex = "_____VESK_COMPLEX";
const char* const kAbstract = "_____VESK_ABSTRACT";

template <class List>
List* namedList(VeskDesign* d, const char* name) {
    // findObject gives null while the design is being read or when it has no name table. An object
    // of another type stored under the name counts as absent too.
    VeskObject* o = d->findObject(name);
    return o && o->isaType(&List::typePtr) ? static_cast<List*>(vesk_cast(o, &List::typePtr)) : nullptr;
}

template <class List>
List* namedListMade(VeskDesign* d, const char* name) {
    // An existing list is reused. Otherwise an empty list is made in the system section and
    // registered under the name, so the next call finds it. When making fails, null is returned
    // and no name is entered.
    if (List* l = namedList<List>(d, name)) return l;
    List* l = vesk_make_in_section<List>(d->section3(), nullptr, 0u);
    if (l) d->addName(name, l);
    return l;
}

VeskDomain* asDomain(VeskObject* o) {
    return o && o->isaType(&VeskDomain::typePtr) ? static_cast<VeskDomain*>(vesk_cast(o, &VeskDomain::typePtr))
                                                  : nullptr;
}

// Visits every domain of the design in cursor order.
template <typename F>
void forEachDomain(VeskDesign* design, F f) {
    VeskCursor c;
    c.traverse(design);
    while (VeskObject* o = c.next())
        if (VeskDomain* d = asDomain(o)) f(d);
}

// The domain registered under the name in the design's name table,
// ignoring case (the table's case rule is restored afterwards).
VeskDomain* domainInNameTable(VeskDesign* d, const char* name) {
    // State 1 means the design is being read, so its name table is not consulted.
    if (!d || d->state() == 1) return nullptr;
    DictionaryOfVeskObject* table = d->nameTable();
    if (!table) return nullptr;
    // Case sensitivity is a setting of the shared table. It is switched off only for this lookup
    // and restored at once, so "Wall" also finds an entry stored as "WALL".
    const bool flag = table->isCaseSensitive();
    table->caseSensitive(false);
    VeskObject* o = table->get(name);
    table->caseSensitive(flag);
    return asDomain(o);
}

// The search is depth-first: the design's own table, then each listed schema in order, recursing.
// For design A with schemas [B, C] the order is A, B, B's schemas, then C. The default schema's
// table is searched, but its own schemas are not followed.
VeskDomain* searchDesign(VeskDesign* d, const char* name, int depth) {
    if (!d) return nullptr;
    if (VeskDomain* r = domainInNameTable(d, name)) return r;
    // Schema lists may form cycles; the depth bounds the search.
    if (d == vesk_default_schema() || depth > 32) return nullptr;
    if (ListOfVeskDesign* schemas = d->schemas())
        for (uint32_t i = 0; i < schemas->count(); ++i)
            if (VeskDomain* r = searchDesign(schemas->at(static_cast<int32_t>(i)), name, depth + 1)) return r;
    return nullptr;
}

VeskDomain* runtimeDomain(const char* name) {
    // An exact name match is tried before a case-insensitive one.
    VeskType* t = vesk_type_find(name);
    if (!t) t = vesk_type_find_nocase(name);
    return t ? t->domain() : nullptr;
}

// A name may contain '/', but applyShortNames later skips short names that contain it.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line of an alias file. Returns true and the two names for a good
// line; false for a line that enters nothing (*syntaxError tells whether
// that deserves message 1004).
bool parseAliasLine(const char* p, std::string* longName, std::string* shortName, bool* syntaxError) {
    *syntaxError = false;
    // A good line holds exactly two names separated by ',' or ';', with blanks allowed around
    // them. For example, "wall_type , wt\n" gives long name "wall_type" and short name "wt".
    // "a;b;c" is a syntax error because of the third name, while "a," ends silently at the final
    // separator.
    std::string names[2];
    int count = 0;
    for (;;) {
        // A name is expected here.
        while (isBlank(*p)) ++p;
        if (*p == '\0' || *p == '\n') {
            // Nothing at all, or a final separator: nothing, silently.
            return false;
        }
        // '#' starts a comment only where a name is expected. In "a # x", the '#' follows a name
        // and fails the separator test below.
        if (*p == '#') return false;
        if (!isNameChar(*p) || count == 2) {
            *syntaxError = true;
            return false;
        }
        const char* start = p;
        while (isNameChar(*p)) ++p;
        names[count++].assign(start, static_cast<size_t>(p - start));
        while (isBlank(*p)) ++p;
        if (*p == '\0' || *p == '\n') {
            if (count == 2) {
                *longName = names[0];
                *shortName = names[1];
                return true;
            }
            *syntaxError = true;  // only one name
            return false;
        }
        if (*p != ',' && *p != ';') {
            *syntaxError = true;
            return false;
        }
        ++p;
    }
}

}  // namespace

// The default schema is searched explicitly after the design's chain, because the chain reaches it
// only when some schema list includes it. Run-time types come last.
VeskDomain* vesk_find_domain(VeskDesign* design, const char* name) {
    if (!name || !*name) return nullptr;
    if (VeskDomain* r = searchDesign(design, name, 0)) return r;
    if (VeskDomain* r = searchDesign(vesk_default_schema(), name, 0)) return r;
    return runtimeDomain(name);
}

// ---- Activation ----------------------------------------------------------------

void VeskDesign::activate() {
    // Activating during reading reports 1001 and does nothing. A design that is activating or
    // already active returns at once, so nested or repeated calls do no work.
    if (state_ == 1) {
        vesk_report(vesk_general_messages(), 1001);
        return;
    }
    if (state_ == 2 || state_ == 3) return;
    // Domains of a schema design are prepared before any object is activated.
    if (schemaFlag_) forEachDomain(this, [](VeskDomain* d) { d->prepare(); });
    state_ = 2;
    {
        VeskCursor c;
        c.traverse(this);
        while (VeskObject* o = c.next()) o->activate();
    }
    // State 3 is set before the fix-ups run, so their findObject lookups are not refused as they
    // would be in state 1.
    state_ = 3;
    if (schemaFlag_) runSchemaFixups();

    // The cached header section is used if set, else the first section of header kind. Unlike
    // header_section(), this never creates a section.
    VeskDesignSection* header = headerSection_;
    for (VeskDesignSection* s = firstSection_; !header && s; s = s->next())
        if (s->kind() == kVeskHeaderSection) header = s;
    if (header) {
        VeskObject* description = nullptr;
        VeskObject* fileName = nullptr;
        bool extraDescription = false, extraName = false;
        VeskCursor c;
        c.traverseSection(header);
        // Only the first file_name and the first file_description in cursor order are kept. Later
        // ones only set a flag, so 1027 is reported once per kind. Header objects already set stay
        // when the section has none.
        while (VeskObject* o = c.next()) {
            const char* type = o->typeName();
            if (std::strcmp(type, "file_name") == 0) {
                if (fileName) extraName = true;
                else fileName = o;
            } else if (std::strcmp(type, "file_description") == 0) {
                if (description) extraDescription = true;
                else description = o;
            }
        }
        if (fileName) fileName_ = fileName;
        if (description) fileDescription_ = description;
        if (extraName) vesk_report(vesk_general_messages(), 1027, "file_name");
        if (extraDescription) vesk_report(vesk_general_messages(), 1027, "file_description");
    }
    // Cleared last, so changes made by activation itself do not mark the design modified.
    modified_ = schemaChanged_ = false;
}

// Restores the optional, complex and abstract flags from the lists saved by rebuildSchemaLists;
// missing lists are skipped. The service hook runs next, and short names load last.
void VeskDesign::runSchemaFixups() {
    if (auto* l = namedList<ListOfVeskAttribute>(this, kOptionals))
        for (uint32_t i = 0; i < l->count(); ++i)
            if (VeskAttribute* a = l->at(static_cast<int32_t>(i))) a->setOptional(true);
    if (auto* l = namedList<ListOfVeskDomain>(this, kComplex))
        for (uint32_t i = 0; i < l->count(); ++i)
            if (VeskDomain* d = l->at(static_cast<int32_t>(i))) d->setComplex(true);
    if (auto* l = namedList<ListOfVeskDomain>(this, kAbstract))
        for (uint32_t i = 0; i < l->count(); ++i)
            if (VeskDomain* d = l->at(static_cast<int32_t>(i))) d->setAbstract(true);
    if (vesk_services().schemaFixups) vesk_services().schemaFixups(this);
    loadShortNames();
}

// Each list is found or made, then emptied and refilled from every domain in cursor order, so a
// flag cleared since the last rebuild drops out. Optional attributes come only from each domain's
// declared attributes.
void VeskDesign::rebuildSchemaLists() {
    auto* optionals = namedListMade<ListOfVeskAttribute>(this, kOptionals);
    auto* complexes = namedListMade<ListOfVeskDomain>(this, kComplex);
    auto* abstracts = namedListMade<ListOfVeskDomain>(this, kAbstract);
    for (VeskAggregate* l : {static_cast<VeskAggregate*>(optionals), static_cast<VeskAggregate*>(complexes),
                             static_cast<VeskAggregate*>(abstracts)})
        if (l) l->resize(0, -1);
    forEachDomain(this, [&](VeskDomain* d) {
        if (optionals)
            if (ListOfVeskAttribute* own = d->declaredAttributes())
                for (uint32_t i = 0; i < own->count(); ++i)
                    if (VeskAttribute* a = own->at(static_cast<int32_t>(i)); a && a->isOptional()) optionals->append(a);
        if (complexes && d->isComplex()) complexes->append(d);
        if (abstracts && d->isAbstract()) abstracts->append(d);
    });
}

void VeskDesign::collectSchemas() {
    // The mark set tags each design that owns the domain of an extent in a data section.
    // vesk_mark_end must run to release the set. Schemas are then added in the order of the
    // designs in memory: if S2 was made before S1, S2 is added first.
    const uint32_t set = vesk_mark_begin();
    for (VeskDesignSection* s = firstSection_; s; s = s->next()) {
        if (s->kind() != kVeskDataSection) continue;
        for (VeskExtent* e = s->firstExtent(); e; e = e->nextInSection)
            if (e->domain && e->domain->design()) vesk_mark(e->domain->design(), set);
    }
    VeskDesign* defaultSchema = vesk_default_schema();
    // A design is never its own schema (that would make domain look-up loop).
    for (uint32_t i = 0; i < vesk_design_count(); ++i) {
        VeskDesign* d = vesk_design_at(i);
        if (d != this && d != defaultSchema && vesk_is_marked(d, set)) addSchema(d);
    }
    vesk_mark_end(set);
}

// ---- Short names ------------------------------------------------------------------

void VeskDesign::loadShortNames() {
    // Without the locate service or a design name, nothing happens. The exact name is tried first,
    // then the lower-case name. A file that is found but cannot be opened reports 1003; an opened
    // file reports 1063 before it is read.
    auto locate = vesk_services().locateDesignFile;
    if (!locate || !name_) return;
    const char* found = locate(name_, "nam");
    std::string path;
    if (found) {
        path = found;
    } else {
        std::string lower = name_;
        vesk_strlower(lower.data());
        if (const char* f = locate(lower.c_str(), "nam")) path = f;
    }
    if (path.empty()) return;
    FILE* file = vesk_fopen(path.c_str(), "r");
    if (!file) {
        vesk_report(vesk_general_messages(), 1003, path.c_str());
        return;
    }
    vesk_report(vesk_general_messages(), 1063, path.c_str());
    readShortNames(file);
    std::fclose(file);
}

void VeskDesign::readShortNames(FILE* file) {
    if (!file) return;
    // The previous table is freed before reading, so a failed allocation leaves no table and
    // nothing is applied. Keys are short names and values are long names, compared without case.
    delete shortNames_;
    shortNames_ = new (std::nothrow) DictionaryOfString;
    if (!shortNames_) return;
    shortNames_->caseSensitive(false);
    char line[1024];
    int lineNumber = 0;
    while (std::fgets(line, sizeof line, file)) {
        ++lineNumber;
        const size_t n = std::strlen(line);
        // A line with no '\n' that is not at end of file filled the buffer. The rest of that line
        // is consumed so its tail is not parsed as the next line, and it counts as one line. A
        // last line without '\n' at end of file is parsed normally.
        if (n > 0 && line[n - 1] != '\n' && !std::feof(file)) {
            // Longer than 1023 characters: reported and skipped whole.
            vesk_report(vesk_general_messages(), 1004, vesk_str_or(name_, ""), lineNumber);
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
            continue;
        }
        std::string longName, shortName;
        bool syntaxError;
        if (parseAliasLine(line, &longName, &shortName, &syntaxError))
            shortNames_->put(shortName.c_str(), longName.c_str());
        else if (syntaxError)
            vesk_report(vesk_general_messages(), 1004, vesk_str_or(name_, ""), lineNumber);
    }
    // The table is applied even when no line entered a name.
    applyShortNames();
}

void VeskDesign::applyShortNames() {
    if (!shortNames_) return;
    ListOfString* keys = shortNames_->keys();
    ListOfString* values = shortNames_->listOfValues();
    if (!keys || !values) return;
    VeskDesign* defaultSchema = vesk_default_schema();
    // Keys and values are paired by index, stopping at the shorter list.
    for (uint32_t i = 0; i < keys->count() && i < values->count(); ++i) {
        const char* key = keys->at(i);
        const char* longName = values->at(i);
        // Short names containing '/' or a space are skipped, even though the parser accepts '/'.
        if (!key || std::strchr(key, '/') || std::strchr(key, ' ')) continue;
        VeskDomain* d = nullptr;
        // The long name is looked up in the design's own name table, then the default schema's
        // table, then the run-time types. The design's schemas are not searched here, unlike in
        // vesk_find_domain.
        if (longName && *longName) {
            d = domainInNameTable(this, longName);
            if (!d) d = domainInNameTable(defaultSchema, longName);
            if (!d) d = runtimeDomain(longName);
        }
        if (d) {
            // A short name the domain already has is kept, so the first entry applied for a domain
            // wins. A name not found as a domain goes to the definedTypeShortName service when
            // present, with "" for a null long name.
            if (!d->shortName()) d->setShortName(key);
        } else if (vesk_services().definedTypeShortName) {
            vesk_services().definedTypeShortName(this, longName ? longName : "", key);
        }
    }
}
