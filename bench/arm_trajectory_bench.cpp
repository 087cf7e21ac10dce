// The ARM layer at scale: one freeform operation whose cutter location
// trajectory's basic curve is a polyline of N points, built as the exporter
// builds it (the trajectory found again by its root and the curve read back
// for every point), saved through arm_save, then recognised on a fresh
// object (find and populate). Prints one row per size with the per-point
// cost of each phase; every phase must stay linear in the points.
//   arm_trajectory_bench [--points N,N,...] [--dir DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm/milling/freeform_operation.h"
#include "arm/toolpath/cutter_location_trajectory.h"
#include "bench/measure.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/library.h"

namespace {

struct Row {
    double build = 0, save = 0, recognise = 0;
    uint32_t found = 0;  // points of the curve found again
};

Row run(VeskDesign* schema, int n, const std::string& dir) {
    Row row;
    const std::string path = dir + "/arm_trajectory_bench_" + std::to_string(n) + ".stp";
    VeskDesign* design = new VeskDesign(path.c_str(), schema);
    design->setFormat("step");
    double t = vesk_bench::nowSeconds();
    Freeform_operation* op = Freeform_operation::create(design);
    op->put_its_id("Contour");
    op->put_its_technology_replace(vesk_make_in_design<stp_machining_technology>(design, nullptr));
    Cutter_location_trajectory* tp = Cutter_location_trajectory::create(design);
    tp->put_its_id("feed");
    tp->put_its_priority("suggested");
    tp->put_its_type("trajectory path");
    op->new_its_toolpath_element(arm_view_as<stp_machining_toolpath>(tp->root()), kArmUnsetReal);
    VeskObject* root = tp->root();
    for (int i = 0; i < n; ++i) {
        auto* point = vesk_make_in_design<stp_cartesian_point>(design, nullptr);
        point->name("");
        ListOfDouble* xyz = point->coordinates();
        xyz->add(0.001 * i);
        xyz->add(1.0);
        xyz->add(2.0);
        Cutter_location_trajectory_IF* again = Cutter_location_trajectory::find_attached(root);
        if (!again->get_basiccurve()) {
            auto* line = vesk_make_in_design<stp_polyline>(design, nullptr);
            line->name("");
            again->put_basiccurve_replace(line);
        }
        arm_view_as<stp_polyline>(again->get_basiccurve())->points()->add(point);
    }
    row.build = vesk_bench::nowSeconds() - t;
    t = vesk_bench::nowSeconds();
    arm_save(design);
    row.save = vesk_bench::nowSeconds() - t;
    t = vesk_bench::nowSeconds();
    Freeform_operation* fop = Freeform_operation::find(op->root())->cast_to_class_Freeform_operation();
    fop->populate(false);
    for (uint32_t i = 0; i < fop->size_its_toolpath(); ++i) {
        auto* f = Cutter_location_trajectory::find(fop->get_its_toolpath_element(i)->value())
                      ->cast_to_class_Cutter_location_trajectory();
        f->populate(false);
        if (auto* line = arm_view_as<stp_polyline>(f->get_basiccurve())) row.found += line->points()->count();
    }
    row.recognise = vesk_bench::nowSeconds() - t;
    std::remove(path.c_str());
    delete design;
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {10000, 100000};
    std::string dir = "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--points") == 0) {
            sizes.clear();
            for (const char* p = argv[i + 1]; *p;) {
                sizes.push_back(std::atoi(p));
                while (*p && *p != ',') ++p;
                if (*p == ',') ++p;
            }
        } else if (std::strcmp(argv[i], "--dir") == 0) {
            dir = argv[i + 1];
        }
    }
    arm_register_types();
    aim_register_types();
    vesk_register_library_types();
    vesk_interface().quiet(true);
    vesk_embedded_schemas_load();
    VeskDesign* schema = vesk_interface().findLoadedDesign("step_manufacturing_schema");
    if (!schema) {
        std::fprintf(stderr, "arm_trajectory_bench: no schema\n");
        return 1;
    }
    arm_root_domain_of_type(0);
    std::printf("%-10s %14s %14s %14s %12s\n", "points", "build us/pt", "save us/pt", "find us/pt", "found");
    for (int n : sizes) {
        const Row r = run(schema, n, dir);
        std::printf("%-10d %14.3f %14.3f %14.3f %12u\n", n, 1e6 * r.build / n, 1e6 * r.save / n, 1e6 * r.recognise / n,
                    r.found);
    }
    return 0;
}
