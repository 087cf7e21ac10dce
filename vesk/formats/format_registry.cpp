// The format registry, detection, reading and the save road.
//
// The registry is small (a dozen names) and touched once per read or save,
// so names and extensions live in two short lists searched in order,
// ignoring ASCII case; registration order is what the extension lists
// keep.
//
// Save, states of the target T and the temporary file X:
//   1. X created exclusively (O_EXCL) beside T, so that no other save, of
//      this process or another, writes into it; T untouched.
//   2. The writer writes X through a VeskOutputFile; every flush is
//      checked (sticky error flag), then the final flush, fsync and fclose.
//   3a. Any failure: X removed, 2037 reported, T untouched.
//   3b. Success: rename(X, T), one atomic step: T is the old or the new
//      file at every moment. A failed rename removes X and reports 2036.
// Protection (TargetProtection): a save never weakens what guarded T. A T
// the user may not write is refused before X exists (2037, T untouched),
// as a direct write would have been; X takes T's owner and group where the
// user may set them, then T's permission bits, before a byte is written.
// A new T gets the mode of any new file (0666 under the umask).
#include "vesk/formats/format_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "vesk/design.h"
#include "vesk/files.h"
#include "vesk/library.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/native_io.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/formats/zip_container.h"
#include "vesk/messages.h"
#include "vesk/services.h"
#include "vesk/strings.h"
#include "vesk/typed_aggregates.h"

namespace {

struct NameEntry {
    VeskRefString name;
    VeskFormat* row;
};

struct ExtensionEntry {
    VeskRefString extension;
    VeskRefString formats;
};

// Built-in rows; the native code installs readers and writers into its
// rows when it exists.
VeskFormat g_builtinRows[] = {
    {"step", "stp", "stp;step;p21;ifc", vesk_p21_read, vesk_p21_write, 0},
    {"step-zip", "stp", "stp;step;p21;ifcZIP;zip", vesk_zip_read, vesk_zip_write_step, 7},
    {"zip", "zip", "zip", vesk_zip_read, vesk_zip_write_step, 7},
    {"vesktxt", "vesk", "vesk;vsk;exg", nullptr, nullptr, 0},
    {"veskbin", "vesk", "vesk;vsk;exg", nullptr, nullptr, 1},
    {"xml", "xml", "xml", nullptr, nullptr, 0},
};

// Process-wide, never freed.
VeskVectorOf<NameEntry*>& names() {
    static auto* all = new VeskVectorOf<NameEntry*>;
    return *all;
}

VeskVectorOf<ExtensionEntry*>& extensionTable() {
    static auto* all = new VeskVectorOf<ExtensionEntry*>;
    return *all;
}

NameEntry* findName(const char* name) {
    for (NameEntry* e : names())
        if (vesk_strcasecmp(e->name.text(), name) == 0) return e;
    return nullptr;
}

ExtensionEntry* findExtension(const char* extension) {
    for (ExtensionEntry* e : extensionTable())
        if (vesk_strcasecmp(e->extension.text(), extension) == 0) return e;
    return nullptr;
}

VeskFormat* enter(const char* name, VeskFormat* row) {
    if (NameEntry* e = findName(name)) {
        VeskFormat* old = e->row;
        e->row = row;
        return old;
    }
    names().append(new NameEntry{VeskRefString(name), row});
    return nullptr;
}

void init() {
    static bool done = false;
    if (done) return;
    done = true;
    for (VeskFormat& row : g_builtinRows) {
        enter(row.name, &row);
        vesk_format_extensions(row.name, row.extensions);
    }
    const struct {
        const char* alias;
        const char* row;
    } aliases[] = {{"default", "step"},     {"p21", "step"},      {"p21-zip", "step-zip"},
                   {"standard_3.0", "veskbin"}, {"standard", "veskbin"}, {"binary", "veskbin"},
                   {"vesk_r3.0", "vesktxt"},  {"vesk", "vesktxt"}};
    for (const auto& a : aliases) enter(a.alias, findName(a.row)->row);
}

bool startsWith(const uint8_t* bytes, uint64_t count, const char* text) {
    const size_t n = std::strlen(text);
    return count >= n && std::memcmp(bytes, text, n) == 0;
}

bool isSpace(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A free-text information message in the general set.
void inform(const char* format, const char* value) {
    static VeskMessage m{1, kVeskInformation, nullptr, nullptr};
    m.format = format;
    vesk_report_message(vesk_general_messages(), &m, value);
}

// The temporary file beside the target: "<dir><name>.%%%" and six
// characters, created exclusively with the permissions a new file gets.
// Returns the open file and its path, or null (errno set) when no name
// could be taken.
FILE* createTemporary(const std::string& base, const char* mode, std::string* path) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static uint64_t counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 32) ^ (++counter << 20);
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        char suffix[7];
        uint64_t bits = seed >> 16;
        for (int i = 0; i < 6; ++i, bits /= 36) suffix[i] = kChars[bits % 36];
        suffix[6] = '\0';
        *path = base + suffix;
        int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        FILE* f = fdopen(fd, mode);
        if (!f) {
            close(fd);
            unlink(path->c_str());
        }
        return f;
    }
    errno = EEXIST;
    return nullptr;
}

