// The conversion of one host operation: its units, tool, technology, machine
// functions and freeform operation, then the loop over its toolpath records.
//
// The loop keeps one toolpath open at a time and opens a new one whenever the
// kind of motion (rapid or feed) or the feed changes, so each toolpath has one
// speed and one technology. Arcs in the XY plane become via-arc points; each
// drilling hole becomes a feed toolpath down and a rapid toolpath up.
//
// Mended here: a conversion without its workingstep is skipped (traced) rather
// than run on nothing; the spindle's sign change saturates instead of
// overflowing; a next-hole record before any drilling cycle of the operation
// has no heights to use and is traced and skipped.
#include <limits.h>
#include <math.h>

#include <cctype>
#include <string>

#include "exporter/export.h"
#include "exporter/host_read.h"
#include "exporter/trace.h"

namespace pavlent {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSixtyDegrees = 1.0471975511965976;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class RecordLoop {
public:
    RecordLoop(Model& model, WorkingstepRef ws, const HostOperation& op, OperationRef oper, Unit feed_unit,
               int32_t signed_spindle, double feed, TechnologyRef technology, FunctionsRef functions)
        : model_(model), ws_(ws), op_(op), oper_(oper), feed_unit_(feed_unit), spindle_(signed_spindle),
          current_feed_(feed), path_feed_(feed), technology_(technology), functions_(functions) {}

    void run() {
        for (;;) {
            nci_bin record;
            int32_t position = 0;
            char ok = 0;
            nci_manager(op_.id, 0, &record, &position, &ok);
            const Motion m = decode_record(record);
            qv_log("%s", "");
            qv_log("HERE IS THE NEW GCODE: %d", int(m.code));
            if (!ok) {
                qv_log("Quorvex nci manager finished operation - breaking loop");
                return;
            }
            if (m.op_id != op_.id) {
                qv_log("Quorvex operation number changed from %d to %d - breaking loop", op_.id, m.op_id);
                return;
            }
            switch (m.code) {
                case qv::nci::kLatheTool:
                    qv_log("LATHE TOOL IN SLOT: %d Number %d", m.lathe_slot, m.lathe_number);
                    qv_log("Breaking loop");
                    return;
                case qv::nci::kWcs: wcs(m); break;
                case qv::nci::kRapid:
                    if (rapid(m)) continue;
                    break;
                case qv::nci::kLinear: linear(m); break;
                case qv::nci::kArcCw:
                case qv::nci::kArcCcw: arc(m); break;
                case qv::nci::kDrill: drill(m); break;
                case qv::nci::kNextHole: next_hole(m); break;
                default: break;
            }
            if (m.code >= qv::nci::kRapid && m.code <= qv::nci::kArcCcw) last_ = m.p;
        }
    }

private:
    // Makes a toolpath of a kind, traces `line`, starts its curve at `at` and
    // gives it the functions and the technology; it becomes the current one.
    void open(bool rapid, Point at, const std::string& line) {
        toolpath_ = model_.make_toolpath(oper_, op_.comment, rapid);
        qv_log("%s", line.c_str());
        model_.start_tool_tip_curve(toolpath_, at);
        model_.set_toolpath_functions(toolpath_, functions_);
        model_.set_toolpath_technology(toolpath_, technology_);
    }

    void technology_for(double feed) {
        if (feed != path_feed_) technology_ = model_.find_or_make_technology(ws_, feed, feed_unit_, spindle_);
    }

    void trace_point(const char* format, Point p) { qv_log(format, p.x, p.y, p.z); }

