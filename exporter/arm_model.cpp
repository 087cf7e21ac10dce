// The model of the export built on the ARM classes: a design of the AIM
// schema holding a Project, its workplans, setups and workingsteps, the
// tools with their cutting components, the technologies and machine
// functions the operations share, the freeform operations and their
// Cutter_location_trajectory toolpaths, each of one polyline of points.
//
// References handed to the callers point at ARM objects (ARMObject*) or at
// the design; each maker checks its own references, reports a null one
// through the maker trace and returns null, and the callers go on.
//
// State per design (reset by new_design): the technologies and machine
// functions made so far, in creation order (the find-or-make searches run
// over them, which is what a walk over the design's ARM objects would meet),
// and the polyline of the toolpath last extended, so that appending a point
// costs no path search. Nothing else outlives a call.
//
// The default toolpath feature of the workingsteps needs the Workpiece and
// Toolpath_feature classes; a build without them says so once per export in
// the feature trace and leaves its_feature unset.
#include <cstring>
#include <string>
#include <vector>

#include "aim/registration/aim_registration.h"
#include "aim/registration/schema_start.h"
#include "arm/framework/arm_collection.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/arm_shared.h"
#include "arm/framework/plax_measures.h"
#include "arm/framework/plax_transform.h"
#include "arm/milling/freeform_operation.h"
#include "arm/milling/milling_machine_functions.h"
#include "arm/milling/milling_technology.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/project.h"
#include "arm/program/setup.h"
#include "arm/program/workplan.h"
#include "arm/toolpath/cutter_contact_trajectory.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "arm/tools/cutting_component.h"
#include "arm/tools/endmill.h"
#include "arm/tools/facemill.h"
#include "arm/tools/material.h"
#include "arm/tools/rotating_boring_cutting_tool.h"
#include "arm/tools/spotdrill.h"
#include "arm/tools/tapping_cutting_tool.h"
#include "arm/tools/twist_drill.h"
#include "arm/tools/user_defined_milling_tool.h"
#include "exporter/model.h"
#include "exporter/trace.h"
#include "vesk/design.h"
#include "vesk/files.h"
#include "vesk/interface.h"
#include "vesk/library.h"

#if __has_include("arm/features/toolpath_feature.h") && __has_include("arm/workpiece/workpiece.h")
#include "arm/features/toolpath_feature.h"
#include "arm/workpiece/workpiece.h"
// Set to 1 only when both headers exist. It selects which body of default_feature compiles and
// whether the feature_ member exists.
#define PAVLENT_HAS_DEFAULT_FEATURE 1
#else
#define PAVLENT_HAS_DEFAULT_FEATURE 0
#endif

namespace pavlent {
namespace {

// Unit code under which every spindle speed is written and matched. unit_name turns it into the
// text shown in the logs.
constexpr int32_t kRpmCode = 40;
// Appended to a label, giving for example "Main workplan: function called with NULL arguments".
constexpr const char* kNullArguments = ": function called with NULL arguments";

// Reference handles carry an untyped p. obj reads it as an ARMObject*, so it must not be used on a
// DesignRef, whose p is a VeskDesign*.
template <class R>
ARMObject* obj(R ref) {
    return static_cast<ARMObject*>(ref.p);
}
template <class R>
R ref(ARMObject* o) {
    return R{o};
}

// Keeps null out of both %s formatting and std::string construction.
const char* text_or_empty(const char* s) { return s ? s : ""; }

// A null object or an object without a root yields a null design.
VeskDesign* design_of(ARMObject* o) {
    VeskObject* root = o ? o->root() : nullptr;
    return root ? root->design() : nullptr;
}

// A transform from a placement: X, Y and Z axes and the origin as columns.
PlaxMtrx matrix_of(const Placement& p) {
    PlaxMtrx m;
    m.identity();
    PlaxVec4 v;
    m.setColumn0(plax_vec4_set(v, p.x.x, p.x.y, p.x.z, 1));
    m.setColumn1(plax_vec4_set(v, p.y.x, p.y.y, p.y.z, 1));
    m.setColumn2(plax_vec4_set(v, p.z.x, p.z.y, p.z.z, 1));
    m.setColumn3(plax_vec4_set(v, p.origin.x, p.origin.y, p.origin.z, 1));
    return m;
}

// The stored value and unit code of a measure; the no-key value (the
// smallest normal double) and 0 when there is none.
struct Stored {
    double value = kArmNoKey;
    int32_t unit = 0;
};
// Reads the unit code first, then the value in that unit. A null measure gives unit 0, which
// find_or_make_technology never accepts as a unit, so a technology lacking that measure never
// matches a search.
Stored stored(stp_measure_representation_item* m) {
    if (!m) return {};
    const int32_t code = plax_unit_code(m);
    return {plax_measure_value(m, code), code};
}

const char* unit_name(int32_t code) { return text_or_empty(plax_unit_name(code)); }

// Only one instance exists, the one returned by arm_model. Its per-design members are reset by
// new_design.
class ArmModel final : public Model {
public:
    // Idempotent, so that a process can start the library before its first
    // export (tests do, to read what the exports write).
    void start_up() override {
        // started_ is set before the start-up calls, so every later call returns at once.
        if (started_) return;
        started_ = true;
        arm_register_types();
        aim_register_types();
        vesk_register_library_types();
        vesk_interface().quiet(true);
        corrix_schema_start();
        arm_root_domain_of_type(0);
    }

