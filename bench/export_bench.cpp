// The whole export as qvhost runs it, in this process: a job of one milling
// operation whose toolpath is N linear moves is loaded into the stand-in
// host, and the plug-in's export builds the model, writes both traces and
// saves the file. Prints time, records per second and peak bytes per record
// for each size; the per-record costs of the sizes should agree.
//   export_bench [N,N,...] [DIR] [--no-header]
// A design stays in memory after its export, so peak memory is exact only
// for the first size of a run: scripts/bench runs each size in a process of
// its own.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "exporter/export.h"
#include "host/job.h"
#include "platform/session.h"

namespace {

// One machine group, one endmill, one operation of `moves` linear records
// along a slow spiral (no two neighbours equal, the feed constant, so the
// moves make one toolpath after the first rapid).
std::string job_of(long moves) {
    std::string j;
    j.reserve(static_cast<size_t>(moves) * 48 + 512);
    j += R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
"tools":[{"slot":1,"number":1,"kind":"endmill","diameter":10,"feed":400,"speed":6000}],
"operations":[{"group":2,"tool":1,"spindle":6000,"description":"Spiral","records":[{"rapid":[25,0,5]})";
    char buffer[128];
    for (long i = 0; i < moves; ++i) {
        const double a = i * 0.01;
        std::snprintf(buffer, sizeof buffer, R"(,{"linear":[%.4f,%.4f,%.5f],"feed":400})", 25 * std::cos(a),
                      25 * std::sin(a), -0.00001 * i);
        j += buffer;
    }
    j += "]}]}";
    return j;
}

}  // namespace

int main(int argc, char** argv) {
    bool header = true;
    if (argc > 1 && std::string(argv[argc - 1]) == "--no-header") {
        header = false;
        --argc;
    }
    std::vector<long> sizes{10000, 100000, 1000000};
    if (argc > 1) {
        sizes.clear();
        std::stringstream in(argv[1]);
        for (std::string s; std::getline(in, s, ',');) sizes.push_back(std::max(1L, std::atol(s.c_str())));
    }
    const std::filesystem::path dir = argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "export_bench";
    std::filesystem::create_directories(dir);
    auto& session = qv::session();
    session.user.show = [](const std::string&) {};
    if (header)
        std::printf("%10s %10s %12s %14s %12s\n", "moves", "seconds", "records/s", "peak B/record", "file MB");
    for (long n : sizes) {
        std::string error;
        if (!qvjob::load_job(job_of(n), session, &error)) {
            std::fprintf(stderr, "export_bench: %s\n", error.c_str());
            return 1;
        }
        const std::filesystem::path out = dir / ("export_" + std::to_string(n) + ".stpnc");
        session.user.save_path = out.string();
        vesk_bench::PeakMeter meter;
        meter.start();
        const double t0 = vesk_bench::nowSeconds();
        pavlent::export_main();
        const double seconds = vesk_bench::nowSeconds() - t0;
        const uint64_t peak = meter.peakGrowth();
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(out, ec);
        if (ec) {
            std::fprintf(stderr, "export_bench: no file written for %ld moves\n", n);
            return 1;
        }
        std::printf("%10ld %10.3f %12.0f %14.0f %12.1f%s\n", n, seconds, n / seconds,
                    static_cast<double>(peak) / n, bytes / 1e6, meter.exact() ? "" : " (peak not exact)");
        std::fflush(stdout);
    }
    return 0;
}
