// The operation walk: workplans from the group path, setups, workingstep
// names, the questions, and the mended group walk.
#include "tests/exporter/export_fixture.h"

namespace testing_exporter {
namespace {

class OperationWalkTest : public ExportTest {
protected:
    // Groups: 1 M (machine), 2 A, 3 B, 4 C nested in that order, 5 T under M.
    static std::string nested_job(const std::string& operations) {
        return R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"A","parent":1},{"id":3,"name":"B","parent":2},
                             {"id":4,"name":"C","parent":3},{"id":5,"name":"T","parent":1}],
                   "tools":[{"slot":1,"number":7,"kind":10}],"operations":[)" +
               operations + "]}";
    }
    static std::string in_group(int group, const std::string& fields = "") {
        return R"({"group":)" + std::to_string(group) + R"(,"tool":7)" + fields + "}";
    }
};

TEST_F(OperationWalkTest, FirstOperationsPathNamesTheMainWorkplanAndNestsTheRest) {
    run(nested_job(in_group(4) + "," + in_group(5) + "," + in_group(3)));
    // Main workplan renamed A; B inside it, C inside B; later paths only trace.
    ASSERT_EQ(model.workplans.size(), 4u);
    EXPECT_EQ(model.workplans[1], "A");
    EXPECT_EQ(model.workplans[2], "B");
    EXPECT_EQ(model.workplan_parent[2], 1);
    EXPECT_EQ(model.workplans[3], "C");
    EXPECT_EQ(model.workplan_parent[3], 2);
    // Converted operations go into the main workplan.
    EXPECT_EQ(model.workingstep_plan, (std::vector<int>{0, 1, 1, 1}));
    const std::string trace = qv_trace();
    EXPECT_NE(trace.find("Quorvex operation stack has height 4"), std::string::npos);
    EXPECT_NE(trace.find("Quorvex operation stack: new height 2 old height 4"), std::string::npos);
    EXPECT_NE(trace.find("Ending nested workplan called C"), std::string::npos);
    EXPECT_NE(trace.find("Ending nested workplan called B"), std::string::npos);
    EXPECT_NE(trace.find("Starting nested workplan called B"), std::string::npos);
}

TEST_F(OperationWalkTest, TwoNamePathMakesNoNestedWorkplan) {
    run(nested_job(in_group(5)));
    ASSERT_EQ(model.workplans.size(), 2u);
    EXPECT_EQ(model.workplans[1], "T");
}

TEST_F(OperationWalkTest, OriginChangesOpenSetupWorkplans) {
    const std::string wcs0 = R"(,"wcs":{"origin":[0,0,0]})", wcs10 = R"(,"wcs":{"origin":[0,0,10]})";
    run(nested_job(in_group(4, wcs0) + "," + in_group(4, wcs10) + "," + in_group(4, wcs10) + "," +
                   in_group(4, wcs0) + "," + in_group(4)));
    // Setups go into the nesting workplan (C); origin 0 at first makes none.
    ASSERT_EQ(model.workplans.size(), 6u);
    EXPECT_EQ(model.workplans[4], "Setup 1");
    EXPECT_EQ(model.workplan_parent[4], 3);
    EXPECT_EQ(model.workplans[5], "Setup 2");
    EXPECT_EQ(model.setups.at(4).origin.z, 10);
    EXPECT_EQ(model.setups.at(5).origin.z, 0);
    // Workingsteps: main, Setup 1, Setup 1, Setup 2, and still Setup 2 without a WCS.
    EXPECT_EQ(model.workingstep_plan, (std::vector<int>{0, 1, 4, 4, 5, 5}));
}

// Mended: a turn of the axes at an unchanged origin is a new setup too; the
// same axes again share it.
TEST_F(OperationWalkTest, AxesChangesOpenSetupWorkplansToo) {
    const std::string turned = R"(,"wcs":{"origin":[0,0,0],"x":[0,1,0],"y":[-1,0,0]})";
    run(nested_job(in_group(4, turned) + "," + in_group(4, turned) + "," +
                   in_group(4, R"(,"wcs":{"origin":[0,0,0]})")));
    ASSERT_EQ(model.workplans.size(), 6u);
    EXPECT_EQ(model.workplans[4], "Setup 1");
    EXPECT_EQ(model.setups.at(4).x.y, 1);
    EXPECT_EQ(model.workplans[5], "Setup 2");
    EXPECT_EQ(model.setups.at(5).x.x, 1);
    EXPECT_EQ(model.workingstep_plan, (std::vector<int>{0, 4, 4, 5}));
}