    // All per-design state is cleared before the design is made. This keeps find-or-make searches
    // and the cached polyline from reaching objects of an earlier design. feature_ is not cleared;
    // its users compare its design with the current one instead. If start_up has not loaded the
    // schema design, a null DesignRef comes back.
    DesignRef new_design(const std::string& path) override {
        technologies_.clear();
        functions_.clear();
        curve_owner_ = nullptr;
        curve_ = nullptr;
        feature_gap_told_ = false;
        path_ = path;
        VeskInterface& vesk = vesk_interface();
        VeskDesign* schema = vesk.findLoadedDesign("step_manufacturing_schema");
        VeskDesign* design = schema ? vesk.newDesign(path.c_str(), schema) : nullptr;
        if (design) {
            // The format would give a foreign extension its own ("x.xml" ->
            // "stp"); the design keeps the chosen one.
            const char* ext = vesk_path_ext(path.c_str());
            // The extension is copied into a std::string before setFormat runs. A path without an
            // extension gives an empty string.
            const std::string own = ext ? ext : "";
            design->setFormat("step");
            design->setExtension(own.c_str());
        }
        return {design};
    }

    std::string design_name(DesignRef d) override {
        // A null design yields an empty name.
        return d ? text_or_empty(static_cast<VeskDesign*>(d.p)->name()) : std::string();
    }

    ProjectRef make_project(DesignRef d, const std::string& id) override {
        if (!d) return {};
        // If create fails, ref<ProjectRef>(nullptr) yields a null handle.
        Project* p = Project::create(static_cast<VeskDesign*>(d.p));
        if (p) p->put_its_id(id.c_str());
        return ref<ProjectRef>(p);
    }

    WorkplanRef make_main_workplan(ProjectRef project, const std::string& name) override {
        Project_IF* p = project ? obj(project)->cast_to_Project_IF() : nullptr;
        if (!p) {
            operation_error("Main workplan%s", kNullArguments);
            return {};
        }
        operation_log("Workplan name = %s being added to project name = %s", name.c_str(),
                      text_or_empty(p->get_its_id()));
        Workplan* w = Workplan::create(design_of(p));
        if (!w) return {};
        w->put_its_id(name.c_str());
        // The new workplan becomes the project's main workplan through its root, viewed as an AIM
        // machining workplan.
        p->put_main_workplan(arm_view_as<stp_machining_workplan>(w->root()), true);
        return ref<WorkplanRef>(w);
    }

    bool save(DesignRef d, std::string* why) override {
        if (!d) {
            if (why) *why = "no design was made";
            return false;
        }
        // Mended: the file goes to exactly the chosen path, whatever its
        // extension (or none), never to a name the user did not choose.
        if (arm_save_to(static_cast<VeskDesign*>(d.p), path_.c_str())) return true;
        if (why) *why = "the save to " + path_ + " failed";
        return false;
    }

    // ---- Tools ----------------------------------------------------------