// What protected an existing target, to be given to its replacement.
struct TargetProtection {
    bool exists = false;
    struct stat info {};
};

// Takes the target's protection. False (errno set) when the target exists
// and the user may not write it.
bool readProtection(const std::string& target, TargetProtection* p) {
    if (stat(target.c_str(), &p->info) != 0) return true;  // a new file, or the open reports why
    p->exists = S_ISREG(p->info.st_mode);
    return !p->exists || access(target.c_str(), W_OK) == 0;
}

// Gives the temporary file the old target's owner and group (each where
// the user may; a group the user is no member of stays the user's) and then
// its permission bits, which a change of owner may have cleared. False when
// the bits could not be set: the new file would be less protected.
bool applyProtection(FILE* f, const TargetProtection& p) {
    if (!p.exists) return true;
    const int fd = fileno(f);
    if (fchown(fd, p.info.st_uid, p.info.st_gid) != 0) (void)!fchown(fd, static_cast<uid_t>(-1), p.info.st_gid);
    return fchmod(fd, p.info.st_mode & 07777) == 0;
}

// Flush, sync and close, each checked (each a fault point); the file is
// closed whatever happens. True when all succeeded.
bool finish(FILE* f) {
    bool ok = !vesk_io_fault_point() && std::fflush(f) == 0;
    ok = !vesk_io_fault_point() && fsync(fileno(f)) == 0 && ok;
    const bool closed = std::fclose(f) == 0;
    return !vesk_io_fault_point() && closed && ok;
}

const char* ownsCanonicalName(const char* name) {
    VeskFormat* row = vesk_format_find(name);
    return row ? row->name : nullptr;
}

const char* ownsDefaultExtension(const char* format) {
    VeskFormat* row = vesk_format_find(format);
    return row ? row->extension : nullptr;
}

bool ownsExtension(const char* format, const char* extension) {
    return vesk_format_find(format) && vesk_default_extension(extension, format) == nullptr;
}

bool saveHook(VeskDesign* design, const char* fileName) { return vesk_save_design(design, fileName, nullptr) == 0; }

}  // namespace

// ---- Registry ------------------------------------------------------------------------

VeskFormat* vesk_format_register(const char* name, VeskFormat* row) {
    init();
    if (!name || !*name) return nullptr;
    return enter(name, row);
}

VeskFormat* vesk_format_find(const char* name) {
    init();
    if (!name) return nullptr;
    NameEntry* e = findName(name);
    return e ? e->row : nullptr;
}

void vesk_format_extensions(const char* format, const char* list) {
    init();
    if (!format || !*format || !list) return;
    for (const char* p = list; *p;) {
        const char* end = std::strchr(p, ';');
        if (!end) end = p + std::strlen(p);
        if (end > p) {
            std::string item(p, static_cast<size_t>(end - p));
            ExtensionEntry* e = findExtension(item.c_str());
            if (!e) {
                extensionTable().append(new ExtensionEntry{VeskRefString(item.c_str()), VeskRefString(format)});
            } else if (!vesk_list_contains(e->formats.text(), format)) {
                e->formats.append(";");
                e->formats.append(format);
            }
        }
        p = *end ? end + 1 : end;
    }
}

const char* vesk_extension_formats(const char* extension) {
    init();
    ExtensionEntry* e = extension ? findExtension(extension) : nullptr;
    return e ? e->formats.text() : nullptr;
}

bool vesk_list_contains(const char* list, const char* name) {
    if (!list || !*list || !name || !*name) return false;
    const size_t n = std::strlen(name);
    for (const char* p = list;;) {
        const char* end = std::strchr(p, ';');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (length == n && std::memcmp(p, name, n) == 0) return true;
        if (!end) return false;
        p = end + 1;
    }
}

