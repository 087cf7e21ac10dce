// The tool table: slots, kinds, values handed to the tool makers, setters and
// traces, the table's limit, and the found flag.
#include <string.h>

#include "exporter/trace.h"
#include "tests/exporter/export_fixture.h"

namespace testing_exporter {
namespace {

// Each tools() call loads a job that holds only the given tools, then runs export_tools between
// open_traces and close_traces. The trace files in dir are therefore complete before a test reads
// them.
class ToolTableTest : public ExportTest {
protected:
    // Runs export_tools alone on a job's tool list.
    bool tools(const std::string& list, DesignRef design = RecordingModel::ref<DesignRef>(1)) {
        std::string error;
        // The list text is spliced between "tools":[ and ], so an empty string gives an empty tool
        // array.
        EXPECT_TRUE(qvjob::load_job(R"({"groups":[],"tools":[)" + list + R"(],"operations":[]})", qv::session(),
                                    &error))
            << error;
        pavlent::open_traces(dir.string());
        bool result = pavlent::export_tools(model, design, *tables);
        pavlent::close_traces();
        return result;
    }
    // Tests that run the export again replace these tables, together with the model, so entries
    // from an earlier run do not carry over.
    std::unique_ptr<ToolTables> tables = std::make_unique<ToolTables>();
};

// Every kind gets the same job values. Each case fixes the class the model receives, whether the
// 118 tip angle becomes the cutting edge angle (kinds 12 and 13), whether a corner-radius edge
// call is made, and the hand of tapping tools.
TEST_F(ToolTableTest, KindsChooseTheClassAndItsValues) {
    struct Case {
        int kind;
        ToolClass cls;
        const char* saved;
        double cutting_edge_angle;
        int edge_calls;  // with corner radius type 1
        const char* hand;
    };
    // Kinds 10, 11 and 19 all give the plain endmill. Kinds 0, 14 and -3 fall to the user-defined
    // milling tool that is saved as APT.
    const Case cases[] = {
        {2, ToolClass::Spotdrill, "Saved Spot Drill Tool", 0, 0, nullptr},
        {3, ToolClass::Twist_drill, "Saved (Twist) Drill Tool", 0, 0, nullptr},
        {4, ToolClass::Tapping_cutting_tool, "Saved Tapping RH Tool", 0, 0, "right"},
        {5, ToolClass::Tapping_cutting_tool, "Saved Tapping LH Tool", 0, 0, "left"},
        {7, ToolClass::Rotating_boring_cutting_tool, "Saved Bore Tool", 0, 0, nullptr},
        {10, ToolClass::Endmill, "Saved Endmill Tool", 0, 1, nullptr},
        {11, ToolClass::Endmill, "Saved Endmill Tool", 0, 1, nullptr},
        {19, ToolClass::Endmill, "Saved Endmill Tool", 0, 1, nullptr},
        {12, ToolClass::Endmill, "Saved Chamfer Endmill Tool", 118, 0, nullptr},
        {13, ToolClass::Facemill, "Saved Facemill Tool", 118, 1, nullptr},
        {0, ToolClass::User_defined_milling_tool, "Saved as APT Tool", 0, 0, nullptr},
        {14, ToolClass::User_defined_milling_tool, "Saved as APT Tool", 0, 0, nullptr},
        {-3, ToolClass::User_defined_milling_tool, "Saved as APT Tool", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Model and tables are reset for each case, so entry 1 and the call counts belong to this
        // kind alone.
        model = RecordingModel();
        tables = std::make_unique<ToolTables>();
        ASSERT_TRUE(tools(R"({"slot":3,"number":12,"kind":)" + std::to_string(c.kind) +
                          R"(,"diameter":8,"corner_radius":0.5,"corner_radius_type":1,"thread_pitch":1.25,
                             "tip_angle":118,"flutes":3,"max_depth":20,"functional_length":40,"overall_length":70})"));
        ASSERT_EQ(tables->count, 1);
        EXPECT_EQ(tables->numbers[0], 12);
        EXPECT_EQ(model.tool_classes.at(1), c.cls);
        const ToolValues& v = model.tool_values.at(1);
        EXPECT_EQ(v.diameter, 8);
        EXPECT_EQ(v.overall_length, 70);
        EXPECT_EQ(v.functional_length, 40);
        EXPECT_EQ(v.max_depth_of_cut, 20);
        EXPECT_EQ(v.cutting_edge_angle, c.cutting_edge_angle);
        // The thread size is the diameter less the pitch, 8 - 1.25 = 6.75, for every kind, not
        // only for taps.
        EXPECT_EQ(v.thread_size, 8 - 1.25);
        EXPECT_EQ(v.flutes, 3);
        // The edge call carries tool number 12, corner radius 0.5 and unit 2.
        EXPECT_EQ(model.count("edge 12 0.5 unit 2"), c.edge_calls);
        EXPECT_EQ(model.count(std::string("hand 12 ") + (c.hand ? c.hand : "")), c.hand ? 1 : 0);
        EXPECT_EQ(model.tool_ids.at(1), "12");
        // The job gives no identifier, hence the double space after "identifier". The line also
        // shows slot 3, number 12 and the kind.
        EXPECT_NE(qv_trace().find(std::string(c.saved) + " 3 QVRX id = 12 with identifier  and type = " +
                                  std::to_string(c.kind)),
                  std::string::npos);
    }
}

// The tools arrive in slots 9, 2 and 4 and are stored by ascending slot, which gives numbers 5, 5
// and 1. find returns the first index holding a number, or -1 when none does.
TEST_F(ToolTableTest, SlotsInOrderWithMaterialFeedAndSpeed) {
    ASSERT_TRUE(tools(R"({"slot":9,"number":1,"kind":10,"material":"HSS","feed":0,"speed":0},
                         {"slot":2,"number":5,"kind":10,"material":"Carbide","feed":-20.5,"speed":-300},
                         {"slot":4,"number":5,"kind":10,"material":7,"feed":250,"speed":4000})"));
    ASSERT_EQ(tables->count, 3);
    EXPECT_EQ(std::vector<int>(tables->numbers, tables->numbers + 3), (std::vector<int>{5, 5, 1}));
    EXPECT_EQ(tables->records[0].get(qv::tool::slot), 2);
    EXPECT_EQ(tables->find(5), 0);
    EXPECT_EQ(tables->find(6), -1);
    // The text materials reach the model, while numeric code 7 makes no material call.
    EXPECT_EQ(model.count("material 5 Carbide"), 1);
    EXPECT_EQ(model.count("material 1 HSS"), 1);
    // Negative feed and speed are passed on as they are. Only zero counts as "no recommendation":
    // it makes no feed call, and the trace prints the feed as 0.000000.
    EXPECT_EQ(model.count("feed 5 -20.5 unit 28"), 1);
    EXPECT_EQ(model.count("speed 5 -300"), 1);
    EXPECT_EQ(model.count("feed 5 250 unit 28"), 1);
    EXPECT_EQ(model.count("feed 1 0 unit 28"), 0);
    const std::string trace = qv_trace();
    EXPECT_EQ(trace.find("value = Carbide"), std::string::npos);
    // HSS is traced as code 1, code 7 is traced as Unknown, and Carbide is passed on without a
    // "value =" trace line.
    EXPECT_NE(trace.find("Material code = 1  value = HSS \n"), std::string::npos);
    EXPECT_NE(trace.find("Material code = 7  value = Unknown \n"), std::string::npos);
    EXPECT_NE(trace.find("No feed recommendation set (Feed = 0.000000)"), std::string::npos);
    EXPECT_NE(trace.find("No speed recommendation set (Speed = 0)"), std::string::npos);
    EXPECT_NE(trace.find("Recommended Speed = 4000"), std::string::npos);
}

// Slots 1 to 255 get numbers 1001 to 1255, so the last entry is 1255.
TEST_F(ToolTableTest, FullTableStopsAt255) {
    std::string list;
    for (int slot = 1; slot <= 255; ++slot) list += std::string(slot > 1 ? "," : "") + R"({"slot":)" + std::to_string(slot) +
                                                    R"(,"number":)" + std::to_string(1000 + slot) + R"(,"kind":2})";
    // Reaching 255 tools already makes the result false and traces the limit message, yet all 255
    // entries stay in the table.
    EXPECT_FALSE(tools(list));
    EXPECT_EQ(tables->count, 255);
    EXPECT_EQ(tables->numbers[254], 1255);
    EXPECT_NE(qv_trace().find("Too many tools in Quorvex project (limit is 255 - contact Orlavin)"),
              std::string::npos);
}

TEST_F(ToolTableTest, EmptyTableIsFalse) {
    // An empty job still fails.
    EXPECT_FALSE(tools(""));
    EXPECT_EQ(tables->count, 0);
}

// With the flag left set for the empty slot 2, the export still skips it, so only two tools are
// stored and number 3 comes second.
TEST_F(ToolTableTest, EmptySlotsCountAsEmptyWhenTheHostLeavesTheFlag) {
    qv::session().empty_slot_keeps_flag = true;
    EXPECT_TRUE(tools(R"({"slot":1,"number":1,"kind":2},{"slot":3,"number":3,"kind":3})"));
    EXPECT_EQ(tables->count, 2);
    EXPECT_EQ(tables->numbers[1], 3);
}

// With a null design each maker reports once as a box and once as a Tool_maker ERROR line in the
// maker trace. The result stays true, the table stores a null tool, and the hand setter is called
// once with null.
TEST_F(ToolTableTest, NullDesignReportsEachToolAndStoresANullEntry) {
    EXPECT_TRUE(tools(R"({"slot":1,"number":1,"kind":4},{"slot":2,"number":2,"kind":13})", DesignRef{}));
    EXPECT_EQ(tables->count, 2);
    EXPECT_FALSE(tables->tools[0]);
    EXPECT_EQ(lines_with("Tapping tool: function called with NULL arguments"), 1);
    EXPECT_EQ(lines_with("Facemill tool: function called with NULL arguments"), 1);
    EXPECT_NE(maker_trace().find("Tool_maker\tERROR: Tapping tool: function called with NULL arguments\n"),
              std::string::npos);
    EXPECT_EQ(model.count("null hand"), 1);
}

TEST_F(ToolTableTest, IdentifierIsReadWithinItsField) {
    ASSERT_TRUE(tools(R"({"slot":1,"number":1,"kind":7})"));
    // A host record whose identifier fills its whole field without a terminator.
    tp_tool& r = qv::session().tools.at(1);
    // The identifier field is filled to its full size with no terminator.
    memset(r.bytes + qv::tool::identifier.offset, 'x', qv::tool::identifier.size);
    // Model and tables are fresh so this second export is not mixed with the first run's entries.
    model = RecordingModel();
    tables = std::make_unique<ToolTables>();
    pavlent::open_traces(dir.string());
    pavlent::export_tools(model, RecordingModel::ref<DesignRef>(1), *tables);
    pavlent::close_traces();
    // Exactly the field's count of 'x' followed by " and type" shows that the read stopped at the
    // field end rather than running on into the slot bytes.
    const std::string expected = "with identifier " + std::string(qv::tool::identifier.size, 'x') + " and type";
    EXPECT_NE(qv_trace().find(expected), std::string::npos);
}

}  // namespace
}  // namespace testing_exporter
