// The reporter, message lookup, free-text messages and error traces.
//
// Design notes:
// - One reporter per process, made on first use by vesk_reporter(); it reads
//   VESK_DEBUG and VESK_LOG once, then. Its trace stack always holds the
//   library's "VESK" trace at the bottom; readers and writers push and pop
//   above it.
// - Threshold of a message: its set's minimum severity; an unset value (16)
//   defers to the general set, whose own unset value counts as 0. Debug mode
//   prints everything that reaches the filter.
// - A message text is used as a format only when it is one: fixed texts and
//   contexts (file names) are written verbatim, so a '%' in them is inert.
//   Formatting goes straight to the stream with vfprintf, never through an
//   intermediate unbounded buffer.
// - Fatal messages call the exit handler with 1 whether or not they printed.
//   Nothing here is guarded; all reporting happens in the calling thread.
#include "vesk/messages.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdlib>

#include "vesk/files.h"
#include "vesk/timestamp.h"

namespace {

// Built-in messages, found by code in every set before the set's own rows.
VeskMessage gBuiltIn[] = {
    {1, kVeskError, nullptr, "General application error"},
    {2, kVeskError, nullptr, "Memory allocation failed"},
    {3, kVeskError, "Unknown error (code %d)", "Unknown error code"},
};

void defaultExit(int code) { std::exit(code); }

VeskExitHandler gExitHandler = defaultExit;
VeskReporter* gReporter = nullptr;

// The library's own context, bottom of the trace stack for the process.
VeskErrorTrace& libraryTrace() {
    static VeskErrorTrace trace("VESK");
    return trace;
}

const char* severityWord(uint32_t severity) {
    switch (severity) {
        case kVeskMinor: return "minor";
        case kVeskWarning: return "warning";
        case kVeskError: return "error";
        case kVeskFatal: return "fatal";
        default: return nullptr;
    }
}

void reportFreeText(VeskMessageSet* set, uint32_t severity, const char* format, va_list args) {
    VeskMessage message{1, severity, format, nullptr};
    vesk_reporter()->report(set, &message, args);
}

}  // namespace

VeskMessage* VeskMessageSet::find(uint32_t code) {
    if (code >= 1 && code <= 3) return &gBuiltIn[code - 1];
    VeskMessage* end = messages + count;
    VeskMessage* row = std::lower_bound(messages, end, code,
                                        [](const VeskMessage& m, uint32_t c) { return m.code < c; });
    return row != end && row->code == code ? row : nullptr;
}

void vesk_message_debug_only(VeskMessage* message) {
    if (message) message->flags |= kVeskDebugOnly;
}

const char* VeskErrorFileTrace::text() {
    const char* name = fileName.text();
    bool hasName = name && *name;
    // Room for the name and two 10-digit numbers with their punctuation.
    char* out = contextText.reserve(fileName.capacity() + 200);
    if (VESK_NEVER(out == nullptr)) return nullptr;
    // Built by hand: every message of a read asks for it, and the format
    // calls cost more than the rest of a warning's line.
    char* at = out;
    if (hasName) {
        const size_t n = std::strlen(name);
        std::memcpy(at, name, n);
        at += n;
    }
    auto number = [&at](uint32_t v) { at = std::to_chars(at, at + 10, v).ptr; };
    if (line != 0) {
        if (hasName) {
            *at++ = '(';
            number(line);
            *at++ = ')';
        } else {
            std::memcpy(at, "line ", 5);
            at += 5;
            number(line);
        }
    }
    if (entityId != 0) {
        if (at != out) {
            std::memcpy(at, ": ", 2);
            at += 2;
        }
        *at++ = '#';
        number(entityId);
    }
    *at = '\0';
    return out;
}

VeskReporter::VeskReporter() {
    debug_ = std::getenv("VESK_DEBUG") != nullptr;
    if (const char* log = std::getenv("VESK_LOG")) {
        logName_.assign(log);
        setLogging(true);
    }
}

VeskReporter::~VeskReporter() {
    flushPending();
    if (logFile_) std::fclose(logFile_);
}

FILE* VeskReporter::setOutput(FILE* file) {
    flushPending();
    FILE* previous = output_;
    output_ = file ? file : stdout;
    return previous;
}

VeskErrorTrace* VeskReporter::popTrace() {
    // The first entry is the reporter's own context and stays.
    if (VESK_NEVER(traces.count <= 1)) return nullptr;
    flushPending();
    return static_cast<VeskErrorTrace*>(traces.pop());
}

void VeskReporter::flushPending() {
    if (!pending_) return;
    pending_ = false;
    std::fflush(output_);
    if (logFile_) std::fflush(logFile_);
}

