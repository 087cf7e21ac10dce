// Messages and the one reporter through which the object database reports
// every failure, warning and notice (the library throws nothing).
//
// A message is a numbered printf text with a severity; a message set is a
// catalog of them with its own print threshold. The reporter prints one line
// per message: the context of the innermost trace, the severity word and the
// text, each followed by ": " when present; e.g.
//     VESK: error: Domain 'point' is not active.
//     part.stp(120): #45: error: Unknown type 'foo', entity ignored.
// Lines go to the output (standard output) and to the log file when one is
// open. Messages are neither counted nor suppressed. A fatal message ends the
// process with exit code 1 through the exit handler.
//
// Catalog texts take 32-bit values: "%d" an int32_t, "%u" a uint32_t (entity
// ids and line numbers are uint32_t throughout the library).
//
// The catalog rows live in message_catalog.cpp; this file does not hold the
// log file's time stamp (timestamp.h) nor the file primitives (files.h).
#pragma once

#include <cstdarg>
#include <cstdio>

#include "vesk/base.h"
#include "vesk/refstring.h"
#include "vesk/vectors.h"

// Severities (bits 0-2 of VeskMessage::flags).
constexpr uint32_t kVeskInformation = 0;  // printed without a severity word
constexpr uint32_t kVeskMinor = 1;
constexpr uint32_t kVeskWarning = 2;
constexpr uint32_t kVeskError = 3;
constexpr uint32_t kVeskFatal = 4;        // ends the process
constexpr uint32_t kVeskSeverityMask = 7;
// Bit 3: the message prints only in debug mode.
constexpr uint32_t kVeskDebugOnly = 8;
// Minimum severity meaning "not set": take the general set's value.
constexpr uint32_t kVeskSeverityUnset = 16;

struct VeskMessage {
    uint32_t code;    // 1-3 built in, 1001-1074 general, 2001-2061 input-output
    uint32_t flags;   // severity | kVeskDebugOnly
    const char* format;  // printf format of the text, or null
    const char* text;    // fixed text used when there is no format, or null

    uint32_t severity() const { return flags & kVeskSeverityMask; }
};

// A catalog of messages in code order with its own print threshold.
class VeskMessageSet {
public:
    VeskMessageSet(VeskMessage* rows, uint32_t count, uint32_t minSeverity)
        : messages(rows), count(count), minSeverity_(minSeverity) {}

    // Codes 1, 2 and 3 give the built-in messages (general application
    // error, memory allocation failed, unknown error code); otherwise the
    // first row with that code. Null when the set has no such code.
    VeskMessage* find(uint32_t code);
    // Stores the threshold, clamped to at most kVeskSeverityUnset.
    void setMinSeverity(uint32_t value) {
        minSeverity_ = value > kVeskSeverityUnset ? kVeskSeverityUnset : value;
    }
    uint32_t minSeverity() const { return minSeverity_; }

    VeskMessage* messages;
    uint32_t count;

private:
    uint32_t minSeverity_;
};

// The general catalog (1001-1074, threshold unset, i.e. 0 until quiet mode)
// and the input-output catalog (2001-2061, threshold 0, untouched by quiet
// mode). Made on first use, never freed.
VeskMessageSet* vesk_general_messages();
VeskMessageSet* vesk_io_messages();

// Marks a message to print only in debug mode; no effect on null.
void vesk_message_debug_only(VeskMessage* message);

// A context that prefixes printed lines ("VESK" for the library itself).
class VeskErrorTrace {
public:
    VeskErrorTrace() = default;
    explicit VeskErrorTrace(const char* text) : contextText(text) {}
    VeskErrorTrace(const VeskErrorTrace&) = delete;
    VeskErrorTrace& operator=(const VeskErrorTrace&) = delete;
    virtual ~VeskErrorTrace() = default;

    // The context text, or null when there is none.
    virtual const char* text() { return contextText.text(); }
    void setText(const char* s) { contextText.assign(s); }

protected:
    VeskRefString contextText;
};

// The context of a file being read or written. Readers and writers keep one,
// push it for the duration of the operation and update line and entityId as
// they go. Its text reads "name(line): #id", leaving out what is unset:
// "part.stp(120): #45", "part.stp", "line 7: #3", "#3".
class VeskErrorFileTrace : public VeskErrorTrace {
public:
    VeskErrorFileTrace() = default;
    explicit VeskErrorFileTrace(const char* name) : fileName(name) {}

