// Test helpers: a model that records what an export asks of it, a session
// fixture that captures the dialog and box lines, and small readers.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../vesk/message_capture.h"
#include "exporter/export.h"
#include "exporter/model.h"
#include "platform/session.h"

namespace testing_exporter {

using namespace pavlent;

// A toolpath as the model saw it: the number of its operation reference, its id, the technology
// and functions numbers (0 until set), and its points in order, each flagged as an arc via point
// or not.
struct RecordedToolpath {
    bool rapid;
    int operation;
    std::string id;
    int technology = 0, functions = 0;
    struct Pt {
        Point p;
        bool via;
    };
    std::vector<Pt> points;
};

// This is what find_or_make_technology stores. Requests with equal feed, unit and speed share one
// entry.
struct RecordedTechnology {
    double feed;
    int unit;
    double speed;
};

// Hands out numbered references (1, 2, ... per kind) and records every call.
// A maker given a null reference records "null <maker>" and returns null.
class RecordingModel : public Model {
public:
    // Each logged call is a short text, such as "workingstep <name> in <plan name>". count()
    // matches whole entries only.
    std::vector<std::string> calls;
    // These vectors are indexed by reference number, and each starts with a placeholder at 0. Real
    // items are numbered from 1, so a null reference (0) never names one.
    std::vector<std::string> workplans{""};              // by number: name
    std::vector<int> workplan_parent{0};
    std::map<int, Placement> setups;                     // workplan -> placement
    std::vector<std::string> workingsteps{""};           // name
    std::vector<int> workingstep_plan{0};
    std::vector<ToolClass> tool_classes{ToolClass::Endmill};
    std::vector<ToolValues> tool_values{{}};
    std::vector<std::string> tool_ids{""};
    std::vector<RecordedTechnology> technologies{{}};
    std::vector<std::string> functions{""};
    std::vector<int> operation_ws{0};
    std::vector<RecordedToolpath> toolpaths{{}};
    std::map<int, Placement> orientations;               // workingstep -> placement
    // A test sets one of the null switches to make the matching maker log and return null, which
    // drives the export's null handling. save_ok decides what save() returns.
    bool null_main_workplan = false;
    bool null_design = false;
    bool null_workingsteps = false;
    bool save_ok = false;

    // n() and ref() convert between an index and a reference's pointer field; the pointer is never
    // dereferenced. For example, ref<ToolRef>(3).p holds 3, and n() of it gives 3 again.
    template <class R>
    static int n(R r) { return static_cast<int>(reinterpret_cast<uintptr_t>(r.p)); }
    template <class R>
    static R ref(size_t i) { return R{reinterpret_cast<void*>(uintptr_t(i))}; }

    void start_up() override { calls.push_back("start_up"); }
    DesignRef new_design(const std::string& path) override {
        calls.push_back("design " + path);
        // The design is always number 1 unless null_design is set.
        return null_design ? DesignRef{} : ref<DesignRef>(1);
    }
    std::string design_name(DesignRef) override { return "design"; }
    ProjectRef make_project(DesignRef, const std::string& id) override {
        calls.push_back("project " + id);
        return ref<ProjectRef>(1);
    }
    WorkplanRef make_main_workplan(ProjectRef p, const std::string& name) override {
        // A null project or the switch logs "null main workplan" and returns null. Otherwise the
        // workplan is added with parent 0, which means none.
        if (!p || null_main_workplan) return null<WorkplanRef>("main workplan");
        return add_workplan(name, 0);
    }
    bool save(DesignRef, std::string* why) override {
        calls.push_back("save");
        // The reason is only written when the save fails and the caller gave a place for it.
        if (!save_ok && why) *why = "recorded";
        return save_ok;
    }

    ToolRef make_tool(DesignRef d, ToolClass cls, const std::string& id, const ToolValues& v, Unit unit) override {
        if (!d) return null<ToolRef>("tool");
        tool_classes.push_back(cls);
        tool_values.push_back(v);
        tool_ids.push_back(id);
        calls.push_back("tool " + id + " unit " + std::to_string(unit));
        // tool_ids grows by one per tool, so tools are numbered 1, 2, ... in the order they are
        // made.
        return ref<ToolRef>(tool_ids.size() - 1);
    }
    std::string tool_type_name(ToolRef t) override { return t ? "Endmill" : ""; }
    // Each setter returns the tool, or logs and returns null when given null, so the export can
    // check every step of a chain.
    ToolRef set_tool_hand_of_cut(ToolRef t, const char* hand) override { return tool_call(t, "hand", hand); }
    ToolRef set_tool_edge_radius(ToolRef t, double r, Unit u) override {
        return tool_call(t, "edge", fmt(r) + " unit " + std::to_string(u));
    }
    ToolRef set_tool_material(ToolRef t, const char* name) override { return tool_call(t, "material", name); }
    ToolRef set_tool_recommended_feed(ToolRef t, double f, Unit u) override {
        return tool_call(t, "feed", fmt(f) + " unit " + std::to_string(u));
    }
    ToolRef set_tool_recommended_speed(ToolRef t, double s) override { return tool_call(t, "speed", fmt(s)); }