    ToolRef make_tool(DesignRef d, ToolClass cls, const std::string& id, const ToolValues& v, Unit unit) override {
        // L builds lengths in the caller's unit and A builds angles in degrees. A user-defined
        // tool returns early. Every other class falls through to receive one Cutting_component
        // carrying the functional length.
        VeskDesign* design = static_cast<VeskDesign*>(d.p);
        if (!design) return {};
        auto L = [&](double value) { return plax_measure(design, value, unit); };
        auto A = [&](double value) { return plax_measure(design, value, kPlaxDegree); };
        Milling_machine_cutting_tool_IF* tool = nullptr;
        switch (cls) {
            case ToolClass::User_defined_milling_tool: {
                // Corner-radius centres and both angles are written as zero. This tool gets no
                // cutting component here; first_component makes one when a material, feed or speed
                // is first set.
                User_defined_milling_tool* t = User_defined_milling_tool::create(design);
                if (!t) return {};
                t->put_its_id(id.c_str());
                t->put_effective_cutting_diameter(L(v.diameter), true);
                t->put_corner_radius(L(v.corner_radius), true);
                t->put_corner_radius_center_horizontal(L(0), true);
                t->put_corner_radius_center_vertical(L(0), true);
                t->put_tip_outer_angle(A(0), true);
                t->put_taper_angle(A(0), true);
                t->put_overall_assembly_length(L(v.overall_length), true);
                t->put_maximum_depth_of_cut(L(v.overall_length), true);
                return ref<ToolRef>(t);
            }
            case ToolClass::Endmill:
            case ToolClass::Facemill: {
                // Typed as the shared interface so that the maximum depth of cut and the tooth
                // count are set once for both classes.
                Milling_cutting_tool_IF* t;
                if (cls == ToolClass::Endmill) {
                    Endmill* e = Endmill::create(design);
                    if (!e) return {};
                    put_common(e, id, L(v.diameter), L(v.overall_length));
                    e->put_tool_cutting_edge_angle(A(v.cutting_edge_angle), true);
                    t = e;
                } else {
                    Facemill* f = Facemill::create(design);
                    if (!f) return {};
                    put_common(f, id, L(v.diameter), L(v.overall_length));
                    f->put_tool_cutting_edge_angle(A(v.cutting_edge_angle), true);
                    t = f;
                }
                t->put_maximum_depth_of_cut(L(v.max_depth_of_cut), true);
                // The tooth count is a plain number, with no measure or unit.
                t->put_number_of_effective_teeth(v.flutes);
                tool = t;
                break;
            }
            case ToolClass::Tapping_cutting_tool: {
                Tapping_cutting_tool* t = Tapping_cutting_tool::create(design);
                if (!t) return {};
                put_common(t, id, L(v.diameter), L(v.overall_length));
                t->put_maximum_depth_of_cut(L(v.max_depth_of_cut), true);
                t->put_thread_size(L(v.thread_size), true);
                t->put_thread_pitch(L(v.thread_pitch), true);
                // The thread form is always written as "metric", whatever length unit the caller
                // passed.
                t->put_thread_form_type("metric");
                tool = t;
                break;
            }
            case ToolClass::Spotdrill:
            case ToolClass::Twist_drill: {
                Drilling_cutting_tool_IF* t;
                // Both drill classes convert to Drilling_cutting_tool_IF, so the single null check
                // below covers either create.
                if (cls == ToolClass::Spotdrill)
                    t = Spotdrill::create(design);
                else
                    t = Twist_drill::create(design);
                if (!t) return {};
                put_common(t, id, L(v.diameter), L(v.overall_length));
                t->put_point_angle(A(v.point_angle), true);
                t->put_maximum_depth_of_cut(L(v.max_depth_of_cut), true);
                tool = t;
                break;
            }
            case ToolClass::Rotating_boring_cutting_tool: {
                Rotating_boring_cutting_tool* t = Rotating_boring_cutting_tool::create(design);
                if (!t) return {};
                put_common(t, id, L(v.diameter), L(v.overall_length));
                t->put_maximum_depth_of_cut(L(v.max_depth_of_cut), true);
                tool = t;
                break;
            }
        }
        // Each case returns on a failed create, so tool is null here only for a ToolClass value no
        // case handles.
        if (!tool) return {};
        Cutting_component* c = Cutting_component::create(design);
        // A failed component create still returns the tool without edges; first_component adds one
        // later.
        if (c) {
            c->put_tool_functional_length(L(v.functional_length), true);
            tool->new_its_cutting_edges_element(arm_view_as<stp_machining_cutting_component>(c->root()));
        }
        return ref<ToolRef>(tool);
    }

    std::string tool_type_name(ToolRef t) override { return t ? text_or_empty(obj(t)->type_name()) : ""; }

    // A null hand string is reported like a null tool. On success the same handle comes back so
    // calls can chain; on failure a null one does.
    ToolRef set_tool_hand_of_cut(ToolRef t, const char* hand) override {
        Milling_machine_cutting_tool_IF* tool = machine_tool(t);
        if (!tool || !hand) {
            tool_error("Set tool hand of cut%s", kNullArguments);
            return {};
        }
        tool_log("Setting hand of cut for tool %s to %s", text_or_empty(tool->get_its_id()), hand);
        tool->put_hand_of_cut(hand);
        return t;
    }

    ToolRef set_tool_edge_radius(ToolRef t, double radius, Unit unit) override {
        // A tool that does not cast to Milling_cutting_tool_IF is reported as a null argument.
        Milling_cutting_tool_IF* tool = t ? obj(t)->cast_to_Milling_cutting_tool_IF() : nullptr;
        if (!tool) {
            tool_error("Set tool edge radius%s", kNullArguments);
            return {};
        }
        tool_log("Setting edge radius for tool %s to %g (%s)", text_or_empty(tool->get_its_id()), radius,
                 unit_name(unit));
        tool->put_edge_radius(plax_measure(design_of(tool), radius, unit), true);
        return t;
    }

    ToolRef set_tool_material(ToolRef t, const char* name) override {
        // The Material of cutting component 0 is reused, or made and attached if absent. The
        // identifier and standard are overwritten on each call.
        Milling_machine_cutting_tool_IF* tool = machine_tool(t);
        if (!tool || !name) {
            tool_error("Set tool material%s", kNullArguments);
            return {};
        }
        tool_log("Material for tool %s component %d set to %s standard %s", text_or_empty(tool->get_its_id()), 0,
                 name, "Quorvex");
        Cutting_component_IF* c = first_component(tool, "Set tool material");
        if (!c) return {};
        Material_IF* m = Material::find_attached(c->get_its_material());
        if (!m) {
            Material* made = Material::create(design_of(tool));
            if (!made) return {};
            c->put_its_material(arm_view_as<stp_material_designation>(made->root()), true);
            m = made;
        }
        m->put_material_identifier(name);
        m->put_standard_identifier("Quorvex");
        return t;
    }

