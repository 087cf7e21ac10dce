// The export with the model on the ARM classes: the files qvhost writes pass
// the independent exchange-file check and hold what the job describes, the
// trace files keep their line formats, two exports run in one process, and
// the makers refuse what they cannot build, with their own texts.
#include <grp.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>

#include "arm/framework/arm_object.h"
#include "arm/milling/milling_technology.h"
#include "arm/program/machining_workingstep.h"
#include "arm/toolpath/cutter_contact_trajectory.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "arm/tools/cutting_component.h"
#include "arm/tools/machining_tool.h"
#include "arm/tools/material.h"
#include "exporter/trace.h"
#include "host/job.h"
#include "tests/arm/p21_check.h"
#include "tests/exporter/recording_model.h"
#include "vesk/design.h"
#include "vesk/interface.h"

namespace testing_exporter {
namespace {

// The schema the checker reads; the model's start-up loads it once.
VeskDesign* schema() {
    arm_model().start_up();
    return vesk_interface().findLoadedDesign("step_manufacturing_schema");
}

int count(const std::string& text, const std::string& word) {
    int k = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++k;
    return k;
}

// Every line of a trace is a numbered line of one of its groups or an error
// line of a maker group.
void expect_trace_format(const std::string& text, const char* groups) {
    const std::regex line(std::string("(") + groups + ")\t(Call#[0-9]+: .*|ERROR: .*)");
    ASSERT_FALSE(text.empty());
    for (const std::string& l : split_lines(text))
        if (!l.empty()) {
            EXPECT_TRUE(std::regex_match(l, line)) << l;
        }
}

class ArmExportTest : public SessionTest {
protected:
    // One export of the job in this process with the build's model.
    void export_here(const std::string& job, const std::string& file) {
        std::string error;
        ASSERT_TRUE(qvjob::load_job(job, qv::session(), &error)) << error;
        qv::session().user.save_path = (dir / file).string();
        pavlent::use_model(nullptr);
        pavlent::export_main();
    }
    std::string checked(const std::string& file) {
        const std::string text = read_file(dir / file);
        EXPECT_EQ(p21_check(text, schema()), "") << file;
        return text;
    }
};

const char* const kQvhost = QVHOST_PROGRAM;

TEST_F(ArmExportTest, SampleJobsWriteCheckedFilesAndTraces) {
    size_t samples = 0;
    for (auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        ++samples;
        SCOPED_TRACE(entry.path().filename().string());
        std::filesystem::remove(dir / "out.stpnc");
        Result r = shell(dir, std::string(kQvhost) + " '" + entry.path().string() + "' --save out.stpnc");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("qvhost: box (plain): Quorvex STEP-NC export done!"), std::string::npos) << r.output;
        // The only warning a sample may show is the lathe tool's refusal.
        EXPECT_EQ(count(r.output, "WARNING"), count(r.output, "\"WARNING\" (error): Lathe tool in slot")) << r.output;
        const std::string text = checked("out.stpnc");
        EXPECT_GT(p21_instance_count(text), 100u);
        for (const char* word : {"MACHINING_WORKINGSTEP(", "MACHINING_WORKPLAN(", "POLYLINE(", "VIA_ARC_POINT("})
            EXPECT_GT(count(text, word), 0) << word;
        EXPECT_NE(text.find("ap238_arm_schema"), std::string::npos);
        expect_trace_format(read_file(dir / "qv_trace.txt"), "QV EXPORT");
        expect_trace_format(read_file(dir / "ap238_trace.txt"), "Tool_maker|Operation_maker|Feature_maker");
    }
    EXPECT_GE(samples, 1u);
}

// The sample job as the model builds it: one workingstep per operation, the
// drilling holes as feed toolpaths down and rapid toolpaths up, one via-arc
// point per partial arc (four corners) and two per full circle (a groove).
TEST_F(ArmExportTest, TheSampleJobsStructureIsInTheFile) {
    export_here(read_file(std::filesystem::path(EXAMPLES_DIR) / "sample_job.json"), "sample.stpnc");
    ASSERT_EQ(lines.back(), "qvhost: box (plain): Quorvex STEP-NC export done!");
    const std::string text = checked("sample.stpnc");
    EXPECT_EQ(count(text, "MACHINING_WORKINGSTEP("), 2);
    EXPECT_EQ(count(text, "VIA_ARC_POINT("), 6);
    // The contour's four corners are quarter arcs outside the part's sides
    // (the corner about (30, 20) turns counter-clockwise like the others).
    const std::string qv = read_file(dir / "qv_trace.txt");
    // (The via point lies a quarter of the way round.)
    for (const char* via : {"(X33.826834, Y-29.238795)", "(X39.238795, Y23.826834)", "(X-33.826834, Y29.238795)",
                            "(X-39.238795, Y-23.826834)"})
        EXPECT_EQ(count(qv, std::string("ARC on (XY) CENTER AXIS via_point at ") + via), 1) << via;
    // Both workingsteps on the one default feature of the one default workpiece.
    EXPECT_EQ(count(text, "Application object: TOOLPATH_FEATURE"), 1);
    EXPECT_EQ(count(text, "Application object: WORKPIECE"), 1);
    EXPECT_EQ(count(text, " * ITS_FEATURE: "), 2);
    EXPECT_NE(text.find("'Contour (2D)'"), std::string::npos);
    EXPECT_NE(text.find("'Drill/Counterbore'"), std::string::npos);
    EXPECT_NE(text.find("'Toolpath Group-1'"), std::string::npos);  // the main workplan renamed
    const std::string ops = read_file(dir / "ap238_trace.txt");
    EXPECT_NE(ops.find("Operation_maker\tCall#"), std::string::npos);
    EXPECT_NE(ops.find("New rapid toolpath for operation Contour (2D) unit = mm"), std::string::npos) << ops;
    EXPECT_NE(ops.find("Material for tool 1 component 0 set to Carbide standard Quorvex"),
              std::string::npos);
}

TEST_F(ArmExportTest, TwoExportsInOneProcessWriteTwoEqualFiles) {
    const std::string job = read_file(std::filesystem::path(EXAMPLES_DIR) / "sample_job.json");
    export_here(job, "a.stpnc");
    export_here(job, "b.stpnc");
    EXPECT_EQ(lines_with("export done!"), 2);
    const std::string a = checked("a.stpnc"), b = checked("b.stpnc");
    EXPECT_EQ(p21_instance_count(a), p21_instance_count(b));
    EXPECT_EQ(count(a, "POLYLINE("), count(b, "POLYLINE("));
    EXPECT_NE(b.find("'b.stpnc'"), std::string::npos);  // the second project is its own
    EXPECT_EQ(b.find("'a.stpnc'"), std::string::npos);
}

TEST_F(ArmExportTest, TheExceptionPathWritesNoFile) {
    // The first operation's group is the machine group itself: the path has
    // one name and the host's string array throws.
    export_here(R"({"groups":[{"id":1,"name":"M"}],"tools":[{"slot":1,"number":7,"kind":"endmill"}],
                    "operations":[{"group":1,"tool":7,"records":[{"rapid":[0,0,1]}]}]})",
                "out.stpnc");
    EXPECT_EQ(lines.back(), "qvhost: box (error): Can't export toolpaths.");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.stpnc"));
}

