// The job loader: bad jobs are refused with their place and leave the
// session as it was; a good job lands at the host records' offsets.
#include "host/job.h"
#include "tests/exporter/recording_model.h"

namespace testing_exporter {
namespace {

class JobLoaderTest : public SessionTest {};

// Uses many optional fields at once: inch units, a left-hand tap with most tool fields, and a
// drilling operation with CSS, drill cycle, feeds and a WCS. Its seven records cover each record
// kind plus a raw code.
const char* const kGood = R"({"units":"inch","lathe":false,
  "groups":[{"id":1,"name":"Machine"},{"id":2,"name":"Top","parent":1},{"id":3,"name":"Inner","parent":2}],
  "tools":[{"slot":4,"number":17,"kind":"tap_lh","identifier":"M8","diameter":8,"thread_pitch":1.25,
            "functional_length":30,"overall_length":80,"coolant":"mist","material":"TiCoated","spindle_reverse":true}],
  "operations":[{"id":40,"type":2,"group":3,"tool":17,"comment":"c","description":"Tap","spindle":300,"css_max":900,
     "drilling":{"clearance":5,"retract":2,"feed_plane":1,"depth":-12,"depth_incremental":true},
     "feeds":{"drill":50,"plunge":20,"retract":400},
     "wcs":{"origin":[1,2,3]},
     "records":[{"rapid":[1,2,3]},{"ccw":[4,5,6],"center":[0,0,6],"feed":90,"plane":"zx","full":true,"comp":1,"position":2},
                {"next_hole":[7,8]},{"wcs":{"origin":[0,0,1],"x":[0,1,0],"y":[-1,0,0]}},
                {"lathe_tool":{"slot":2,"number":3}},{"code":999},{"linear":[0,0,0],"feed":5,"op":41}]}]})";

TEST_F(JobLoaderTest, GoodJobFillsTheRecords) {
    auto& s = qv::session();
    std::string error;
    ASSERT_TRUE(qvjob::load_job(kGood, s, &error)) << error;
    // Inch units are expected to set the session's english flag.
    EXPECT_TRUE(s.english);
    ASSERT_EQ(s.groups.size(), 3u);
    // Group 3 (Inner) sits under 2, which sits under 1. Its machine field is expected to be the
    // top group, 1, not its direct parent.
    EXPECT_EQ(s.groups[2].get(qv::group::machine), 1);
    EXPECT_EQ(s.groups[2].text(qv::group::name), "Inner");

    // Tools are keyed by slot, here 4, not by tool number 17.
    const tp_tool& t = s.tools.at(4);
    EXPECT_EQ(t.get(qv::tool::slot), 4);
    EXPECT_EQ(t.get(qv::tool::number), 17);
    // Names given for kind, coolant and material are expected to become numeric codes.
    // spindle_reverse true is expected to give direction 0.
    EXPECT_EQ(t.get(qv::tool::kind), 5);
    EXPECT_EQ(t.get(qv::tool::coolant), 2);
    EXPECT_EQ(t.get(qv::tool::material), 3);
    EXPECT_EQ(t.get(qv::tool::spindle_direction), 0);
    // overall_length is not stored as such. The functional and beyond lengths must add up to it,
    // so a functional length of 30 leaves 50 beyond for 80.
    EXPECT_EQ(t.get(qv::tool::functional_length) + t.get(qv::tool::beyond_length), 80);
    EXPECT_EQ(t.text(qv::tool::identifier), "M8");

    ASSERT_EQ(s.operations.GetSize(), 1);
    const operation& o = s.operations[0];
    EXPECT_EQ(o.get(qv::op::id), 40);
    EXPECT_EQ(o.get(qv::op::type), 2);
    EXPECT_EQ(o.get(qv::op::group_id), 3);
    // Giving css_max, clearance, retract or depth is expected to switch on its flag.
    EXPECT_EQ(o.get(qv::op::css_on), 1);
    EXPECT_EQ(o.get(qv::op::css_max), 900);
    EXPECT_EQ(o.get(qv::op::clearance_on), 1);
    EXPECT_EQ(o.get(qv::op::retract_on2), 1);
    EXPECT_EQ(o.get(qv::op::feed_plane_on), 0);
    EXPECT_EQ(o.get(qv::op::depth_on), 1);
    // The retract feed comes from feeds.retract (400), not from drilling.retract (2).
    EXPECT_EQ(o.get(qv::op::retract_feed), 400);
    EXPECT_EQ(o.get(qv::op::wcs_on), 1);
    EXPECT_EQ(o.get(qv::op::wcs_origin).z, 3);
    // Only the origin was given, so the x axis is expected to default to 1 along x.
    EXPECT_EQ(o.get(qv::op::wcs_x).x, 1);
    // Descriptions are kept apart from the operation, keyed by its id 40.
    EXPECT_EQ(s.descriptions.at(40), "Tap");

    // All seven records are kept, including the lathe_tool record and the raw code 999.
    ASSERT_EQ(s.records.size(), 7u);
    const nci_bin& arc = s.records[1];
    // ccw is expected to become code 3 and plane zx plane 3. The record takes op_id 40 from its
    // operation.
    EXPECT_EQ(arc.get(qv::nci::code), 3);
    EXPECT_EQ(arc.get(qv::nci::op_id), 40);
    EXPECT_EQ(arc.get(qv::nci::plane), 3);
    EXPECT_EQ(arc.get(qv::nci::arc_comp), 1);
    EXPECT_EQ(arc.get(qv::nci::center).z, 6);
    // An arc's feed is expected in arc_feed, not in feed.
    EXPECT_EQ(arc.get(qv::nci::arc_feed), 90);
    EXPECT_EQ(arc.get(qv::nci::position), 2);
    EXPECT_EQ(arc.get(qv::nci::full_circle), 1);
    // next_hole gives two numbers, so the 8 of [7,8] lands in point.y.
    EXPECT_EQ(s.records[2].get(qv::nci::code), 100);
    EXPECT_EQ(s.records[2].get(qv::nci::point).y, 8);
    // A WCS record that gives only x and y is expected to come out with z at 1 along z.
    EXPECT_EQ(s.records[3].get(qv::nci::wcs_y).x, -1);
    EXPECT_EQ(s.records[3].get(qv::nci::wcs_z).z, 1);
    EXPECT_EQ(s.records[4].get(qv::nci::lathe_number), 3);
    EXPECT_EQ(s.records[5].get(qv::nci::code), 999);
    // A record's own op field, 41, overrides the id of the operation that holds it.
    EXPECT_EQ(s.records[6].get(qv::nci::op_id), 41);
    EXPECT_EQ(s.records[6].get(qv::nci::feed), 5);
}

