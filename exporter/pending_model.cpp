// The model that builds nothing, and the choice of the current model. Every
// maker of the empty model answers with a placeholder so that the export reads and traces the whole job as it would
// for a real model; nothing is built, and the save refuses with the counts of
// what the export would have written, so no run pretends to have succeeded.
#include <deque>

#include "exporter/model.h"

namespace pavlent {
namespace {

// Stands in for a model that builds nothing. Each make call returns either a pointer to a label
// kept in names_ or a pointer it already holds, and returns null when a parent it needs is null,
// so callers see the same null checks a real model would give them. Tools, workingsteps, toolpaths
// and points are counted until save reports them.
class PendingModel final : public Model {
public:
    void start_up() override {}
    // Keeps the file's base name without its last extension. "/jobs/part.nc" gives "part",
    // "/jobs/.cfg" keeps ".cfg" because the dot is at index 0, and "notes" stays "notes".
    DesignRef new_design(const std::string& path) override {
        names_.clear();  // the placeholders of the previous export are never used again
        size_t slash = path.rfind('/');
        std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        size_t dot = base.rfind('.');
        return {note(dot == std::string::npos || dot == 0 ? base : base.substr(0, dot))};
    }
    // Reads back the label that new_design stored; a null design gives an empty name.
    std::string design_name(DesignRef d) override { return d ? *static_cast<std::string*>(d.p) : std::string(); }
    ProjectRef make_project(DesignRef d, const std::string& id) override { return {d ? note(id) : nullptr}; }
    WorkplanRef make_main_workplan(ProjectRef p, const std::string& n) override { return {p ? note(n) : nullptr}; }
    // Always refuses, even with a null why. The counters are zeroed after the message, so the next
    // export counts from zero.
    bool save(DesignRef, std::string* why) override {
        if (why)
            *why = "the AP238 model builder is not part of this build (read " + std::to_string(tools_) + " tools, " +
                   std::to_string(steps_) + " workingsteps, " + std::to_string(paths_) + " toolpaths of " +
                   std::to_string(points_) + " points)";
        tools_ = steps_ = paths_ = points_ = 0;
        return false;
    }

    // kNames is indexed by the ToolClass value, so its order has to follow the enum. A null design
    // makes no label and is not counted.
    ToolRef make_tool(DesignRef d, ToolClass cls, const std::string&, const ToolValues&, Unit) override {
        static const char* const kNames[] = {"SPOTDRILL", "TWIST_DRILL", "TAPPING_CUTTING_TOOL",
                                             "ROTATING_BORING_CUTTING_TOOL", "ENDMILL", "FACEMILL",
                                             "USER_DEFINED_MILLING_TOOL"};
        if (!d) return {};
        ++tools_;
        return {note(kNames[static_cast<int>(cls)])};
    }
    std::string tool_type_name(ToolRef t) override { return t ? *static_cast<std::string*>(t.p) : std::string(); }
    // The five setters return the tool unchanged, so a null tool stays null through every chained
    // call.
    ToolRef set_tool_hand_of_cut(ToolRef t, const char*) override { return t; }
    ToolRef set_tool_edge_radius(ToolRef t, double, Unit) override { return t; }
    ToolRef set_tool_material(ToolRef t, const char*) override { return t; }
    ToolRef set_tool_recommended_feed(ToolRef t, double, Unit) override { return t; }
    ToolRef set_tool_recommended_speed(ToolRef t, double) override { return t; }

    void put_workplan_id(WorkplanRef, const std::string&) override {}
    WorkplanRef make_sub_workplan(WorkplanRef w, const std::string& n) override { return {w ? note(n) : nullptr}; }
    void set_workplan_setup(WorkplanRef, const Placement&) override {}
    WorkingstepRef make_workingstep(WorkplanRef w, const std::string& n) override {
        if (!w) return {};
        ++steps_;
        return {note(n)};
    }

    // Technology and functions reuse the workingstep's pointer, so they are null exactly when the
    // workingstep is.
    TechnologyRef find_or_make_technology(WorkingstepRef ws, double, Unit, double) override { return {ws.p}; }
    FunctionsRef find_or_make_functions(WorkingstepRef ws, const char*, const char*, const char*) override {
        return {ws.p};
    }
    // The operation is non-null only when all four of its parts are.
    OperationRef make_freeform_operation(WorkingstepRef ws, ToolRef t, TechnologyRef te, FunctionsRef f) override {
        return {ws && t && te && f ? ws.p : nullptr};
    }
    void set_toolpath_units(OperationRef, Unit) override {}
    void set_toolpath_orientation(WorkingstepRef, const Placement&) override {}

    // The toolpath reuses the operation's pointer and is counted only when that pointer is
    // non-null.
    ToolpathRef make_toolpath(OperationRef op, const std::string&, bool) override {
        if (!op) return {};
        ++paths_;
        return {op.p};
    }
    // Each point is counted only on a non-null toolpath, and the result tells the caller whether
    // it was.
    bool start_tool_tip_curve(ToolpathRef t, Point) override { return point(t); }
    bool goto_xyz(ToolpathRef t, Point) override { return point(t); }
    bool goto_xyz_via_arc(ToolpathRef t, Point) override { return point(t); }
    ToolpathRef set_toolpath_functions(ToolpathRef t, FunctionsRef f) override { return f ? t : ToolpathRef{}; }
    ToolpathRef set_toolpath_technology(ToolpathRef t, TechnologyRef te) override { return te ? t : ToolpathRef{}; }

private:
    // The returned address stays valid because deque push_back never moves earlier elements; it
    // lasts until the next new_design clears names_.
    void* note(std::string s) {
        names_.push_back(std::move(s));
        return &names_.back();
    }
    bool point(ToolpathRef t) {
        if (t) ++points_;
        return bool(t);
    }

    std::deque<std::string> names_;
    long tools_ = 0, steps_ = 0, paths_ = 0, points_ = 0;
};

// Null until use_model installs a model; current_model falls back to arm_model while it is null.
Model* g_model = nullptr;

}  // namespace

// One instance per process, built on the first call; its counters carry across exports until save
// zeroes them.
Model& pending_model() {
    static PendingModel model;
    return model;
}

// Passing null returns current_model to arm_model.
void use_model(Model* model) { g_model = model; }

Model& current_model() { return g_model ? *g_model : arm_model(); }

}  // namespace pavlent
