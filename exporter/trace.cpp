// Trace files, counters and error boxes of the exporter.
//
// State: two stdio handles (null while off) and four counters, process-wide
// and unguarded; the export run opens the files after its dialog and closes
// them at every way out. A counter advances only when its line is written.
// Messages are formatted with vsnprintf into a buffer of kTraceMessageSize
// bytes (cut when longer) and written with a fixed format, so a message's own
// '%' signs are printed as they are.
#include "exporter/trace.h"

#include <stdarg.h>
#include <stdio.h>

#include "platform/mfc.h"

namespace pavlent {
namespace {

enum TraceFile { kGeneral, kMaker };
FILE* g_files[2] = {nullptr, nullptr};

struct Group {
    TraceFile file;
    const char* name;
    int counter;
};
Group g_groups[] = {
    {kGeneral, "QV EXPORT", 0},
    {kMaker, "Feature_maker", 0},
    {kMaker, "Operation_maker", 0},
    {kMaker, "Tool_maker", 0},
};
enum GroupId { kQv, kFeature, kOperation, kTool };

void trace_line(GroupId id, const char* format, va_list args) {
    Group& g = g_groups[id];
    FILE* f = g_files[g.file];
    if (!f) return;
    char message[kTraceMessageSize];
    vsnprintf(message, sizeof message, format, args);
    fprintf(f, "%s\tCall#%d: %s\n", g.name, g.counter, message);
    ++g.counter;
}

void error_line(GroupId id, const char* format, va_list args) {
    char message[kTraceMessageSize];
    vsnprintf(message, sizeof message, format, args);
    MessageBoxA(nullptr, message, "WARNING", MB_OK | MB_ICONSTOP);
    if (FILE* f = g_files[kMaker]) fprintf(f, "%s\tERROR: %s\n", g_groups[id].name, message);
}

void close_file(TraceFile which) {
    if (g_files[which]) fclose(g_files[which]);
    g_files[which] = nullptr;
}

}  // namespace

void open_traces(const std::string& folder) {
    close_traces();
    const std::string dir = folder.empty() ? std::string(".") : folder;
    g_files[kGeneral] = fopen((dir + "/qv_trace.txt").c_str(), "w");
    g_files[kMaker] = fopen((dir + "/ap238_trace.txt").c_str(), "w");
}

void close_traces() {
    close_file(kMaker);
    close_file(kGeneral);
}

std::string format_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return out;
}

#define PAVLENT_TRACE(fn, kind, group)         \
    void fn(const char* format, ...) {         \
        va_list args;                          \
        va_start(args, format);                \
        kind(group, format, args);             \
        va_end(args);                          \
    }
PAVLENT_TRACE(qv_log, trace_line, kQv)
PAVLENT_TRACE(feature_log, trace_line, kFeature)
PAVLENT_TRACE(operation_log, trace_line, kOperation)
PAVLENT_TRACE(tool_log, trace_line, kTool)
PAVLENT_TRACE(operation_error, error_line, kOperation)
PAVLENT_TRACE(tool_error, error_line, kTool)
#undef PAVLENT_TRACE

}  // namespace pavlent