// Lines of the file that hold an instance of the entity with an unset last
// attribute (a mandatory one for the entities asked about here).
int unset_last(const std::string& text, const std::string& entity) {
    int k = 0;
    for (const std::string& l : split_lines(text))
        k += l.find("=" + entity + "(") != std::string::npos && l.size() > 3 && l.compare(l.size() - 3, 3, ",$);") == 0;
    return k;
}

// Mended: several coordinate-system records of one operation leave one
// orientation, at the last system, and no orphan property; the default
// feature's placement lies in the design's context.
TEST_F(ArmExportTest, OrientationsAndPlacementsLeaveNothingUnset) {
    export_here(R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
                    "tools":[{"slot":1,"number":7,"kind":"endmill","feed":200}],
                    "operations":[{"group":2,"tool":7,"records":[{"wcs":{"origin":[1,2,3]}},{"rapid":[0,0,5]},
                      {"wcs":{"origin":[4,5,6],"x":[0,1,0],"y":[-1,0,0]}},{"linear":[0,0,0],"feed":200}]}]})",
                "out.stpnc");
    ASSERT_EQ(lines.back(), "qvhost: box (plain): Quorvex STEP-NC export done!");
    const std::string text = checked("out.stpnc");
    EXPECT_EQ(count(text, "ACTION_PROPERTY('toolpath orientation'"), 1);
    EXPECT_EQ(unset_last(text, "ACTION_PROPERTY"), 0);
    EXPECT_EQ(unset_last(text, "SHAPE_REPRESENTATION_WITH_PARAMETERS"), 0);
    // The last system's origin as the host transforms it by its axes.
    EXPECT_EQ(count(text, "CARTESIAN_POINT('',(5.,-4.,6.))"), 1);
    EXPECT_EQ(count(text, "CARTESIAN_POINT('',(1.,2.,3.))"), 0);
}

