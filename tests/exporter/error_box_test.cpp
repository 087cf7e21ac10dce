// The exporter's error boxes, shown by making one maker of the ARM model
// fail at a time: for n = 1, 2, ... the nth maker call answers null (or does
// nothing) until a run meets no nth call. Every run must go on to its final
// box, every "WARNING" box must have its error line in the maker trace, and
// over all runs each error box that a failed maker leads to is shown.
#include <set>

#include "arm/framework/arm_object.h"
#include "tests/exporter/export_fixture.h"

namespace testing_exporter {
namespace {

// The ARM model, but its nth maker call fails without a word (as a maker
// that reported its own reason would, as far as its caller sees).
class FailingModel final : public Model {
public:
    // Wraps another model by reference, so the inner model must outlive this wrapper. Every call
    // is forwarded to it unless that call is the one chosen to fail.
    explicit FailingModel(Model& inner) : m_(inner) {}
    // Calls are counted from 1, so the default matches no call. With 3, only the third counted
    // call of a run fails.
    long fail_at = 0;  // 0: never
    // Counted calls made so far in this run. The test resets it before each export and reads it
    // afterwards to see whether the chosen call was reached.
    long calls = 0;

    // start_up, design_name and tool_type_name pass straight through and are not counted, so they
    // never fail and do not shift the numbering of the others.
    void start_up() override { m_.start_up(); }
    // A failing maker returns a default, empty reference in place of the inner result, and the
    // inner maker is not called at all.
    DesignRef new_design(const std::string& path) override { return fail() ? DesignRef{} : m_.new_design(path); }
    std::string design_name(DesignRef d) override { return m_.design_name(d); }
    ProjectRef make_project(DesignRef d, const std::string& id) override {
        return fail() ? ProjectRef{} : m_.make_project(d, id);
    }
    WorkplanRef make_main_workplan(ProjectRef p, const std::string& n) override {
        return fail() ? WorkplanRef{} : m_.make_main_workplan(p, n);
    }
    // On failure, save reports false with a reason of its own, written only when the caller gave a
    // place for it.
    bool save(DesignRef d, std::string* why) override {
        if (!fail()) return m_.save(d, why);
        if (why) *why = "the save failed";
        return false;
    }
    ToolRef make_tool(DesignRef d, ToolClass c, const std::string& id, const ToolValues& v, Unit u) override {
        return fail() ? ToolRef{} : m_.make_tool(d, c, id, v, u);
    }
    std::string tool_type_name(ToolRef t) override { return m_.tool_type_name(t); }
    ToolRef set_tool_hand_of_cut(ToolRef t, const char* h) override {
        return fail() ? ToolRef{} : m_.set_tool_hand_of_cut(t, h);
    }
    ToolRef set_tool_edge_radius(ToolRef t, double r, Unit u) override {
        return fail() ? ToolRef{} : m_.set_tool_edge_radius(t, r, u);
    }
    ToolRef set_tool_material(ToolRef t, const char* n) override {
        return fail() ? ToolRef{} : m_.set_tool_material(t, n);
    }
    ToolRef set_tool_recommended_feed(ToolRef t, double f, Unit u) override {
        return fail() ? ToolRef{} : m_.set_tool_recommended_feed(t, f, u);
    }
    ToolRef set_tool_recommended_speed(ToolRef t, double s) override {
        return fail() ? ToolRef{} : m_.set_tool_recommended_speed(t, s);
    }
    // Makers without a result fail by skipping the inner call, so the caller sees nothing happen.
    void put_workplan_id(WorkplanRef w, const std::string& id) override {
        if (!fail()) m_.put_workplan_id(w, id);
    }
    WorkplanRef make_sub_workplan(WorkplanRef p, const std::string& n) override {
        return fail() ? WorkplanRef{} : m_.make_sub_workplan(p, n);
    }
    void set_workplan_setup(WorkplanRef w, const Placement& p) override {
        if (!fail()) m_.set_workplan_setup(w, p);
    }
    WorkingstepRef make_workingstep(WorkplanRef w, const std::string& n) override {
        return fail() ? WorkingstepRef{} : m_.make_workingstep(w, n);
    }
    TechnologyRef find_or_make_technology(WorkingstepRef ws, double f, Unit u, double s) override {
        return fail() ? TechnologyRef{} : m_.find_or_make_technology(ws, f, u, s);
    }
    FunctionsRef find_or_make_functions(WorkingstepRef ws, const char* c, const char* m, const char* t) override {
        return fail() ? FunctionsRef{} : m_.find_or_make_functions(ws, c, m, t);
    }
    OperationRef make_freeform_operation(WorkingstepRef ws, ToolRef t, TechnologyRef te, FunctionsRef f) override {
        return fail() ? OperationRef{} : m_.make_freeform_operation(ws, t, te, f);
    }
    void set_toolpath_units(OperationRef o, Unit u) override {
        if (!fail()) m_.set_toolpath_units(o, u);
    }
    void set_toolpath_orientation(WorkingstepRef ws, const Placement& p) override {
        if (!fail()) m_.set_toolpath_orientation(ws, p);
    }
    ToolpathRef make_toolpath(OperationRef o, const std::string& id, bool rapid) override {
        return fail() ? ToolpathRef{} : m_.make_toolpath(o, id, rapid);
    }
    // fail() comes first, so the call is counted even when it fails, and the && keeps the inner
    // model from being called then. A false from the inner model also reads as failure.
    bool start_tool_tip_curve(ToolpathRef t, Point p) override { return !fail() && m_.start_tool_tip_curve(t, p); }
    bool goto_xyz(ToolpathRef t, Point p) override { return !fail() && m_.goto_xyz(t, p); }
    bool goto_xyz_via_arc(ToolpathRef t, Point p) override { return !fail() && m_.goto_xyz_via_arc(t, p); }
    ToolpathRef set_toolpath_functions(ToolpathRef t, FunctionsRef f) override {
        return fail() ? ToolpathRef{} : m_.set_toolpath_functions(t, f);
    }
    ToolpathRef set_toolpath_technology(ToolpathRef t, TechnologyRef te) override {
        return fail() ? ToolpathRef{} : m_.set_toolpath_technology(t, te);
    }

private:
    // Pre-increment, so the first counted call compares 1 with fail_at. A run fails at most one
    // call, the one whose number equals fail_at.
    bool fail() { return ++calls == fail_at; }
    Model& m_;
};

// Nested groups, a setup, a tool of each family that the setters touch,
// and every kind of motion.
const char* const kJob = R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"A","parent":1},{"id":3,"name":"B","parent":2}],
  "tools":[{"slot":1,"number":7,"kind":"endmill","material":"HSS","feed":300,"speed":5000,"corner_radius":1,
            "corner_radius_type":1},
           {"slot":2,"number":8,"kind":"tap_rh","material":"Carbide","feed":20,"speed":300}],
  "operations":[
    {"group":3,"tool":7,"comment":"mill","wcs":{"origin":[0,0,10]},"records":[{"wcs":{"origin":[1,0,0]}},
      {"rapid":[10,0,5]},{"linear":[10,0,0],"feed":300},{"ccw":[0,10,0],"center":[0,0,0],"feed":300},
      {"linear":[0,0,0],"feed":200},{"lathe_tool":{"slot":3,"number":4}}]},
    {"group":3,"tool":8,"type":2,"comment":"tap","drilling":{"feed_plane":1,"depth":-5},
     "feeds":{"drill":20,"retract":20},"records":[{"drill":[0,0,0]},{"next_hole":[5,5]}]}]})";

