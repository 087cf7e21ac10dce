// End-to-end program until the plug-in exists: starts the library through
// the schema start-up (compiled-in schemas), builds a small toolpath
// (polylines of cartesian points in a shape representation) through the
// early-bound AIM classes, and saves it as an ISO 10303-21 file of "step_manufacturing_schema"
// through the library's save road.
//   toolpath-demo OUTFILE [POINTS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aim/registration/aim_registration.h"
#include "aim/registration/schema_start.h"
#include "aim_classes.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/library.h"

namespace {

constexpr int kPointsPerPolyline = 1000;

// A helix around the Z axis, as a finishing pass would trace it.
stp_cartesian_point* makePoint(VeskDesign* design, int i) {
    auto* p = vesk_make_in_design<stp_cartesian_point>(design, nullptr);
    double a = i * 0.01;
    p->name("");
    p->coordinates()->add(25.0 * std::cos(a));
    p->coordinates()->add(25.0 * std::sin(a));
    p->coordinates()->add(-0.005 * i);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: toolpath-demo OUTFILE [POINTS]\n");
        return 2;
    }
    const char* out = argv[1];
    int points = argc > 2 ? std::atoi(argv[2]) : 2500;
    if (points < 1) points = 1;

    aim_register_types();
    vesk_register_library_types();
    VeskInterface& vesk = vesk_interface();
    vesk.quiet(true);
    corrix_schema_start();
    VeskDesign* schema = vesk.findLoadedDesign("step_manufacturing_schema");
    VeskDesign* design = schema ? vesk.newDesign(out, schema) : nullptr;
    if (!design) {
        std::fprintf(stderr, "toolpath-demo: could not make the design\n");
        return 1;
    }

    auto* shape = vesk_make_in_design<stp_shape_representation>(design, nullptr);
    shape->name("toolpath");
    auto* context = vesk_make_in_design<stp_geometric_representation_context>(design, nullptr);
    context->context_identifier("toolpath space");
    context->context_type("3D");
    context->coordinate_space_dimension(3);
    shape->context_of_items(context);
    for (int first = 0; first < points; first += kPointsPerPolyline) {
        auto* polyline = vesk_make_in_design<stp_polyline>(design, nullptr);
        polyline->name("");
        for (int i = first; i < points && i < first + kPointsPerPolyline; ++i)
            polyline->points()->add(makePoint(design, i));
        shape->items()->add(polyline);
    }

    if (!design->save()) {
        std::fprintf(stderr, "toolpath-demo: saving %s failed\n", out);
        return 1;
    }
    std::printf("wrote %s (%d points)\n", out, points);
    return 0;
}