// Mended: the file is written at exactly the path the dialog gave, whatever
// its extension or none, and never to another name (an older file of the
// name the format would have chosen is left alone).
TEST_F(ArmExportTest, TheFileIsWrittenAtExactlyTheChosenPath) {
    const std::string job = R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
        "tools":[{"slot":1,"number":7,"kind":"endmill","feed":200}],
        "operations":[{"group":2,"tool":7,"records":[{"rapid":[0,0,5]},{"linear":[0,0,0],"feed":200}]}]})";
    std::ofstream(dir / "x.stp") << "keep";
    std::ofstream(dir / "noext.stp") << "keep";
    for (const char* name : {"x.xml", "b.zip", "noext", "it's; rm -rf x.stpnc", "two.dots.p21"}) {
        SCOPED_TRACE(name);
        lines.clear();
        export_here(job, name);
        EXPECT_EQ(lines.back(), "qvhost: box (plain): Quorvex STEP-NC export done!");
        checked(name);
    }
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"ap238_trace.txt", "b.zip", "it's; rm -rf x.stpnc", "noext",
                                               "noext.stp", "qv_trace.txt", "two.dots.p21", "x.stp", "x.xml"}));
    EXPECT_EQ(read_file(dir / "x.stp"), "keep");
    EXPECT_EQ(read_file(dir / "noext.stp"), "keep");
    // The project is named by the file's own name.
    EXPECT_NE(read_file(dir / "it's; rm -rf x.stpnc").find("'it''s; rm -rf x.stpnc'"), std::string::npos);
}

// A copy of the host program, its library and the plug-in in `folder`, for
// a user who cannot reach the build tree (a checkout in a private home or
// temporary folder); gives the command that runs the copy, which finds the
// library beside it.
std::string host_copy_in(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(kQvhost).parent_path();
    fs::create_directories(folder);
    for (const char* name : {"qvhost", "libqvhost.so", "libpavlent.so"})
        fs::copy_file(built / name, folder / name, fs::copy_options::overwrite_existing);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    return "LD_LIBRARY_PATH='" + folder.string() + "' '" + (folder / "qvhost").string() + "'";
}