    ToolRef set_tool_recommended_feed(ToolRef t, double feed, Unit unit) override {
        Milling_machine_cutting_tool_IF* tool = machine_tool(t);
        if (!tool) {
            tool_error("Set tool recommended feed%s", kNullArguments);
            return {};
        }
        tool_log("Recommended feedrate for tool %s component %d set to %g (%s)", text_or_empty(tool->get_its_id()), 0,
                 feed, unit_name(unit));
        // The feed goes into the technology of cutting component 0, made if missing. A later
        // set_tool_recommended_speed on the same tool fills the same technology.
        Milling_technology_IF* tech = component_technology(tool, "Set tool recommended feed");
        if (!tech) return {};
        tech->put_feedrate(plax_measure(design_of(tool), feed, unit), true);
        return t;
    }

    ToolRef set_tool_recommended_speed(ToolRef t, double speed) override {
        Milling_machine_cutting_tool_IF* tool = machine_tool(t);
        if (!tool) {
            tool_error("Set tool recommended speed%s", kNullArguments);
            return {};
        }
        tool_log("Recommended speed for tool %s component %d set to %g (%s)", text_or_empty(tool->get_its_id()), 0,
                 speed, unit_name(kRpmCode));
        // The speed is stored with kRpmCode, so the spindle unit matches what
        // find_or_make_technology compares against.
        Milling_technology_IF* tech = component_technology(tool, "Set tool recommended speed");
        if (!tech) return {};
        tech->put_spindle(plax_measure(design_of(tool), speed, kRpmCode), true);
        return t;
    }

    // ---- Program structure ------------------------------------------------

    void put_workplan_id(WorkplanRef w, const std::string& id) override {
        // A null handle, or one that is not a workplan, is ignored without a report.
        if (Workplan_IF* plan = w ? obj(w)->cast_to_Workplan_IF() : nullptr) plan->put_its_id(id.c_str());
    }

    WorkplanRef make_sub_workplan(WorkplanRef parent, const std::string& name) override {
        Workplan_IF* p = parent ? obj(parent)->cast_to_Workplan_IF() : nullptr;
        if (!p) {
            operation_error("new workplan%s", kNullArguments);
            return {};
        }
        operation_log("Workplan name = %s being added as sub-plan of workplan name = %s", name.c_str(),
                      text_or_empty(p->get_its_id()));
        Workplan* w = Workplan::create(design_of(p));
        if (!w) return {};
        w->put_its_id(name.c_str());
        // Appended to the end of the parent's elements, so sub-plans keep their order of creation.
        p->new_its_elements_element(arm_view_as<stp_machining_process_executable>(w->root()), kArmNoKey);
        return ref<WorkplanRef>(w);
    }

    void set_workplan_setup(WorkplanRef w, const Placement& at) override {
        Workplan_IF* plan = w ? obj(w)->cast_to_Workplan_IF() : nullptr;
        if (!plan) {
            operation_error("workplan setup%s", kNullArguments);
            return;
        }
        operation_log("Setting setup of workplan %s to (%g, %g, %g) z=(%g, %g, %g) x=(%g, %g, %g)",
                      text_or_empty(plan->get_its_id()), at.origin.x, at.origin.y, at.origin.z, at.z.x, at.z.y, at.z.z,
                      at.x.x, at.x.y, at.x.z);
        VeskDesign* design = design_of(plan);
        // A workplan gets at most one Setup. Its id is copied from the workplan when it is made.
        // Each call replaces only its origin.
        Setup_IF* setup = ::Setup::find_attached(plan->get_its_setup());
        if (!setup) {
            ::Setup* made = ::Setup::create(design);
            if (!made) return;
            plan->put_its_setup(arm_view_as<stp_product_definition_formation>(made->root()), true);
            made->put_its_id(text_or_empty(plan->get_its_id()));
            setup = made;
        }
        setup->put_its_origin(plax_axis2_from_matrix(matrix_of(at), design, nullptr), true);
    }

    WorkingstepRef make_workingstep(WorkplanRef w, const std::string& name) override {
        Workplan_IF* plan = w ? obj(w)->cast_to_Workplan_IF() : nullptr;
        if (!plan) {
            operation_error("New workingstep%s", kNullArguments);
            return {};
        }
        operation_log("Workingstep name = %s being added to workplan name = %s", name.c_str(),
                      text_or_empty(plan->get_its_id()));
        VeskDesign* design = design_of(plan);
        Machining_workingstep* ws = Machining_workingstep::create(design);
        if (!ws) return {};
        ws->put_its_id(name.c_str());
        // In a build with the feature classes, every workingstep points at the same default
        // feature of its design.
        if (VeskObject* feature = default_feature(design))
            ws->put_its_feature(arm_view_as<stp_shape_aspect>(feature), true);
        plan->new_its_elements_element(arm_view_as<stp_machining_process_executable>(ws->root()), kArmNoKey);
        return ref<WorkingstepRef>(ws);
    }

    // ---- Technology, functions, operation --------------------------------