    void put_workplan_id(WorkplanRef w, const std::string& id) override {
        // With a null workplan the names are left alone, but the call is still logged.
        if (w) workplans[n(w)] = id;
        calls.push_back("workplan id " + id);
    }
    WorkplanRef make_sub_workplan(WorkplanRef parent, const std::string& name) override {
        if (!parent) return null<WorkplanRef>("sub workplan");
        return add_workplan(name, n(parent));
    }
    void set_workplan_setup(WorkplanRef w, const Placement& p) override {
        setups[n(w)] = p;
        calls.push_back("setup " + workplans[n(w)]);
    }
    WorkingstepRef make_workingstep(WorkplanRef w, const std::string& name) override {
        if (!w || null_workingsteps) return null<WorkingstepRef>("workingstep");
        workingsteps.push_back(name);
        workingstep_plan.push_back(n(w));
        calls.push_back("workingstep " + name + " in " + workplans[n(w)]);
        return ref<WorkingstepRef>(workingsteps.size() - 1);
    }

    TechnologyRef find_or_make_technology(WorkingstepRef ws, double feed, Unit unit, double speed) override {
        if (!ws) return null<TechnologyRef>("technology");
        // The search starts at 1 to skip the placeholder, and the workingstep is not part of the
        // key. Two paths at feed 300 with the same unit and speed therefore share one technology,
        // even across operations.
        for (size_t i = 1; i < technologies.size(); ++i)
            if (technologies[i].feed == feed && technologies[i].unit == unit && technologies[i].speed == speed)
                return ref<TechnologyRef>(i);
        technologies.push_back({feed, unit, speed});
        return ref<TechnologyRef>(technologies.size() - 1);
    }
    FunctionsRef find_or_make_functions(WorkingstepRef ws, const char* c, const char* m, const char* t) override {
        if (!ws) return null<FunctionsRef>("functions");
        // The key joins the three texts with '|', for example "coolant on|mist off|through spindle
        // coolant off". Equal keys share one reference.
        std::string key = std::string(c) + "|" + m + "|" + t;
        for (size_t i = 1; i < functions.size(); ++i)
            if (functions[i] == key) return ref<FunctionsRef>(i);
        functions.push_back(key);
        return ref<FunctionsRef>(functions.size() - 1);
    }
    OperationRef make_freeform_operation(WorkingstepRef ws, ToolRef t, TechnologyRef te, FunctionsRef f) override {
        // If any input is null, the result is null too, so an earlier failed maker ends the chain
        // here.
        if (!ws || !t || !te || !f) return null<OperationRef>("freeform operation");
        operation_ws.push_back(n(ws));
        calls.push_back("operation tool " + tool_ids[n(t)]);
        return ref<OperationRef>(operation_ws.size() - 1);
    }
    void set_toolpath_units(OperationRef, Unit u) override { calls.push_back("units " + std::to_string(u)); }
    void set_toolpath_orientation(WorkingstepRef ws, const Placement& p) override { orientations[n(ws)] = p; }

    ToolpathRef make_toolpath(OperationRef op, const std::string& id, bool rapid) override {
        if (!op) return null<ToolpathRef>("toolpath");
        // A new toolpath has technology and functions 0 and no points; start_tool_tip_curve must
        // come before any goto.
        toolpaths.push_back({rapid, n(op), id, 0, 0, {}});
        return ref<ToolpathRef>(toolpaths.size() - 1);
    }
    bool start_tool_tip_curve(ToolpathRef t, Point p) override {
        // The comma expression logs "null start" and then returns false.
        if (!t) return null<ToolpathRef>("start"), false;
        // A second start fails the running test, but the point is still added.
        EXPECT_TRUE(toolpaths[n(t)].points.empty()) << "toolpath started twice";
        toolpaths[n(t)].points.push_back({p, false});
        return true;
    }
    bool goto_xyz(ToolpathRef t, Point p) override { return append(t, p, false); }
    bool goto_xyz_via_arc(ToolpathRef t, Point p) override { return append(t, p, true); }
    ToolpathRef set_toolpath_functions(ToolpathRef t, FunctionsRef f) override {
        if (!t || !f) return null<ToolpathRef>("toolpath functions");
        toolpaths[n(t)].functions = n(f);
        return t;
    }
    ToolpathRef set_toolpath_technology(ToolpathRef t, TechnologyRef te) override {
        if (!t || !te) return null<ToolpathRef>("toolpath technology");
        toolpaths[n(t)].technology = n(te);
        return t;
    }

