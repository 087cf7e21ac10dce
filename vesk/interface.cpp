// The library object: start-up, the banner, designs made and found through
// it, schema generation, and the service hooks through which designs and
// objects reach the library object, the directory and the identifiers.
//
// Start-up order (initialize), fixed:
//   1. state 2; the banner;
//   2. the run-time types completed (the first type lookup runs every
//      describe callback once), so all types are whole before any design;
//   3. the identifier table (200 prefixes), before any design, since every
//      persistent design gets its allocators when it is made;
//   4. the directory and its start-up: "tarnbolt3_0", the search path;
//   5. the current design "unnamed"; state 3, registrations closed.
// Designs made during steps 4-5 call the start hook again, which returns at
// once in state 2.
#include "vesk/interface.h"

#include <cstdarg>
#include <new>

#include "vesk/design.h"
#include "vesk/directory.h"
#include "vesk/formats/oid.h"
#include "vesk/messages.h"
#include "vesk/services.h"
#include "vesk/strings.h"
#include "vesk/types.h"

namespace {

constinit VeskInterface gInterface;

// The maker's notice stays neutral: no company is named.
constexpr const char* kBannerLines[] = {
    kVeskKitLine, kVeskReleaseLine, "", "Vesk object database", "Copyright 1994-2025. All rights reserved.",
};
constexpr const char* kBannerRule = "-----------------------------------------";
constexpr int kBannerWidth = 80;

void reportText(uint32_t severity, const char* format, va_list args) {
    VeskMessage m{1, severity, format, nullptr};
    vesk_reporter()->report(vesk_general_messages(), &m, args);
}

void printCentred(const char* line) {
    char buffer[kBannerWidth + 1];
    vesk_center(buffer, line, kBannerWidth);
    vesk_interface().message("%s", buffer);
}

}  // namespace

VeskInterface& vesk_interface() { return gInterface; }

// ---- Before the start ----------------------------------------------------------

void VeskInterface::quiet(bool flag) { vesk_set_quiet(flag); }

VeskReporter* VeskInterface::reporter() { return vesk_reporter(); }

#define VESK_INTERFACE_TEXT(name, severity)           \
    void VeskInterface::name(const char* format, ...) { \
        va_list args;                                   \
        va_start(args, format);                         \
        reportText(severity, format, args);             \
        va_end(args);                                   \
    }
VESK_INTERFACE_TEXT(error, kVeskError)
VESK_INTERFACE_TEXT(warning, kVeskWarning)
VESK_INTERFACE_TEXT(message, kVeskInformation)
#undef VESK_INTERFACE_TEXT

void VeskInterface::printBanner() {
    // Banner lines print without the "VESK" context.
    VeskTraceScope noContext(nullptr);
    for (const char* line : kBannerLines) printCentred(line);
    printCentred("");
    printCentred(kBannerRule);
}

// ---- Start ------------------------------------------------------------------------

void VeskInterface::initialize() {
    if (state_ == 2 || state_ == 3) return;
    state_ = 2;
    printBanner();
    VeskObject::typePtr.get();
    if (!oidTable_) oidTable_ = new VeskOIDTable(200);
    if (!directory_) {
        directory_ = new VeskDesignDirectory;
        directory_->init();
    }
    if (VeskDesign* unnamed = new (std::nothrow) VeskDesign("unnamed")) current_ = unnamed;
    state_ = 3;
    vesk_library_set_ready(true);
}

// ---- Operations ---------------------------------------------------------------------

VeskDesign* VeskInterface::design() {
    initialize();
    return current_;
}

VeskDesignDirectory* VeskInterface::designDirectory() {
    initialize();
    return directory_;
}

VeskDesign* VeskInterface::defaultSchema() {
    initialize();
    return defaultSchema_;
}

VeskOIDTable* VeskInterface::oidTable() {
    initialize();
    return oidTable_;
}

VeskDesign* VeskInterface::findDesign(const char* name) {
    initialize();
    return directory_ ? directory_->load(name) : nullptr;
}