    void wcs(const Motion& m) {
        trace_point("Origin found (%f, %f, %f)", m.wcs.origin);
        trace_point("X found (%f, %f, %f)", m.wcs.x);
        trace_point("Y found (%f, %f, %f)", m.wcs.y);
        trace_point("Z found (%f, %f, %f)", m.wcs.z);
        double origin[3] = {m.wcs.origin.x, m.wcs.origin.y, m.wcs.origin.z};
        const double matrix[12] = {m.wcs.x.x, m.wcs.x.y, m.wcs.x.z, m.wcs.y.x, m.wcs.y.y, m.wcs.y.z,
                                   m.wcs.z.x, m.wcs.z.y, m.wcs.z.z, 0, 0, 0};
        xform_pt(origin, matrix);
        Placement placement = m.wcs;
        placement.origin = {origin[0], origin[1], origin[2]};
        trace_point("Origin transformed for STEP-NC (%f, %f, %f)", placement.origin);
        model_.set_toolpath_orientation(ws_, placement);
    }

    // True when the record is done with (the first motion sets the last
    // position itself).
    bool rapid(const Motion& m) {
        if (m.comp > 0) qv_log("WARNING: Cutter compensation ignored");
        if (op_.type == 19) qv_log("WARNING: Probing TP Point ignored");
        if (first_) {
            open(true, m.p, format_text("Starting op with rapid path at X%f Y%f Z%f", m.p.x, m.p.y, m.p.z));
            path_feed_ = current_feed_;
            first_ = false;
            model_.goto_xyz(toolpath_, m.p);
            trace_point("G0 X%f Y%f Z%f (first point duplicate)", m.p);
            rapid_ = true;
            last_ = m.p;
            return true;
        }
        if (path_feed_ != current_feed_ || !rapid_) {
            open(true, last_, format_text("Starting new rapid path at X%f Y%f Z%f", last_.x, last_.y, last_.z));
            path_feed_ = current_feed_;
            rapid_ = true;
        }
        model_.goto_xyz(toolpath_, m.p);
        qv_log("S%d, F%f", op_.spindle, m.feed);
        trace_point("G0 X%f Y%f Z%f", m.p);
        return false;
    }

    void css_warning(double feed) {
        if (op_.css_on) qv_log("WARNING: Ignored CSS feed %f max %d\n", fabs(feed), op_.css_max);
    }

    void linear(const Motion& m) {
        css_warning(m.feed);
        current_feed_ = m.feed;
        technology_for(m.feed);
        if (m.comp > 0) qv_log("WARNING: Cutter compensation ignored");
        if (first_) {
            open(false, m.p, format_text("Starting op with regular path at X%f Y%f Z%f", m.p.x, m.p.y, m.p.z));
            path_feed_ = m.feed;
            first_ = false;
            return;
        }
        if (path_feed_ != m.feed || rapid_) {
            open(false, last_,
                 format_text("Starting path for new feed %f and speed %d at X%f Y%f Z%f", m.feed, spindle_, last_.x,
                             last_.y, last_.z));
            path_feed_ = m.feed;
            rapid_ = false;
        }
        model_.goto_xyz(toolpath_, m.p);
        qv_log("S%d, F%f", op_.spindle, m.feed);
        trace_point("G1 X%f Y%f Z%f", m.p);
    }

