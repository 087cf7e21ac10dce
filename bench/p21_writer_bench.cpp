// Throughput of the ISO 10303-21 writer and the save road on a toolpath-like
// design: N cartesian points (a name and a list of three reals) and
// polylines of 1000 points each, built from a small compiled class family.
// Prints, per size, the time of the save (numbering, header, data, sync,
// rename), the cost per instance and per point, the output rate and the
// peak memory the save adds; run by hand (scripts or directly), never as a
// timed test.
//
//   vesk_writer_bench [--points 10000,100000,1000000] [--dir DIR] [--runs N]
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/interface.h"
#include "vesk/library.h"
#include "vesk/messages.h"
#include "vesk/primitives.h"
#include "vesk/services.h"
#include "vesk/typed_aggregates.h"

namespace {

// A point entity with a name string and a list of coordinates; its typePtr, defined below, is the
// cell its registration fills.
class b_point : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    char* name = nullptr;
    ListOfDouble* coordinates = nullptr;
};

// The list's element type is given as b_point::typePtr, the same element type describeList
// declares.
class ListOfb_point : public VeskPtrList {
    VESK_TYPED_AGGREGATE_BODY(ListOfb_point, VeskPtrList, &b_point::typePtr)
};

class b_polyline : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    char* name = nullptr;
    ListOfb_point* points = nullptr;
};

VeskTypePtr b_point::typePtr;
VeskTypePtr ListOfb_point::typePtr;
VeskTypePtr b_polyline::typePtr;

// The same name is set on each entity type and then generated as a schema in start().
const char* const kSchema = "bench_schema";

template <class T>
VeskType* entityStart(VeskTypePtr* cell, T*) {
    // Every entity type gets this schema and VeskStructure as its supertype.
    return vesk_describe_entity_start<T>(cell)->setSchema(kSchema)->addSupertype(&VeskStructure::typePtr);
}

VeskType* describePoint(VeskTypePtr* cell) {
    // The prototype's member addresses tell the description where each attribute lives; attributes
    // are described in the order name, coordinates.
    auto* p = vesk_prototype_of<b_point>(cell);
    return entityStart(cell, p)
        ->addAttribute(&vesk_str_type, "name", &p->name)
        ->addAttribute(&ListOfDouble::typePtr, "coordinates", &p->coordinates);
}

VeskType* describePolyline(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<b_polyline>(cell);
    return entityStart(cell, p)
        ->addAttribute(&vesk_str_type, "name", &p->name)
        ->addAttribute(&ListOfb_point::typePtr, "points", &p->points);
}

VeskType* describeList(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr, &b_point::typePtr,
                                         nullptr);
}

void start() {
    // The prototype is static so it outlives start() and stays valid for the registration that
    // keeps its address.
    static ListOfb_point listPrototype(0);
    vesk_register_entity_class<b_point>("b_point", describePoint);
    vesk_register_class(&ListOfb_point::typePtr, "ListOfb_point", sizeof(ListOfb_point), &listPrototype,
                        vesk_create_with_capacity<ListOfb_point>, describeList, vesk_identity_cast);
    vesk_register_entity_class<b_polyline>("b_polyline", describePolyline);
    vesk_register_library_types();
    VeskInterface& lib = vesk_interface();
    lib.quiet(true);
    FILE* devnull = std::fopen("/dev/null", "w");
    // Reports go to /dev/null while the library initializes and generates schemas, and the
    // previous output is restored afterwards.
    FILE* previous = vesk_reporter()->setOutput(devnull);  // generation reports every domain
    lib.initialize();
    // Both the header section schema and the bench schema are generated and marked as schema
    // designs.
    for (const char* name : {"header_section_schema", kSchema}) lib.generateSchema(name, false)->setSchemaDesign(true);
    ListOfb_point::typePtr.get()->domain();
    vesk_reporter()->setOutput(previous);
}

