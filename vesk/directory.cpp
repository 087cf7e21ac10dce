// The design directory: registration of designs by name, the search path,
// finding, loading and reading design files, and the built-in schema design
// "tarnbolt3_0". See directory.h.
//
// Invariants:
// 1. A design is registered under at most one name, its own; a name maps
//    to at most one design (the first registered) or to the placeholder.
// 2. A name maps to the placeholder only while its file is being read;
//    every way out of a read drops that mapping unless a design took it.
// 3. Destroying a design drops exactly that design's registration (by
//    identity), never another design of the same name.
//
// A file whose reading leads back to a design being read (a design that is
// its own schema, or a cycle of schemas) is refused with an error and null
// for that lookup; the process goes on and the outer read returns what its
// reader makes of the failure.
#include "vesk/directory.h"

#include <cstring>
#include <new>
#include <string>

#include "vesk/config.h"
#include "vesk/domain.h"
#include "vesk/files.h"
#include "vesk/interface.h"
#include "vesk/messages.h"
#include "vesk/services.h"
#include "vesk/types.h"

VeskTypePtr ListOfVeskHandle::typePtr;
VeskTypePtr DictionaryOfVeskHandle::typePtr;

namespace {

std::string copyOf(const char* text) { return text ? text : ""; }

// A cycle is an error the caller sees, not the end of the process: the
// catalog's fatal rows 1067 and 1068 are reported with severity error and
// their own texts.
void reportCycle(uint32_t code, const char* name) {
    const VeskMessage* row = vesk_general_messages()->find(code);
    if (VESK_NEVER(!row)) return;
    VeskMessage asError = *row;
    asError.flags = (asError.flags & ~kVeskSeverityMask) | kVeskError;
    vesk_report_message(vesk_general_messages(), &asError, name);
}

bool isAbsolute(const char* name) { return name[0] == '/'; }

}  // namespace

// ---- Registration by name ---------------------------------------------------------

void VeskDesignDirectory::init() {
    // The run-time types are complete: the library object looked one up.
    designs_ = new DictionaryOfVeskDesign;
    designs_->caseSensitive(false);
    searchPath_ = new ListOfString(0);
    placeholder_ = new VeskDesign;
    vesk_init_tarnbolt_types(this);
    setSearchPath(vesk_design_search_text());
}

VeskDesign* VeskDesignDirectory::find(const char* name) {
    if (!designs_ || !name) return nullptr;
    return designs_->get(name);
}

ListOfVeskDesign* VeskDesignDirectory::designs() { return designs_ ? designs_->listOfValues() : nullptr; }

void VeskDesignDirectory::rename(VeskDesign* design) {
    if (!designs_ || !design) return;
    designs_->removeDesign(design);
    const char* name = design->name();
    if (!name || !*name) return;
    VeskDesign* holder = designs_->get(name);
    if (holder && holder != placeholder_) {
        vesk_warning(vesk_general_messages(), "Design named '%s' already exists", name);
        return;
    }
    designs_->put(name, design);
}

void VeskDesignDirectory::forget(VeskDesign* design) {
    if (designs_ && design) designs_->removeDesign(design);
}

void VeskDesignDirectory::dropPlaceholder(const char* name) {
    if (designs_ && name && designs_->get(name) == placeholder_) designs_->remove(name);
}

// ---- Search path ---------------------------------------------------------------------

void VeskDesignDirectory::setSearchPath(const char* text) {
    if (!searchPath_) searchPath_ = new ListOfString(0);
    searchPath_->resize(0, -1);
    if (!text) return;
    std::string all = text;
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find(';', start);
        if (end == std::string::npos) end = all.size();
        std::string item = all.substr(start, end - start);
        if (!item.empty() && !searchPath_->contains(item.c_str())) searchPath_->add(item.c_str());
        start = end + 1;
    }
}

const char* VeskDesignDirectory::firstSearchDirectory() {
    return searchPath_ && searchPath_->count() > 0 ? searchPath_->get(0) : nullptr;
}

