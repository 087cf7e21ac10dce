// The model an export builds, as the host-reading side of the exporter sees
// it: the ARM makers and setters (a project and its workplans, workingsteps,
// tools, technologies, machine functions, operations and toolpaths) behind
// opaque references, and the save.
//
// The export run, the tool table, the operation walk and the record loop
// decide what to make and in which order; a Model makes it. Each maker keeps
// the convention of the makers: it checks its references itself, reports a
// null one ("<label>: function called with NULL arguments") and returns a
// null reference, and the caller goes on.
//
// arm_model() is the model on the ARM classes, the build's default.
// pending_model() makes nothing and its save refuses, so an export with it
// reads and traces the whole job but writes no file.
#pragma once

#include <memory>
#include <string>

namespace pavlent {

// An opaque reference to an object of the model; null when not made.
template <class Tag>
struct Ref {
    void* p = nullptr;
    explicit operator bool() const { return p != nullptr; }
    bool operator==(const Ref&) const = default;
};
using DesignRef = Ref<struct DesignTag>;
using ProjectRef = Ref<struct ProjectTag>;
using WorkplanRef = Ref<struct WorkplanTag>;
using WorkingstepRef = Ref<struct WorkingstepTag>;
using ToolRef = Ref<struct ToolTag>;
using TechnologyRef = Ref<struct TechnologyTag>;
using FunctionsRef = Ref<struct FunctionsTag>;
using OperationRef = Ref<struct OperationTag>;
using ToolpathRef = Ref<struct ToolpathTag>;

struct Point {
    double x, y, z;
};

// A placement: X, Y and Z axes and origin.
struct Placement {
    Point x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0, 0, 0};
};

// Unit codes of the unit table.
enum Unit : int { kMillimetre = 2, kInch = 5, kDegree = 21, kMmPerMinute = 28, kInchPerMinute = 32, kRpm = 40 };

// The ARM tool classes the tool table makes.
enum class ToolClass { Spotdrill, Twist_drill, Tapping_cutting_tool, Rotating_boring_cutting_tool, Endmill, Facemill,
                       User_defined_milling_tool };

// The values a tool maker takes, in the host's units (lengths in the
// export's length unit, angles in degree).
struct ToolValues {
    double diameter = 0, overall_length = 0, functional_length = 0, max_depth_of_cut = 0;
    double point_angle = 0;         // drills
    double thread_pitch = 0, thread_size = 0;  // taps
    double flutes = 0, cutting_edge_angle = 0;  // end and face mills
    double corner_radius = 0;       // user-defined milling tool
};

// What a model does for each call, with the label of its null report:
//   start_up: quiet mode, schema start-up, the ARM classes' manager codes.
//   new_design: a design whose name, folder and extension come from the path.
//   make_project / make_main_workplan ("Main workplan"): the project (its id
//     the file name) and its main workplan of that name.
//   make_tool: the tool class's maker with these values (its id, its
//     measures in the length unit, angles in degree, one cutting component
//     except for the user-defined milling tool); the setters ("Set tool
//     material", "Set tool recommended speed", ...) work on the tool's first
//     cutting component, making it when missing.
//   make_sub_workplan ("new workplan"), make_workingstep ("New workingstep";
//     on the design's default toolpath feature), set_workplan_setup.
//   find_or_make_technology ("Find or make technology") and
//   find_or_make_functions ("New functions"): reuse an equal object of the design.
//   make_freeform_operation ("New freeform operation"), set_toolpath_units
//     (the design's shared context in the length unit, degree and steradian).
//   make_toolpath ("New toolpath" / "New toolpath rapid"; refused while the
//     design has no units), start_tool_tip_curve, goto_xyz, goto_xyz_via_arc
//     (a polyline of points and "via_arc" points), set_toolpath_functions,
//     set_toolpath_technology.
//   save: the ARM save to the design's path through a temporary file.
// Each maker writes its own Operation_maker / Tool_maker / Feature_maker
// trace lines (trace.h); the callers write the QV EXPORT lines.
class Model {
public:
    virtual ~Model() = default;

    // Once per process, before the first design.
    virtual void start_up() = 0;
    virtual DesignRef new_design(const std::string& path) = 0;
    virtual std::string design_name(DesignRef design) = 0;
    virtual ProjectRef make_project(DesignRef design, const std::string& id) = 0;
    virtual WorkplanRef make_main_workplan(ProjectRef project, const std::string& name) = 0;
    // Writes the design to its path; false (with the reason) when no file was written.
    virtual bool save(DesignRef design, std::string* why) = 0;

    virtual ToolRef make_tool(DesignRef design, ToolClass cls, const std::string& id, const ToolValues& v,
                              Unit length_unit) = 0;
    // The tool's ARM type name ("Endmill").
    virtual std::string tool_type_name(ToolRef tool) = 0;
    virtual ToolRef set_tool_hand_of_cut(ToolRef tool, const char* hand) = 0;
    virtual ToolRef set_tool_edge_radius(ToolRef tool, double radius, Unit length_unit) = 0;
    virtual ToolRef set_tool_material(ToolRef tool, const char* name) = 0;
    virtual ToolRef set_tool_recommended_feed(ToolRef tool, double feed, Unit feed_unit) = 0;
    virtual ToolRef set_tool_recommended_speed(ToolRef tool, double speed) = 0;

    virtual void put_workplan_id(WorkplanRef workplan, const std::string& id) = 0;
    virtual WorkplanRef make_sub_workplan(WorkplanRef parent, const std::string& name) = 0;
    virtual void set_workplan_setup(WorkplanRef workplan, const Placement& placement) = 0;
    virtual WorkingstepRef make_workingstep(WorkplanRef workplan, const std::string& name) = 0;

    virtual TechnologyRef find_or_make_technology(WorkingstepRef ws, double feed, Unit feed_unit, double speed) = 0;
    virtual FunctionsRef find_or_make_functions(WorkingstepRef ws, const char* coolant, const char* mist,
                                                const char* through) = 0;
    virtual OperationRef make_freeform_operation(WorkingstepRef ws, ToolRef tool, TechnologyRef technology,
                                                 FunctionsRef functions) = 0;
    // Called only with an operation (the caller reports a missing one).
    virtual void set_toolpath_units(OperationRef operation, Unit length_unit) = 0;
    // Called only with a workingstep.
    virtual void set_toolpath_orientation(WorkingstepRef ws, const Placement& placement) = 0;

    virtual ToolpathRef make_toolpath(OperationRef operation, const std::string& id, bool rapid) = 0;
    virtual bool start_tool_tip_curve(ToolpathRef toolpath, Point p) = 0;
    virtual bool goto_xyz(ToolpathRef toolpath, Point p) = 0;
    virtual bool goto_xyz_via_arc(ToolpathRef toolpath, Point p) = 0;
    virtual ToolpathRef set_toolpath_functions(ToolpathRef toolpath, FunctionsRef functions) = 0;
    virtual ToolpathRef set_toolpath_technology(ToolpathRef toolpath, TechnologyRef technology) = 0;
};

// The model on the ARM classes (see above); one per process, the default.
Model& arm_model();
// The model that builds nothing; one per process.
Model& pending_model();
// The model the next exports use (tests put their own); null restores the build's.
void use_model(Model* model);
Model& current_model();

}  // namespace pavlent