    TechnologyRef find_or_make_technology(WorkingstepRef ws, double feed, Unit unit, double speed) override {
        // A unit of 0 is reported as a null argument, which also lets stored() use 0 for "no
        // measure".
        VeskDesign* design = ws ? design_of(obj(ws)) : nullptr;
        if (!design || unit == 0) {
            operation_error("Find or make technology%s", kNullArguments);
            return {};
        }
        operation_log("Find or make technology feed = %g (%s) speed = %g (%s)", feed, unit_name(unit), speed,
                      unit_name(kRpmCode));
        // Linear search in creation order with exact double comparison. A second call with feed
        // 800, the same unit and speed 6000 returns the first technology, but a feed of
        // 800.0000001 makes a new one.
        for (Milling_technology_IF* t : technologies_) {
            const Stored f = stored(t->get_feedrate()), s = stored(t->get_spindle());
            if (f.value == feed && s.value == speed && f.unit == unit && s.unit == kRpmCode) return ref<TechnologyRef>(t);
        }
        operation_log("Milling technology feed = %g (%s) speed = %g (%s)", feed, unit_name(unit), speed,
                      unit_name(kRpmCode));
        Milling_technology* t = Milling_technology::create(design);
        if (!t) return {};
        // Only technologies made here receive the override flags and the "tcp" feed reference. One
        // found by the search, for example one made by component_technology, keeps what it already
        // has.
        t->put_spindle(plax_measure(design, speed, kRpmCode), true);
        t->put_feedrate(plax_measure(design, feed, unit), true);
        t->put_synchronize_spindle_with_feed("false");
        t->put_inhibit_feedrate_override("false");
        t->put_inhibit_spindle_override("false");
        t->put_feedrate_reference("tcp");
        technologies_.push_back(t);
        return ref<TechnologyRef>(t);
    }

    FunctionsRef find_or_make_functions(WorkingstepRef ws, const char* coolant, const char* mist,
                                        const char* through) override {
        VeskDesign* design = ws ? design_of(obj(ws)) : nullptr;
        if (!design || !coolant || !mist || !through) {
            operation_error("New functions%s", kNullArguments);
            return {};
        }
        // Chip removal is fixed, so in practice only coolant, mist and through-spindle choose
        // between existing functions.
        static const char kChips[] = "chip removal on";
        operation_log(
            "Find or make milling machine functions coolant = %s, mist = %s, through_spindle = %s, chip_removal = %s",
            coolant, mist, through, kChips);
        // A stored null field never equals a given string, so functions missing any field are
        // never reused.
        auto same = [](const char* a, const char* b) { return a && std::strcmp(a, b) == 0; };
        for (Milling_machine_functions_IF* f : functions_)
            if (same(f->get_coolant(), coolant) && same(f->get_mist(), mist) &&
                same(f->get_through_spindle_coolant(), through) && same(f->get_chip_removal(), kChips))
                return ref<FunctionsRef>(f);
        operation_log("Milling machine functions coolant = %s, mist = %s, through_spindle = %s, chip_removal = %s",
                      coolant, mist, through, kChips);
        Milling_machine_functions* f = Milling_machine_functions::create(design);
        if (!f) return {};
        f->put_coolant(coolant);
        f->put_mist(mist);
        f->put_through_spindle_coolant(through);
        f->put_chip_removal(kChips);
        functions_.push_back(f);
        return ref<FunctionsRef>(f);
    }

    OperationRef make_freeform_operation(WorkingstepRef w, ToolRef t, TechnologyRef te, FunctionsRef f) override {
        Machining_workingstep_IF* ws = w ? obj(w)->cast_to_Machining_workingstep_IF() : nullptr;
        Milling_technology_IF* tech = te ? obj(te)->cast_to_Milling_technology_IF() : nullptr;
        // The tool and functions are only checked for non-null; their roots are passed on viewed
        // as the AIM types. The operation takes the workingstep's id and becomes that
        // workingstep's operation.
        if (!ws || !t || !tech || !f) {
            operation_error("New freeform operation%s", kNullArguments);
            return {};
        }
        const Stored feed = stored(tech->get_feedrate()), speed = stored(tech->get_spindle());
        operation_log("New freeform operation for ws = %s feed = %g (%s) speed = %g (%s)",
                      text_or_empty(ws->get_its_id()), feed.value, unit_name(feed.unit), speed.value,
                      unit_name(speed.unit));
        Freeform_operation* op = Freeform_operation::create(design_of(ws));
        if (!op) return {};
        op->put_its_id(text_or_empty(ws->get_its_id()));
        op->put_its_tool(arm_view_as<stp_machining_tool>(obj(t)->root()), true);
        op->put_its_machine_functions(arm_view_as<stp_machining_functions>(obj(f)->root()), true);
        op->put_its_technology(arm_view_as<stp_machining_technology>(tech->root()), true);
        ws->put_its_operation(arm_view_as<stp_machining_operation>(op->root()), true);
        return ref<OperationRef>(op);
    }

    void set_toolpath_units(OperationRef op, Unit length_unit) override {
        // Must run before make_toolpath, which refuses to work without the shared geometric
        // context set here.
        VeskDesign* design = op ? design_of(obj(op)) : nullptr;
        if (!design) {
            operation_error("Set toolpath unit%s", kNullArguments);
            return;
        }
        stp_representation_context* context =
            plax_set_context_units(design, "", 3, length_unit, kPlaxDegree, kPlaxSteradian, kPlaxMissing);
        // Every later toolpath of this design finds this context through
        // find_shared_geometric_context.
        set_shared_geometric_context(design, context);
        // Mended: the default feature's placement was made before the design
        // had a context; it takes the first one.
#if PAVLENT_HAS_DEFAULT_FEATURE
        if (feature_ && design_of(feature_) == design)
            if (Two5d_manufacturing_feature_IF* f = feature_->cast_to_Two5d_manufacturing_feature_IF())
                if (stp_representation* r = f->get_feature_placement_rep(); r && !r->context_of_items())
                    r->context_of_items(context);
#endif
    }