void VeskReporter::printTo(FILE* file, const VeskMessage* message, va_list args) {
    if (!file || !message) return;
    VeskErrorTrace* top = topTrace();
    const char* context = top ? top->text() : nullptr;
    if (context && *context) {
        std::fputs(context, file);
        std::fputs(": ", file);
    }
    if (const char* word = severityWord(message->severity())) {
        std::fputs(word, file);
        std::fputs(": ", file);
    }
    if (message->format)
        std::vfprintf(file, message->format, args);
    else if (message->text)
        std::fputs(message->text, file);
    else
        std::fprintf(file, "Code %u", message->code);
    std::fputc('\n', file);
}

void VeskReporter::report(VeskMessageSet* set, const VeskMessage* message, va_list args) {
    if (!message) return;
    if ((message->flags & kVeskDebugOnly) && !debug_) return;
    uint32_t severity = message->severity();
    uint32_t minimum = set ? set->minSeverity() : kVeskSeverityUnset;
    if (minimum == kVeskSeverityUnset) minimum = vesk_general_messages()->minSeverity();
    if (minimum == kVeskSeverityUnset) minimum = 0;
    if (debug_ || severity >= minimum) {
        va_list copy;
        va_copy(copy, args);
        printTo(output_, message, copy);
        va_end(copy);
        if (logFile_) {
            va_copy(copy, args);
            printTo(logFile_, message, copy);
            va_end(copy);
        }
        // Inside a file operation warnings wait in the buffer until its
        // trace is popped; errors, and everything outside one, go out now.
        pending_ = true;
        if (traces.count <= 1 || severity >= kVeskError) flushPending();
    }
    if (severity == kVeskFatal) gExitHandler(1);
}

void VeskReporter::reportf(VeskMessageSet* set, const VeskMessage* message, ...) {
    va_list args;
    va_start(args, message);
    report(set, message, args);
    va_end(args);
}

void VeskReporter::setLogging(bool on) {
    if (!on || logFile_) return;
    // Any non-empty name logs to "vesklog" in the current directory; an
    // empty or missing name makes the open fail and says so.
    const char* name = logName_.text();
    if (name && *name) logName_.assign("vesklog");
    name = logName_.text() ? logName_.text() : "";
    logFile_ = vesk_fopen(name, "a");
    if (!logFile_) {
        std::fprintf(stderr, "VESK: Could not open logfile %s\n", name);
        return;
    }
    std::fprintf(stderr, "VESK: Logging messages to '%s'\n", name);
    const char* stamp = vesk_timestamp_now();
    std::fprintf(logFile_, "VESK: LOGGING BEGINS %s\n", stamp ? stamp : "");
    std::fflush(logFile_);
}

VeskReporter* vesk_reporter() {
    if (!gReporter) {
        gReporter = new VeskReporter;
        gReporter->pushTrace(&libraryTrace());
    }
    return gReporter;
}

VeskExitHandler vesk_set_exit_handler(VeskExitHandler handler) {
    VeskExitHandler previous = gExitHandler;
    gExitHandler = handler ? handler : defaultExit;
    return previous;
}

void vesk_set_quiet(bool quiet) {
    vesk_general_messages()->setMinSeverity(quiet ? kVeskWarning : kVeskInformation);
}

void vesk_report(VeskMessageSet* set, uint32_t code, ...) {
    VeskMessage* message = set ? set->find(code) : nullptr;
    if (!message) {
        vesk_reporter()->reportf(set, &gBuiltIn[2], static_cast<int>(code));
        return;
    }
    va_list args;
    va_start(args, code);
    vesk_reporter()->report(set, message, args);
    va_end(args);
}

void vesk_report_message(VeskMessageSet* set, const VeskMessage* message, ...) {
    va_list args;
    va_start(args, message);
    vesk_reporter()->report(set, message, args);
    va_end(args);
}

#define VESK_FREE_TEXT(name, severity)                           \
    void name(VeskMessageSet* set, const char* format, ...) {    \
        va_list args;                                            \
        va_start(args, format);                                  \
        reportFreeText(set, severity, format, args);             \
        va_end(args);                                            \
    }
VESK_FREE_TEXT(vesk_fatal, kVeskFatal)
VESK_FREE_TEXT(vesk_error, kVeskError)
VESK_FREE_TEXT(vesk_warning, kVeskWarning)
#undef VESK_FREE_TEXT

VeskTraceScope::~VeskTraceScope() {
    // Traces pushed inside the scope must have been popped inside it.
    VeskErrorTrace* popped = vesk_reporter()->popTrace();
    if (VESK_NEVER(popped != trace_)) return;
}

void vesk_messages_reset_for_tests() {
    delete gReporter;
    gReporter = nullptr;
    gExitHandler = defaultExit;
    VeskMessageSet* general = vesk_general_messages();
    VeskMessageSet* io = vesk_io_messages();
    general->setMinSeverity(kVeskSeverityUnset);
    io->setMinSeverity(kVeskInformation);
    for (VeskMessageSet* set : {general, io})
        for (uint32_t i = 0; i < set->count; ++i) set->messages[i].flags &= ~kVeskDebugOnly;
    for (VeskMessage& m : gBuiltIn) m.flags &= ~kVeskDebugOnly;
}
