// The export run: dialog, traces, start-up, project, save and final box.
#include "tests/exporter/export_fixture.h"

namespace testing_exporter {
namespace {

class ExportRunTest : public ExportTest {
protected:
    // One operation with a single linear move at feed 300, using the fixture's default groups and
    // endmill.
    const std::string kOneOp = job(op(R"({"linear":[0,0,0],"feed":300})"));
};

// Calls export_main without run(), so no save path is set and the dialog answers cancel. No maker
// call is made, the dialog line is the only output, and nothing is written into dir.
TEST_F(ExportRunTest, CancelledDialogDoesNothing) {
    std::string error;
    ASSERT_TRUE(qvjob::load_job(kOneOp, qv::session(), &error));
    pavlent::use_model(&model);
    pavlent::export_main();
    EXPECT_TRUE(model.calls.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "qvhost: dialog save \"export.stpnc\" (.stpnc, overwrite prompt, no read-only box) -> cancel"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(ExportRunTest, SavedExportEndsWithTheDoneBoxAfterClosingTheTraces) {
    // Lets the recording model's save succeed, so the run can reach the done box.
    model.save_ok = true;
    run(kOneOp);
    EXPECT_EQ(lines.back(), "qvhost: box (plain): Quorvex STEP-NC export done!");
    EXPECT_EQ(model.calls.back(), "save");
    // The project and the main workplan are named by the file; the walk renames the workplan.
    EXPECT_EQ(model.count("project out.stpnc"), 1);
    EXPECT_EQ(model.count("workplan out.stpnc"), 1);
    EXPECT_EQ(model.workplans[1], "T");
    EXPECT_EQ(model.count("design " + (dir / "out.stpnc").string()), 1);
    const std::string trace = qv_trace();
    EXPECT_NE(trace.find("initialize_pavlent\n"), std::string::npos);
    EXPECT_EQ(trace.find("No file written"), std::string::npos);
    EXPECT_NE(maker_trace().find("New project name = out.stpnc in file design\n"), std::string::npos);
}

// Counts start_up across two runs in one process. The second run must add none, while both runs
// still save.
TEST_F(ExportRunTest, StartUpRunsOncePerProcess) {
    run(kOneOp);
    const int first = model.count("start_up");
    EXPECT_LE(first, 1);  // an earlier test of this process may have run it
    run(kOneOp);
    EXPECT_EQ(model.count("start_up"), first);
    EXPECT_EQ(model.count("save"), 2);
}

// A null design makes the project maker report in both a box and the maker trace. The main
// workplan then comes out null, yet the run still saves and ends in the not-written box.
TEST_F(ExportRunTest, MissingDesignIsReportedAndTheRunGoesOnToTheSave) {
    model.null_design = true;
    run(kOneOp);
    EXPECT_EQ(lines_with("New project: function called with NULL arguments"), 1);
    EXPECT_NE(maker_trace().find("Operation_maker\tERROR: New project: function called with NULL arguments"),
              std::string::npos);
    EXPECT_EQ(model.count("null main workplan"), 1);
    EXPECT_EQ(model.count("save"), 1);
    EXPECT_EQ(lines_with("STEP-NC file not written: recorded"), 1);
}

}  // namespace
}  // namespace testing_exporter