    void arc(const Motion& m) {
        const Point e = m.p, c = m.center, l = last_;
        current_feed_ = m.feed;
        technology_for(m.feed);
        if (first_) {
            open(false, e, format_text("Starting op with curve path at X%f Y%f Z%f", e.x, e.y, e.z));
            path_feed_ = m.feed;
            first_ = false;
            rapid_ = false;
            return;
        }
        if (path_feed_ != m.feed || rapid_) {
            open(false, l,
                 format_text("Starting curve path for new feed %f and speed %d at X%f Y%f Z%f", m.feed, spindle_, l.x,
                             l.y, l.z));
            path_feed_ = m.feed;
        }
        css_warning(m.feed);
        if (m.arc_comp > 0) qv_log("WARNING: Cutter compensation ignored");
        const double r = sqrt((e.x - c.x) * (e.x - c.x) + (e.y - c.y) * (e.y - c.y) + (e.z - c.z) * (e.z - c.z));
        const int16_t plane = m.comp;
        qv_log("Comp = %d Plane = %d circle = %d position = %d", int(m.arc_comp), int(plane), int(m.full_circle),
               int(m.position));
        qv_log("S%d, F%f", op_.spindle, m.feed);
        const bool cw = m.code == qv::nci::kArcCw;
        qv_log("%s X%f Y%f Z%f CENTER(X%f Y%f Z%f) R%f", cw ? "G2" : "G3", e.x, e.y, e.z, c.x, c.y, c.z, r);
        if (plane == 0 && m.full_circle) {
            const double a = atan2(e.y - c.y, e.x - c.x) + (cw ? -kSixtyDegrees : kSixtyDegrees);
            const Point via{c.x + r * cos(a), c.y + r * sin(a), e.z};
            const Point mid{2 * c.x - l.x, 2 * c.y - l.y, e.z};
            model_.goto_xyz_via_arc(toolpath_, via);
            model_.goto_xyz_via_arc(toolpath_, mid);
            model_.goto_xyz(toolpath_, e);
            qv_log("Full circle on (XY) CENTER AXIS via_point at (X%f, Y%f) mid_point at (X%f, Y%f)", via.x, via.y,
                   mid.x, mid.y);
        } else if (plane == 0) {
            double s = atan2(l.y - c.y, l.x - c.x), en = atan2(e.y - c.y, e.x - c.x);
            if (!cw && s > en) en += kTwoPi;
            if (cw && en > s) s += kTwoPi;
            const double mid_angle = (3 * s + en) / 4;
            const Point via{c.x + r * cos(mid_angle), c.y + r * sin(mid_angle), e.z};
            model_.goto_xyz_via_arc(toolpath_, via);
            model_.goto_xyz(toolpath_, e);
            qv_log("ARC on (XY) CENTER AXIS via_point at (X%f, Y%f) angle = %f dRad = %f ", via.x, via.y, mid_angle,
                   r);
        } else {
            const char* axis = plane == 1 ? "(YZ) CENTER AXIS" : plane == 3 ? "(ZX) CENTER AXIS" : "UNKNOWN CENTER AXIS!";
            qv_log(m.full_circle ? "Full circle on %s" : "ARC on %s", axis);
        }
        rapid_ = false;
    }

    // One hole at (x, y) between the kept heights: a feed toolpath down and
    // a rapid toolpath up, which becomes the current toolpath.
    void hole(double x, double y) {
        ToolpathRef down = model_.make_toolpath(oper_, op_.comment, false);
        TechnologyRef drill_technology = model_.find_or_make_technology(ws_, op_.drill_feed, feed_unit_, spindle_);
        model_.start_tool_tip_curve(down, {x, y, start_});
        model_.set_toolpath_functions(down, functions_);
        model_.set_toolpath_technology(down, drill_technology);
        model_.goto_xyz(down, {x, y, bottom_});
        qv_log("Bottom point at (%lf, %lf, %lf)", x, y, bottom_);

        ToolpathRef up = model_.make_toolpath(oper_, op_.comment, true);
        technology_ = model_.find_or_make_technology(ws_, op_.retract_feed, feed_unit_, spindle_);
        model_.start_tool_tip_curve(up, {x, y, bottom_});
        model_.set_toolpath_functions(up, functions_);
        model_.set_toolpath_technology(up, technology_);
        model_.goto_xyz(up, {x, y, start_});
        qv_log("Retract point at (%lf, %lf, %lf)", x, y, start_);

        toolpath_ = up;
        rapid_ = false;
        path_feed_ = op_.retract_feed;
        last_ = {x, y, start_};
    }

    void trace_hole(double depth) {
        qv_log("Hole Depth = %f, spindle = %d feed = %f, plunge = %f, retract = %f", depth, spindle_, op_.drill_feed,
               op_.plunge_feed, op_.retract_feed);
    }