const char* VeskDesignDirectory::findFile(ListOfString* directories, const char* name, const char* extension,
                                          VeskRefString* path) {
    if (path) path->release();
    if (!name || !*name || !path) return nullptr;
    if (isAbsolute(name) && vesk_exists(name)) {
        path->assign(name);
        return path->text();
    }
    const bool hasExtension = extension && *extension;
    const uint32_t count = directories ? directories->count() : 0;
    for (uint32_t i = 0; i < (count ? count : 1); ++i) {
        const char* dir = count ? directories->get(int32_t(i)) : ".";
        if (!dir) continue;
        if (hasExtension) {
            const char* candidate = vesk_make_path(dir, name, extension);
            if (vesk_exists(candidate)) {
                path->assign(candidate);
                return path->text();
            }
            continue;
        }
        for (const char* ext : kVeskDesignExtensions) {
            const char* candidate = vesk_make_path(dir, name, ext);
            if (vesk_exists(candidate)) {
                path->assign(candidate);
                return path->text();
            }
        }
    }
    return nullptr;
}

VeskDesignFileInfo* VeskDesignDirectory::locate(const char* path, VeskDesignFileInfo* info) {
    if (!path || !*path) return nullptr;
    // The path functions keep one result each: copy before the next call.
    const std::string dir = copyOf(vesk_path_dir(path));
    const char* n = vesk_path_name(path);
    if (!n) return nullptr;
    const std::string name = n;
    const char* e = vesk_path_ext(path);
    const std::string ext = copyOf(e);

    VeskRefString found;
    if (!dir.empty()) {
        ListOfString only(0);
        only.add(dir.c_str());
        findFile(&only, name.c_str(), e ? ext.c_str() : nullptr, &found);
    } else {
        findFile(searchPath_, name.c_str(), e ? ext.c_str() : nullptr, &found);
    }
    if (found.isNull()) return nullptr;
    if (!info) info = new VeskDesignFileInfo;
    info->directory.assign(vesk_path_dir(found.text()));
    info->name.assign(vesk_path_name(found.text()));
    info->extension.assign(vesk_path_ext(found.text()));
    return info;
}

bool VeskDesignDirectory::exists(const char* name) {
    if (find(name)) return true;
    VeskDesignFileInfo info;
    return locate(name, &info) != nullptr;
}

// ---- Loading and reading ------------------------------------------------------------------

VeskDesign* VeskDesignDirectory::load(const char* name, const char* alias) {
    if (!name) return nullptr;
    const char* key = alias ? alias : name;
    if (VeskDesign* d = find(key)) {
        if (d == placeholder_ || d->state() == 1) {
            reportCycle(1068, key);
            return nullptr;
        }
        return d;
    }
    VeskDesignFileInfo file;
    if (!locate(name, &file)) return nullptr;
    if (alias && std::strcmp(alias, name) != 0) {
        VeskDesignFileInfo aliasInfo;
        aliasInfo.directory = file.directory;
        aliasInfo.name.assign(alias);
        aliasInfo.extension = file.extension;
        return read(file, &aliasInfo);
    }
    return read(file, nullptr);
}

VeskDesign* VeskDesignDirectory::read(const VeskDesignFileInfo& file, const VeskDesignFileInfo* alias) {
    const VeskDesignFileInfo& as = alias ? *alias : file;
    const std::string name = copyOf(as.name.text());
    if (VeskDesign* d = find(name.c_str())) {
        if (d == placeholder_ || d->state() == 1) {
            reportCycle(1067, name.c_str());
            return nullptr;
        }
        vesk_report(vesk_general_messages(), 1036, name.c_str());
        return d;
    }
    const std::string path = vesk_make_path(file.directory.text(), file.name.text(), file.extension.text());
    {
        VeskTraceScope noContext(nullptr);
        vesk_interface().message("Reading: %s", path.c_str());
    }
    const bool named = designs_ && !name.empty();
    if (named) designs_->put(name.c_str(), placeholder_);

    VeskDesign* design = nullptr;
    if (VeskDesign* (*reader)(const char*) = vesk_services().readFile)
        design = reader(path.c_str());
    else
        vesk_error(vesk_general_messages(), "Design file '%s' cannot be read: no reader is installed.",
                   path.c_str());

    if (!design) {
        if (named) dropPlaceholder(name.c_str());
        return nullptr;
    }
    design->setDirectory(as.directory.text());
    design->setExtension(as.extension.text());
    design->setName(name.c_str());
    // A design that already bore the name before it was read did not pass
    // through the naming hook: register it now.
    if (named && find(name.c_str()) != design) rename(design);
    if (named) dropPlaceholder(name.c_str());
    design->activate();
    return design;
}

