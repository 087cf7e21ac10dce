// The reporter: line format, traces, thresholds, quiet and debug modes,
// fatal messages, the log file, and the two catalogs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "message_capture.h"
#include "vesk/messages.h"

namespace {

// Exercises the message reporter. Each report takes a catalog row by code, or a given row, and
// drops it in these cases: the row is below its set's threshold, quiet mode hides it, or it is
// debug-only outside debug mode. Otherwise it prints a line of the top trace's text, a severity
// word and the formatted text. The fixture resets the reporter before and after every test and
// keeps VESK_DEBUG and VESK_LOG unset. Tests that set either variable reset again so the reporter
// reads it. Fatal messages reach the exit handler whether printed or not. LogTest works in a
// scratch directory because the log is opened in the current one.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override { vesk_messages_reset_for_tests(); }
    void TearDown() override { vesk_messages_reset_for_tests(); }

    // Members are built before SetUp runs, so the first reset already sees both variables unset.
    // ScopedEnv puts any earlier values back when the fixture is destroyed.
    ScopedEnv noDebug_{"VESK_DEBUG", nullptr};
    ScopedEnv noLog_{"VESK_LOG", nullptr};
};

// The codes are collected in storage order, so comparing the result checks both which codes exist
// and their order.
std::vector<uint32_t> codesOf(VeskMessageSet* set) {
    std::vector<uint32_t> codes;
    for (uint32_t i = 0; i < set->count; ++i) codes.push_back(set->messages[i].code);
    return codes;
}

TEST_F(MessagesTest, CatalogsHaveTheirRowsInCodeOrder) {
    struct Case {
        VeskMessageSet* set;
        uint32_t count, first, last;
        std::set<uint32_t> missing;
    } cases[] = {{vesk_general_messages(), 72, 1001, 1074, {1053, 1071}},
                 {vesk_io_messages(), 60, 2001, 2061, {2049}}};
    for (const Case& c : cases) {
        std::vector<uint32_t> codes = codesOf(c.set);
        ASSERT_EQ(codes.size(), c.count);
        std::vector<uint32_t> expected;
        for (uint32_t code = c.first; code <= c.last; ++code)
            if (!c.missing.count(code)) expected.push_back(code);
        EXPECT_EQ(codes, expected);
        for (uint32_t i = 0; i < c.set->count; ++i) {
            const VeskMessage& m = c.set->messages[i];
            EXPECT_NE(m.format, nullptr) << m.code;
            // Catalog rows carry a format and never a fixed text, and their flags are no higher
            // than kVeskFatal.
            EXPECT_EQ(m.text, nullptr) << m.code;
            EXPECT_LE(m.flags, kVeskFatal) << m.code;
        }
    }
}

// Formats are compared byte for byte as stored, with trailing newlines, doubled spaces and wording
// quirks. Any edit to a catalog text breaks this test.
TEST_F(MessagesTest, CatalogRowsKeepTheirExactTexts) {
    struct Case {
        VeskMessageSet* set;
        uint32_t code, severity;
        const char* format;
    } cases[] = {
        {vesk_general_messages(), 1001, kVeskError, "activate() called while design being read."},
        {vesk_general_messages(), 1015, kVeskInformation, "%s.%s: Best-fit class is \"%s\"."},
        {vesk_general_messages(), 1025, kVeskError, "Failed to initialize domain '%s'.\n"},
        {vesk_general_messages(), 1029, kVeskError, "Found enum of size (%d).  Expected: %d %d or %d"},
        {vesk_general_messages(), 1062, kVeskFatal, "New operator nesting too deep (%d levels)"},
        {vesk_general_messages(), 1068, kVeskFatal, "Design %s has itself as it's own schema."},
        {vesk_general_messages(), 1074, kVeskWarning, "VeskUnion attribute is %s (requested %s)"},
        {vesk_io_messages(), 2001, kVeskError, "Unknown delimiter after element %d in attribute %s"},
        {vesk_io_messages(), 2007, kVeskError, "Reference to #%u on line %d is %s, not compatible with %s."},
        {vesk_io_messages(), 2034, kVeskError, "Unable to open file: %s"},
        {vesk_io_messages(), 2047, kVeskWarning, "Can not find header_section_schema in Vantrel"},
        {vesk_io_messages(), 2061, kVeskWarning, "Writing '(%s) %s.%s':  Converting to '(%s) %s.%s'"},
    };
    for (const Case& c : cases) {
        // find looks a row up by code, and severity() gives the severity taken from the row's
        // flags.
        const VeskMessage* m = c.set->find(c.code);
        ASSERT_NE(m, nullptr) << c.code;
        EXPECT_EQ(m->code, c.code);
        EXPECT_EQ(m->severity(), c.severity) << c.code;
        EXPECT_STREQ(m->format, c.format);
    }
}

