// The export's trace files and error boxes: "qv_trace.txt" for the export's
// own steps, "ap238_trace.txt" for the makers and every error line. Each
// group of lines has its own counter, 0 at load and never reset.
//
// Every trace call takes a printf format that must be a literal (checked by
// the compiler); host texts go in as arguments, never as formats.
#pragma once

#include <string>

namespace pavlent {

// Opens (truncating) both trace files in a folder; an empty folder means
// the current one. A file that cannot be opened leaves its groups off.
void open_traces(const std::string& folder);
// Closes the maker trace, then the general trace; both are off afterwards.
void close_traces();

// One numbered line in a trace group; nothing (and no count) when the
// group's file is not open.
void qv_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void feature_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void operation_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tool_log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A "WARNING" box with the message, then (when the maker trace is open) an
// unnumbered error line.
void operation_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tool_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text formatted in full (for box texts and names made from host texts).
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A message is formatted into this many bytes; a longer one is cut.
inline constexpr size_t kTraceMessageSize = 10240;

}  // namespace pavlent
