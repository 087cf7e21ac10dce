// Trace files and error boxes: line formats, counters, closed files, bounds,
// and host texts that look like formats.
#include <stdlib.h>
#include <unistd.h>

#include "exporter/trace.h"
#include "tests/exporter/recording_model.h"

namespace testing_exporter {
namespace {

class TraceTest : public SessionTest {
protected:
    // general() reads qv_trace.txt and maker() reads ap238_trace.txt, both in the test folder.
    std::vector<std::string> general() const { return split_lines(read_file(dir / "qv_trace.txt")); }
    std::vector<std::string> maker() const { return split_lines(read_file(dir / "ap238_trace.txt")); }
    // The number after "Call#" of a line.
    static int number(const std::string& line) { return atoi(line.c_str() + line.find("Call#") + 5); }
};

// qv_log numbers its lines in the general trace. Operation, feature and tool logs share the maker
// trace, each with its own counter, so operation lines run o, o+1, o+2 despite the interleaved
// lines. Start values are read from the first lines rather than assumed.
TEST_F(TraceTest, LineFormatsAndCountersPerGroup) {
    pavlent::open_traces(dir.string());
    pavlent::qv_log("first %d", 1);
    pavlent::operation_log("op %s", "a");
    pavlent::feature_log("feature");
    // An empty message still produces a line, ending in ": ".
    pavlent::operation_log("%s", "");
    pavlent::tool_log("tool %.1f", 2.5);
    pavlent::qv_log("second");
    pavlent::operation_error("bad %d", 3);
    pavlent::tool_error("worse");
    pavlent::operation_log("after");
    pavlent::close_traces();

    auto g = general();
    ASSERT_EQ(g.size(), 2u);
    const int q = number(g[0]);
    EXPECT_EQ(g[0], "QV EXPORT\tCall#" + std::to_string(q) + ": first 1");
    EXPECT_EQ(g[1], "QV EXPORT\tCall#" + std::to_string(q + 1) + ": second");

    auto m = maker();
    ASSERT_EQ(m.size(), 7u);
    const int o = number(m[0]);
    EXPECT_EQ(m[0], "Operation_maker\tCall#" + std::to_string(o) + ": op a");
    EXPECT_EQ(m[1].rfind("Feature_maker\tCall#", 0), 0u);
    EXPECT_EQ(m[2], "Operation_maker\tCall#" + std::to_string(o + 1) + ": ");
    EXPECT_EQ(m[3].rfind("Tool_maker\tCall#", 0), 0u);
    EXPECT_EQ(m[3].substr(m[3].find(": ")), ": tool 2.5");
    // Error lines carry no number and move no counter.
    EXPECT_EQ(m[4], "Operation_maker\tERROR: bad 3");
    EXPECT_EQ(m[5], "Tool_maker\tERROR: worse");
    EXPECT_EQ(m[6], "Operation_maker\tCall#" + std::to_string(o + 2) + ": after");
    // Each error was a "WARNING" box, before its line.
    EXPECT_EQ(lines, (std::vector<std::string>{"qvhost: box \"WARNING\" (error): bad 3",
                                               "qvhost: box \"WARNING\" (error): worse"}));
}

// While the traces are closed, log calls write nothing, but an error still shows its box.
TEST_F(TraceTest, ClosedTracesWriteNothingAndCountNothingButBoxesStillShow) {
    pavlent::open_traces(dir.string());
    pavlent::operation_log("before");
    pavlent::close_traces();
    pavlent::operation_log("while closed");
    pavlent::operation_error("closed error");
    EXPECT_EQ(lines_with("closed error"), 1);
    // Reopening truncates, so the maker trace holds only the line written after it.
    pavlent::open_traces(dir.string());  // truncates
    pavlent::operation_log("after");
    pavlent::close_traces();
    auto m = maker();
    ASSERT_EQ(m.size(), 1u);
    // "after" must be the last five characters of the line.
    EXPECT_EQ(m[0].find("after"), m[0].size() - 5);
}

// A host text containing %s, %n and a bare % is passed as an argument. It appears verbatim in the
// general trace, the maker error line and the box.
TEST_F(TraceTest, HostTextsArePrintedAsTheyAre) {
    pavlent::open_traces(dir.string());
    const char* comment = "%s%n%d 100% done";
    pavlent::qv_log("comment %s", comment);
    pavlent::operation_error("%s", comment);
    pavlent::close_traces();
    ASSERT_FALSE(general().empty());
    ASSERT_FALSE(maker().empty());
    EXPECT_EQ(general()[0].substr(general()[0].find(": ") + 2), "comment %s%n%d 100% done");
    EXPECT_EQ(maker()[0], "Operation_maker\tERROR: %s%n%d 100% done");
    EXPECT_EQ(lines_with("(error): %s%n%d 100% done"), 1);
}

// A message three times kTraceMessageSize long keeps kTraceMessageSize - 1 characters after the
// line prefix, in both files.
TEST_F(TraceTest, LongMessagesAreCutToTheBuffer) {
    std::string text(3 * pavlent::kTraceMessageSize, 'y');
    pavlent::open_traces(dir.string());
    pavlent::qv_log("%s", text.c_str());
    pavlent::tool_error("%s", text.c_str());
    pavlent::close_traces();
    auto g = general();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].size() - (g[0].find(": ") + 2), pavlent::kTraceMessageSize - 1);
    ASSERT_EQ(maker().size(), 1u);
    EXPECT_EQ(maker()[0].size(), std::string("Tool_maker\tERROR: ").size() + pavlent::kTraceMessageSize - 1);
}

// An empty folder name writes into the current directory. The test moves into dir and restores the
// old directory before checking, so later tests keep their working directory.
TEST_F(TraceTest, EmptyFolderMeansTheCurrentOne) {
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    pavlent::open_traces("");
    pavlent::qv_log("here");
    pavlent::close_traces();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(general().size(), 1u);
}

// A folder that cannot be opened shows no box, and the folder is not created. Later log calls are
// dropped.
TEST_F(TraceTest, UnopenableFolderLeavesTracesOffSilently) {
    pavlent::open_traces((dir / "no" / "such").string());
    pavlent::qv_log("lost");
    pavlent::close_traces();
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

}  // namespace
}  // namespace testing_exporter
