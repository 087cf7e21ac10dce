// The stand-in host with the real plug-in: as a program (exit status, lines
// on stderr, files) and loaded into this process (two exports in a row, the
// exception path, the entry points).
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>

#include "host/job.h"
#include "tests/exporter/recording_model.h"

namespace testing_exporter {
namespace {

// kQvhost is the path of the host program that the shell tests run, and kPlugin is the path of the
// plug-in shared object that the in-process tests load; both come from the macros QVHOST_PROGRAM
// and PAVLENT_PLUGIN.
const std::string kQvhost = QVHOST_PROGRAM;
const std::string kPlugin = PAVLENT_PLUGIN;

// Group 2 sits under group 1, and the one tool has number 7. The single operation uses group 2 and
// tool 7, with a rapid move and then a linear feed move. Tests that need a failure write their own
// job instead.
const char* const kJob = R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
  "tools":[{"slot":1,"number":7,"kind":"endmill","feed":200}],
  "operations":[{"group":2,"tool":7,"description":"Face","records":[{"rapid":[0,0,5]},{"linear":[0,0,0],"feed":200}]}]})";

class QvhostTest : public SessionTest {
protected:
    // The ofstream temporary is flushed and closed at the end of the statement, so job.json is
    // complete before the next line runs the host.
    void write_job(const char* text = kJob) { std::ofstream(dir / "job.json") << text; }
};

TEST_F(QvhostTest, NoSaveCancelsTheDialogAndDoesNothingElse) {
    write_job();
    // Without --save, the dialog answers cancel. The status is still 0 and neither trace file
    // appears, so a cancelled run exports nothing.
    Result r = shell(dir, kQvhost + " job.json");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "qvhost: dialog save \"export.stpnc\" (.stpnc, overwrite prompt, no read-only box) -> cancel\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "qv_trace.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "ap238_trace.txt"));
}

TEST_F(QvhostTest, BadJobIsRefusedWithItsPlace) {
    // Operation 0 names group 1, but the groups list is empty. The loader reports the JSON place
    // of the bad field and exits with status 2, and no trace or output file appears.
    write_job(R"({"groups":[],"tools":[],"operations":[{"group":1,"tool":2}]})");
    Result r = shell(dir, kQvhost + " job.json --save out.stpnc");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, "qvhost: job.json: operations[0].group: no group with id 1\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.stpnc"));
    EXPECT_FALSE(std::filesystem::exists(dir / "qv_trace.txt"));
}

TEST_F(QvhostTest, CommandLineErrors) {
    write_job();
    // Each case is one command-line mistake: no arguments, an unknown answer, --save without a
    // value, an unknown option, and a second job file. Every one must give status 1 and the usage
    // text.
    const char* const cases[] = {"", "job.json --answer maybe", "job.json --save", "job.json --frobnicate",
                                 "job.json other.json"};
    for (const char* c : cases) {
        Result r = shell(dir, kQvhost + " " + c);
        EXPECT_EQ(r.status, 1) << c;
        EXPECT_NE(r.output.find("usage: qvhost"), std::string::npos) << c;
    }
    // A plug-in that cannot be loaded is a separate failure with status 3, even though the command
    // line itself is valid.
    Result r = shell(dir, kQvhost + " job.json --save out.stpnc --plugin ./none.so");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.output.find("cannot load the plug-in"), std::string::npos);
}