// Codes 1, 2 and 3 resolve in both sets: two rows with a fixed text and one whose format prints
// the code. Code 0, code 4 and catalog gaps give null, and neither set finds the other's codes.
TEST_F(MessagesTest, FindGivesBuiltInsFirstAndNullForGaps) {
    for (VeskMessageSet* set : {vesk_general_messages(), vesk_io_messages()}) {
        ASSERT_NE(set->find(1), nullptr);
        ASSERT_NE(set->find(2), nullptr);
        ASSERT_NE(set->find(3), nullptr);
        EXPECT_STREQ(set->find(1)->text, "General application error");
        EXPECT_STREQ(set->find(2)->text, "Memory allocation failed");
        EXPECT_STREQ(set->find(3)->format, "Unknown error (code %d)");
        EXPECT_EQ(set->find(0), nullptr);
        EXPECT_EQ(set->find(4), nullptr);
    }
    EXPECT_EQ(vesk_general_messages()->find(1053), nullptr);
    EXPECT_EQ(vesk_general_messages()->find(2034), nullptr);
    EXPECT_EQ(vesk_io_messages()->find(2049), nullptr);
    EXPECT_EQ(vesk_io_messages()->find(1001), nullptr);
}

TEST_F(MessagesTest, ReportPrintsContextSeverityAndText) {
    VeskMessageSet* general = vesk_general_messages();
    VeskMessageSet* io = vesk_io_messages();
    MessageCapture out;
    // Expected lines, traced in order. An information row such as 1064 gets no severity word. The
    // gap 1053, and 2034 sought with a null set, both fall back to the unknown-error format. A row
    // with neither format nor text, and an error with a null format, print "Code N". A null row
    // prints nothing.
    vesk_report(general, 1024, "point");
    vesk_report(general, 1064);
    vesk_report(io, 2025, 42u);
    vesk_report(general, 1053);
    vesk_report(nullptr, 2034);
    vesk_report(general, 1);
    vesk_report(io, 2);
    vesk_warning(io, "free %s", "text");
    vesk_error(general, nullptr);
    // A row made on the spot need not be in any catalog: the "minor" severity word and the
    // argument 9 come from it alone.
    VeskMessage minor{5000, kVeskMinor, "small %d", nullptr};
    vesk_report_message(general, &minor, 9);
    VeskMessage bare{77, kVeskError, nullptr, nullptr};
    vesk_report_message(general, &bare);
    vesk_report_message(general, nullptr);
    EXPECT_EQ(out.text(),
              "VESK: error: Domain 'point' is not active.\n"
              "VESK: Using built-in schemas, no runtime schema path.\n"
              "VESK: warning: Duplicate entity #42 found, ignored.\n"
              "VESK: error: Unknown error (code 1053)\n"
              "VESK: error: Unknown error (code 2034)\n"
              "VESK: error: General application error\n"
              "VESK: error: Memory allocation failed\n"
              "VESK: warning: free text\n"
              "VESK: error: Code 1\n"
              "VESK: minor: small 9\n"
              "VESK: error: Code 77\n");
}