// A save never weakens a file's protection, tried as a user without root
// rights (a child process that drops to "nobody" when the tests run as
// root, running a copy of the host that user can reach): a read-only file
// is refused and kept, and the "done" box is not shown; a private file is
// replaced and stays private.
TEST_F(ArmExportTest, ASaveKeepsTheTargetsProtection) {
    std::ofstream(dir / "job.json") << R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
        "tools":[{"slot":1,"number":7,"kind":"endmill"}],"operations":[{"group":2,"tool":7,
        "records":[{"rapid":[0,0,5]},{"linear":[0,0,0],"feed":200}]}]})";
    std::ofstream(dir / "readonly.stpnc") << "earlier";
    std::ofstream(dir / "private.stpnc") << "earlier";
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    ASSERT_EQ(chmod((dir / "job.json").c_str(), 0644), 0);
    const std::string qvhost = host_copy_in(dir / "host");
    ASSERT_EQ(chmod((dir / "readonly.stpnc").c_str(), 0444), 0);
    ASSERT_EQ(chmod((dir / "private.stpnc").c_str(), 0600), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown((dir / "readonly.stpnc").c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown((dir / "private.stpnc").c_str(), 65534, 65534), 0);
    }
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        std::string report;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            report += "could not drop root\n";
        for (const char* name : {"readonly.stpnc", "private.stpnc"}) {
            Result r = shell(dir, qvhost + " job.json --save " + name);
            report += std::string(name) + " " + std::to_string(r.status) + "\n" + r.output;
        }
        (void)!write(channel[1], report.data(), report.size());
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(report.find("could not drop root"), std::string::npos);
    EXPECT_NE(report.find("readonly.stpnc 4\n"), std::string::npos) << report;
    EXPECT_NE(report.find("qvhost: box (error): STEP-NC file not written: "), std::string::npos) << report;
    EXPECT_EQ(count(report, "export done!"), 1) << report;
    EXPECT_NE(report.find("private.stpnc 0\n"), std::string::npos) << report;
    struct stat info {};
    ASSERT_EQ(stat((dir / "readonly.stpnc").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(read_file(dir / "readonly.stpnc"), "earlier");
    ASSERT_EQ(stat((dir / "private.stpnc").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    checked("private.stpnc");
}

// The jobs of examples/mended, one per mended fault: each exports through
// qvhost to a file that passes the check, in which no polyline has fewer
// than two points and no orientation property or placement representation
// is left without its mandatory last attribute; its traces, boxes and file
// show the sound behaviour.
TEST_F(ArmExportTest, MendedJobsShowTheSoundBehaviour) {
    enum Where { kQv, kMaker, kBoxes, kFile };
    struct Expect {
        Where where;
        const char* text;
        int count;
    };
    const std::map<std::string, std::vector<Expect>> jobs = {
        {"arc_planes.json",
         {{kQv, "ARC on (YZ) CENTER AXIS via_point at (Y9.238795, Z3.826834)", 1},
          {kQv, "ARC on (ZX) CENTER AXIS via_point at (Z3.826834, X9.238795)", 2},
          {kQv, "WARNING: arc plane 2 unknown - taken as (ZX)", 1},
          {kFile, "VIA_ARC_POINT(", 3}}},
        {"first_arc.json",
         {{kQv, "Full circle on (XY) CENTER AXIS via_point at (X5.000000, Y8.660254) mid_point at (X-10.000000", 1},
          {kQv, "Starting op with curve path at X0.000000 Y0.000000 Z0.000000", 1},
          {kQv, "start of the first arc unknown", 0},
          {kFile, "VIA_ARC_POINT(", 3}}},
        {"first_drill.json",
         {{kQv, "Starting op with regular path", 0},
          {kQv, "Starting path for new feed 400.000000 and speed 6000 at X0.000000 Y0.000000 Z2.000000", 1}}},
        {"unflagged_circle.json",
         {{kQv, "Comp = 0 Plane = 0 circle = 0", 1},
          {kQv, "Full circle on (XY) CENTER AXIS via_point at (X5.000000, Y-8.660254)", 1},
          {kFile, "VIA_ARC_POINT(", 2}}},
        {"helix.json",
         {{kMaker, "Goto_xyz_via_arc (9.2388, 3.82683, -0.25)", 1},
          {kMaker, "Goto_xyz_via_arc (-8.66025, 5, -1.66667)", 1},
          {kMaker, "Goto_xyz_via_arc (0, -10, -3)", 1}}},
        {"retract_feed.json",
         {{kQv, "Starting path for new feed 1000.000000 and speed 6000 at X0.000000 Y0.000000 Z2.000000", 1}}},
        {"lathe_tool.json",
         {{kBoxes,
           "qvhost: box \"WARNING\" (error): Lathe tool in slot 12 (number 9): the rest of operation 1 (Lathe tool "
           "in a milling operation) is not exported",
           1},
          {kMaker, "Operation_maker\tERROR: Lathe tool in slot 12 (number 9)", 1}}},
        {"one_point.json", {{kQv, "G1 X5.000000 Y5.000000 Z0.000000 (single point duplicate)", 2}}},
        {"wcs_twice.json",
         {{kFile, "ACTION_PROPERTY('toolpath orientation'", 1}, {kFile, "CARTESIAN_POINT('',(5.,-4.,6.))", 1}}},
        {"turned_setup.json",
         {{kQv, "Making new workplan for new Setup called Setup 1", 1}, {kQv, "Setup 2", 0}}},
        {"other_op_record.json",
         {{kQv, "Quorvex operation number changed from 1 to 2 - breaking loop", 1},
          {kQv, "Starting op with rapid path at X2.000000 Y0.000000 Z1.000000", 1}}},
    };
    const std::regex one_point_polyline("POLYLINE\\('[^']*',\\(#[0-9]+\\)\\)");
    size_t seen = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(EXAMPLES_DIR) / "mended")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        auto it = jobs.find(name);
        ASSERT_NE(it, jobs.end()) << "a mended job without its checks";
        ++seen;
        std::filesystem::remove(dir / "out.stpnc");
        Result r = shell(dir, std::string(kQvhost) + " '" + entry.path().string() + "' --save out.stpnc");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("qvhost: box (plain): Quorvex STEP-NC export done!"), std::string::npos) << r.output;
        const std::string text = checked("out.stpnc");
        EXPECT_FALSE(std::regex_search(text, one_point_polyline));
        EXPECT_EQ(unset_last(text, "ACTION_PROPERTY"), 0);
        EXPECT_EQ(unset_last(text, "SHAPE_REPRESENTATION_WITH_PARAMETERS"), 0);
        const std::string qv = read_file(dir / "qv_trace.txt"), maker = read_file(dir / "ap238_trace.txt");
        for (const Expect& e : it->second) {
            const std::string& in = e.where == kQv ? qv : e.where == kMaker ? maker : e.where == kBoxes ? r.output : text;
            EXPECT_EQ(count(in, e.text), e.count) << e.text;
        }
    }
    EXPECT_EQ(seen, jobs.size());
}

