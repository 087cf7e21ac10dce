// File primitives and path functions of the object database. File names are
// UTF-8 byte strings handed unchanged to the POSIX calls; the path separator
// is '/'. The design directory that uses them lives elsewhere.
#pragma once

#include <cstdio>

#include "vesk/base.h"

// The opened file, or null (also for a null path or mode).
FILE* vesk_fopen(const char* path, const char* mode);
// Removes a file. 0 when it was removed or did not exist; 1 for any other
// failure (null or empty path included), which is also reported as message
// 2035 "Unable to remove file: %s".
int vesk_remove(const char* path);
// Replaces the file `to` by the file `from` in one atomic rename: `to` is
// either the old or the new file at every moment, and a failed rename leaves
// both files as they were. 0 on success; nonzero on failure, which the
// caller reports (2036).
int vesk_rename(const char* from, const char* to);
// 1 when the path names a directory, else 0.
int vesk_is_dir(const char* path);
// 1 when the path exists (accessible at all), else 0.
int vesk_exists(const char* path);

// Path functions. Each keeps its result in a process-wide buffer of its own
// and returns its text, valid until the next call of the same function.
//
// The directory part up to and including the last '/'; null when there is
// none or the path is null or empty.
const char* vesk_path_dir(const char* path);
// The part after the last '/' up to its last '.' (or to its end when it has
// none); null when that is empty ("dir/.hidden") or the path is null or empty.
const char* vesk_path_name(const char* path);
// The text after the last '.' of the part after the last '/' (empty when the
// name ends with '.'); null when there is no '.' or the path is null or empty.
const char* vesk_path_ext(const char* path);
// directory + ('/' when the directory and the name are not empty and the
// directory does not end with '/') + name + ('.' + extension when the
// extension is not empty). Null arguments count as empty; never null.
const char* vesk_make_path(const char* directory, const char* name, const char* extension);