TEST_F(QvhostTest, ExportWritesTheFileAndItsTraces) {
    write_job();
    // shell() merges stderr into the output, so the three host lines arrive in order: the save
    // dialog with the chosen name, the yes/no box answered yes, and the done box.
    Result r = shell(dir, kQvhost + " job.json --save out.stpnc --answer yes");
    EXPECT_EQ(r.status, 0) << r.output;
    auto out = split_lines(r.output);
    ASSERT_EQ(out.size(), 3u) << r.output;
    EXPECT_EQ(out[0], "qvhost: dialog save \"export.stpnc\" (.stpnc, overwrite prompt, no read-only box) -> out.stpnc");
    EXPECT_EQ(out[1], "qvhost: box (information, yes/no): Export all data with no more questions -> yes");
    EXPECT_EQ(out[2], "qvhost: box (plain): Quorvex STEP-NC export done!");
    const std::string file = read_file(dir / "out.stpnc");
    // rfind(text, 0) returns 0 only when the file starts with that text, which makes this a
    // starts-with check.
    EXPECT_EQ(file.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(file.find("'out.stpnc'"), std::string::npos);
    // A bare file name puts the traces in the current folder.
    const std::string trace = read_file(dir / "qv_trace.txt");
    // The first call is numbered 0 because the host is a new process, so the call counter starts
    // from scratch.
    EXPECT_EQ(trace.rfind("QV EXPORT\tCall#0: initialize_pavlent\n", 0), 0u);
    EXPECT_NE(trace.find("G1 X0.000000 Y0.000000 Z0.000000"), std::string::npos);
    EXPECT_NE(read_file(dir / "ap238_trace.txt").find("Tool_maker\tCall#0: new endmill tool id = 7"),
              std::string::npos);
}

// A save that cannot write says so, and qvhost's status tells the caller.
TEST_F(QvhostTest, ASaveThatCannotWriteSaysSo) {
    write_job();
    // The folder "missing" is never created, so the write fails. The error box and the "no file
    // written" line appear, the done box does not, and the status is 4.
    Result r = shell(dir, kQvhost + " job.json --save missing/out.stpnc");
    EXPECT_EQ(r.status, 4) << r.output;
    EXPECT_NE(r.output.find("qvhost: box (error): STEP-NC file not written: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("qvhost: no file written to missing/out.stpnc"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("export done!"), std::string::npos) << r.output;
}

TEST_F(QvhostTest, ExportThatFailsLeavesAnEarlierFileAlone) {
    // The operation's group is the machine group: the run ends on its exception path.
    write_job(R"({"groups":[{"id":1,"name":"M"}],"tools":[{"slot":1,"number":7,"kind":"endmill"}],
                  "operations":[{"group":1,"tool":7}]})");
    // out.stpnc is written before the run and must still read "earlier" afterwards, so a failed
    // export does not touch a file already at the save path.
    std::ofstream(dir / "out.stpnc") << "earlier";
    Result r = shell(dir, kQvhost + " job.json --save out.stpnc");
    EXPECT_EQ(r.status, 4) << r.output;
    EXPECT_NE(r.output.find("Can't export toolpaths."), std::string::npos) << r.output;
    EXPECT_EQ(read_file(dir / "out.stpnc"), "earlier");
}

TEST_F(QvhostTest, SampleJobsRun) {
    size_t samples = 0;
    // Only .json files count as samples. The single quotes keep paths that contain spaces as one
    // argument each.
    for (auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        ++samples;
        SCOPED_TRACE(entry.path().filename().string());
        Result r = shell(dir, kQvhost + " '" + entry.path().string() + "' --save '" + (dir / "out.stpnc").string() + "'");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("export done!"), std::string::npos) << r.output;
        // The only warning a sample may show is the lathe tool's refusal.
        EXPECT_EQ(count_of(r.output, "WARNING"), count_of(r.output, "\"WARNING\" (error): Lathe tool in slot"))
            << r.output;
        EXPECT_NE(read_file(dir / "qv_trace.txt").find("HERE IS THE NEW GCODE"), std::string::npos);
    }
    // This guards against an empty or wrong examples folder, where the loop would pass without
    // checking anything.
    EXPECT_GE(samples, 1u);
}

TEST_F(QvhostTest, TwoExportsInOneProcessNumberTheTraceOn) {
    std::string error;
    // The job goes into the process-wide session, and run_plugin loads the plug-in into this
    // process. Both exports therefore share one process and its call counter.
    ASSERT_TRUE(qvjob::load_job(kJob, qv::session(), &error)) << error;
    qv::session().user.save_path = (dir / "a.stpnc").string();
    ASSERT_TRUE(qvjob::run_plugin(kPlugin, &error)) << error;
    auto first = split_lines(read_file(dir / "qv_trace.txt"));
    ASSERT_FALSE(first.empty());
    // The number after '#' on the first line is parsed. For "QV EXPORT\tCall#0:
    // initialize_pavlent", start is 0.
    const int start = atoi(first[0].c_str() + first[0].find('#') + 1);
    EXPECT_NE(first[0].find("initialize_pavlent"), std::string::npos);

    qv::session().user.save_path = (dir / "b.stpnc").string();
    ASSERT_TRUE(qvjob::run_plugin(kPlugin, &error)) << error;
    auto second = split_lines(read_file(dir / "qv_trace.txt"));  // truncated and rewritten
    ASSERT_EQ(second.size(), first.size());
    // The counter continues across runs while the file is rewritten. With start 0 and a first
    // trace of 40 lines, the second trace must begin with Call#40.
    EXPECT_EQ(second[0], "QV EXPORT\tCall#" + std::to_string(start + int(first.size())) + ": initialize_pavlent");
    // lines holds the captured lines of both runs, so each kind of line appears twice.
    EXPECT_EQ(lines_with("export done!"), 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.stpnc"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b.stpnc"));
    EXPECT_EQ(lines_with("dialog save"), 2);
}