// ---- The makers, called directly -----------------------------------------------------

class ArmMakerTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        schema();
        pavlent::open_traces(dir.string());
        // Design names are process-wide: each test its own.
        design = m.new_design((dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                      ".stpnc")).string());
        ASSERT_TRUE(design);
        project = m.make_project(design, "m.stpnc");
        plan = m.make_main_workplan(project, "m.stpnc");
        ws = m.make_workingstep(plan, "ws");
        ASSERT_TRUE(ws);
    }
    void TearDown() override {
        pavlent::close_traces();
        SessionTest::TearDown();
    }
    ToolRef endmill(const char* id) {
        ToolValues v;
        v.diameter = 10;
        return m.make_tool(design, ToolClass::Endmill, id, v, kMillimetre);
    }
    OperationRef operation() {
        return m.make_freeform_operation(ws, endmill("t"), m.find_or_make_technology(ws, 100, kMmPerMinute, 2000),
                                         m.find_or_make_functions(ws, "coolant on", "mist off", "x"));
    }
    static Cutting_component_IF* component(ToolRef t) {
        auto* tool = static_cast<ARMObject*>(t.p)->cast_to_Milling_machine_cutting_tool_IF();
        return tool->size_its_cutting_edges() == 0
                   ? nullptr
                   : Cutting_component::find_attached(
                         arm_element_value<stp_machining_cutting_component>(tool->get_its_cutting_edges_element(0)));
    }

    Model& m = arm_model();
    DesignRef design;
    ProjectRef project;
    WorkplanRef plan;
    WorkingstepRef ws;
};

TEST_F(ArmMakerTest, NullReferencesAreReportedWithTheirLabels) {
    const Placement p;
    struct Case {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { m.make_main_workplan({}, "x"); }, "Main workplan: function called with NULL arguments"},
        {[&] { m.make_sub_workplan({}, "x"); }, "new workplan: function called with NULL arguments"},
        {[&] { m.make_workingstep({}, "x"); }, "New workingstep: function called with NULL arguments"},
        {[&] { m.set_toolpath_orientation({}, p); }, "Set toolpath orientation: function called with NULL arguments"},
        {[&] { m.find_or_make_technology({}, 1, kMmPerMinute, 1); },
         "Find or make technology: function called with NULL arguments"},
        {[&] { m.make_freeform_operation(ws, {}, {}, {}); },
         "New freeform operation: function called with NULL arguments"},
        {[&] { m.make_toolpath({}, "x", false); }, "New toolpath: function called with NULL arguments"},
        {[&] { m.make_toolpath({}, "x", true); }, "New toolpath rapid: function called with NULL arguments"},
        {[&] { m.goto_xyz({}, {0, 0, 0}); }, "Goto xyz: function called with NULL arguments"},
        {[&] { m.set_tool_material({}, "HSS"); }, "Set tool material: function called with NULL arguments"},
        {[&] { m.set_tool_recommended_feed({}, 1, kMmPerMinute); },
         "Set tool recommended feed: function called with NULL arguments"},
    };
    for (auto& c : cases) {
        lines.clear();
        c.call();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.text), std::string::npos) << lines[0];
    }
}