    // Rebuilt into the base text's buffer on every call.
    const char* text() override;

    VeskRefString fileName;
    uint32_t line = 0;      // 0 = none
    uint32_t entityId = 0;  // 0 = none
};

// Ends the process; the default calls std::exit.
using VeskExitHandler = void (*)(int);

// The single reporter. Made on first use by vesk_reporter(), which reads
// VESK_DEBUG (existence) and VESK_LOG then, and pushes the "VESK" trace that
// stays at the bottom of the trace stack.
class VeskReporter {
public:
    VeskReporter();
    VeskReporter(const VeskReporter&) = delete;
    VeskReporter& operator=(const VeskReporter&) = delete;
    ~VeskReporter();

    // Filters, prints to the output and the log, then ends the process for a
    // fatal message (printed or not). Null messages are ignored; debug-only
    // messages are ignored unless the debug flag is on.
    void report(VeskMessageSet* set, const VeskMessage* message, va_list args);
    void reportf(VeskMessageSet* set, const VeskMessage* message, ...);
    // Writes one line for the message to the file. Write errors are ignored.
    void printTo(FILE* file, const VeskMessage* message, va_list args);
    // With true opens the log file "vesklog" for appending when none is open
    // and the log name is not empty (see messages.cpp); false does nothing.
    void setLogging(bool on);

    // Push a trace (null: lines without context) before a file operation,
    // pop it after. The bottom "VESK" entry is never popped. While a trace
    // is pushed, lines below error severity are not flushed one by one (a
    // file of another protocol reports thousands): popping the trace
    // flushes them.
    void pushTrace(VeskErrorTrace* trace) { traces.append(trace); }
    VeskErrorTrace* popTrace();
    // Flushes the output and the log when lines wait in their buffers.
    void flushPending();
    VeskErrorTrace* topTrace() const { return static_cast<VeskErrorTrace*>(traces.last()); }

    // Where lines print; standard output by default. Returns the previous.
    FILE* setOutput(FILE* file);
    FILE* output() const { return output_; }
    FILE* logFile() const { return logFile_; }
    const char* logName() const { return logName_.text(); }
    bool debug() const { return debug_; }

    VeskPtrVector traces;  // of VeskErrorTrace*; bottom entry "VESK"

private:
    VeskRefString logName_;
    FILE* logFile_ = nullptr;
    FILE* output_ = stdout;
    bool debug_ = false;
    bool pending_ = false;  // lines printed and not flushed yet
};

// The process-wide reporter, made on first use.
VeskReporter* vesk_reporter();

// Replaces the function that ends the process after a fatal message; null
// restores std::exit. Returns the previous handler. When a replaced handler
// returns, the reporting call returns and its caller takes its failure path.
VeskExitHandler vesk_set_exit_handler(VeskExitHandler handler);

// Quiet mode: general messages below warning do not print; the input-output
// messages print at every severity.
void vesk_set_quiet(bool quiet);

// Reports the message of that code in the set with the printf arguments of
// its text. A code the set lacks, or a null set, reports built-in message 3
// "Unknown error (code %d)" with the code.
void vesk_report(VeskMessageSet* set, uint32_t code, ...);
// Reports a message record that the caller built.
void vesk_report_message(VeskMessageSet* set, const VeskMessage* message, ...);
// Free-text messages of code 1 and severity fatal, error and warning. A null
// format prints "Code 1".
void vesk_fatal(VeskMessageSet* set, const char* format, ...) VESK_PRINTF(2, 3);
void vesk_error(VeskMessageSet* set, const char* format, ...) VESK_PRINTF(2, 3);
void vesk_warning(VeskMessageSet* set, const char* format, ...) VESK_PRINTF(2, 3);

// Pushes a trace on the reporter for the life of the scope; for readers and
// writers, so that every way out of the operation pops it.
class VeskTraceScope {
public:
    explicit VeskTraceScope(VeskErrorTrace* trace) : trace_(trace) {
        vesk_reporter()->pushTrace(trace);
    }
    VeskTraceScope(const VeskTraceScope&) = delete;
    VeskTraceScope& operator=(const VeskTraceScope&) = delete;
    ~VeskTraceScope();

private:
    VeskErrorTrace* trace_;
};

// Test support only: closes the log file, forgets the reporter (the next use
// makes a new one, reading the environment again), restores the default
// exit handler, the catalogs' thresholds and clears their debug-only marks.
void vesk_messages_reset_for_tests();