VeskDesign* VeskInterface::findLoadedDesign(const char* name) {
    initialize();
    return directory_ ? directory_->find(name) : nullptr;
}

VeskDesign* VeskInterface::newDesign(const char* nameOrPath, VeskDesign* schema) {
    initialize();
    VeskDesign* d = new (std::nothrow) VeskDesign(nameOrPath, schema);
    if (d) current_ = d;
    return d;
}

bool VeskInterface::parseOid(const char* text, uint32_t* id) {
    initialize();
    return oidTable_ && oidTable_->parse(text, id);
}

bool VeskInterface::formatOid(uint32_t id, char* buffer) {
    initialize();
    return oidTable_ && oidTable_->format(id, buffer);
}

ListOfVeskDesign* VeskInterface::designs() {
    initialize();
    return directory_ ? directory_->designs() : nullptr;
}

ListOfString* VeskInterface::searchPath() {
    initialize();
    return directory_ ? directory_->searchPath() : nullptr;
}

void VeskInterface::designDestroyed(VeskDesign* design) {
    if (!design) return;
    if (current_ == design) current_ = nullptr;
    if (defaultSchema_ == design) defaultSchema_ = nullptr;
}

VeskDesign* VeskInterface::generateSchema(const char* name, bool save) {
    initialize();
    if (!name) {
        vesk_report(vesk_general_messages(), 1033);
        return nullptr;
    }
    VeskDesign* design = directory_ ? directory_->find(name) : nullptr;
    if (!design) {
        design = new (std::nothrow) VeskDesign(name, defaultSchema_);
        if (!design) return nullptr;
        VeskDesignFileInfo found;
        bool inPath = directory_ && directory_->locate(name, &found);
        vesk_report(vesk_general_messages(), inPath ? 1032 : 1034, name);
    }
    vesk_generate_domains(design, name);
    if (save) design->save();
    return design;
}

// ---- Service hooks ---------------------------------------------------------------------

namespace {

VeskDesignDirectory* directory() { return gInterface.directoryField(); }
VeskOIDTable* oids() { return gInterface.oidTableField(); }

}  // namespace

void vesk_install_library_services() {
    VeskServices& s = vesk_services();
    s.startLibrary = [] { gInterface.initialize(); };
    s.currentDesign = [] { return gInterface.currentDesignField(); };
    s.defaultSchema = [] { return gInterface.defaultSchemaField(); };
    s.findDesign = [](const char* name) -> VeskDesign* {
        // A name asked for while start-up runs can only be in memory.
        if (!gInterface.isReady()) return directory() ? directory()->find(name) : nullptr;
        return gInterface.findDesign(name);
    };
    s.designNamed = [](VeskDesign* d, const char*) {
        if (directory()) directory()->rename(d);
    };
    s.designDestroyed = [](VeskDesign* d) {
        gInterface.designDestroyed(d);
        if (directory()) directory()->forget(d);
    };
    s.firstSearchDirectory = []() -> const char* {
        return directory() ? directory()->firstSearchDirectory() : nullptr;
    };
    s.locateDesignFile = [](const char* name, const char* extension) -> const char* {
        static VeskRefString found;
        if (!directory()) return nullptr;
        return directory()->findFile(directory()->searchPath(), name, extension, &found);
    };
    s.designCreated = [](VeskDesign* d) { vesk_oid_design_created(oids(), d); };
    s.designReleased = [](VeskDesign* d) { vesk_oid_design_released(d); };
    s.oidChanged = [](VeskObject* o, uint32_t oldId, uint32_t newId) { vesk_oid_changed(oids(), o, oldId, newId); };
    s.oidChangesDesign = [](VeskObject* o, VeskDesign* from, VeskDesign* to) {
        vesk_oid_changes_design(oids(), o, from, to);
    };
    s.findById = [](VeskDesign* d, uint32_t id) -> VeskObject* { return oids() ? oids()->find(id, d) : nullptr; };
}