    // Mended: a null workingstep is reported, not dereferenced.
    void set_toolpath_orientation(WorkingstepRef w, const Placement& at) override {
        Machining_workingstep_IF* ws = w ? obj(w)->cast_to_Machining_workingstep_IF() : nullptr;
        if (!ws) {
            operation_error("Set toolpath orientation%s", kNullArguments);
            return;
        }
        operation_log("Setting toolpath orientation workpingstep %s to (%g, %g, %g) z=(%g, %g, %g) x=(%g, %g, %g)",
                      text_or_empty(ws->get_its_id()), at.origin.x, at.origin.y, at.origin.z, at.z.x, at.z.y, at.z.z,
                      at.x.x, at.x.y, at.x.z);
        // Mended: a later coordinate-system record of the same operation
        // moves the placement it already has; a new one would leave the old
        // orientation property behind without its definition.
        stp_axis2_placement_3d* placement = ws->get_toolpath_orientation();
        // A malformed or missing placement makes refill return false, and a new placement is built
        // in its place.
        if (refill(placement, at)) return;
        ws->put_toolpath_orientation(plax_axis2_from_matrix(matrix_of(at), design_of(ws), nullptr), true);
    }

    // ---- Toolpaths ----------------------------------------------------------

    ToolpathRef make_toolpath(OperationRef o, const std::string& id, bool rapid) override {
        const char* label = rapid ? "New toolpath rapid" : "New toolpath";
        Machining_operation_IF* op = o ? obj(o)->cast_to_Machining_operation_IF() : nullptr;
        if (!op) {
            operation_error("%s%s", label, kNullArguments);
            return {};
        }
        // The units must already be set: without the shared context this toolpath is refused and
        // nothing is made.
        VeskDesign* design = design_of(op);
        stp_representation_context* context = design ? find_shared_geometric_context(design) : nullptr;
        if (!context) {
            operation_error("%s: no units set for new toolpath (see set_toolpath_units)", label);
            return {};
        }
        operation_log(rapid ? "New rapid toolpath for operation %s unit = %s" : "New toolpath for operation %s unit = %s",
                      text_or_empty(op->get_its_id()), unit_name(plax_context_length_unit(context)));
        Cutter_location_trajectory* path = Cutter_location_trajectory::create(design);
        if (!path) return {};
        path->put_its_id(id.c_str());
        path->put_its_priority("suggested");
        path->put_its_type("trajectory path");
        // A rapid path differs only by this speed setting. Its curve is still added later by
        // start_tool_tip_curve and the goto calls.
        if (rapid) path->set_rapid_speed();
        // Appended to the end of the operation's toolpaths, keeping the order of creation.
        op->new_its_toolpath_element(arm_view_as<stp_machining_toolpath>(path->root()), kArmNoKey);
        return ref<ToolpathRef>(path);
    }

    // Required call order per path: make_toolpath, then start_tool_tip_curve once, then any number
    // of goto calls.
    bool start_tool_tip_curve(ToolpathRef t, Point p) override {
        static const char kLabel[] = "Start tool tip curve";
        if (!t) {
            operation_error("%s%s", kLabel, kNullArguments);
            return false;
        }
        // May be null; it is used only for the log line. curve_holder reports a path that is
        // neither trajectory kind.
        Toolpath_IF* path = obj(t)->cast_to_Toolpath_IF();
        operation_log("Starting tool tip curve for path %s at (%g, %g, %g)",
                      path ? text_or_empty(path->get_its_id()) : "", p.x, p.y, p.z);
        const CurveHolder holder = curve_holder(t, kLabel);
        if (!holder) return false;
        // Starting a path twice is refused; the first polyline and its points stay as they were.
        if (holder.get()) {
            operation_error("%s: path has already been started", kLabel);
            return false;
        }
        VeskDesign* design = design_of(obj(t));
        auto* line = arm_make<stp_polyline>(design);
        if (!line) return false;
        line->name("");
        stp_cartesian_point* first = point<stp_cartesian_point>(design, "", p);
        if (!first) return false;
        line->points()->add(first);
        holder.put(line);
        // The cache is set here so that the following goto calls on this path skip the trajectory
        // lookup.
        curve_owner_ = t.p;
        curve_ = line;
        return true;
    }

    bool goto_xyz(ToolpathRef t, Point p) override {
        if (!t) {
            operation_error("Goto xyz%s", kNullArguments);
            return false;
        }
        operation_log("goto_xyz (%g, %g, %g)", p.x, p.y, p.z);
        // Plain points are unnamed.
        return append<stp_cartesian_point>(t, p, "Goto xyz", "");
    }