TEST_F(ArmMakerTest, ToolpathsNeedUnitsAndAStartedPolyline) {
    OperationRef op = operation();
    ASSERT_TRUE(op);
    lines.clear();
    EXPECT_FALSE(m.make_toolpath(op, "p", false));
    EXPECT_EQ(lines_with("New toolpath: no units set for new toolpath (see set_toolpath_units)"), 1);
    m.set_toolpath_units(op, kMillimetre);
    ToolpathRef path = m.make_toolpath(op, "p", false);
    ASSERT_TRUE(path);
    lines.clear();
    EXPECT_FALSE(m.goto_xyz(path, {1, 2, 3}));
    EXPECT_EQ(lines_with("Goto xyz: path has not been started"), 1);
    EXPECT_TRUE(m.start_tool_tip_curve(path, {0, 0, 0}));
    EXPECT_FALSE(m.start_tool_tip_curve(path, {9, 9, 9}));
    EXPECT_EQ(lines_with("Start tool tip curve: path has already been started"), 1);
    lines.clear();
    // Another toolpath in between: the points still go to their own polyline.
    ToolpathRef other = m.make_toolpath(op, "q", true);
    EXPECT_TRUE(m.start_tool_tip_curve(other, {5, 5, 5}));
    EXPECT_TRUE(m.goto_xyz_via_arc(path, {1, 1, 0}));
    EXPECT_TRUE(m.goto_xyz(other, {6, 6, 6}));
    EXPECT_TRUE(m.goto_xyz(path, {2, 0, 0}));
    auto* cl = static_cast<ARMObject*>(path.p)->cast_to_Cutter_location_trajectory_IF();
    auto* line = arm_view_as<stp_polyline>(cl->get_basiccurve());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points()->count(), 3u);
    const char* names[] = {"", "via_arc", ""};
    for (uint32_t i = 0; i < 3; ++i) {
        auto* pt = static_cast<stp_cartesian_point*>(line->points()->get(i));
        EXPECT_STREQ(pt->name(), names[i]) << i;
        EXPECT_EQ(pt->coordinates()->count(), 3u);
    }
    // The list holds its elements as cartesian points.
    VeskObject* via = static_cast<stp_cartesian_point*>(line->points()->get(1));
    EXPECT_NE(arm_view_as<stp_via_arc_point>(via), nullptr);
    EXPECT_TRUE(lines.empty()) << lines[0];
}

// The curve makers extend a Cutter_contact_trajectory as they do the
// toolpaths they make; anything else, or a curve that is no polyline, is
// refused with the maker's own text.
TEST_F(ArmMakerTest, CurveMakersAlsoExtendACutterContactTrajectory) {
    VeskDesign* d = static_cast<VeskDesign*>(design.p);
    Cutter_contact_trajectory* contact = Cutter_contact_trajectory::create(d);
    ASSERT_NE(contact, nullptr);
    contact->put_its_id("cc");
    const ToolpathRef path{static_cast<ARMObject*>(contact)};
    lines.clear();
    EXPECT_FALSE(m.goto_xyz(path, {1, 0, 0}));
    EXPECT_EQ(lines_with("Goto xyz: path has not been started"), 1);
    EXPECT_TRUE(m.start_tool_tip_curve(path, {0, 0, 0}));
    EXPECT_TRUE(m.goto_xyz_via_arc(path, {1, 1, 0}));
    EXPECT_TRUE(m.goto_xyz(path, {2, 0, 0}));
    EXPECT_FALSE(m.start_tool_tip_curve(path, {9, 9, 9}));
    EXPECT_EQ(lines_with("Start tool tip curve: path has already been started"), 1);
    auto* line = arm_view_as<stp_polyline>(contact->get_basiccurve());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->points()->count(), 3u);
    EXPECT_STREQ(static_cast<stp_cartesian_point*>(line->points()->get(1))->name(), "via_arc");
    EXPECT_EQ(Cutter_location_trajectory::find_attached(contact->root()), nullptr);

    // A contact trajectory whose curve is another kind of curve.
    Cutter_contact_trajectory* other = Cutter_contact_trajectory::create(d);
    other->put_basiccurve(arm_make<stp_trimmed_curve>(d), true);
    lines.clear();
    EXPECT_FALSE(m.goto_xyz_via_arc(ToolpathRef{static_cast<ARMObject*>(other)}, {0, 0, 0}));
    EXPECT_EQ(lines_with("Goto xyz via arc: not processing composite curves yet"), 1);
    // Neither trajectory class on the root.
    lines.clear();
    EXPECT_FALSE(m.start_tool_tip_curve(ToolpathRef{ws.p}, {0, 0, 0}));
    EXPECT_EQ(lines_with("Start tool tip curve: path is not Cutter_location_trajectory or Cutter_center_trajectory"),
              1);
}

