// The ARM layer at scale: builds a workplan of N workingsteps as the
// exporter does (identifier, feature, operation, toolpath orientation, each
// appended to the workplan's elements), saves the design through arm_save,
// then recognises every workingstep again on fresh objects (find and
// populate). Prints one row per size with the per-workingstep cost of each
// phase; recognition and the save must stay linear in the design.
//   arm_bench [--workingsteps N,N,...] [--dir DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/workplan.h"
#include "bench/arm_bench_support.h"
#include "bench/measure.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/library.h"
#include "vesk/usedin.h"

namespace {

struct Row {
    double build = 0, save = 0, recognise = 0;
    int found = 0;
    uint64_t walks = 0;  // whole-design walks of usedin while recognising
};

Row run(VeskDesign* schema, int n, const std::string& dir) {
    Row row;
    const std::string path = dir + "/arm_bench_" + std::to_string(n) + ".stp";
    VeskDesign* design = new VeskDesign(path.c_str(), schema);
    design->setFormat("step");
    double t = vesk_bench::nowSeconds();
    Workplan* plan = Workplan::create(design);
    plan->put_its_id("main");
    auto* operation = vesk_make_in_design<stp_machining_operation>(design, nullptr);
    auto* feature = vesk_make_in_design<stp_shape_aspect>(design, nullptr);
    std::vector<VeskObject*> roots;
    roots.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Machining_workingstep* ws = Machining_workingstep::create(design);
        ws->put_its_id("WS");
        ws->put_its_feature_replace(feature);
        ws->put_its_operation_replace(operation);
        ws->put_toolpath_orientation_replace(vesk_make_in_design<stp_axis2_placement_3d>(design, nullptr));
        plan->new_its_elements_element(arm_view_as<stp_machining_process_executable>(ws->root()), kArmUnsetReal);
        roots.push_back(ws->root());
    }
    row.build = vesk_bench::nowSeconds() - t;
    t = vesk_bench::nowSeconds();
    arm_save(design);
    row.save = vesk_bench::nowSeconds() - t;
    const VeskUsedinStats before = vesk_usedin_stats();
    t = vesk_bench::nowSeconds();
    for (VeskObject* root : roots) {
        Machining_workingstep* ws = Machining_workingstep::find(root)->cast_to_class_Machining_workingstep();
        ws->populate(false);
        row.found += ws->isset_its_feature() && ws->isset_toolpath_orientation();
    }
    Workplan* again = Workplan::find(plan->root())->cast_to_class_Workplan();
    again->find_all_its_elements(false);
    row.recognise = vesk_bench::nowSeconds() - t;
    const VeskUsedinStats after = vesk_usedin_stats();
    row.walks = after.scans + after.indexBuilds - before.scans - before.indexBuilds;
    std::remove(path.c_str());
    delete design;
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {10000, 100000};
    std::string dir = "/tmp";
    arm_bench::parseArgs(argc, argv, "--workingsteps", sizes, dir);
    VeskDesign* schema = arm_bench::start("arm_bench");
    if (!schema) return 1;
    std::printf("%-14s %12s %12s %12s %12s %12s\n", "workingsteps", "build us/ws", "save us/ws", "find us/ws",
                "recognised", "design walks");
    for (int n : sizes) {
        const Row r = run(schema, n, dir);
        std::printf("%-14d %12.2f %12.2f %12.2f %12d %12llu\n", n, 1e6 * r.build / n, 1e6 * r.save / n,
                    1e6 * r.recognise / n, r.found, static_cast<unsigned long long>(r.walks));
    }
    return 0;
}