// A fixed text or a context is written as it is, never read as a format.
TEST_F(MessagesTest, FixedTextsAndContextsAreNotFormats) {
    MessageCapture out;
    // The fixed text holds %s, %n and %d. It and the trace name must pass through untouched, since
    // reading them as formats would consume arguments that were never passed.
    VeskMessage fixed{1, kVeskError, nullptr, "100% %s %n %d done"};
    vesk_report_message(vesk_general_messages(), &fixed);
    VeskErrorFileTrace trace("odd%s%n%d.stp");
    VeskTraceScope scope(&trace);
    vesk_report(vesk_io_messages(), 2034, "x%sy");
    EXPECT_EQ(out.text(),
              "VESK: error: 100% %s %n %d done\n"
              "odd%s%n%d.stp: error: Unable to open file: x%sy\n");
}

TEST_F(MessagesTest, TracesSetTheContextOfLines) {
    VeskReporter* reporter = vesk_reporter();
    MessageCapture out;
    // The reporter starts with one trace on its stack, whose text "VESK" prefixes every line.
    ASSERT_EQ(reporter->traces.count, 1u);
    EXPECT_STREQ(reporter->topTrace()->text(), "VESK");

    // A null trace, and below it a trace with empty text, both give lines with no context and no
    // ": " before the severity.
    reporter->pushTrace(nullptr);  // banner lines carry no context
    vesk_report(vesk_general_messages(), 1064);
    vesk_error(nullptr, "no context");
    VeskErrorTrace empty("");
    reporter->pushTrace(&empty);
    vesk_warning(nullptr, "empty context");
    // popTrace returns the entry it removed, the null one included, so pushes and pops must pair.
    EXPECT_EQ(reporter->popTrace(), &empty);
    EXPECT_EQ(reporter->popTrace(), nullptr);  // the null entry
    {
        VeskErrorFileTrace file("part.stp");
        VeskTraceScope scope(&file);
        // line and entityId are set after the push but still appear, so the context text is built
        // when the line is reported.
        file.line = 120;
        file.entityId = 45;
        vesk_report(vesk_io_messages(), 2004, "foo");
    }
    vesk_report(vesk_general_messages(), 1024, "point");
    // The scope's destructor popped the file trace, leaving only the starting entry.
    EXPECT_EQ(reporter->traces.count, 1u);
    EXPECT_EQ(out.text(),
              "Using built-in schemas, no runtime schema path.\n"
              "error: no context\n"
              "warning: empty context\n"
              "part.stp(120): #45: warning: Unknown type 'foo', entity ignored.\n"
              "VESK: error: Domain 'point' is not active.\n");
}

// Trace text rules: "(line)" appears when line is nonzero and ": #id" when the id is nonzero. With
// a null or empty name, a line gives "line N" and an id alone "#N". The maximum 32-bit values
// print in full.
TEST_F(MessagesTest, FileTraceTextLeavesOutWhatIsUnset) {
    struct Case {
        const char* name;
        uint32_t line, id;
        const char* expected;
    } cases[] = {
        {"part.stp", 120, 45, "part.stp(120): #45"},
        {"part.stp", 0, 0, "part.stp"},
        {"part.stp", 0, 45, "part.stp: #45"},
        {"part.stp", 7, 0, "part.stp(7)"},
        {"", 7, 3, "line 7: #3"},
        {nullptr, 7, 0, "line 7"},
        {nullptr, 0, 3, "#3"},
        {"", 0, 0, ""},
        {"big.stp", 4294967295u, 4294967295u, "big.stp(4294967295): #4294967295"},
    };
    for (const Case& c : cases) {
        VeskErrorFileTrace trace(c.name);
        trace.line = c.line;
        trace.entityId = c.id;
        EXPECT_STREQ(trace.text(), c.expected) << (c.name ? c.name : "(null)");
    }
}

