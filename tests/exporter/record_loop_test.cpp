// The record loop: which toolpaths the host's toolpath records become, their
// points, kinds and technologies.
#include <limits.h>
#include <math.h>

#include "tests/exporter/export_fixture.h"

namespace testing_exporter {
namespace {

using Pts = std::vector<std::tuple<double, double, double, bool>>;

Pts points(const RecordedToolpath& t) {
    Pts out;
    for (auto& p : t.points) out.emplace_back(p.p.x, p.p.y, p.p.z, p.via);
    return out;
}

void expect_near(const RecordedToolpath::Pt& p, double x, double y, double z, bool via) {
    EXPECT_NEAR(p.p.x, x, 1e-4);
    EXPECT_NEAR(p.p.y, y, 1e-4);
    EXPECT_NEAR(p.p.z, z, 1e-4);
    EXPECT_EQ(p.via, via);
}

class RecordLoopTest : public ExportTest {};

TEST_F(RecordLoopTest, MotionKindAndFeedSplitToolpaths) {
    run(job(op(R"({"rapid":[1,0,0]},{"linear":[2,0,0],"feed":100},{"linear":[3,0,0],"feed":100},
                 {"rapid":[4,0,0]})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_TRUE(paths[0].rapid);
    EXPECT_EQ(points(paths[0]), (Pts{{1, 0, 0, false}, {1, 0, 0, false}}));
    EXPECT_FALSE(paths[1].rapid);
    EXPECT_EQ(points(paths[1]), (Pts{{1, 0, 0, false}, {2, 0, 0, false}, {3, 0, 0, false}}));
    EXPECT_TRUE(paths[2].rapid);
    EXPECT_EQ(points(paths[2]), (Pts{{3, 0, 0, false}, {4, 0, 0, false}}));
    for (auto& p : paths) {
        EXPECT_EQ(p.id, "cmt");
        EXPECT_EQ(p.functions, 1);
    }
    // The feed path carries the technology of its feed, in the metric feed unit.
    auto& tech = model.technologies[paths[1].technology];
    EXPECT_EQ(tech.feed, 100);
    EXPECT_EQ(tech.unit, kMmPerMinute);
    EXPECT_EQ(tech.speed, 1200);
}

TEST_F(RecordLoopTest, FeedChangeOpensAPathAtTheLastPointWithItsTechnology) {
    run(job(op(R"({"linear":[0,0,0],"feed":100},{"linear":[1,0,0],"feed":100},{"linear":[2,0,0],"feed":250})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(points(paths[0]), (Pts{{0, 0, 0, false}, {1, 0, 0, false}}));
    EXPECT_EQ(points(paths[1]), (Pts{{1, 0, 0, false}, {2, 0, 0, false}}));
    EXPECT_EQ(model.technologies[paths[1].technology].feed, 250);
    EXPECT_NE(paths[0].technology, paths[1].technology);
}

TEST_F(RecordLoopTest, ArcAfterRapidAtTheSameFeedOpensAFeedPath) {
    run(job(op(R"({"rapid":[10,0,5]},{"ccw":[0,10,5],"center":[0,0,5],"feed":300})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_TRUE(paths[0].rapid);
    EXPECT_EQ(paths[0].points.size(), 2u);
    EXPECT_FALSE(paths[1].rapid);
    // Counter-clockwise quarter arc: the via point lies at 22.5 degrees.
    ASSERT_EQ(paths[1].points.size(), 3u);
    expect_near(paths[1].points[0], 10, 0, 5, false);
    expect_near(paths[1].points[1], 9.2388, 3.8268, 5, true);
    expect_near(paths[1].points[2], 0, 10, 5, false);
}

TEST_F(RecordLoopTest, ArcsGiveViaPoints) {
    struct Case {
        const char* name;
        const char* records;
        std::vector<std::tuple<double, double, double, bool>> tail;  // points after the start
    };
    const Case cases[] = {
        {"clockwise full circle", R"({"linear":[10,0,0],"feed":300},{"linear":[10,0,1],"feed":300},
           {"cw":[10,0,1],"center":[0,0,1],"feed":300,"full":true})",
         {{10, 0, 1, false}, {5, -8.6603, 1, true}, {-10, 0, 1, true}, {10, 0, 1, false}}},
        {"clockwise quarter", R"({"linear":[0,10,0],"feed":300},{"linear":[0,10,0],"feed":300},
           {"cw":[10,0,0],"center":[0,0,0],"feed":300})",
         {{0, 10, 0, false}, {3.8268, 9.2388, 0, true}, {10, 0, 0, false}}},
        {"counter-clockwise across the cut", R"({"linear":[0,10,0],"feed":300},{"linear":[0,10,0],"feed":300},
           {"ccw":[0,-10,0],"center":[0,0,0],"feed":300,"full":false})",
         {{0, 10, 0, false}, {-7.0711, 7.0711, 0, true}, {0, -10, 0, false}}},
        // Mended: arcs in the other planes keep their shape (counter-clockwise
        // as seen from the plane's normal, Y x Z = X and Z x X = Y).
        {"counter-clockwise quarter in YZ", R"({"linear":[0,0,0],"feed":300},{"linear":[0,1,0],"feed":300},
           {"ccw":[0,0,1],"center":[0,0,0],"feed":300,"plane":"yz"},{"linear":[0,0,2],"feed":300})",
         {{0, 1, 0, false}, {0, 0.9239, 0.3827, true}, {0, 0, 1, false}, {0, 0, 2, false}}},
        {"clockwise quarter in ZX", R"({"linear":[0,0,0],"feed":300},{"linear":[1,0,0],"feed":300},
           {"cw":[0,0,1],"center":[0,0,0],"feed":300,"plane":"zx"})",
         {{1, 0, 0, false}, {0.9239, 0, 0.3827, true}, {0, 0, 1, false}}},
        {"unknown plane taken from the geometry", R"({"linear":[0,0,0],"feed":300},{"linear":[1,0,0],"feed":300},
           {"cw":[0,0,1],"center":[0,0,0],"feed":300,"plane":2})",
         {{1, 0, 0, false}, {0.9239, 0, 0.3827, true}, {0, 0, 1, false}}},
        {"full circle in YZ", R"({"linear":[0,0,0],"feed":300},{"linear":[0,1,0],"feed":300},
           {"ccw":[0,1,0],"center":[0,0,0],"feed":300,"plane":"yz","full":true})",
         {{0, 1, 0, false}, {0, 0.5, 0.8660, true}, {0, -1, 0, true}, {0, 1, 0, false}}},
        // Mended: a helix: the radius in the plane (not to a centre at another
        // height) and via heights a quarter, a sixth and a half of the climb.
        {"helical quarter", R"({"linear":[0,0,0],"feed":300},{"linear":[10,0,0],"feed":300},
           {"ccw":[0,10,4],"center":[0,0,0],"feed":300})",
         {{10, 0, 0, false}, {9.2388, 3.8268, 1, true}, {0, 10, 4, false}}},
        {"helical full turn", R"({"linear":[0,0,0],"feed":300},{"linear":[10,0,0],"feed":300},
           {"cw":[10,0,3],"center":[0,0,0],"feed":300,"full":true})",
         {{10, 0, 0, false}, {5, -8.6603, 0.5, true}, {-10, 0, 1.5, true}, {10, 0, 3, false}}},
        // Mended: back to its start without the flag is still the full circle.
        {"full circle without its flag", R"({"linear":[0,0,0],"feed":300},{"linear":[10,0,1],"feed":300},
           {"ccw":[10,0,1],"center":[0,0,1],"feed":300})",
         {{10, 0, 1, false}, {5, 8.6603, 1, true}, {-10, 0, 1, true}, {10, 0, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = RecordingModel();
        qv::session().clear_job();
        run(job(op(c.records)));
        auto paths = model.paths();
        ASSERT_EQ(paths.size(), 1u);
        ASSERT_EQ(paths[0].points.size(), c.tail.size() + 1);
        for (size_t i = 0; i < c.tail.size(); ++i) {
            auto [x, y, z, via] = c.tail[i];
            expect_near(paths[0].points[i + 1], x, y, z, via);
        }
    }
}

// The first motion as a feed record writes its point once; a toolpath that
// nothing else extends gets it again (mended: a polyline needs two points).
TEST_F(RecordLoopTest, FirstMotionAsFeedWritesItsPointOnceAndNoPathKeepsOnePoint) {
    run(job(op(R"({"linear":[1,2,3],"feed":300})") + "," + op(R"({"linear":[1,2,3],"feed":300},{"rapid":[1,2,9]})") +
            "," + op(R"({"linear":[1,2,3],"feed":300},{"linear":[4,2,3],"feed":300})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(points(paths[0]), (Pts{{1, 2, 3, false}, {1, 2, 3, false}}));
    EXPECT_EQ(points(paths[1]), (Pts{{1, 2, 3, false}, {1, 2, 3, false}}));
    EXPECT_TRUE(paths[2].rapid);
    EXPECT_EQ(points(paths[2]), (Pts{{1, 2, 3, false}, {1, 2, 9, false}}));
    EXPECT_EQ(points(paths[3]), (Pts{{1, 2, 3, false}, {4, 2, 3, false}}));
    EXPECT_NE(qv_trace().find("G1 X1.000000 Y2.000000 Z3.000000 (single point duplicate)"), std::string::npos);
}

// Mended: an operation's first arc is written from its start: the end of a
// full circle, else the last position when that lies on the circle; only an
// arc whose start is unknown begins at its end, with a warning.
TEST_F(RecordLoopTest, FirstMotionAsArcKeepsTheArc) {
    run(job(op(R"({"ccw":[10,0,0],"center":[0,0,0],"feed":300,"full":true})") + "," +
            op(R"({"ccw":[10,10,0],"center":[10,0,0],"feed":300})") + "," +
            op(R"({"cw":[4,5,6],"center":[0,1,0],"feed":300})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 3u);
    ASSERT_EQ(paths[0].points.size(), 4u);
    expect_near(paths[0].points[0], 10, 0, 0, false);
    expect_near(paths[0].points[1], 5, 8.6603, 0, true);
    expect_near(paths[0].points[2], -10, 0, 0, true);
    expect_near(paths[0].points[3], 10, 0, 0, false);
    // From the origin (on the circle about (10, 0)) a quarter of 270 degrees.
    ASSERT_EQ(paths[1].points.size(), 3u);
    expect_near(paths[1].points[0], 0, 0, 0, false);
    expect_near(paths[1].points[1], 6.1732, -9.2388, 0, true);
    expect_near(paths[1].points[2], 10, 10, 0, false);
    EXPECT_EQ(points(paths[2]), (Pts{{4, 5, 6, false}, {4, 5, 6, false}}));
    EXPECT_NE(qv_trace().find("WARNING: start of the first arc unknown - path starts at its end"), std::string::npos);
}

TEST_F(RecordLoopTest, DrillingCycleAndNextHole) {
    run(job(op(R"({"rapid":[0,0,5]},{"drill":[0,0,0]},{"next_hole":[20,0]})",
               R"(,"drilling":{"clearance":2,"depth_incremental":true,"depth_reference":0,"depth":-10,
                   "feed_plane_incremental":true,"feed_plane":1},"feeds":{"drill":80,"plunge":40,"retract":500})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 5u);
    // base -2, start -1, bottom -12
    EXPECT_EQ(points(paths[0]), (Pts{{0, 0, 5, false}, {0, 0, 5, false}, {0, 0, -1, false}}));
    EXPECT_FALSE(paths[1].rapid);
    EXPECT_EQ(points(paths[1]), (Pts{{0, 0, -1, false}, {0, 0, -12, false}}));
    EXPECT_EQ(model.technologies[paths[1].technology].feed, 80);
    EXPECT_TRUE(paths[2].rapid);
    EXPECT_EQ(points(paths[2]), (Pts{{0, 0, -12, false}, {0, 0, -1, false}, {20, 0, -1, false}}));
    EXPECT_EQ(model.technologies[paths[2].technology].feed, 500);
    EXPECT_EQ(points(paths[3]), (Pts{{20, 0, -1, false}, {20, 0, -12, false}}));
    EXPECT_EQ(points(paths[4]), (Pts{{20, 0, -12, false}, {20, 0, -1, false}}));
    EXPECT_NE(qv_trace().find("Hole Depth = 11.000000, spindle = 1200 feed = 80.000000, plunge = 40.000000, "
                              "retract = 500.000000"),
              std::string::npos);
}

// Mended: a drilling cycle as the first motion is a motion (the next record
// is connected from the hole), and the retract path is a rapid one that no
// feed move joins, even at the retract feed.
TEST_F(RecordLoopTest, MovesAfterADrillingCycleGoToTheirOwnToolpath) {
    const std::string drilling = R"(,"drilling":{"feed_plane":1,"depth":-10},"feeds":{"drill":80,"retract":500})";
    run(job(op(R"({"drill":[0,0,0]},{"linear":[5,0,-1],"feed":300})", drilling) + "," +
            op(R"({"drill":[0,0,0]},{"linear":[5,0,-1],"feed":500},{"rapid":[5,0,9]})", drilling)));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 7u);
    EXPECT_EQ(points(paths[1]), (Pts{{0, 0, -10, false}, {0, 0, 1, false}}));
    EXPECT_TRUE(paths[1].rapid);
    EXPECT_FALSE(paths[2].rapid);
    EXPECT_EQ(points(paths[2]), (Pts{{0, 0, 1, false}, {5, 0, -1, false}}));
    EXPECT_EQ(points(paths[4]), (Pts{{0, 0, -10, false}, {0, 0, 1, false}}));
    EXPECT_FALSE(paths[5].rapid);
    EXPECT_EQ(points(paths[5]), (Pts{{0, 0, 1, false}, {5, 0, -1, false}}));
    EXPECT_EQ(model.technologies[paths[5].technology].feed, 500);
    EXPECT_TRUE(paths[6].rapid);
    EXPECT_EQ(points(paths[6]), (Pts{{5, 0, -1, false}, {5, 0, 9, false}}));
    EXPECT_EQ(qv_trace().find("Starting op with regular path"), std::string::npos);
}

TEST_F(RecordLoopTest, NextHoleBeforeAnyDrillingCycleIsTracedAndSkipped) {
    run(job(op(R"({"rapid":[0,0,5]},{"next_hole":[20,0]},{"rapid":[1,0,5]})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(points(paths[0]), (Pts{{0, 0, 5, false}, {0, 0, 5, false}, {1, 0, 5, false}}));
    EXPECT_NE(qv_trace().find("before any drilling cycle ignored"), std::string::npos);
}

TEST_F(RecordLoopTest, LoopEndsAtAnotherOperationsRecordAndAtALatheTool) {
    run(job(op(R"({"rapid":[0,0,5]},{"rapid":[9,9,9],"op":99},{"rapid":[1,0,5]})") + "," +
            op(R"({"rapid":[0,0,1]},{"lathe_tool":{"slot":3,"number":4}},{"rapid":[2,0,1]})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(points(paths[0]), (Pts{{0, 0, 5, false}, {0, 0, 5, false}}));
    EXPECT_EQ(points(paths[1]), (Pts{{0, 0, 1, false}, {0, 0, 1, false}}));
    const std::string trace = qv_trace();
    EXPECT_NE(trace.find("Quorvex operation number changed from 1 to 99 - breaking loop"), std::string::npos);
    EXPECT_NE(trace.find("LATHE TOOL IN SLOT: 3 Number 4"), std::string::npos);
    // The moves the lathe tool ends are refused, and the user is told so.
    const char* told = "Lathe tool in slot 3 (number 4): the rest of operation 2 (cmt) is not exported";
    EXPECT_EQ(lines_with(std::string("qvhost: box \"WARNING\" (error): ") + told), 1);
    EXPECT_NE(maker_trace().find(std::string("Operation_maker\tERROR: ") + told), std::string::npos);
}

// The stand-in host hands each operation its own records: a record of
// another operation in a list ends that list's loop, and the operation it
// names still starts at its own records.
TEST_F(RecordLoopTest, EachOperationGetsItsOwnRecords) {
    run(job(op(R"({"rapid":[0,0,5]},{"rapid":[9,9,9],"op":2},{"rapid":[1,0,5]})") + "," +
            op(R"({"rapid":[2,0,1]},{"linear":[3,0,1],"feed":300})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(points(paths[0]), (Pts{{0, 0, 5, false}, {0, 0, 5, false}}));
    EXPECT_EQ(points(paths[1]), (Pts{{2, 0, 1, false}, {2, 0, 1, false}}));
    EXPECT_EQ(points(paths[2]), (Pts{{2, 0, 1, false}, {3, 0, 1, false}}));
    EXPECT_NE(qv_trace().find("Quorvex operation number changed from 1 to 2 - breaking loop"), std::string::npos);
}

TEST_F(RecordLoopTest, WorkCoordinateRecordOrientsTheWorkingstep) {
    run(job(op(R"({"wcs":{"origin":[1,2,3],"x":[0,1,0],"y":[-1,0,0],"z":[0,0,1]}},{"rapid":[0,0,0]})")));
    ASSERT_EQ(model.orientations.size(), 1u);
    const Placement& p = model.orientations.begin()->second;
    // The host transforms the origin by the record's axes: (X.o, Y.o, Z.o).
    EXPECT_EQ(p.origin.x, 2);
    EXPECT_EQ(p.origin.y, -1);
    EXPECT_EQ(p.origin.z, 3);
    EXPECT_EQ(p.x.y, 1);
    EXPECT_EQ(p.y.x, -1);
    // The last position is unchanged by it: the rapid path starts at its own point.
    ASSERT_FALSE(model.paths().empty());
    EXPECT_EQ(points(model.paths()[0]), (Pts{{0, 0, 0, false}, {0, 0, 0, false}}));
}

TEST_F(RecordLoopTest, SpindleSignAndCoolantFromTheTool) {
    struct Case {
        int spindle;
        const char* tool;
        double speed;
        const char* functions;
    };
    const Case cases[] = {
        {1200, R"("coolant":0)", 1200, "coolant off|mist off|through spindle coolant off"},
        {1200, R"("coolant":1,"spindle_reverse":true)", -1200, "coolant on|mist off|through spindle coolant off"},
        {1200, R"("coolant":"mist")", 1200, "coolant on|mist on|through spindle coolant off"},
        {1200, R"("coolant":"through")", 1200, "coolant on|mist off|through spindle coolant on"},
        {INT_MIN, R"("spindle_reverse":true)", INT_MAX, "coolant off|mist off|through spindle coolant off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        model = RecordingModel();
        qv::session().clear_job();
        run(R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
                "tools":[{"slot":1,"number":7,"kind":10,"feed":300,)" +
            std::string(c.tool) + R"(}],"operations":[{"group":2,"tool":7,"spindle":)" + std::to_string(c.spindle) +
            R"(,"records":[{"linear":[0,0,0],"feed":300}]}]})");
        ASSERT_EQ(model.paths().size(), 1u);
        EXPECT_EQ(model.technologies[model.paths()[0].technology].speed, c.speed);
        EXPECT_EQ(model.functions[model.paths()[0].functions], c.functions);
    }
}

TEST_F(RecordLoopTest, OperationStartsWithTheToolsFeedAndSharesEqualTechnologies) {
    // Feed 300 is the tool's: the first path reuses the operation's technology.
    run(job(op(R"({"linear":[0,0,0],"feed":300},{"rapid":[0,0,9]})") + "," + op(R"({"linear":[1,0,0],"feed":300})")));
    auto paths = model.paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].technology, paths[2].technology);
    EXPECT_EQ(model.technologies.size(), 2u);
}

TEST_F(RecordLoopTest, EnglishHostUsesInchUnits) {
    std::string j = job(op(R"({"linear":[0,0,0],"feed":300})"));
    j.insert(1, R"("units":"inch",)");
    run(j);
    EXPECT_EQ(model.count("units 5"), 1);
    ASSERT_FALSE(model.paths().empty());
    EXPECT_EQ(model.technologies[model.paths()[0].technology].unit, kInchPerMinute);
    EXPECT_NE(qv_trace().find("Writing operation in Inches and Degrees"), std::string::npos);
}

TEST_F(RecordLoopTest, OperationWithoutItsWorkingstepIsSkipped) {
    model.null_workingsteps = true;
    run(job(op(R"({"wcs":{"origin":[1,2,3]}},{"linear":[0,0,0],"feed":300})")));
    EXPECT_EQ(model.count("null workingstep"), 1);
    EXPECT_TRUE(model.paths().empty());
    EXPECT_TRUE(model.orientations.empty());
    EXPECT_EQ(model.technologies.size(), 1u);
    EXPECT_NE(qv_trace().find("No workingstep for operation 1 - operation skipped"), std::string::npos);
}

TEST_F(RecordLoopTest, OperationWithoutRecordsOrWithAMissingToolMakesNoToolpath) {
    run(job(op("")));
    EXPECT_TRUE(model.paths().empty());
    EXPECT_EQ(model.count("units 2"), 1);
    EXPECT_NE(qv_trace().find("Quorvex nci manager finished operation - breaking loop"), std::string::npos);

    // A tool number the table lacks (the loader refuses it, so change the record).
    model = RecordingModel();
    std::string error;
    ASSERT_TRUE(qvjob::load_job(job(op(R"({"linear":[0,0,0],"feed":300})")), qv::session(), &error));
    qv::session().operations[0].put(qv::op::tool_number, 8);
    pavlent::use_model(&model);
    pavlent::export_main();
    EXPECT_TRUE(model.paths().empty());
    EXPECT_NE(qv_trace().find("Unable to find STEP tool for Quorvex tool = 8 (number of tools is 1)"),
              std::string::npos);
}

}  // namespace
}  // namespace testing_exporter