TEST_F(OperationWalkTest, WorkingstepNamesFromDescriptionOrType) {
    run(nested_job(in_group(5, R"(,"description":"Pocket")") + "," + in_group(5, R"(,"type":2)") + "," +
                   in_group(5)));
    EXPECT_EQ(model.workingsteps, (std::vector<std::string>{"", "Pocket", "drill", "mill"}));
}

TEST_F(OperationWalkTest, AnsweringNoAsksPerOperationAndSkips) {
    qv::session().user.answers = {false, true, false};
    run(nested_job(in_group(4, R"(,"description":"one")") + "," +
                   in_group(5, R"(,"description":"two","wcs":{"origin":[1,1,1]})")));
    EXPECT_EQ(lines_with("Export all data with no more questions -> no"), 1);
    EXPECT_EQ(lines_with("Export Operation 'one' (1 of 2) -> yes"), 1);
    EXPECT_EQ(lines_with("Export Operation 'two' (2 of 2) -> no"), 1);
    // The skipped one goes into the nesting workplan (C) and gets no setup.
    ASSERT_EQ(model.workingsteps.size(), 3u);
    EXPECT_EQ(model.workingsteps[2], "Operation 'two' skipped at user request");
    EXPECT_EQ(model.workingstep_plan[2], 3);
    EXPECT_TRUE(model.setups.empty());
    EXPECT_EQ(model.operation_ws.size(), 2u);  // only the first was converted
}

TEST_F(OperationWalkTest, YesAsksNothingMore) {
    run(nested_job(in_group(5) + "," + in_group(5)));
    EXPECT_EQ(lines_with("yes/no"), 1);
}

TEST_F(OperationWalkTest, EmptyListAndLatheConvertNothing) {
    run(nested_job(""));
    EXPECT_NE(qv_trace().find("Empty Operation list\n"), std::string::npos);
    EXPECT_EQ(model.workingsteps.size(), 1u);

    std::string lathe = nested_job(in_group(5));
    lathe.insert(1, R"("lathe":true,)");
    run(lathe);
    EXPECT_NE(qv_trace().find("This Quorvex file describes operations for a LATHE\n"), std::string::npos);
    EXPECT_EQ(model.workingsteps.size(), 1u);
    EXPECT_EQ(model.count("save"), 2);  // both still reach the save
}

TEST_F(OperationWalkTest, GroupWalkStopsAtAMissingGroupOrACycle) {
    // The loader refuses such groups; a host may still give them.
    std::string error;
    ASSERT_TRUE(qvjob::load_job(nested_job(in_group(4)), qv::session(), &error)) << error;
    auto& groups = qv::session().groups;
    struct Case {
        const char* name;
        int b_parent;  // parent of group B (3)
        const char* report;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"missing", 42, "group 42 above group 4 not found", {"M", "B", "C"}},
        {"cycle", 4, "the groups above group 4 form a cycle", {"M", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        groups[2].put(qv::group::parent, c.b_parent);
        CStringArray path;
        pavlent::operation_group_stack(qv::session().operations[0], path);
        std::vector<std::string> names;
        for (int i = 0; i < path.GetSize(); ++i) names.push_back(path[i].str());
        EXPECT_EQ(names, c.path);
        EXPECT_EQ(lines_with(c.report), 1);
        EXPECT_EQ(lines_with("WARNING"), 1);
    }
    // The operation's own group missing: an empty path, reported.
    lines.clear();
    qv::session().operations[0].put(qv::op::group_id, 77);
    CStringArray path;
    pavlent::operation_group_stack(qv::session().operations[0], path);
    EXPECT_EQ(path.GetSize(), 0);
    EXPECT_EQ(lines_with("Operation group stack: group 77 not found"), 1);
}

TEST_F(OperationWalkTest, OperationInTheMachineGroupItselfEndsOnTheExceptionPath) {
    run(nested_job(in_group(1)));
    EXPECT_EQ(lines_with("Can't export toolpaths."), 1);
    EXPECT_EQ(lines_with("done"), 0);
    EXPECT_EQ(model.count("save"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.stpnc"));
    // Both traces were closed: their last lines are complete.
    const std::string trace = qv_trace();
    EXPECT_NE(trace.find("Quorvex operation stack has height 1\n"), std::string::npos);
}

TEST_F(OperationWalkTest, NullMainWorkplanIsReportedOnce) {
    model.null_main_workplan = true;
    run(nested_job(in_group(5) + "," + in_group(5)));
    EXPECT_EQ(lines_with("Operation walk: function called with NULL arguments"), 1);
    EXPECT_EQ(model.workingsteps.size(), 1u);
    EXPECT_EQ(model.count("save"), 1);
}

}  // namespace
}  // namespace testing_exporter
