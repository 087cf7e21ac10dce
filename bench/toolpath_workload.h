// The toolpath workload: N cartesian points in polylines of 1,000 points, a
// shape representation holding the polylines, and the geometric context with
// its units (millimetre, degree, steradian), as one ISO 10303-21 file.
//
// The instances are laid out as the writer lays out a design built in this
// order: context, millimetre, degree, its dimensional exponents, its
// conversion factor, radian, steradian, representation, then per polyline
// the polyline and its points. The writer walks the most recently opened
// extent first, so the file lists every point, then the polylines, the
// representation, and the units and context in reverse order of creation,
// numbered from #10. Our side's design builder must create in that order for
// its written file to equal the generated one.
#pragma once

#include <cstdint>

namespace vesk_bench {

constexpr uint64_t kPointsPerPolyline = 1000;
constexpr uint64_t kFirstInstanceId = 10;
constexpr const char* kOurSchema = "STEP_MANUFACTURING_SCHEMA";
constexpr const char* kPeerSchema = "AUTOMOTIVE_DESIGN";

// Instance numbers of one workload of `points` points (at least 2).
struct ToolpathLayout {
    uint64_t points = 0;
    uint64_t polylines = 0;
    uint64_t firstPoint = 0;     // point k is firstPoint + k
    uint64_t firstPolyline = 0;  // polyline j is firstPolyline + j
    uint64_t representation = 0;
    uint64_t steradian = 0, radian = 0, degreeFactor = 0, degreeExponents = 0, degree = 0,
             millimetre = 0, context = 0;
    uint64_t instances = 0;  // every instance of the data section

    // Points of polyline j: [polylineStart(j), polylineStart(j) + polylineSize(j)).
    uint64_t polylineStart(uint64_t j) const { return j * kPointsPerPolyline; }
    uint64_t polylineSize(uint64_t j) const;
};

// The layout for `points` points. Polylines hold 1,000 points; the last one
// takes the remainder, or 1,001 points when the remainder would be a single
// point (a polyline needs two). `points` below 2 is raised to 2.
ToolpathLayout toolpathLayout(uint64_t points);

// Coordinates of point k: a spiral over a dome, so that every coordinate
// needs the full 15 digits, as computed toolpaths do.
void toolpathPoint(uint64_t k, double xyz[3]);

// Writes the workload of `points` points to `path` with `schema` in
// FILE_SCHEMA. Returns false with errno set when the file cannot be
// written (a partial file is removed); `bytes` gets the file size.
bool writeToolpathFile(const char* path, uint64_t points, const char* schema, uint64_t* bytes);

}  // namespace vesk_bench
