// The CAD-like workload: a design shaped as CAD systems write a part, built
// through the early-bound AIM classes, for the library's writer to save. A
// part holds a product structure (context, product, formation, definition,
// shape, category), units and a geometric context as complex instances, and
// a B-rep solid whose faces form a grid: shared vertices and edge curves
// (lines, circles, B-spline curves), each face bounded by a loop of four
// oriented edges on a plane, a cylinder or a B-spline surface, styled with
// one of a few colours through the usual chain of style instances, and put
// on presentation layers. Strings carry non-ASCII text, quotes and
// backslashes. Large workloads are several such parts.
//
// The header names AP214 (schema id 3), so the file is read under its
// import mappings, and the peer reads the same bytes.
#pragma once

#include <cstdint>

class VeskDesign;

namespace vesk_bench {

// The header's schema and its id in the schema-name registry.
constexpr const char* kCadSchema = "AUTOMOTIVE_DESIGN";
constexpr uint32_t kCadSchemaId = 3;

constexpr uint32_t kCadColumns = 40;        // faces per row of a part's grid
constexpr uint32_t kCadFacesPerPart = 800;  // faces of a full part
constexpr uint32_t kCadFacesPerLayer = 64;  // faces a presentation layer holds
constexpr uint32_t kCadColours = 6;         // colours of a part

// Shape of a workload of about `target` instances.
struct CadLayout {
    uint64_t faces = 0;  // every part's, at least one
    uint32_t parts = 0;  // the last one takes the remaining faces
    uint32_t facesOfPart(uint32_t part) const;
};

// About how many instances one face brings, all counted (its share of
// vertices, edges, geometry and style); the layout divides by it.
constexpr uint64_t kCadInstancesPerFace = 42;

CadLayout cadLayout(uint64_t target);

// Builds the workload of about `target` instances in `design` (of the AIM
// schema); the design's schema-name record should be kCadSchemaId's for
// the file to name AP214. Returns the number of entity instances made
// (selects and aggregates are not instances), or 0 when an object could
// not be made.
uint64_t buildCadDesign(VeskDesign* design, uint64_t target);

}  // namespace vesk_bench