TEST_F(MessagesTest, FileTraceFollowsItsFieldsAndLongNames) {
    VeskErrorFileTrace trace("short.stp");
    trace.line = 3;
    // text() follows later changes to fileName, line and entityId. The 5000-character name comes
    // back whole, not cut to a fixed buffer.
    EXPECT_STREQ(trace.text(), "short.stp(3)");
    std::string longName(5000, 'n');
    trace.fileName.assign(longName.c_str());
    trace.line = 0;
    trace.entityId = 1234567;
    EXPECT_EQ(std::string(trace.text()), longName + ": #1234567");
    trace.fileName.assign("b.stp");
    trace.entityId = 0;
    EXPECT_STREQ(trace.text(), "b.stp");
}

TEST_F(MessagesTest, QuietModeHidesOnlyLowGeneralMessages) {
    VeskMessageSet* general = vesk_general_messages();
    VeskMessageSet* io = vesk_io_messages();
    VeskMessage ioNote{2999, kVeskInformation, "io note", nullptr};
    VeskMessage generalMinor{1999, kVeskMinor, "general minor", nullptr};
    MessageCapture out;
    // Quiet mode raises the general set's threshold: information 1015 and the minor row are
    // hidden, while warning 1002 still prints. The io set keeps its own threshold, so the io
    // information row still shows.
    vesk_set_quiet(true);
    vesk_report(general, 1015, "a", "b", "c");
    vesk_report_message(general, &generalMinor);
    vesk_report_message(nullptr, &generalMinor);  // a null set takes the general threshold
    vesk_report(general, 1002, "x", "s");
    vesk_report_message(io, &ioNote);
    vesk_report(io, 2004, "t");
    vesk_set_quiet(false);
    vesk_report(general, 1016, "a", "b");
    EXPECT_EQ(out.text(),
              "VESK: warning: Cannot find longname 'x' in schema s.\n"
              "VESK: io note\n"
              "VESK: warning: Unknown type 't', entity ignored.\n"
              "VESK: a.b: Several possible best-fit classes.\n");
}

TEST_F(MessagesTest, UnsetThresholdDefersToTheGeneralSet) {
    VeskMessageSet* io = vesk_io_messages();
    // 99 is no valid severity and leaves the threshold unset. The io set then follows the general
    // set, whose unset threshold counts as 0 until quiet mode raises it, so only the first report
    // prints.
    io->setMinSeverity(99);
    EXPECT_EQ(io->minSeverity(), kVeskSeverityUnset);
    VeskMessage ioNote{2999, kVeskInformation, "io note", nullptr};
    MessageCapture out;
    vesk_report_message(io, &ioNote);  // general unset counts as 0
    vesk_set_quiet(true);
    vesk_report_message(io, &ioNote);
    EXPECT_EQ(out.text(), "VESK: io note\n");
}

TEST_F(MessagesTest, DebugOnlyMessagesNeedDebugMode) {
    VeskMessage* note = vesk_general_messages()->find(1064);
    // Marking a row debug-only keeps its severity and only adds the flag; a null row is ignored.
    vesk_message_debug_only(note);
    vesk_message_debug_only(nullptr);
    EXPECT_TRUE(note->flags & kVeskDebugOnly);
    EXPECT_EQ(note->severity(), kVeskInformation);
    VeskMessage loud{1, kVeskError | kVeskDebugOnly, "loud", nullptr};
    MessageCapture out;
    EXPECT_FALSE(vesk_reporter()->debug());
    vesk_report(vesk_general_messages(), 1064);
    // Outside debug mode a debug-only row is dropped whatever its severity, even an error.
    vesk_report_message(nullptr, &loud);
    EXPECT_EQ(out.text(), "");
}

TEST_F(MessagesTest, DebugModePrintsEverything) {
    // The reset reads VESK_DEBUG again, and its presence turns debug mode on. Debug mode then
    // prints the debug-only row and the information row 1063, even though the general threshold
    // was raised to fatal.
    ScopedEnv debug("VESK_DEBUG", "");  // existence is enough
    vesk_messages_reset_for_tests();
    vesk_message_debug_only(vesk_general_messages()->find(1064));
    vesk_general_messages()->setMinSeverity(kVeskFatal);
    MessageCapture out;
    EXPECT_TRUE(vesk_reporter()->debug());
    vesk_report(vesk_general_messages(), 1064);
    vesk_report(vesk_general_messages(), 1063, "f.txt");
    EXPECT_EQ(out.text(),
              "VESK: Using built-in schemas, no runtime schema path.\n"
              "VESK: Reading short-name alias file: f.txt\n");
}