TEST_F(QvhostTest, ExceptionPathClosesTracesAndWritesNoFile) {
    std::string error;
    // The operation sits in group 1, which has no parent, and the tool kind is a number. This
    // sends the export down its exception path, yet run_plugin still returns true.
    ASSERT_TRUE(qvjob::load_job(R"({"groups":[{"id":1,"name":"M"}],"tools":[{"slot":1,"number":7,"kind":10}],
                                    "operations":[{"group":1,"tool":7}]})",
                                qv::session(), &error));
    qv::session().user.save_path = (dir / "out.stpnc").string();
    ASSERT_TRUE(qvjob::run_plugin(kPlugin, &error)) << error;
    // Only the error box is shown; the "not written" line of a failed save never appears on this
    // path.
    EXPECT_EQ(lines.back(), "qvhost: box (error): Can't export toolpaths.");
    EXPECT_EQ(lines_with("not written"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.stpnc"));
    // The traces were closed (so flushed): the last step before the exception is in them.
    const std::string trace = read_file(dir / "qv_trace.txt");
    EXPECT_NE(trace.find("Quorvex operation stack has height 1\n"), std::string::npos);
    // A final newline shows that the last trace line was written out in full.
    EXPECT_EQ(trace.back(), '\n');
}

TEST(PluginTest, VersionCheck) {
    // RTLD_NOW resolves every symbol at load time, so an unresolved one fails here. RTLD_LOCAL
    // keeps the plug-in's symbols from serving later loads.
    void* module = dlopen(PAVLENT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto version = reinterpret_cast<int32_t (*)(int32_t)>(dlsym(module, "m_version"));
    ASSERT_NE(version, nullptr);
    // Each version from 1600 to 1699 tried here is returned unchanged. Each value outside that
    // range, including negatives and INT32_MIN, gets 1610.
    for (int v : {1600, 1650, 1699}) EXPECT_EQ(version(v), v);
    for (int v : {1599, 1700, 0, -1650, 2000, INT32_MIN}) EXPECT_EQ(version(v), 1610) << v;
    // Only the two entry points leave the module.
    EXPECT_EQ(dlsym(module, "_ZN7pavlent11export_mainEv"), nullptr);
    dlclose(module);
}

TEST(PluginTest, ExportsOnlyTheEntryPoints) {
    // nm -D --defined-only lists the dynamic symbols the plug-in defines. stderr is dropped, so a
    // missing nm shows only as a nonzero pclose status, which skips the test.
    FILE* p = popen(("nm -D --defined-only '" + kPlugin + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    if (pclose(p) != 0) GTEST_SKIP() << "nm not available";
    std::vector<std::string> names;
    // The symbol name follows the last space on each nm line. Sorting makes the comparison
    // independent of nm's order.
    for (auto& line : split_lines(out)) names.push_back(line.substr(line.rfind(' ') + 1));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"m_main", "m_version"}));
}

}  // namespace
}  // namespace testing_exporter