// ---- The built-in schema "tarnbolt3_0" --------------------------------------------------

namespace {

struct Alias {
    const char* name;
    VeskTypePtr* type;
};

// Entered in this order.
const Alias kTarnboltAliases[] = {
    {"Undefined", &VeskObject::typePtr},
    {"String", &vesk_str_type},
    {"STR", &vesk_str_type},
    {"Integer", &vesk_int_type},
    {"VeskInteger", &vesk_int_type},
    {"Boolean", &vesk_boolean_type},
    {"BOOL", &vesk_boolean_type},
    {"VeskBoolean", &vesk_boolean_type},
    {"Float", &vesk_float_type},
    {"Real", &vesk_double_type},
    {"VeskReal", &vesk_double_type},
    {"Binary", &vesk_binary_str_type},
    {"LOGICAL", &vesk_logical_type},
    {"VeskLogical", &vesk_logical_type},
};

#define VESK_AGGREGATE_ALIASES(Word)                                                            \
    {#Word "String", &Word##String::typePtr}, {#Word "Integer", &Word##Integer::typePtr},       \
        {#Word "Boolean", &Word##Boolean::typePtr}, {#Word "Logical", &Word##Boolean::typePtr}, \
        {#Word "Float", &Word##Float::typePtr}, {#Word "Real", &Word##Double::typePtr},         \
        {#Word "Binary", &Word##Binary::typePtr}

const Alias kTarnboltAggregateAliases[] = {
    VESK_AGGREGATE_ALIASES(ListOf),
    VESK_AGGREGATE_ALIASES(SetOf),
    VESK_AGGREGATE_ALIASES(BagOf),
    VESK_AGGREGATE_ALIASES(ArrayOf),
};

#undef VESK_AGGREGATE_ALIASES

}  // namespace

void vesk_init_tarnbolt_types(VeskDesignDirectory*) {
    auto* schema = new (std::nothrow) VeskDesign("tarnbolt3_0");
    if (!schema) return;
    vesk_interface().setDefaultSchema(schema);
    // The domain describing domains comes first: every later domain is an
    // object of it.
    VeskDomain::typePtr.get()->generateDomain(schema);
    vesk_interface().generateSchema("tarnbolt3_0", false);
    auto enter = [schema](const Alias& alias) {
        VeskType* t = alias.type->get();
        if (VeskDomain* d = t ? t->domain() : nullptr) schema->addName(alias.name, d);
    };
    for (const Alias& alias : kTarnboltAliases) enter(alias);
    for (const Alias& alias : kTarnboltAggregateAliases) enter(alias);
    schema->setModified(false);
}

// ---- Registration ------------------------------------------------------------------------

namespace {

VeskType* describeHandleList(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr, nullptr, nullptr)
        ->setSchema("runtimeonly");
}

VeskType* describeHandleDictionary(VeskTypePtr* cell) {
    return vesk_describe_typed_dictionary(cell, &ListOfVeskHandle::typePtr,
                                          vesk_prototype_of<DictionaryOfVeskHandle>(cell)->valuesSlot());
}

}  // namespace

void vesk_register_directory_classes() {
    static ListOfVeskHandle listPrototype(0);
    vesk_register_class(&ListOfVeskHandle::typePtr, "ListOfVeskHandle", sizeof(ListOfVeskHandle), &listPrototype,
                        vesk_create_with_capacity<ListOfVeskHandle>, describeHandleList, vesk_identity_cast);
    static DictionaryOfVeskHandle dictionaryPrototype;
    vesk_register_class(&DictionaryOfVeskHandle::typePtr, "DictionaryOfVeskHandle", sizeof(DictionaryOfVeskHandle),
                        &dictionaryPrototype, vesk_create_object<DictionaryOfVeskHandle>, describeHandleDictionary,
                        vesk_identity_cast);
}