// Counters written by recordExit; the test resets them so a rerun starts from zero.
int gExitCode = -1;
int gExitCalls = 0;
void recordExit(int code) {
    gExitCode = code;
    ++gExitCalls;
}

TEST_F(MessagesTest, FatalCallsTheExitHandlerEvenWhenNotPrinted) {
    gExitCode = -1;
    gExitCalls = 0;
    // vesk_set_exit_handler returns the handler it replaces, and a non-null one is already in
    // place at the start.
    VeskExitHandler previous = vesk_set_exit_handler(recordExit);
    EXPECT_NE(previous, nullptr);
    MessageCapture out;
    // A fatal catalog row prints and calls the handler once with code 1. Below, quiet mode with a
    // threshold just under unset hides "hidden 2", yet the handler is still called.
    vesk_report(vesk_general_messages(), 1062, 256);
    EXPECT_EQ(gExitCalls, 1);
    EXPECT_EQ(gExitCode, 1);
    vesk_set_quiet(true);
    vesk_general_messages()->setMinSeverity(kVeskSeverityUnset - 1);
    vesk_fatal(vesk_general_messages(), "hidden %d", 2);
    EXPECT_EQ(gExitCalls, 2);
    vesk_error(vesk_general_messages(), "not fatal");
    EXPECT_EQ(gExitCalls, 2);
    EXPECT_EQ(out.text(), "VESK: fatal: New operator nesting too deep (256 levels)\n");
    // Passing null returns recordExit, and the second null returns the original handler. So null
    // puts the first handler back.
    EXPECT_EQ(vesk_set_exit_handler(nullptr), recordExit);
    EXPECT_EQ(vesk_set_exit_handler(nullptr), previous);
}

TEST_F(MessagesTest, FatalEndsTheProcessWithCodeOne) {
    // The threadsafe style runs each death statement in a freshly started child. The default
    // handler ends the child with code 1, even when quiet mode keeps the fatal row 1067 from
    // printing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(vesk_fatal(nullptr, "bye %d", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            vesk_set_quiet(true);
            vesk_report(vesk_general_messages(), 1067, "loop");
        },
        ::testing::ExitedWithCode(1), "");
}

// Runs in a scratch directory, since the log goes to "vesklog" in the
// current one.
class LogTest : public MessagesTest {
protected:
    // The directory changes after the base reset. TearDown resets first, closing the log, before
    // returning to the old directory; dir_ then removes the scratch files.
    void SetUp() override {
        MessagesTest::SetUp();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        MessagesTest::TearDown();  // closes the log
        std::filesystem::current_path(old_);
    }

    ScratchDir dir_;
    std::filesystem::path old_;
};

TEST_F(LogTest, AnyNameLogsToVesklog) {
    {
        // The log is opened in append mode: this earlier content must survive at the head of the
        // file.
        std::ofstream earlier("vesklog");
        earlier << "earlier line\n";
    }
    // VESK_LOG names "my.log", but the log still goes to "vesklog". It is opened when
    // vesk_reporter() first runs after the reset, with a notice on stderr.
    ScopedEnv log("VESK_LOG", "my.log");
    ::testing::internal::CaptureStderr();
    VeskReporter* reporter = vesk_reporter();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "VESK: Logging messages to 'vesklog'\n");
    ASSERT_NE(reporter->logFile(), nullptr);
    EXPECT_STREQ(reporter->logName(), "vesklog");
    {
        MessageCapture out;
        vesk_report(vesk_general_messages(), 1024, "point");
        vesk_set_quiet(true);
        // Quiet mode hides this row from the log as well as from the output; only the error line
        // follows the banner.
        vesk_report(vesk_general_messages(), 1063, "hidden");
        EXPECT_EQ(out.text(), "VESK: error: Domain 'point' is not active.\n");
    }
    reporter->setLogging(true);  // already open: nothing happens
    EXPECT_FALSE(std::filesystem::exists("my.log"));

    std::string logged = readFile("vesklog");
    // The cut runs up to and including the second newline: the earlier line plus the banner with
    // its local timestamp and hour-offset zone.
    std::string first = logged.substr(0, logged.find('\n', logged.find('\n') + 1) + 1);
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        first,
        "earlier line\nVESK: LOGGING BEGINS "
        "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9][-+][0-9][0-9]:00\n"))
        << first;
    EXPECT_EQ(logged.substr(first.size()), "VESK: error: Domain 'point' is not active.\n");
}

