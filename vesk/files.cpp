// File primitives and path splitting and joining.
//
// Renaming is one rename(2): POSIX replaces an existing target atomically,
// so a save that renames its temporary file over the target never passes
// through a moment without the target, and a failed rename keeps it.
// Removing reports its own failures (a missing file is not one), since its
// callers usually clean up after another failure and do not look.
#include "vesk/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "vesk/messages.h"
#include "vesk/refstring.h"

namespace {

constexpr char kSeparator = '/';

// Start of the last path component (the whole path when it has no separator).
const char* lastComponent(const char* path) {
    const char* sep = std::strrchr(path, kSeparator);
    return sep ? sep + 1 : path;
}

const char* keep(VeskRefString& result, const char* text, size_t length) {
    result.assignN(text, length);
    return result.text();
}

}  // namespace

FILE* vesk_fopen(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    return std::fopen(path, mode);
}

int vesk_remove(const char* path) {
    if (path && *path) {
        if (std::remove(path) == 0 || errno == ENOENT) return 0;
    }
    vesk_report(vesk_io_messages(), 2035, path ? path : "");
    return 1;
}

int vesk_rename(const char* from, const char* to) {
    if (!from || !to || !*from || !*to) return 1;
    return std::rename(from, to) == 0 ? 0 : 1;
}

int vesk_is_dir(const char* path) {
    struct stat info;
    if (!path || stat(path, &info) != 0) return 0;
    return S_ISDIR(info.st_mode) ? 1 : 0;
}

int vesk_exists(const char* path) {
    return path && access(path, F_OK) == 0 ? 1 : 0;
}

const char* vesk_path_dir(const char* path) {
    static VeskRefString result;
    if (!path || !*path) return nullptr;
    const char* name = lastComponent(path);
    if (name == path) return nullptr;
    return keep(result, path, name - path);
}

const char* vesk_path_name(const char* path) {
    static VeskRefString result;
    if (!path || !*path) return nullptr;
    const char* name = lastComponent(path);
    const char* dot = std::strrchr(name, '.');
    size_t length = dot ? dot - name : std::strlen(name);
    if (length == 0) return nullptr;
    return keep(result, name, length);
}

const char* vesk_path_ext(const char* path) {
    static VeskRefString result;
    if (!path || !*path) return nullptr;
    const char* dot = std::strrchr(lastComponent(path), '.');
    if (!dot) return nullptr;
    return keep(result, dot + 1, std::strlen(dot + 1));
}

const char* vesk_make_path(const char* directory, const char* name, const char* extension) {
    static VeskRefString result;
    if (!directory) directory = "";
    if (!name) name = "";
    if (!extension) extension = "";
    // Built apart from the result: an argument may be the previous result.
    std::string path = directory;
    if (!path.empty() && *name && path.back() != kSeparator) path += kSeparator;
    path += name;
    if (*extension) {
        path += '.';
        path += extension;
    }
    result.assign(path.c_str());
    return result.text();
}