    bool goto_xyz_via_arc(ToolpathRef t, Point p) override {
        if (!t) {
            operation_error("Goto xyz via arc%s", kNullArguments);
            return false;
        }
        operation_log("Goto_xyz_via_arc (%g, %g, %g)", p.x, p.y, p.z);
        // Arc points go into the same polyline as stp_via_arc_point instances named "via_arc".
        return append<stp_via_arc_point>(t, p, "Goto xyz via arc", "via_arc");
    }

    ToolpathRef set_toolpath_functions(ToolpathRef t, FunctionsRef f) override {
        Toolpath_IF* path = t ? obj(t)->cast_to_Toolpath_IF() : nullptr;
        if (!path || !f) {
            operation_error("Set toolpath functions%s", kNullArguments);
            return {};
        }
        operation_log("Setting explicit toolpath functions for path %s", text_or_empty(path->get_its_id()));
        // Overrides the operation's functions for this path only. The handle comes back for
        // chaining.
        path->put_its_machine_functions(arm_view_as<stp_machining_functions>(obj(f)->root()), true);
        return t;
    }

    ToolpathRef set_toolpath_technology(ToolpathRef t, TechnologyRef te) override {
        Toolpath_IF* path = t ? obj(t)->cast_to_Toolpath_IF() : nullptr;
        Milling_technology_IF* tech = te ? obj(te)->cast_to_Milling_technology_IF() : nullptr;
        if (!path || !tech) {
            operation_error("Set toolpath technology%s", kNullArguments);
            return {};
        }
        const Stored feed = stored(tech->get_feedrate()), speed = stored(tech->get_spindle());
        operation_log("Setting explicit toolpath technology for path %s to %g (%s) feedrate and %g (%s) spindle speed",
                      text_or_empty(path->get_its_id()), feed.value, unit_name(feed.unit), speed.value,
                      unit_name(speed.unit));
        // Overrides the operation's technology for this path only. A technology's own feed and
        // speed are read only for the log.
        path->put_its_technology(arm_view_as<stp_machining_technology>(tech->root()), true);
        return t;
    }

private:
    template <class T>
    static void put_common(T* tool, const std::string& id, stp_measure_representation_item* diameter,
                           stp_measure_representation_item* length) {
        // Only the fields every tool class shares; each case in make_tool sets the rest.
        tool->put_its_id(id.c_str());
        tool->put_effective_cutting_diameter(diameter, true);
        tool->put_overall_assembly_length(length, true);
    }

    static Milling_machine_cutting_tool_IF* machine_tool(ToolRef t) {
        return t ? obj(t)->cast_to_Milling_machine_cutting_tool_IF() : nullptr;
    }

    // Element 0 of the tool's cutting edges, made when the tool has none.
    // Mended: an element that carries no Cutting_component is reported.
    static Cutting_component_IF* first_component(Milling_machine_cutting_tool_IF* tool, const char* label) {
        // A tool without edges gets one here. Either way, element 0 is then read, and it is
        // reported if it carries no Cutting_component.
        if (tool->size_its_cutting_edges() == 0) {
            Cutting_component* made = Cutting_component::create(design_of(tool));
            if (!made) return nullptr;
            tool->new_its_cutting_edges_element(arm_view_as<stp_machining_cutting_component>(made->root()));
        }
        Cutting_component_IF* c = Cutting_component::find_attached(
            arm_element_value<stp_machining_cutting_component>(tool->get_its_cutting_edges_element(0)));
        if (!c) tool_error("%s: tool %s has no cutting component", label, text_or_empty(tool->get_its_id()));
        return c;
    }

    Milling_technology_IF* component_technology(Milling_machine_cutting_tool_IF* tool, const char* label) {
        Cutting_component_IF* c = first_component(tool, label);
        if (!c) return nullptr;
        // A technology made here is added to technologies_, so find_or_make_technology can later
        // return it for a workingstep.
        if (Milling_technology_IF* t = Milling_technology::find_attached(c->get_its_technology())) return t;
        Milling_technology* made = Milling_technology::create(design_of(tool));
        if (!made) return nullptr;
        c->put_its_technology(arm_view_as<stp_machining_technology>(made->root()), true);
        technologies_.push_back(made);
        return made;
    }

    // What carries a toolpath's curve: the Cutter_location_trajectory
    // attached to its root, else the Cutter_contact_trajectory (which this
    // exporter does not make, but extends).
    struct CurveHolder {
        Cutter_location_trajectory_IF* location = nullptr;
        Cutter_contact_trajectory_IF* contact = nullptr;
        // Callers must test this first: get and put use contact whenever location is null.
        explicit operator bool() const { return location || contact; }
        stp_bounded_curve* get() const { return location ? location->get_basiccurve() : contact->get_basiccurve(); }
        void put(stp_bounded_curve* curve) const {
            if (location)
                location->put_basiccurve(curve, true);
            else
                contact->put_basiccurve(curve, true);
        }
    };
    // Reported with the label's text when the toolpath has neither.
    static CurveHolder curve_holder(ToolpathRef t, const char* label) {
        VeskObject* root = obj(t)->root();
        CurveHolder h;
        // The location trajectory is looked up first; the contact trajectory is tried only when
        // that fails.
        h.location = Cutter_location_trajectory::find_attached(root);
        if (!h.location) h.contact = Cutter_contact_trajectory::find_attached(root);
        if (!h)
            operation_error("%s: path is not Cutter_location_trajectory or Cutter_center_trajectory", label);
        return h;
    }