TEST_F(ArmMakerTest, TechnologiesAndFunctionsAreSharedByValue) {
    TechnologyRef a = m.find_or_make_technology(ws, 300, kMmPerMinute, 5000);
    EXPECT_EQ(m.find_or_make_technology(ws, 300, kMmPerMinute, 5000), a);
    EXPECT_NE(m.find_or_make_technology(ws, 300, kInchPerMinute, 5000), a);
    EXPECT_NE(m.find_or_make_technology(ws, 300, kMmPerMinute, -5000), a);
    FunctionsRef f = m.find_or_make_functions(ws, "coolant on", "mist off", "through spindle coolant off");
    EXPECT_EQ(m.find_or_make_functions(ws, "coolant on", "mist off", "through spindle coolant off"), f);
    EXPECT_NE(m.find_or_make_functions(ws, "coolant off", "mist off", "through spindle coolant off"), f);
}

TEST_F(ArmMakerTest, ToolSettersShareOneComponentMaterialAndTechnology) {
    ToolRef t = endmill("e");
    Cutting_component_IF* c = component(t);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(m.set_tool_material(t, "HSS"), t);
    EXPECT_EQ(m.set_tool_material(t, "Carbide"), t);
    Material_IF* mat = Material::find_attached(c->get_its_material());
    ASSERT_NE(mat, nullptr);
    EXPECT_STREQ(mat->get_material_identifier(), "Carbide");
    EXPECT_STREQ(mat->get_standard_identifier(), "Quorvex");
    m.set_tool_recommended_speed(t, 3000);
    m.set_tool_recommended_feed(t, 250, kMmPerMinute);
    Milling_technology_IF* tech = Milling_technology::find_attached(c->get_its_technology());
    ASSERT_NE(tech, nullptr);
    EXPECT_NE(tech->get_spindle(), nullptr);
    EXPECT_NE(tech->get_feedrate(), nullptr);

    // A user-defined milling tool has no component until a setter needs one.
    ToolValues v;
    ToolRef u = m.make_tool(design, ToolClass::User_defined_milling_tool, "u", v, kMillimetre);
    EXPECT_EQ(component(u), nullptr);
    m.set_tool_recommended_speed(u, 100);
    EXPECT_NE(component(u), nullptr);
}

// Mended: element 0 of the cutting edges that carries no cutting component
// is reported instead of being used.
TEST_F(ArmMakerTest, AMissingCuttingComponentIsReported) {
    ToolRef t = endmill("bare");
    auto* tool = static_cast<ARMObject*>(t.p)->cast_to_Milling_machine_cutting_tool_IF();
    tool->clear_its_cutting_edges();
    auto* plain = arm_make<stp_machining_cutting_component>(static_cast<VeskDesign*>(design.p));
    tool->new_its_cutting_edges_element(plain);
    lines.clear();
    EXPECT_FALSE(m.set_tool_material(t, "HSS"));
    EXPECT_EQ(lines_with("Set tool material: tool bare has no cutting component"), 1);
}

}  // namespace
}  // namespace testing_exporter