const char* vesk_default_extension(const char* extension, const char* format) {
    VeskFormat* row = vesk_format_find(format);
    if (!row || !row->extension) return nullptr;
    if (!extension || !*extension) return row->extension;
    const char* formats = vesk_extension_formats(extension);
    if (formats && !vesk_list_contains(formats, row->name)) return row->extension;
    return nullptr;
}

ListOfString* vesk_design_extensions() {
    static ListOfString list(0);
    if (list.count() == 0)
        for (const char* e : {"vesk", "vsk", "exg", "stp", "step", "p21", "pdes", "ifc"}) list.add(e);
    return &list;
}

// ---- Detection -----------------------------------------------------------------------

const char* vesk_detect_p21(const uint8_t* bytes, uint64_t count) {
    uint64_t i = 0;
    while (i < count) {
        if (isSpace(bytes[i])) {
            ++i;
        } else if (bytes[i] == '/' && i + 1 < count && bytes[i + 1] == '*') {
            // The character right after "/*" already belongs to the comment.
            uint64_t j = i + 2;
            while (j + 1 < count && !(bytes[j] == '*' && bytes[j + 1] == '/')) ++j;
            if (j + 1 >= count) return nullptr;  // ends inside the comment
            i = j + 2;
        } else {
            return startsWith(bytes + i, count - i, "ISO-10303-21") ? "p21" : nullptr;
        }
    }
    return nullptr;
}

const char* vesk_detect_zip(const uint8_t* bytes, uint64_t count) {
    return count >= 4 && bytes[0] == 0x50 && bytes[1] == 0x4B && bytes[2] == 0x03 && bytes[3] == 0x04 ? "zip"
                                                                                                         : nullptr;
}

const char* vesk_detect_native(const uint8_t* bytes, uint64_t count) {
    if (startsWith(bytes, count, "Format = \"standard_3.0\"")) return "veskbin";
    if (startsWith(bytes, count, "Format = \"vesk_r3.0\"")) return "vesktxt";
    return nullptr;
}

const char* vesk_detect_xml(const uint8_t* bytes, uint64_t count) {
    uint64_t i = 0;
    while (i < count && isSpace(bytes[i])) ++i;
    return i < count && bytes[i] == '<' ? "xml" : nullptr;
}

const char* vesk_format_detect(const uint8_t* bytes, uint64_t count) {
    init();
    if (!bytes || count == 0) return nullptr;
    for (auto* detect : {vesk_detect_p21, vesk_detect_zip, vesk_detect_native, vesk_detect_xml})
        if (const char* name = detect(bytes, count)) return name;
    return nullptr;
}

// ---- Reading --------------------------------------------------------------------------

VeskDesign* vesk_read_stream(VeskInputStream* stream) {
    if (!stream) return nullptr;
    if (stream->position >= stream->end && stream->fill() == 0) return nullptr;
    const char* detected = vesk_format_detect(stream->buffer + stream->position, stream->end - stream->position);
    if (!detected) {
        vesk_error(vesk_io_messages(), "Could not determine format of file\n");
        return nullptr;
    }
    VeskFormat* row = vesk_format_find(detected);
    if (!row || !row->reader) {
        vesk_error(vesk_io_messages(), "No reader for format '%s'\n", detected);
        return nullptr;
    }
    VeskDesign* design = row->reader(stream);
    if (design && !design->format()) design->setFormat(row->name);
    return design;
}

VeskDesign* vesk_read_file(const char* path) {
    FILE* f = vesk_fopen(path, "rb");
    if (!f) {
        vesk_report(vesk_io_messages(), 2034, path ? path : "");
        return nullptr;
    }
    const char* base = vesk_path_name(path);
    VeskInputFile in(f, base);
    VeskDesign* design = vesk_read_stream(&in);
    std::fclose(f);
    return design;
}

// ---- Saving ----------------------------------------------------------------------------

