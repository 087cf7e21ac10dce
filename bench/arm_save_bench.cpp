// The ARM save on a toolpath of N points (polylines of 1000 cartesian
// points in a shape representation), owned by one ARM object through the
// claim closure: the cost per instance of the preparation (reset, claims,
// numbering, comments) and of the whole save, and the memory the
// preparation adds (component records, marks, owned lists); then the whole
// ARM save and the plain ISO 10303-21 write of the same design side by
// side, alternating, best of three each (the target: the ARM save at most
// 1.5 times the plain write). Run by hand:
//   arm_save_bench POINTS [OUTFILE]
// Prints one line per phase; a run of its own per size gives its own peak.
// On a shared machine compare instructions instead of seconds:
//   valgrind --tool=callgrind --toggle-collect='bench_arm_save*' ...
//   valgrind --tool=callgrind --toggle-collect='bench_plain_write*' ...
// count one call of each (the side-by-side loop makes three of each).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "aim/registration/aim_registration.h"
#include "aim/registration/schema_start.h"
#include "aim_classes.h"
#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "bench/measure.h"
#include "vesk/design.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/interface.h"
#include "vesk/library.h"

namespace {

// The least an ARM object needs for the save: a root and a report.
class BenchTrajectory : public ARMObject {
public:
    explicit BenchTrajectory(VeskObject* root) : root_(root) {}
    uint32_t manager_type() const override { return arm_class_code(arm_class_position("Cutter_location_trajectory")); }
    void display() override {}
    const char* type_name() const override { return "CUTTER_LOCATION_TRAJECTORY"; }
    VeskRefString report() override {
        VeskRefString text = arm_report_header(this);
        text.append(" ");
        return text;
    }
    VeskObject* root() override { return root_; }
    bool static_flag() override { return false; }
    void get_aim_objects(VeskPtrSet&) override {}
    void register_components() override {}
    void claim_objects() override {}
    void get_extra_objects(VeskPtrSet&) override {}
    void refresh() override {}
    void detach() override { root_ = nullptr; }
    int populate() override { return 0; }
    int populate(bool) override { return 0; }

private:
    VeskObject* root_;
};

}  // namespace

// The two saves compared, out of line so that a profiler can count each.
[[gnu::noinline]] bool bench_arm_save(VeskDesign* design) { return arm_save(design); }
[[gnu::noinline]] bool bench_plain_write(VeskDesign* design) {
    vesk_p21_keep_numbers = vesk_p21_sorted = false;
    return design->save();
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: arm_save_bench POINTS [OUTFILE]\n");
        return 2;
    }
    const long points = std::max(1L, std::atol(argv[1]));
    const char* out = argc > 2 ? argv[2] : "/tmp/arm_save_bench.stp";

    arm_register_types();
    aim_register_types();
    vesk_register_library_types();
    VeskInterface& vesk = vesk_interface();
    vesk.quiet(true);
    corrix_schema_start();
    arm_root_domain_of_type(0);
    VeskDesign* schema = vesk.findLoadedDesign("step_manufacturing_schema");
    VeskDesign* design = schema ? vesk.newDesign(out, schema) : nullptr;
    if (!design) {
        std::fprintf(stderr, "arm_save_bench: could not make the design\n");
        return 1;
    }
    auto* shape = vesk_make_in_design<stp_shape_representation>(design, nullptr);
    shape->name("toolpath");
    for (long first = 0; first < points; first += 1000) {
        auto* polyline = vesk_make_in_design<stp_polyline>(design, nullptr);
        polyline->name("");
        for (long i = first; i < points && i < first + 1000; ++i) {
            auto* p = vesk_make_in_design<stp_cartesian_point>(design, nullptr);
            p->name("");
            p->coordinates()->add(25.0 * std::cos(i * 0.01));
            p->coordinates()->add(25.0 * std::sin(i * 0.01));
            p->coordinates()->add(-0.005 * i);
            polyline->points()->add(p);
        }
        shape->items()->add(polyline);
    }
    auto* object = new BenchTrajectory(shape);
    arm_attach_object(object, shape);
    const double instances = static_cast<double>(points + (points + 999) / 1000 + 1);

    if (std::getenv("ARM_BENCH_PHASES")) {
        auto phase = [](const char* name, auto&& f) {
            double t = vesk_bench::nowSeconds();
            f();
            std::printf("  %-12s %.4f s\n", name, vesk_bench::nowSeconds() - t);
        };
        std::vector<KVModule*> objects;
        phase("reset", [&] { arm_reset_save_state(design); });
        phase("header", [&] { arm_set_schema_header(design); });
        phase("collect", [&] { objects = arm_collect_arm_objects(design); });
        phase("assign", [&] { arm_assign_components(objects); });
        phase("closure", [&] { arm_claim_closure(objects); });
        phase("number", [&] { arm_number_objects(design, objects); });
        phase("rest", [&] { arm_number_rest(design); });
        phase("comments", [&] { arm_comment_roots(design); });
        vesk_p21_keep_numbers = vesk_p21_sorted = true;
        phase("write", [&] { design->save(); });
        vesk_p21_keep_numbers = vesk_p21_sorted = false;
        phase("write plain", [&] { design->save(); });
    }
    vesk_bench::PeakMeter meter;
    meter.start();
    double t0 = vesk_bench::nowSeconds();
    arm_prepare_save(design);
    double prepare = vesk_bench::nowSeconds() - t0;
    const uint64_t peak = meter.peakGrowth();
    t0 = vesk_bench::nowSeconds();
    bool saved = bench_arm_save(design);
    double save = vesk_bench::nowSeconds() - t0;
    double plain = 1e30;
    for (int run = 0; run < 3 && saved; ++run) {
        t0 = vesk_bench::nowSeconds();
        saved = bench_plain_write(design);
        plain = std::min(plain, vesk_bench::nowSeconds() - t0);
        t0 = vesk_bench::nowSeconds();
        saved = saved && bench_arm_save(design);
        save = std::min(save, vesk_bench::nowSeconds() - t0);
    }
    std::printf("points %ld, instances %.0f, owned %u\n", points, instances, object->owned.count());
    std::printf("prepare  %.4f s  %.1f ns/inst  peak %.0f B/inst%s\n", prepare, prepare * 1e9 / instances,
                static_cast<double>(peak) / instances, meter.exact() ? "" : " (peak not exact)");
    std::printf("arm_save %.4f s  %.1f ns/inst  %s\n", save, save * 1e9 / instances, saved ? "written" : "FAILED");
    std::printf("plain    %.4f s  %.1f ns/inst  (ISO 10303-21 write of the same design)\n", plain,
                plain * 1e9 / instances);
    std::printf("arm_save / plain write  %.2fx  (target <= 1.5x)\n", save / plain);
    return saved ? 0 : 1;
}
