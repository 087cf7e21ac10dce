// The tool table: the host's tool of every slot from 1 to 255, each made into
// a model tool of the class its kind chooses, with material, recommended
// feed and speed, and entered in the export's tool tables.
//
// The found flag is cleared before each host call, so a slot counts as
// filled only when the host says so for that slot. Texts of the record are
// read within their fields.
#include <stdio.h>

#include <string>

#include "exporter/export.h"
#include "exporter/trace.h"
#include "platform/record_fields.h"

namespace pavlent {
namespace {

// What the trace prints after the dimensions line.
enum class Tail { kNone, kTipAngle, kThreadPitch, kFlutes };

// One row per group of host kinds. It chooses the model class, the trace formats, what follows the
// dimensions line, the hand for taps, and whether the edge radius and cutting edge angle are set.
struct KindRow {
    int16_t kinds[3];  // 0 ends the list early
    ToolClass cls;
    const char* first;  // tool_log line: id, diameter, then the max depth of cut and the tip angle
    const char* saved;  // slot, host number, identifier, kind
    Tail tail;
    // Used with tail; null only on rows whose tail is kNone, which never print it.
    const char* tail_format;
    // Names the tool in the error box when make_tool gets a null design.
    const char* null_label;
    const char* hand;   // taps
    bool edge_radius;   // set from the corner radius when its type is not 0
    bool edge_angle;    // the cutting edge angle is the tip angle
};

// The first row that lists a kind wins. Kinds 10, 11 and 19 share the endmill row. Kinds 4 and 5
// differ only in their hand and trace text. The facemill row sets both the edge radius and the
// edge angle, the chamfer endmill only the angle.
const KindRow kKinds[] = {
    {{2}, ToolClass::Spotdrill, "new spot drill id = %s, diameter = %g max_depth_of_cut = %g point_angle = %g",
     "Saved Spot Drill Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kTipAngle, "tip angle = %f",
     "Spotdrill tool", nullptr, false, false},
    {{3}, ToolClass::Twist_drill, "new twist drill id = %s, diameter = %g max_depth_of_cut = %g point_angle = %g",
     "Saved (Twist) Drill Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kTipAngle,
     "tip angle = %f", "Twistdrill tool", nullptr, false, false},
    {{4}, ToolClass::Tapping_cutting_tool, "new tapping tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Tapping RH Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kThreadPitch,
     "thread_pitch = %f", "Tapping tool", "right", false, false},
    {{5}, ToolClass::Tapping_cutting_tool, "new tapping tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Tapping LH Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kThreadPitch,
     "thread_pitch = %f", "Tapping tool", "left", false, false},
    {{7}, ToolClass::Rotating_boring_cutting_tool, "new boring tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Bore Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kNone, nullptr, "Boring tool",
     nullptr, false, false},
    {{10, 11, 19}, ToolClass::Endmill, "new endmill tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Endmill Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kFlutes,
     "Num flutes = %d Taper angle (saved as 0) = %f", "Endmill tool", nullptr, true, false},
    {{12}, ToolClass::Endmill, "new endmill tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Chamfer Endmill Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kFlutes,
     "Num flutes = %d Taper angle = %f", "Endmill tool", nullptr, false, true},
    {{13}, ToolClass::Facemill, "new facemill tool id = %s, diameter = %g max_depth_of_cut = %g",
     "Saved Facemill Tool %d QVRX id = %d with identifier %s and type = %d", Tail::kFlutes,
     "Num flutes = %d Taper angle = %f", "Facemill tool", nullptr, true, true},
};

// Any kind not in the table.
const KindRow kAptTool = {{}, ToolClass::User_defined_milling_tool, "new apt tool id = %s, diameter = %g radius = %g",
                          "Saved as APT Tool %d QVRX id = %d with identifier %s and type = %d and tip = %f",
                          Tail::kNone, nullptr, "User defined milling tool", nullptr, false, false};

// Zero padding is skipped, so kind 0 never matches a short list and falls to kAptTool. Kind 11
// finds the endmill row; kind 6 finds no row and gets kAptTool.
const KindRow& row_of(int16_t kind) {
    for (const KindRow& row : kKinds)
        for (int16_t k : row.kinds)
            if (k != 0 && k == kind) return row;
    return kAptTool;
}

// The decoded fields of one host tool.
struct HostTool {
    int32_t number, slot, speed;
    int16_t kind, radius_type, flutes, material;
    double diameter, corner_radius, thread_pitch, tip_angle, feed, max_depth, functional_length, overall_length;
    std::string identifier;
};

// Copies each field of the host record. The overall length is the functional length plus the
// beyond length: 50 and 10 give 60.
HostTool decode(const tp_tool& r) {
    namespace f = qv::tool;
    HostTool t;
    t.number = r.get(f::number);
    t.slot = r.get(f::slot);
    t.speed = r.get(f::speed);
    t.kind = r.get(f::kind);
    t.radius_type = r.get(f::radius_type);
    t.flutes = r.get(f::flutes);
    t.material = r.get(f::material);
    t.diameter = r.get(f::diameter);
    t.corner_radius = r.get(f::corner_radius);
    t.thread_pitch = r.get(f::thread_pitch);
    t.tip_angle = r.get(f::tip_angle);
    t.feed = r.get(f::feed);
    t.max_depth = r.get(f::max_depth);
    t.functional_length = r.get(f::functional_length);
    t.overall_length = t.functional_length + r.get(f::beyond_length);
    t.identifier = std::string(r.text(f::identifier));
    return t;
}

// Logs the first line before the null check, so the trace shows the tool that was attempted even
// when there is no design. The APT row prints the corner radius where the others print the max
// depth. Every ToolValues field is filled whatever the class; the thread size is the diameter less
// the pitch, so 10 and 1.5 give 8.5.
ToolRef make_tool(Model& model, DesignRef design, const KindRow& row, const HostTool& t, const char* id, Unit unit) {
    const bool apt = row.cls == ToolClass::User_defined_milling_tool;
    tool_log(row.first, id, t.diameter, apt ? t.corner_radius : t.max_depth, t.tip_angle);
    if (!design) {
        tool_error("%s: function called with NULL arguments", row.null_label);
        return {};
    }
    ToolValues v;
    v.diameter = t.diameter;
    v.overall_length = t.overall_length;
    v.functional_length = t.functional_length;
    v.max_depth_of_cut = t.max_depth;
    v.point_angle = t.tip_angle;
    v.thread_pitch = t.thread_pitch;
    v.thread_size = t.diameter - t.thread_pitch;
    v.flutes = t.flutes;
    v.cutting_edge_angle = row.edge_angle ? t.tip_angle : 0.0;
    v.corner_radius = t.corner_radius;
    return model.make_tool(design, row.cls, id, v, unit);
}

// An APT tool gets a single line that ends with its tip angle. Every other tool gets the saved
// line, the dimensions line, where the max depth is shown as the flute length, and then its row's
// tail.
void trace_saved(const KindRow& row, const HostTool& t) {
    const char* ident = t.identifier.c_str();
    if (row.cls == ToolClass::User_defined_milling_tool) {
        qv_log(row.saved, t.slot, t.number, ident, t.kind, t.tip_angle);
        return;
    }
    qv_log(row.saved, t.slot, t.number, ident, t.kind);
    qv_log("Diameter = %f, Overall length = %f, functional length = %f, flute length = %f", t.diameter,
           t.overall_length, t.functional_length, t.max_depth);
    switch (row.tail) {
        case Tail::kTipAngle: qv_log(row.tail_format, t.tip_angle); break;
        case Tail::kThreadPitch: qv_log(row.tail_format, t.thread_pitch); break;
        // Flutes is widened to int to match the %d in the flutes formats.
        case Tail::kFlutes: qv_log(row.tail_format, int(t.flutes), t.tip_angle); break;
        case Tail::kNone: break;
    }
}

}  // namespace

// Units are chosen once for the whole table. The result becomes true at the first filled slot, so
// an empty table gives false.
bool export_tools(Model& model, DesignRef design, ToolTables& tables) {
    const bool english = IsEnglish() != 0;
    qv_log(english ? "Writing tool requirements in Inches and Degrees"
                   : "Writing tool requirements in Millimeters and Degrees");
    const Unit length_unit = english ? kInch : kMillimetre;
    const Unit feed_unit = english ? kInchPerMinute : kMmPerMinute;

    tables.count = 0;
    bool result = false;
    tp_tool record;
    for (int32_t slot = 1; slot <= kMaxTools; ++slot) {
        // The record is cleared and only the slot is put before each call, so nothing from the
        // previous tool reaches the next request.
        record.clear();
        record.put(qv::tool::slot, slot);
        db_list_ent_type* entry = nullptr;
        char found = 0;
        tool_manager(&record, 5, &entry, &found);
        // An empty slot is skipped without touching the tables.
        if (!found) continue;

        result = true;
        const HostTool t = decode(record);
        // Sixteen bytes hold any int32 in decimal: eleven characters with the sign, plus the
        // terminator.
        char id[16];
        snprintf(id, sizeof id, "%d", t.number);
        const KindRow& row = row_of(t.kind);
        ToolRef tool = make_tool(model, design, row, t, id, length_unit);
        // Only the tap rows have a hand, so only taps get one.
        if (row.hand) tool = model.set_tool_hand_of_cut(tool, row.hand);

        qv_log("%s", "");
        trace_saved(row, t);
        // Applies only on rows flagged for it, and only when the host's radius type is nonzero.
        if (row.edge_radius && t.radius_type != 0) {
            model.set_tool_edge_radius(tool, t.corner_radius, length_unit);
            qv_log("Corner radius = %f, rad_type = %d", t.corner_radius, int(t.radius_type));
        }

        switch (t.material) {
            case 1:
                model.set_tool_material(tool, "HSS");
                qv_log("Material code = %d  value = HSS ", int(t.material));
                break;
            // Carbide is set on the tool but writes no trace line, unlike the other codes.
            case 2: model.set_tool_material(tool, "Carbide"); break;
            case 3:
                model.set_tool_material(tool, "TiCoated");
                qv_log("Material code = %d  value = TiCoated ", int(t.material));
                break;
            default: qv_log("Material code = %d  value = Unknown ", int(t.material)); break;
        }
        // A zero feed or zero speed is taken to mean no recommendation, so nothing is set on the
        // tool.
        if (t.feed != 0.0) {
            model.set_tool_recommended_feed(tool, t.feed, feed_unit);
            qv_log("Recommended Feed = %f", t.feed);
        } else {
            qv_log("No feed recommendation set (Feed = %f)", t.feed);
        }
        if (t.speed != 0) {
            model.set_tool_recommended_speed(tool, double(t.speed));
            qv_log("Recommended Speed = %d", t.speed);
        } else {
            qv_log("No speed recommendation set (Speed = %d)", 0);
        }

        // The three arrays share each index, so entry i of each one describes the same tool.
        tables.tools[tables.count] = tool;
        tables.records[tables.count] = record;
        tables.numbers[tables.count] = t.number;
        // The tool is entered before the check. Once the count reaches kMaxTools, the export stops
        // with false.
        if (++tables.count == kMaxTools) {
            qv_log("Too many tools in Quorvex project (limit is 255 - contact Orlavin)");
            return false;
        }
    }
    return result;
}

}  // namespace pavlent