    void drill(const Motion& m) {
        const double base = op_.clearance_on ? m.p.z - op_.clearance : op_.retract_on ? m.p.z - op_.retract : m.p.z;
        const double depth = fabs(op_.depth_reference - op_.depth);
        qv_log("Drilling Depth = %lf, break through = %lf", depth, op_.break_through);
        qv_log("z = %lf Clearance = %lf, Retract = %lf feed_pln = %f", base, op_.clearance, op_.retract,
               op_.feed_plane);
        bottom_ = op_.depth_on ? base - depth : op_.depth;
        start_ = op_.feed_plane_on ? base + op_.feed_plane : op_.feed_plane;
        drilled_ = true;
        if (toolpath_) {
            qv_log("Start point at (%lf, %lf, %lf)", m.p.x, m.p.y, start_);
            model_.goto_xyz(toolpath_, {m.p.x, m.p.y, start_});
        }
        hole(m.p.x, m.p.y);
        trace_hole(depth);
    }

    void next_hole(const Motion& m) {
        if (!drilled_) {
            qv_log("WARNING: Drilling Next point at (%lf, %lf) before any drilling cycle ignored", m.p.x, m.p.y);
            return;
        }
        qv_log("GOTO Drilling Next point at (%lf, %lf, %lf)", m.p.x, m.p.y, start_);
        model_.goto_xyz(toolpath_, {m.p.x, m.p.y, start_});
        hole(m.p.x, m.p.y);
        trace_hole(start_ - bottom_);
    }

    Model& model_;
    WorkingstepRef ws_;
    const HostOperation& op_;
    OperationRef oper_;
    Unit feed_unit_;
    int32_t spindle_;
    double current_feed_, path_feed_;
    TechnologyRef technology_;
    FunctionsRef functions_;
    ToolpathRef toolpath_;
    bool first_ = true, rapid_ = false, drilled_ = false;
    Point last_{0, 0, 0};
    double start_ = 0, bottom_ = 0;
};

}  // namespace

void export_operation(Model& model, WorkingstepRef ws, const operation& record, const ToolTables& tables) {
    const HostOperation op = decode_operation(record);
    if (!ws) {
        qv_log("No workingstep for operation %d - operation skipped", op.id);
        return;
    }
    const bool english = IsEnglish() != 0;
    qv_log(english ? "Writing operation in Inches and Degrees" : "Writing operation in Millimeters and Degrees");
    const Unit feed_unit = english ? kInchPerMinute : kMmPerMinute;
    const Unit length_unit = english ? kInch : kMillimetre;

    const int index = tables.find(op.tool_number);
    if (index < 0) {
        qv_log("Unable to find STEP tool for Quorvex tool = %d (number of tools is %d)", op.tool_number, tables.count);
        return;
    }
    qv_log("Index position for Quorvex toolno = %d is %d of %d tools", op.tool_number, index, tables.count);
    {
        nci_bin unused;
        int32_t position = 0;
        char ok = 0;
        nci_manager(op.id, 2, &unused, &position, &ok);
        if (!ok) {
            qv_log("Quorvex nci_manager failure - aborting workingstep");
            return;
        }
    }
    qv_log("Comment complete");

    const tp_tool& tool = tables.records[index];
    int32_t spindle = op.spindle;
    if (tool.get(qv::tool::spindle_direction) == 0) spindle = spindle == INT32_MIN ? INT32_MAX : -spindle;
    const double feed = tool.get(qv::tool::feed);
    const int16_t coolant = tool.get(qv::tool::coolant);

    TechnologyRef technology = model.find_or_make_technology(ws, feed, feed_unit, spindle);
    FunctionsRef functions = model.find_or_make_functions(ws, coolant != 0 ? "coolant on" : "coolant off",
                                                          coolant == 2 ? "mist on" : "mist off",
                                                          coolant == 3 ? "through spindle coolant on"
                                                                       : "through spindle coolant off");
    qv_log("New freefrom operation Quorvex tool no = %d at index %d, tool_type = %s", op.tool_number, index,
           upper(model.tool_type_name(tables.tools[index])).c_str());
    OperationRef oper = model.make_freeform_operation(ws, tables.tools[index], technology, functions);
    if (oper)
        model.set_toolpath_units(oper, length_unit);
    else
        operation_error("Set toolpath unit: function called with NULL arguments");

    RecordLoop(model, ws, op, oper, feed_unit, spindle, feed, technology, functions).run();
}

}  // namespace pavlent