// Each case is loaded over the good job. The error must contain the expected text, which names the
// failing place as a path such as operations[0].records[0].rapid[1].
TEST_F(JobLoaderTest, BadJobsAreRefusedWithTheirPlace) {
    // These base parts are valid on their own, so with_ops isolates a fault to the operations it
    // is given.
    const std::string base_groups = R"("groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}])";
    const std::string base_tools = R"("tools":[{"slot":1,"number":7,"kind":10}])";
    auto with_ops = [&](const std::string& ops) {
        return "{" + base_groups + "," + base_tools + R"(,"operations":[)" + ops + "]}";
    };
    struct Case {
        std::string job;
        const char* error;
    };
    // Range cases: slots run 1 to 255, and speed 4294967296 is 2 to the 32nd, beyond any 32-bit
    // value. Groups 2 and 3 naming each other as parent are refused as a cycle.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"groups\":[", "not JSON"},
        {"[1,2]", "job: expected an object"},
        {R"({"tools":[],"operations":[]})", "groups: missing"},
        {"{" + base_groups + R"(,"operations":[]})", "tools: missing"},
        {"{" + base_groups + "," + base_tools + "}", "operations: missing"},
        {"{" + base_groups + "," + base_tools + R"(,"operations":[],"unit":"mm"})", "unit: unknown field"},
        {"{" + base_groups + "," + base_tools + R"(,"operations":[],"units":"cm"})", "units: expected \"mm\" or \"inch\""},
        {"{" + base_groups + "," + base_tools + R"(,"operations":{}})", "operations: expected an array"},
        {R"({"groups":[{"id":1,"name":"M"},{"id":1,"name":"N"}],"tools":[],"operations":[]})", "groups[1].id: group 1 given twice"},
        {R"({"groups":[{"id":1,"name":"M","parent":9}],"tools":[],"operations":[]})", "groups[0].parent: no group with id 9"},
        {R"({"groups":[{"id":1,"name":"M"},{"id":2,"parent":3},{"id":3,"parent":2}],"tools":[],"operations":[]})", "groups[1].parent: the parents of group 2 form a cycle"},
        {R"({"groups":[{"id":0,"name":"M"}],"tools":[],"operations":[]})", "groups[0].id: out of range"},
        {R"({"groups":[{"id":1,"name":7}],"tools":[],"operations":[]})", "groups[0].name: expected a text"},
        {"{" + base_groups + R"(,"tools":[{"slot":0,"number":1,"kind":2}],"operations":[]})", "tools[0].slot: out of range 1 to 255"},
        {"{" + base_groups + R"(,"tools":[{"slot":256,"number":1,"kind":2}],"operations":[]})", "tools[0].slot: out of range"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":2},{"slot":1,"number":2,"kind":2}],"operations":[]})", "tools[1].slot: slot 1 given twice"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1}],"operations":[]})", "tools[0].kind: missing"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":"drill"}],"operations":[]})", "tools[0].kind: unknown name"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":2,"diameter":"6"}],"operations":[]})", "tools[0].diameter: expected a number"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":2,"flutes":2.5}],"operations":[]})", "tools[0].flutes: expected an integer"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":70000}],"operations":[]})", "tools[0].kind: out of range"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":2,"speed":4294967296}],"operations":[]})", "tools[0].speed: out of range"},
        {"{" + base_groups + R"(,"tools":[{"slot":1,"number":1,"kind":2,"identifier":")" + std::string(600, 'i') + R"("}],"operations":[]})", "tools[0].identifier: longer than 525 bytes"},
        {with_ops(R"({"group":2})"), "operations[0].tool: missing"},
        {with_ops(R"({"tool":7})"), "operations[0].group: missing"},
        {with_ops(R"({"group":2,"tool":8})"), "operations[0].tool: no tool with number 8"},
        {with_ops(R"({"group":5,"tool":7})"), "operations[0].group: no group with id 5"},
        {with_ops(R"({"group":2,"tool":7},{"id":1,"group":2,"tool":7})"), "operations[1].id: operation 1 given twice"},
        {with_ops(R"({"group":2,"tool":7,"comment":")" + std::string(300, 'c') + R"("})"), "operations[0].comment: longer than 257 bytes"},
        {with_ops(R"({"group":2,"tool":7,"wcs":{"x":[1,0,0]}})"), "operations[0].wcs.origin: missing"},
        {with_ops(R"({"group":2,"tool":7,"drilling":{"depth":"deep"}})"), "operations[0].drilling.depth: expected a number"},
        {with_ops(R"({"group":2,"tool":7,"feeds":{"drill":1,"rapid":2}})"), "operations[0].feeds.rapid: unknown field"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"rapid":[1,2]}]})"), "operations[0].records[0].rapid: expected an array of 3 numbers"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"linear":[1,2,3]}]})"), "operations[0].records[0].feed: missing"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"rapid":[1,2,3],"linear":[1,2,3]}]})"), "operations[0].records[0]: both rapid and linear"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"feed":3}]})"), "operations[0].records[0]: needs one of"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"cw":[1,2,3],"feed":3}]})"), "operations[0].records[0].center: missing"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"cw":[1,2,3],"center":[0,0,0],"feed":3,"plane":"xz"}]})"), "operations[0].records[0].plane: unknown name"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"rapid":[1,"2",3]}]})"), "operations[0].records[0].rapid[1]: expected a number"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"code":"x"}]})"), "operations[0].records[0].code: expected an integer"},
        {with_ops(R"({"group":2,"tool":7,"records":[{"drill":[1,2,3],"full":true}]})"), "operations[0].records[0].full: unknown field"},
    };
    auto& s = qv::session();
    std::string error;
    // The good job is loaded first, so each refused load can be checked for leaving it in place.
    ASSERT_TRUE(qvjob::load_job(kGood, s, &error));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        // Cleared so an error text left from an earlier case cannot satisfy this case's find.
        error.clear();
        EXPECT_FALSE(qvjob::load_job(c.job, s, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The session still holds the good job.
        EXPECT_EQ(s.operations.GetSize(), 1);
        EXPECT_EQ(s.records.size(), 7u);
    }
}

// File errors put the file name before the reason, for a missing path, a directory, and a file
// whose JSON is refused.
TEST_F(JobLoaderTest, FileErrorsNameTheFile) {
    std::string error;
    EXPECT_FALSE(qvjob::load_job_file((dir / "missing.json").string(), qv::session(), &error));
    EXPECT_NE(error.find("missing.json: cannot be read (no such file)"), std::string::npos);
    // dir exists but is a directory, so it is refused as not a file.
    EXPECT_FALSE(qvjob::load_job_file(dir.string(), qv::session(), &error));
    EXPECT_NE(error.find("cannot be read (not a file)"), std::string::npos);
    // A JSON object whose groups field is a number, not an array.
    std::ofstream(dir / "bad.json") << "{\"groups\":1}";
    EXPECT_FALSE(qvjob::load_job_file((dir / "bad.json").string(), qv::session(), &error));
    EXPECT_NE(error.find("bad.json: groups: expected an array"), std::string::npos) << error;
}

}  // namespace
}  // namespace testing_exporter