VeskDesign* build(uint64_t points) {
    auto* d = new VeskDesign("toolpath");
    char name[32];
    b_polyline* line = nullptr;
    for (uint64_t i = 0; i < points; ++i) {
        // A new polyline starts every 1000 points, e.g. 2500 points make polylines at i = 0, 1000
        // and 2000, the last with 500 points.
        if (i % 1000 == 0) {
            line = vesk_make_in_design<b_polyline>(d, nullptr);
            vesk_store_string(line, &line->name, "path");
            // The points list is made in the polyline's section with room for 1000 entries.
            line->points = vesk_make_in_section<ListOfb_point>(line->section(), nullptr, 1000u);
        }
        auto* p = vesk_make_in_design<b_point>(d, nullptr);
        // Names run "p0", "p1", and so on.
        std::snprintf(name, sizeof name, "p%" PRIu64, i);
        vesk_store_string(p, &p->name, name);
        p->coordinates = vesk_make_in_section<ListOfDouble>(p->section(), nullptr, 3u);
        // x is 0.1 * i, y cycles through 97 values from 25.4 to 73.4 (25.4 + 0.5 * 96), and z is
        // the constant -3.175.
        const double t = static_cast<double>(i) * 0.001;
        p->coordinates->add(100.0 * t);
        p->coordinates->add(25.4 + 0.5 * static_cast<double>(i % 97));
        p->coordinates->add(-3.175);
        line->points->add(p, &b_point::typePtr);
    }
    return d;
}

std::vector<uint64_t> parseList(const char* text) {
    std::vector<uint64_t> r;
    for (const char* p = text; *p;) {
        char* end = nullptr;
        // For "1000,5000" this yields 1000 and then 5000; parsing stops at the first place with no
        // digits, and an empty text gives an empty list, so no size is run.
        uint64_t v = std::strtoull(p, &end, 10);
        if (end == p) break;
        r.push_back(v);
        p = *end == ',' ? end + 1 : end;
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint64_t> sizes = {10000, 100000, 1000000};
    std::string dir = "/tmp";
    int runs = 3;
    // Options are taken in name and value pairs; an unknown name skips its value, and a lone last
    // argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--points") == 0) sizes = parseList(argv[i + 1]);
        else if (std::strcmp(argv[i], "--dir") == 0) dir = argv[i + 1];
        else if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
    }
    start();
    std::printf("%10s %10s %10s %12s %12s %10s %12s\n", "points", "instances", "save s", "ns/instance",
                "ns/point", "MB/s", "peak MB");
    for (uint64_t points : sizes) {
        VeskDesign* d = build(points);
        // The process id in the file name keeps concurrent runs from writing the same file; each
        // run of a size overwrites it.
        const std::string path = dir + "/vesk_writer_bench_" + std::to_string(getpid()) + ".stp";
        double best = 1e30;
        uint64_t peak = 0;
        for (int r = 0; r < runs; ++r) {
            vesk_bench::PeakMeter meter;
            meter.start();
            const double t0 = vesk_bench::nowSeconds();
            if (vesk_save_design(d, path.c_str(), "step") != 0) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
            const double t = vesk_bench::nowSeconds() - t0;
            // The fastest run is kept as the time, while the peak is the largest growth over all
            // runs.
            if (t < best) best = t;
            peak = std::max(peak, meter.peakGrowth());
        }
        FILE* f = std::fopen(path.c_str(), "rb");
        // The size of the file from the last run gives the byte count for MB/s; the file is
        // removed after.
        std::fseek(f, 0, SEEK_END);
        const double bytes = static_cast<double>(std::ftell(f));
        std::fclose(f);
        std::remove(path.c_str());
        // Instances are the points plus one polyline per started 1000, e.g. 2500 points give 2500
        // + 3 = 2503.
        const uint64_t instances = points + (points + 999) / 1000;
        std::printf("%10" PRIu64 " %10" PRIu64 " %10.3f %12.1f %12.1f %10.1f %12.1f\n", points, instances, best,
                    best * 1e9 / static_cast<double>(instances), best * 1e9 / static_cast<double>(points),
                    bytes / best / 1e6, static_cast<double>(peak) / 1e6);
        // Each size's design is deleted before the next one is built.
        delete d;
    }
    return 0;
}
