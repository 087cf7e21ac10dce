// The host's records and the named offsets of their fields, shared by the
// stand-in host (which fills them from a job) and the plug-in (which reads
// them). Offsets are those the plug-in relies on; the sizes, and the fields
// marked "host's own", are this stand-in's choice.
#pragma once

#include "platform/records.h"

namespace qv {

struct Vec3 {
    double x, y, z;
};
static_assert(sizeof(Vec3) == 24);

}  // namespace qv

// One machining operation.
struct operation : qv::ByteRecord<4608> {};
// What op_info tells of an operation.
struct op_information : qv::ByteRecord<64> {};
// One operation group.
struct _op_group : qv::ByteRecord<280> {};
// One toolpath record.
struct nci_bin : qv::ByteRecord<128> {};
// One tool.
struct tp_tool : qv::ByteRecord<1688> {};
// A host transform: X, Y and Z axes, then a translation (twelve float64).
struct _xmatrix {
    double m[12];
};

namespace qv::op {
inline constexpr Field<int32_t> id{0};
inline constexpr Field<int16_t> type{4};
inline constexpr TextField comment{6, 258};
inline constexpr Field<double> clearance{264};
inline constexpr Field<uint8_t> clearance_on{273};
inline constexpr Field<double> retract{280};
inline constexpr Field<uint8_t> retract_on{288};
inline constexpr Field<uint8_t> retract_on2{289};
inline constexpr Field<double> feed_plane{296};
inline constexpr Field<uint8_t> feed_plane_on{304};
inline constexpr Field<double> depth{312};
inline constexpr Field<uint8_t> depth_on{320};
inline constexpr Field<double> depth_reference{640};
inline constexpr Field<int32_t> group_id{652};
inline constexpr Field<int32_t> tool_number{736};
inline constexpr Field<double> drill_feed{784};
inline constexpr Field<double> plunge_feed{792};
inline constexpr Field<double> retract_feed{800};
inline constexpr Field<int32_t> spindle{808};
inline constexpr Field<uint8_t> css_on{813};
inline constexpr Field<int32_t> css_max{1352};
inline constexpr Field<uint8_t> wcs_on{1744};
inline constexpr Field<Vec3> wcs_x{1752};
inline constexpr Field<Vec3> wcs_y{1776};
inline constexpr Field<Vec3> wcs_z{1800};
inline constexpr Field<Vec3> wcs_origin{1824};
inline constexpr Field<double> break_through{4600};
}  // namespace qv::op

namespace qv::opinfo {
inline constexpr Field<uint8_t> lathe{9};
}

namespace qv::group {
inline constexpr Field<int32_t> id{0};
inline constexpr TextField name{4, 264};
inline constexpr Field<int32_t> parent{268};
inline constexpr Field<int32_t> machine{272};  // host's own: id of the root machine group
}  // namespace qv::group

namespace qv::nci {
inline constexpr Field<int16_t> code{0};
inline constexpr Field<int32_t> op_id{4};
// motions (0 rapid, 1 feed, 2 and 3 arcs) and drilling (81, 100)
inline constexpr Field<int16_t> comp{24};
inline constexpr Field<int16_t> plane{24};
inline constexpr Field<int16_t> arc_comp{26};
inline constexpr Field<Vec3> point{32};
inline constexpr Field<double> feed{56};
inline constexpr Field<Vec3> center{56};
inline constexpr Field<double> arc_feed{80};
inline constexpr Field<int16_t> position{88};
inline constexpr Field<uint8_t> full_circle{90};
// work coordinate system (1027)
inline constexpr Field<Vec3> wcs_x{24};
inline constexpr Field<Vec3> wcs_y{48};
inline constexpr Field<Vec3> wcs_z{72};
inline constexpr Field<Vec3> wcs_origin{96};
// lathe tool (20100)
inline constexpr Field<int32_t> lathe_slot{24};
inline constexpr Field<int32_t> lathe_number{40};

enum Code : int16_t {
    kRapid = 0,
    kLinear = 1,
    kArcCw = 2,
    kArcCcw = 3,
    kDrill = 81,
    kNextHole = 100,
    kWcs = 1027,
    kLatheTool = 20100,
};
}  // namespace qv::nci

namespace qv::tool {
inline constexpr Field<int32_t> number{0};
inline constexpr Field<int16_t> kind{4};
inline constexpr Field<int16_t> radius_type{6};
inline constexpr Field<double> diameter{8};
inline constexpr Field<double> corner_radius{16};
inline constexpr Field<double> thread_pitch{24};
inline constexpr Field<double> tip_angle{32};
inline constexpr Field<double> feed{48};
inline constexpr Field<int32_t> speed{72};
inline constexpr Field<int16_t> coolant{80};
inline constexpr Field<int16_t> flutes{82};
inline constexpr Field<int16_t> material{84};
inline constexpr TextField identifier{86, 526};
inline constexpr Field<int32_t> slot{612};
inline constexpr Field<double> max_depth{656};
inline constexpr Field<double> functional_length{664};
inline constexpr Field<double> beyond_length{696};
inline constexpr Field<int16_t> spindle_direction{704};
}  // namespace qv::tool