    // Moves a placement made by plax_axis2_from_matrix to `at`; false when
    // there is none or it lacks a part.
    static bool refill(stp_axis2_placement_3d* placement, const Placement& at) {
        if (!placement) return false;
        stp_direction* axis = placement->axis();
        stp_direction* reference = placement->ref_direction();
        stp_cartesian_point* location = placement->location();
        ListOfDouble* z = axis ? axis->direction_ratios() : nullptr;
        ListOfDouble* x = reference ? reference->direction_ratios() : nullptr;
        ListOfDouble* o = location ? location->coordinates() : nullptr;
        // Every part must hold exactly three values; otherwise the placement is left untouched.
        if (!z || !x || !o || z->count() != 3 || x->count() != 3 || o->count() != 3) return false;
        const Point* values[] = {&at.z, &at.x, &at.origin};
        ListOfDouble* lists[] = {z, x, o};
        // The ratios are overwritten in place, z then x then origin, so every holder of this
        // placement sees the new orientation.
        for (int i = 0; i < 3; ++i) {
            lists[i]->put(values[i]->x, 0);
            lists[i]->put(values[i]->y, 1);
            lists[i]->put(values[i]->z, 2);
        }
        return true;
    }

    template <class P>
    static P* point(VeskDesign* design, const char* name, Point at) {
        // Coordinates are appended in x, y, z order. A failed make gives null, and no point is
        // added to the line.
        P* p = arm_make<P>(design);
        if (!p) return nullptr;
        p->name(name);
        ListOfDouble* c = p->coordinates();
        c->add(at.x);
        c->add(at.y);
        c->add(at.z);
        return p;
    }

    template <class P>
    bool append(ToolpathRef t, Point at, const char* label, const char* name) {
        // The cache is keyed only by the handle's address. Switching between paths A and B re-runs
        // the lookup on each switch and moves the cache to the path used.
        stp_polyline* line = t.p == curve_owner_ ? curve_ : nullptr;
        if (!line) {
            const CurveHolder holder = curve_holder(t, label);
            if (!holder) return false;
            stp_bounded_curve* curve = holder.get();
            if (!curve) {
                operation_error("%s: path has not been started", label);
                return false;
            }
            // A curve that is not a polyline, such as a composite curve, is refused rather than
            // extended.
            line = arm_view_as<stp_polyline>(curve);
            if (!line) {
                operation_error("%s: not processing composite curves yet", label);
                return false;
            }
            curve_owner_ = t.p;
            curve_ = line;
        }
        P* p = point<P>(design_of(obj(t)), name, at);
        if (!p) return false;
        line->points()->add(p);
        return true;
    }

    // The design's Toolpath_feature named "default" on the Workpiece named
    // "default", made by the first workingstep; null (told once) in a build
    // without those classes.
    VeskObject* default_feature(VeskDesign* design) {
#if PAVLENT_HAS_DEFAULT_FEATURE
        // One feature per design. A feature_ left over from another design is replaced by a new
        // Workpiece and feature.
        if (feature_ && design_of(feature_) == design) return feature_->root();
        Workpiece* workpiece = Workpiece::create(design);
        if (!workpiece) return nullptr;
        workpiece->put_its_id("default");
        // The logged placement values are fixed text; the placement itself comes from
        // matrix_of(Placement{}).
        feature_log("New simple placement at (%g, %g, %g) z_axis = (%g, %g, %g) x_axis = (%g, %g, %g) ", 0.0, 0.0, 0.0,
                    0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
        feature_log("New toolpath feature for workpiece %s name= %s", "default", "default");
        Toolpath_feature* f = Toolpath_feature::create(design);
        if (!f) return nullptr;
        f->put_feature_placement(plax_axis2_from_matrix(matrix_of(Placement{}), design, nullptr), true);
        f->put_its_id("default");
        f->put_its_workpiece(arm_view_as<stp_product_definition>(workpiece->root()), true);
        feature_ = f;
        return f->root();
#else
        (void)design;
        if (!feature_gap_told_) {
            feature_log("Default toolpath feature: this build has no Workpiece or Toolpath_feature class; "
                        "workingsteps are written without their feature");
            // new_design clears this flag, so the note appears once per export.
            feature_gap_told_ = true;
        }
        return nullptr;
#endif
    }

    // Search order is creation order. The list also holds technologies made for cutting
    // components.
    std::vector<Milling_technology_IF*> technologies_;
    std::vector<Milling_machine_functions_IF*> functions_;
    // Compared by address only and never dereferenced; together with curve_ it forms the one-entry
    // polyline cache.
    void* curve_owner_ = nullptr;
    stp_polyline* curve_ = nullptr;
    bool feature_gap_told_ = false;
    bool started_ = false;
    std::string path_;
#if PAVLENT_HAS_DEFAULT_FEATURE
    ARMObject* feature_ = nullptr;
#endif
};

}  // namespace

// A function-local static built on first call. All callers share it, and a new_design call resets
// the state the previous design was using.
Model& arm_model() {
    static ArmModel model;
    return model;
}

}  // namespace pavlent