class ErrorBoxTest : public SessionTest {};

// Runs one export per n, failing only the nth counted maker call, and gathers every WARNING text
// seen across all runs.
TEST_F(ErrorBoxTest, EveryFailedMakerEndsInBoxesWithTheirTraceLines) {
    FailingModel model(arm_model());
    std::string error;
    std::set<std::string> shown;
    long n = 1;
    for (;; ++n) {
        SCOPED_TRACE("maker call " + std::to_string(n));
        // The job is loaded afresh for every run, so each export starts from the same session.
        ASSERT_TRUE(qvjob::load_job(kJob, qv::session(), &error)) << error;
        // Design names are process-wide: each run its own.
        qv::session().user.save_path = (dir / ("out" + std::to_string(n) + ".stpnc")).string();
        // Host output lines of the previous run are dropped, so the checks below see only this
        // run.
        lines.clear();
        model.fail_at = n;
        // Both counters are set before the export, so the numbering starts at 1 again for this
        // run.
        model.calls = 0;
        pavlent::use_model(&model);
        pavlent::export_main();
        const std::string trace = read_file(dir / "ap238_trace.txt");
        ASSERT_FALSE(lines.empty());
        // Whatever failed, the run must end in one of two final boxes: done, or not written with a
        // reason after the colon.
        const std::string& last = lines.back();
        EXPECT_TRUE(last == "qvhost: box (plain): Quorvex STEP-NC export done!" ||
                    last.rfind("qvhost: box (error): STEP-NC file not written: ", 0) == 0)
            << last;
        const std::string warning = "qvhost: box \"WARNING\" (error): ";
        for (const std::string& l : lines) {
            // rfind from position 0 can only match at the start, so this keeps just the lines that
            // begin with the WARNING prefix.
            if (l.rfind(warning, 0) != 0) continue;
            const std::string text = l.substr(warning.size());
            shown.insert(text);
            // Each box text must appear in the maker trace as a whole ERROR line, led by a tab and
            // ended by a newline.
            EXPECT_NE(trace.find("\tERROR: " + text + "\n"), std::string::npos) << text;
        }
        // When this run made fewer counted calls than n, its nth call never happened, so it failed
        // nothing and the loop ends. Its boxes were still checked above.
        if (model.calls < n) break;  // no maker call was made to fail
    }
    // Each run before the last reached its nth call, so n above 50 means at least 50 runs each
    // failed a different call.
    EXPECT_GT(n, 50);
    // The boxes a failed maker leads to, each at least once.
    for (const char* text :
         {"Main workplan: function called with NULL arguments", "Operation walk: function called with NULL arguments",
          "new workplan: function called with NULL arguments", "workplan setup: function called with NULL arguments",
          "New workingstep: function called with NULL arguments", "Set tool material: function called with NULL arguments",
          "Set tool recommended feed: function called with NULL arguments",
          "Set tool recommended speed: function called with NULL arguments",
          "Set tool hand of cut: function called with NULL arguments",
          "Set tool edge radius: function called with NULL arguments",
          "New freeform operation: function called with NULL arguments",
          "Set toolpath unit: function called with NULL arguments", "New toolpath: function called with NULL arguments",
          "New toolpath rapid: function called with NULL arguments",
          "Start tool tip curve: function called with NULL arguments", "Goto xyz: function called with NULL arguments",
          "Goto xyz via arc: function called with NULL arguments",
          "Set toolpath functions: function called with NULL arguments",
          "Set toolpath technology: function called with NULL arguments",
          "Goto xyz: path has not been started", "Goto xyz via arc: path has not been started",
          "Lathe tool in slot 3 (number 4): the rest of operation 1 (mill) is not exported"})
        EXPECT_EQ(shown.count(text), 1u) << text;
}

}  // namespace
}  // namespace testing_exporter