namespace {

// The save road from the target's protection to the rename; `base` is the
// stem of the temporary file's name.
int saveTo(VeskDesign* design, VeskFormat* row, const std::string& name, const std::string& target,
           const std::string& base) {
    vesk_reporter()->pushTrace(nullptr);
    inform("Writing design \"%s\"", name.c_str());
    inform("  format - %s", row->name);
    inform("  file --- %s", target.c_str());
    vesk_reporter()->popTrace();

    TargetProtection protection;
    if (!readProtection(target, &protection)) {
        vesk_report(vesk_io_messages(), 2037, target.c_str());
        return 1;
    }
    std::string temporary;
    FILE* f = createTemporary(base, (row->flags & 1) ? "wb" : "w", &temporary);
    if (!f) {
        // The temporary name is ours; the user knows the target.
        const std::string why = target + " (" + std::strerror(errno) + ")";
        vesk_report(vesk_io_messages(), 2034, why.c_str());
        return 1;
    }
    if (!applyProtection(f, protection)) {
        std::fclose(f);
        vesk_report(vesk_io_messages(), 2037, target.c_str());
        vesk_remove(temporary.c_str());
        return 1;
    }
    int result;
    {
        VeskOutputFile out(f, target.c_str());
        result = row->writer(design, &out);
        if (out.flush() != 0 && result == 0) result = 1;
    }
    if (!finish(f) && result == 0) result = 1;
    if (result != 0) {
        vesk_report(vesk_io_messages(), 2037, target.c_str());
        vesk_remove(temporary.c_str());
        return result;
    }
    if (vesk_io_fault_point() || vesk_rename(temporary.c_str(), target.c_str()) != 0) {
        vesk_report(vesk_io_messages(), 2036, target.c_str());
        vesk_remove(temporary.c_str());
        return 1;
    }
    return 0;
}

VeskFormat* writerOf(VeskDesign* design, const char** format) {
    if (!*format) *format = design->format() ? design->format() : "default";
    VeskFormat* row = vesk_format_find(*format);
    if (!row || !row->writer) {
        vesk_error(vesk_io_messages(), "No writer for format '%s'\n", *format);
        return nullptr;
    }
    return row;
}

}  // namespace

int vesk_save_design(VeskDesign* design, const char* path, const char* format) {
    if (!design) return 0;
    VeskFormat* row = writerOf(design, &format);
    if (!row) return 1;

    // The path functions keep one buffer each: copy their results out.
    std::string name, dir, ext;
    if (path && *path) {
        if (const char* s = vesk_path_name(path)) name = s;
        if (const char* s = vesk_path_dir(path)) dir = s;
        if (const char* s = vesk_path_ext(path)) ext = s;
    }
    if (name.empty()) name = design->name() && *design->name() ? design->name() : "unnamed";
    if (dir.empty()) dir = design->directory();
    if (ext.empty()) ext = design->extension();
    if (ext.empty() && row->extension) ext = row->extension;
    const std::string target = vesk_make_path(dir.c_str(), name.c_str(), ext.c_str());
    const std::string base = std::string(vesk_make_path(dir.c_str(), name.c_str(), "%%%"));
    return saveTo(design, row, name, target, base);
}

int vesk_save_design_at(VeskDesign* design, const char* target, const char* format) {
    if (!design) return 0;
    if (!target || !*target) {
        vesk_report(vesk_io_messages(), 2037, "");
        return 1;
    }
    VeskFormat* row = writerOf(design, &format);
    if (!row) return 1;
    const std::string name = design->name() ? design->name() : "";
    // The temporary file lies beside the target: its folder, a hidden name.
    const char* slash = std::strrchr(target, '/');
    const std::string base = std::string(target, slash ? static_cast<size_t>(slash - target + 1) : 0) + ".%%%";
    return saveTo(design, row, name, target, base);
}

int vesk_save_modified_schemas(VeskDesign* design) {
    if (!design) return 0;
    design->collectSchemas();
    VeskDesign* defaultSchema = vesk_default_schema();
    ListOfVeskDesign* schemas = design->schemas();
    for (uint32_t i = 0; schemas && i < schemas->count(); ++i) {
        VeskDesign* s = schemas->at(static_cast<int32_t>(i));
        if (!s || s == design || s == defaultSchema || !s->isModified()) continue;
        vesk_warning(vesk_general_messages(), "Saving schema '%s'.", vesk_str_or(s->name(), ""));
        s->save();
    }
    return 0;
}

void vesk_install_format_services() {
    VeskServices& s = vesk_services();
    s.formatCanonicalName = ownsCanonicalName;
    s.formatDefaultExtension = ownsDefaultExtension;
    s.formatOwnsExtension = ownsExtension;
    s.saveDesign = saveHook;
    s.readFile = vesk_read_file;
    s.initHeader = vesk_init_header;
    s.schemaFixups = vesk_schema_fixups;
    s.definedTypeShortName = vesk_defined_type_short_name;
    vesk_p21_install_reference_hooks();
    vesk_install_native_formats();
}
