// Plain records decoded from the host's byte records: one operation and one
// toolpath record, with every field the exporter reads. Decoding goes through
// the bounded accessors, so texts never run past their fields.
#pragma once

#include <string>

#include "exporter/model.h"
#include "platform/record_fields.h"

namespace pavlent {

inline Point point_of(qv::Vec3 v) { return {v.x, v.y, v.z}; }

struct HostOperation {
    int32_t id = 0;
    int16_t type = 0;
    std::string comment;
    int32_t group = 0, tool_number = 0, spindle = 0, css_max = 0;
    double clearance = 0, retract = 0, feed_plane = 0, depth = 0, depth_reference = 0, break_through = 0;
    bool clearance_on = false, retract_on = false, feed_plane_on = false, depth_on = false, css_on = false;
    double drill_feed = 0, plunge_feed = 0, retract_feed = 0;
    bool wcs_on = false;
    Placement wcs;
};

inline HostOperation decode_operation(const operation& r) {
    namespace f = qv::op;
    HostOperation o;
    o.id = r.get(f::id);
    o.type = r.get(f::type);
    o.comment = std::string(r.text(f::comment));
    o.group = r.get(f::group_id);
    o.tool_number = r.get(f::tool_number);
    o.spindle = r.get(f::spindle);
    o.css_max = r.get(f::css_max);
    o.clearance = r.get(f::clearance);
    o.retract = r.get(f::retract);
    o.feed_plane = r.get(f::feed_plane);
    o.depth = r.get(f::depth);
    o.depth_reference = r.get(f::depth_reference);
    o.break_through = r.get(f::break_through);
    o.clearance_on = r.get(f::clearance_on) != 0;
    o.retract_on = r.get(f::retract_on) != 0 && r.get(f::retract_on2) != 0;
    o.feed_plane_on = r.get(f::feed_plane_on) != 0;
    o.depth_on = r.get(f::depth_on) != 0;
    o.css_on = r.get(f::css_on) != 0;
    o.drill_feed = r.get(f::drill_feed);
    o.plunge_feed = r.get(f::plunge_feed);
    o.retract_feed = r.get(f::retract_feed);
    o.wcs_on = r.get(f::wcs_on) != 0;
    o.wcs = {point_of(r.get(f::wcs_x)), point_of(r.get(f::wcs_y)), point_of(r.get(f::wcs_z)),
             point_of(r.get(f::wcs_origin))};
    return o;
}

// One toolpath record; which fields mean something depends on the code.
struct Motion {
    int16_t code = 0;
    int32_t op_id = 0;
    int16_t comp = 0;         // rapid and feed: cutter compensation; arcs: plane
    int16_t arc_comp = 0;     // arcs
    Point p{};                // target, end or hole point
    double feed = 0;          // feed, or the arc's feed
    Point center{};           // arcs
    int16_t position = 0;     // arcs
    bool full_circle = false; // arcs
    Placement wcs;            // work coordinate system
    int32_t lathe_slot = 0, lathe_number = 0;
};

inline Motion decode_record(const nci_bin& r) {
    namespace f = qv::nci;
    Motion m;
    m.code = r.get(f::code);
    m.op_id = r.get(f::op_id);
    switch (m.code) {
        case f::kRapid:
        case f::kLinear:
            m.comp = r.get(f::comp);
            m.p = point_of(r.get(f::point));
            m.feed = r.get(f::feed);
            break;
        case f::kArcCw:
        case f::kArcCcw:
            m.comp = r.get(f::plane);
            m.arc_comp = r.get(f::arc_comp);
            m.p = point_of(r.get(f::point));
            m.center = point_of(r.get(f::center));
            m.feed = r.get(f::arc_feed);
            m.position = r.get(f::position);
            m.full_circle = r.get(f::full_circle) != 0;
            break;
        case f::kDrill:
        case f::kNextHole: m.p = point_of(r.get(f::point)); break;
        case f::kWcs:
            m.wcs = {point_of(r.get(f::wcs_x)), point_of(r.get(f::wcs_y)), point_of(r.get(f::wcs_z)),
                     point_of(r.get(f::wcs_origin))};
            break;
        case f::kLatheTool:
            m.lathe_slot = r.get(f::lathe_slot);
            m.lathe_number = r.get(f::lathe_number);
            break;
        default: break;
    }
    return m;
}

}  // namespace pavlent