TEST_F(LogTest, EmptyNameFailsToOpen) {
    // An empty name fails to open: the notice prints the name, here nothing, after the space, and
    // no vesklog appears.
    ScopedEnv log("VESK_LOG", "");
    ::testing::internal::CaptureStderr();
    VeskReporter* reporter = vesk_reporter();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "VESK: Could not open logfile \n");
    EXPECT_EQ(reporter->logFile(), nullptr);
    EXPECT_STREQ(reporter->logName(), "");
    EXPECT_FALSE(std::filesystem::exists("vesklog"));
}

TEST_F(LogTest, NoVariableNoLog) {
    ::testing::internal::CaptureStderr();
    // With no variable, the reporter opens no log and prints nothing.
    VeskReporter* reporter = vesk_reporter();
    reporter->setLogging(true);  // no name: the open fails and says so
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "VESK: Could not open logfile \n");
    EXPECT_EQ(reporter->logFile(), nullptr);
    EXPECT_FALSE(std::filesystem::exists("vesklog"));
}

}  // namespace

// Inside a file operation (a trace pushed) warnings wait in the output's
// buffer, one write for them all when the trace is popped; errors, and
// lines outside any operation, are written at once. What the file holds is
// read through its descriptor, past the stream's buffer.
TEST_F(MessagesTest, WarningsOfAFileOperationAreWrittenWhenItEnds) {
    VeskReporter* reporter = vesk_reporter();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // A full buffer of 64 KiB keeps bytes out of the file until the reporter flushes, so written()
    // shows only what was explicitly flushed.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    std::FILE* previous = reporter->setOutput(file);
    auto written = [&] {
        std::string text(4096, '\0');
        // pread reads through the descriptor at offset 0, seeing only bytes already flushed and
        // leaving the stream's position alone.
        const ssize_t n = ::pread(::fileno(file), text.data(), text.size(), 0);
        text.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return text;
    };
    {
        VeskErrorFileTrace trace("part.stp");
        VeskTraceScope scope(&trace);
        trace.line = 3;
        vesk_report(vesk_io_messages(), 2004, "A");
        vesk_report(vesk_io_messages(), 2004, "B");
        // Both warnings are still held in the buffer inside the trace scope.
        EXPECT_EQ(written(), "");
        // The error forces the held warnings out ahead of itself, in report order.
        vesk_error(vesk_io_messages(), "broken");
        EXPECT_EQ(written(),
                  "part.stp(3): warning: Unknown type 'A', entity ignored.\n"
                  "part.stp(3): warning: Unknown type 'B', entity ignored.\n"
                  "part.stp(3): error: broken\n");
        vesk_report(vesk_io_messages(), 2004, "C");
    }
    // Popping the trace at the end of the scope writes the warning held since the error.
    EXPECT_TRUE(written().ends_with("part.stp(3): warning: Unknown type 'C', entity ignored.\n")) << written();
    vesk_warning(vesk_io_messages(), "outside");
    // Outside any file trace a warning goes to the file at once.
    EXPECT_TRUE(written().ends_with("VESK: warning: outside\n")) << written();
    reporter->setOutput(previous);
    std::fclose(file);
}