    // The toolpaths made, without the placeholder at 0.
    std::vector<RecordedToolpath> paths() const { return {toolpaths.begin() + 1, toolpaths.end()}; }
    int count(const std::string& call) const {
        int k = 0;
        // Each entry equal to the whole text adds 1.
        for (auto& c : calls) k += c == call;
        return k;
    }

private:
    // The default stream formatting prints 300 as "300" and 0.5 as "0.5".
    static std::string fmt(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    template <class R>
    R null(const std::string& what) {
        calls.push_back("null " + what);
        return R{};
    }
    WorkplanRef add_workplan(const std::string& name, int parent) {
        workplans.push_back(name);
        workplan_parent.push_back(parent);
        // A sub workplan is logged as "workplan <name> in <parent name>"; a workplan with parent 0
        // is logged with its name alone.
        calls.push_back("workplan " + name + (parent ? " in " + workplans[parent] : ""));
        return ref<WorkplanRef>(workplans.size() - 1);
    }
    ToolRef tool_call(ToolRef t, const char* what, const std::string& value) {
        if (!t) return null<ToolRef>(what);
        calls.push_back(std::string(what) + " " + tool_ids[n(t)] + " " + value);
        return t;
    }
    bool append(ToolpathRef t, Point p, bool via) {
        if (!t) return null<ToolpathRef>(via ? "via" : "goto"), false;
        // A point may only follow a start. Appending to a toolpath that was never started fails
        // the test, but the point is still recorded.
        EXPECT_FALSE(toolpaths[n(t)].points.empty()) << "point appended to a toolpath never started";
        toolpaths[n(t)].points.push_back({p, via});
        return true;
    }
};

// A clean session whose dialog and box lines are captured, and a scratch
// folder; restores the session at the end.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session is process-wide, so each test clears the job and the user settings before it
        // sets its own.
        auto& s = qv::session();
        s.clear_job();
        s.user = {};
        s.empty_slot_keeps_flag = false;
        // Every line the host would show the user is collected in lines instead.
        s.user.show = [this](const std::string& line) { lines.push_back(line); };
        // Reachable by others: one test runs the host as another user.
        dir = temp_dir_others_reach() /
              ("exporter_test_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left by an earlier run with the same pid and test name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        auto& s = qv::session();
        s.clear_job();
        s.user = {};
        // Clearing the model means the plug-in keeps no pointer to a model from this test.
        pavlent::use_model(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The captured lines holding a text.
    int lines_with(const std::string& text) const {
        int k = 0;
        for (auto& l : lines) k += l.find(text) != std::string::npos;
        return k;
    }
    std::vector<std::string> lines;
    std::filesystem::path dir;
};

inline std::string read_file(const std::filesystem::path& p) {
    // Binary mode reads the bytes as stored. A missing file gives an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// How often a word occurs in a text.
inline int count_of(const std::string& text, const std::string& word) {
    int k = 0;
    // The search resumes one character past each hit, so overlapping hits count: "aa" occurs twice
    // in "aaa".
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++k;
    return k;
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // getline drops each '\n', and a final line without one still counts; an empty text gives no
    // lines.
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The exit status and output of a command run through the shell.
struct Result {
    int status;
    std::string output;
};

// Runs a shell command in a folder; its stdout and stderr together.
inline Result shell(const std::filesystem::path& folder, const std::string& command) {
    // cd first makes relative paths in the command resolve in the folder. 2>&1 sends stderr into
    // the same pipe as stdout.
    std::string full = "cd '" + folder.string() + "' && " + command + " 2>&1";
    FILE* p = popen(full.c_str(), "r");
    // A status of -1 means popen failed or the command did not exit normally, for example when a
    // signal killed it.
    Result r{-1, {}};
    if (!p) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    int status = pclose(p);
    // WEXITSTATUS is the command's exit code, for example 4 for a failed save.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testing_exporter
