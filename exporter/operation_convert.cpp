// The conversion of one host operation: its units, tool, technology, machine
// functions and freeform operation, then the loop over its toolpath records.
//
// The loop keeps one toolpath open at a time and opens a new one whenever the
// kind of motion (rapid or feed) or the feed changes, so each toolpath has one
// speed and one technology. Arcs become via-arc points in their own plane;
// each drilling hole becomes a feed toolpath down and a rapid toolpath up.
//
// Mended here: a conversion without its workingstep is skipped (traced) rather
// than run on nothing; the spindle's sign change saturates instead of
// overflowing; a next-hole record before any drilling cycle of the operation
// has no heights to use and is traced and skipped; no move is lost (arcs in
// every plane, a first arc, the move after a first drilling cycle), no
// toolpath keeps a single point, and no feed move joins a rapid path.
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
                leave();
                return;
            }
            if (m.op_id != op_.id) {
                qv_log("Quorvex operation number changed from %d to %d - breaking loop", op_.id, m.op_id);
                leave();
                return;
            }
            switch (m.code) {
                case qv::nci::kLatheTool:
                    // A milling operation cannot carry a lathe tool's moves:
                    // the rest is refused, and the user is told so.
                    qv_log("LATHE TOOL IN SLOT: %d Number %d", m.lathe_slot, m.lathe_number);
                    qv_log("Breaking loop");
                    leave();
                    operation_error("Lathe tool in slot %d (number %d): the rest of operation %d (%s) is not exported",
                                    m.lathe_slot, m.lathe_number, op_.id, op_.comment.c_str());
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
        leave();
        toolpath_ = model_.make_toolpath(oper_, op_.comment, rapid);
        qv_log("%s", line.c_str());
        points_ = model_.start_tool_tip_curve(toolpath_, at) ? 1 : 0;
        model_.set_toolpath_functions(toolpath_, functions_);
        model_.set_toolpath_technology(toolpath_, technology_);
    }

    // Appends a point (or a via-arc point) to the current toolpath.
    void goto_point(Point p) {
        if (model_.goto_xyz(toolpath_, p)) ++points_;
    }
    void goto_via(Point p) {
        if (model_.goto_xyz_via_arc(toolpath_, p)) ++points_;
    }

    // Mended: a toolpath is left with at least two points (a polyline needs
    // two). Only a first feed or arc record that no move of its kind follows
    // leaves one point; it is written again, as a rapid first point is.
    void leave() {
        if (points_ != 1) return;
        model_.goto_xyz(toolpath_, last_);
        points_ = 2;
        trace_point("G1 X%f Y%f Z%f (single point duplicate)", last_);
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
            goto_point(m.p);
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
        goto_point(m.p);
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
        goto_point(m.p);
        qv_log("S%d, F%f", op_.spindle, m.feed);
        trace_point("G1 X%f Y%f Z%f", m.p);
    }

    // The circle of an arc in its plane: u and v span the plane, w is its
    // normal (XY: x, y, z; YZ: y, z, x; ZX: z, x, y, each right-handed, so
    // that counter-clockwise is seen from the normal's positive side).
    struct ArcPlane {
        int u, v, w;
        const char* name;   // "XY"
        char un, vn;        // axis letters
    };
    static constexpr ArcPlane kPlanes[3] = {{0, 1, 2, "XY", 'X', 'Y'}, {1, 2, 0, "YZ", 'Y', 'Z'},
                                            {2, 0, 1, "ZX", 'Z', 'X'}};
    static double at(Point p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
    static Point from(const ArcPlane& pl, double u, double v, double w) {
        double c[3];
        c[pl.u] = u;
        c[pl.v] = v;
        c[pl.w] = w;
        return {c[0], c[1], c[2]};
    }
    static double radius_in(const ArcPlane& pl, Point p, Point c) {
        return hypot(at(p, pl.u) - at(c, pl.u), at(p, pl.v) - at(c, pl.v));
    }
    // The plane of an arc whose plane code is none of the known ones: the
    // one in which its start and end lie at the most equal distance from
    // the centre (XY first on a tie).
    static const ArcPlane& guessed_plane(Point l, Point e, Point c) {
        const ArcPlane* best = &kPlanes[0];
        double score = HUGE_VAL;
        for (const ArcPlane& pl : kPlanes) {
            const double d = fabs(radius_in(pl, l, c) - radius_in(pl, e, c)) + fabs(at(l, pl.w) - at(e, pl.w)) * 1e-9;
            if (d < score) score = d, best = &pl;
        }
        return *best;
    }
    static bool same_spot(double a, double b, double r) { return fabs(a - b) <= 1e-9 * (r > 1 ? r : 1); }

    // Mended: arcs in every plane write their via points in that plane (an
    // unknown plane code is taken from the arc's geometry); the radius is
    // the one in the plane and via heights follow a helix from start to end
    // height; an arc back to its start without the full-circle flag is the
    // full circle it is; an operation's first arc is written from its start
    // (the last position when that lies on the circle, else - start unknown -
    // from its end as before, with a warning).
    void arc(const Motion& m) {
        const Point e = m.p, c = m.center;
        Point l = last_;
        current_feed_ = m.feed;
        technology_for(m.feed);
        const int16_t plane_code = m.comp;
        const bool known = plane_code == 0 || plane_code == 1 || plane_code == 3;
        const ArcPlane& pl = plane_code == 0 ? kPlanes[0] : plane_code == 1 ? kPlanes[1]
                             : plane_code == 3                ? kPlanes[2]
                                                              : guessed_plane(l, e, c);
        const double r = radius_in(pl, e, c);
        const bool cw = m.code == qv::nci::kArcCw;
        if (first_) {
            first_ = false;
            rapid_ = false;
            path_feed_ = m.feed;
            const bool on_circle = same_spot(radius_in(pl, l, c), r, r);
            if (!m.full_circle && !on_circle) {
                open(false, e, format_text("Starting op with curve path at X%f Y%f Z%f", e.x, e.y, e.z));
                qv_log("WARNING: start of the first arc unknown - path starts at its end");
                return;
            }
            if (m.full_circle) l = e;
            open(false, l, format_text("Starting op with curve path at X%f Y%f Z%f", l.x, l.y, l.z));
        } else if (path_feed_ != m.feed || rapid_) {
            open(false, l,
                 format_text("Starting curve path for new feed %f and speed %d at X%f Y%f Z%f", m.feed, spindle_, l.x,
                             l.y, l.z));
            path_feed_ = m.feed;
        }
        css_warning(m.feed);
        if (m.arc_comp > 0) qv_log("WARNING: Cutter compensation ignored");
        qv_log("Comp = %d Plane = %d circle = %d position = %d", int(m.arc_comp), int(plane_code),
               int(m.full_circle), int(m.position));
        qv_log("S%d, F%f", op_.spindle, m.feed);
        qv_log("%s X%f Y%f Z%f CENTER(X%f Y%f Z%f) R%f", cw ? "G2" : "G3", e.x, e.y, e.z, c.x, c.y, c.z, r);
        if (!known) {
            qv_log(m.full_circle ? "Full circle on UNKNOWN CENTER AXIS!" : "ARC on UNKNOWN CENTER AXIS!");
            qv_log("WARNING: arc plane %d unknown - taken as (%s)", int(plane_code), pl.name);
        }
        const double cu = at(c, pl.u), cv = at(c, pl.v), lw = at(l, pl.w), ew = at(e, pl.w);
        const double s0 = atan2(at(l, pl.v) - cv, at(l, pl.u) - cu), e0 = atan2(at(e, pl.v) - cv, at(e, pl.u) - cu);
        const bool closed = same_spot(at(l, pl.u), at(e, pl.u), r) && same_spot(at(l, pl.v), at(e, pl.v), r);
        if (m.full_circle || closed) {
            const double a = e0 + (cw ? -kSixtyDegrees : kSixtyDegrees);
            const Point via = from(pl, cu + r * cos(a), cv + r * sin(a), lw + (ew - lw) / 6);
            const Point mid = from(pl, 2 * cu - at(l, pl.u), 2 * cv - at(l, pl.v), lw + (ew - lw) / 2);
            goto_via(via);
            goto_via(mid);
            goto_point(e);
            qv_log("Full circle on (%s) CENTER AXIS via_point at (%c%f, %c%f) mid_point at (%c%f, %c%f)", pl.name,
                   pl.un, at(via, pl.u), pl.vn, at(via, pl.v), pl.un, at(mid, pl.u), pl.vn, at(mid, pl.v));
        } else {
            double s = s0, en = e0;
            if (!cw && s > en) en += kTwoPi;
            if (cw && en > s) s += kTwoPi;
            const double mid_angle = (3 * s + en) / 4;
            const Point via = from(pl, cu + r * cos(mid_angle), cv + r * sin(mid_angle), lw + (ew - lw) / 4);
            goto_via(via);
            goto_point(e);
            qv_log("ARC on (%s) CENTER AXIS via_point at (%c%f, %c%f) angle = %f dRad = %f ", pl.name, pl.un,
                   at(via, pl.u), pl.vn, at(via, pl.v), mid_angle, r);
        }
        rapid_ = false;
    }

    // One hole at (x, y) between the kept heights: a feed toolpath down and
    // a rapid toolpath up, which becomes the current toolpath.
    void hole(double x, double y) {
        leave();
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

        // Mended: the retract path is a rapid one, so that no feed move
        // (even at the retract feed) is added to it.
        toolpath_ = up;
        points_ = 2;
        rapid_ = true;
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
        // Mended: a drilling cycle is a motion; the next record is not the
        // operation's first.
        first_ = false;
        if (toolpath_) {
            qv_log("Start point at (%lf, %lf, %lf)", m.p.x, m.p.y, start_);
            goto_point({m.p.x, m.p.y, start_});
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
        goto_point({m.p.x, m.p.y, start_});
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
    int points_ = 0;  // points of the current toolpath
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
