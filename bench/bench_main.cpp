// The ISO 10303-21 benchmark driver. Two workloads: toolpaths, whose file
// the benchmark's emitter generates (and the peer's copy, differing only in
// FILE_SCHEMA), and CAD-like parts (cad_workload.h), which our side builds
// through the AIM classes and our writer saves; both readers then read
// those same bytes. For each size every measurement runs in a child
// process of its own (our write, our read, our round trip, the peer's
// read); the best of several runs goes into one table per workload, with
// the targets beside the figures.
//
//   vesk_bench [--points 10000,100000,1000000] [--cad 10000,100000,1000000]
//              [--only toolpath|cad|foreign] [--runs N] [--dir DIR]
//              [--peer PROGRAM|none] [--keep]
//   vesk_bench --child write POINTS OUT | writecad INSTANCES OUT | read FILE
//              | roundtrip IN OUT | write-as FORMAT POINTS OUT
//              | native-write FORMAT POINTS OUT | native-read FILE
//              | read-native-write FORMAT IN OUT | read-reporting FILE
//
// --cad sizes are instance counts the CAD-like workload comes near. A third
// table reads files shaped as other systems write them (foreign_workload.h):
// another protocol's entity types, each reported, and strings of raw 8-bit
// bytes; the reader's messages go to a file, as a user's log would take
// them, and are counted.
// Beside the toolpath's ISO 10303-21 rows: the same designs written and
// read as XML (ISO 10303-28, format "p28-raw"), as a zipped exchange file
// ("step-zip") and in the library's own binary and text formats; XML and
// zip MB/s are of the XML file and of the exchange file's text in the zip.
// The native formats are measured twice: on the design built in memory and
// on the design read from the exchange file (as users save a file they
// opened), against our read of that file.
//
// --runs is the least number of runs per measurement (3); a size k times
// smaller than the largest gets k runs, up to 10. Files go to DIR (a fresh
// directory under /tmp by default) and are removed unless --keep.
//
// The children for our side are this program again (--child); the peer's is
// vesk_bench_peer beside it, built only when Open CASCADE is installed.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "bench/ours.h"
#include "bench/cad_workload.h"
#include "bench/foreign_workload.h"
#include "bench/toolpath_workload.h"

using namespace vesk_bench;

namespace {

// ---------------------------------------------------------------- children

// Reads a whole file; false when it cannot.
bool slurp(const char* path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = std::move(s).str();
    return true;
}

// Compares two ISO 10303-21 texts line by line, skipping the lines that
// carry no data and may rightly differ: the header's time stamp and the
// banner line with the maker's address. Returns 0 when equal, else the
// number of the first differing line.
size_t firstDifference(const std::string& a, const std::string& b) {
    size_t ia = 0, ib = 0, line = 1;
    while (ia < a.size() || ib < b.size()) {
        size_t ea = a.find('\n', ia), eb = b.find('\n', ib);
        if (ea == std::string::npos) ea = a.size();
        if (eb == std::string::npos) eb = b.size();
        std::string_view la(a.data() + ia, ea - ia), lb(b.data() + ib, eb - ib);
        bool masked = (la.starts_with("/* time_stamp */") && lb.starts_with("/* time_stamp */")) ||
                      (la.starts_with(" * from ") && lb.starts_with(" * from "));
        if (!masked && la != lb) return line;
        ia = ea + 1;
        ib = eb + 1;
        ++line;
    }
    return 0;
}

int childMain(int argc, char** argv) {
    RunResult r;
    std::string mode = argc > 2 ? argv[2] : "";
    if (!oursAvailable()) {
        r.note = oursUnavailableReason();
        printResult(r);
        return 0;
    }
    PeakMeter meter;
    if (!oursStart()) {
        r.note = "start-up failed";
    } else if ((mode == "write" || mode == "writecad") && argc == 5) {
        // The toolpath's points, or the CAD-like part's instances near.
        const uint64_t size = std::strtoull(argv[3], nullptr, 10);
        uint64_t made = 0;
        OursDesign* d = mode == "write" ? oursBuild(size) : oursBuildCad(size, &made);
        if (!d) {
            r.note = "building the design failed";
        } else {
            meter.start();
            double t0 = nowSeconds();
            int64_t n = oursWrite(d, argv[4]);
            r.seconds = nowSeconds() - t0;
            r.peakBytes = meter.peakGrowth();
            r.ok = n > 0 && (made == 0 || uint64_t(n) == made);
            r.instances = n > 0 ? uint64_t(n) : 0;
            if (!r.ok)
                r.note = n > 0 ? std::to_string(n) + " instances written of " + std::to_string(made) : "write failed";
        }
    } else if (mode == "write-as" && argc == 6) {
        const uint64_t points = std::strtoull(argv[4], nullptr, 10);
        OursDesign* d = oursBuild(points);
        if (!d) {
            r.note = "building the design failed";
        } else {
            meter.start();
            double t0 = nowSeconds();
            int64_t n = oursWriteAs(d, argv[5], argv[3]);
            r.seconds = nowSeconds() - t0;
            r.peakBytes = meter.peakGrowth();
            r.ok = n == 0;
            r.instances = toolpathLayout(points).instances;
            if (!r.ok) r.note = std::string(argv[3]) + " write failed";
        }
    } else if (mode == "read" && argc == 4) {
        meter.start();
        double t0 = nowSeconds();
        OursDesign* d = oursRead(argv[3], &r.instances);
        r.seconds = nowSeconds() - t0;
        r.peakBytes = meter.peakGrowth();
        r.ok = d != nullptr;
        if (!r.ok) r.note = "read failed";
    } else if (mode == "roundtrip" && argc == 5) {
        meter.start();
        double t0 = nowSeconds();
        OursDesign* d = oursRead(argv[3], &r.instances);
        int64_t n = d ? oursWrite(d, argv[4]) : -1;
        r.seconds = nowSeconds() - t0;
        r.peakBytes = meter.peakGrowth();
        std::string a, b;
        if (!d || n < 0) {
            r.note = d ? "write failed" : "read failed";
        } else if (!slurp(argv[3], &a) || !slurp(argv[4], &b)) {
            r.note = "cannot read the files back";
        } else if (size_t line = firstDifference(a, b)) {
            r.note = "written file differs at line " + std::to_string(line);
        } else {
            r.ok = true;
            r.note = "identical";
        }
    } else if ((mode == "native-write" || mode == "read-native-write") && argc == 6) {
        // native-write FORMAT POINTS OUT: the toolpath built in memory;
        // read-native-write FORMAT IN OUT: the exchange file read. Either
        // untimed, then saved in a native format.
        const bool built = mode == "native-write";
        OursDesign* d = built ? oursBuild(std::strtoull(argv[4], nullptr, 10)) : oursRead(argv[4], nullptr);
        if (!d) {
            r.note = built ? "building the design failed" : "reading the exchange file failed";
        } else {
            meter.start();
            double t0 = nowSeconds();
            r.ok = oursWriteNative(d, argv[5], argv[3]);
            r.seconds = nowSeconds() - t0;
            r.peakBytes = meter.peakGrowth();
            r.instances = oursCountEntities(d);
            if (!r.ok) r.note = "native write failed";
        }
    } else if (mode == "read-reporting" && argc == 4) {
        // The messages (standard output) go to a scratch file for the time
        // of the read, as to a log, then are counted.
        std::fflush(stdout);
        std::FILE* log = std::tmpfile();
        const int saved = ::dup(1);
        if (!log || saved < 0 || ::dup2(::fileno(log), 1) < 0) {
            r.note = "cannot redirect the messages";
        } else {
            meter.start();
            double t0 = nowSeconds();
            OursDesign* d = oursRead(argv[3], &r.instances);
            std::fflush(stdout);
            r.seconds = nowSeconds() - t0;
            r.peakBytes = meter.peakGrowth();
            ::dup2(saved, 1);
            r.ok = d != nullptr;
            uint64_t lines = 0;
            std::rewind(log);
            for (int c; (c = std::fgetc(log)) != EOF;) lines += c == '\n';
            r.note = r.ok ? std::to_string(lines) + " messages" : "read failed";
        }
        if (log) std::fclose(log);
        if (saved >= 0) ::close(saved);
    } else if (mode == "native-read" && argc == 4) {
        meter.start();
        double t0 = nowSeconds();
        OursDesign* d = oursReadNative(argv[3]);
        r.seconds = nowSeconds() - t0;
        r.peakBytes = meter.peakGrowth();
        r.ok = d != nullptr;
        r.instances = oursCountEntities(d);
        if (!r.ok) r.note = "native read failed";
    } else {
        std::fprintf(stderr, "vesk_bench: bad child arguments\n");
        return 2;
    }
    printResult(r);
    // The design's teardown is not measured; leave without it.
    std::fflush(nullptr);
    ::_exit(0);
}

// ---------------------------------------------------------------- driver

// The peer runs a second time with glibc's malloc on transparent huge pages.
// Where a page fault is dear (on a virtual machine each fresh 4 KiB page can
// cost 10 us or more) that alone cuts the peer's time by 15 to 40 percent,
// so the table shows both; the targets are against the peer as installed.
constexpr const char* kHugePages = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";

struct Options {
    std::vector<uint64_t> sizes{10000, 100000, 1000000};
    std::vector<uint64_t> cadSizes{10000, 100000, 1000000};
    bool toolpath = true, cad = true, foreign = true;
    int runs = 3;
    std::string dir;
    std::string peer;  // empty: none
    bool keep = false;
};

// Figures of one measurement at one size: the best of its runs.
struct Figure {
    bool ran = false;  // false: not measured (n/a)
    bool ok = false;
    RunResult best;
    std::string note;
};

struct SizeRow {
    uint64_t size = 0;       // the size asked for: points, or instances near
    uint64_t instances = 0;  // the file's instances
    int runs = 0;
    uint64_t bytes = 0;
    double emitterSeconds = 0;
    Figure write, read, roundTrip, peer, peerHuge;
    uint64_t xmlBytes = 0;  // the XML file of the same design
    Figure xmlWrite, xmlRead, zipWrite, zipRead;
    // The library's own formats, binary and text, on the same design.
    Figure binaryWrite, binaryRead, textWrite, textRead;
    uint64_t binaryBytes = 0, textBytes = 0;
    // The same, on the design read from the exchange file.
    Figure readBinaryWrite, readBinaryRead, readTextWrite, readTextRead;
    uint64_t readBinaryBytes = 0, readTextBytes = 0;
};

uint64_t fileSize(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
}

std::string selfPath() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = 0;
    return buf;
}

bool isExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Runs one measurement `runs` times, each in a new process; keeps the
// fastest successful run and the smallest peak.
Figure measure(const std::vector<std::string>& argv, int runs,
               const std::vector<std::string>& env = {}) {
    Figure f;
    f.ran = true;
    for (int i = 0; i < runs; ++i) {
        std::string out;
        RunResult r;
        bool exited = runChild(argv, env, &out);
        if (!parseResult(out, &r)) {
            f.ok = false;
            f.note = argv[0] + (exited ? ": no result line" : ": did not finish");
            return f;
        }
        if (!r.ok) {  // one failed run tells
            f.ok = false;
            f.best = r;
            f.note = r.note;
            return f;
        }
        const uint64_t peak = f.ok ? std::min(f.best.peakBytes, r.peakBytes) : r.peakBytes;
        if (!f.ok || r.seconds < f.best.seconds) f.best = r;
        f.best.peakBytes = peak;
        f.ok = true;
        f.note = r.note;
    }
    return f;
}

bool parseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--points" || a == "--cad") {
            const char* v = value();
            if (!v) return false;
            std::vector<uint64_t>& sizes = a == "--cad" ? o->cadSizes : o->sizes;
            sizes.clear();
            std::stringstream s(v);
            std::string item;
            while (std::getline(s, item, ',')) {
                uint64_t n = std::strtoull(item.c_str(), nullptr, 10);
                if (n < 2) return false;
                sizes.push_back(n);
            }
            if (sizes.empty()) return false;
        } else if (a == "--only") {
            const char* v = value();
            if (!v) return false;
            o->toolpath = std::string(v) == "toolpath";
            o->cad = std::string(v) == "cad";
            o->foreign = std::string(v) == "foreign";
            if (!o->toolpath && !o->cad && !o->foreign) return false;
        } else if (a == "--runs") {
            const char* v = value();
            if (!v || (o->runs = std::atoi(v)) < 1) return false;
        } else if (a == "--dir") {
            const char* v = value();
            if (!v) return false;
            o->dir = v;
        } else if (a == "--peer") {
            const char* v = value();
            if (!v) return false;
            o->peer = std::string(v) == "none" ? "" : v;
        } else if (a == "--keep") {
            o->keep = true;
        } else {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- table

constexpr int kLabel = 26;
constexpr int kColumn = 12;

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string grouped(uint64_t v) {
    const std::string digits = std::to_string(v);
    std::string s;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) s += ',';
        s += digits[i];
    }
    return s;
}

std::string sizeLabel(uint64_t n) {
    if (n % 1000000 == 0) return std::to_string(n / 1000000) + "M";
    if (n % 1000 == 0) return std::to_string(n / 1000) + "k";
    return std::to_string(n);
}

double mb(uint64_t bytes) { return double(bytes) / 1e6; }

// A measured quantity of a figure, or nothing when not measured.
using Metric = std::function<std::optional<double>(const SizeRow&, const Figure&)>;

std::optional<double> seconds(const SizeRow&, const Figure& f) {
    return f.ok ? std::optional<double>(f.best.seconds) : std::nullopt;
}
std::optional<double> mbPerSecond(const SizeRow& r, const Figure& f) {
    return f.ok && f.best.seconds > 0 ? std::optional<double>(mb(r.bytes) / f.best.seconds)
                                      : std::nullopt;
}
std::optional<double> xmlMbPerSecond(const SizeRow& r, const Figure& f) {
    return f.ok && f.best.seconds > 0 && r.xmlBytes ? std::optional<double>(mb(r.xmlBytes) / f.best.seconds)
                                                    : std::nullopt;
}
std::optional<double> megaInstancesPerSecond(const SizeRow&, const Figure& f) {
    return f.ok && f.best.seconds > 0
               ? std::optional<double>(double(f.best.instances) / f.best.seconds / 1e6)
               : std::nullopt;
}
std::optional<double> peakPerInstance(const SizeRow&, const Figure& f) {
    return f.ok && f.best.instances ? std::optional<double>(double(f.best.peakBytes) /
                                                            double(f.best.instances))
                                    : std::nullopt;
}
std::optional<double> nsPerInstance(const SizeRow&, const Figure& f) {
    return f.ok && f.best.instances
               ? std::optional<double>(f.best.seconds * 1e9 / double(f.best.instances))
               : std::nullopt;
}

// Spread of a metric over the sizes: max / min - 1, or nothing.
std::optional<double> spread(const std::vector<SizeRow>& rows, Figure SizeRow::*fig,
                             const Metric& m) {
    if (rows.size() < 2) return std::nullopt;
    double lo = 0, hi = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::optional<double> v = m(rows[i], rows[i].*fig);
        if (!v || *v <= 0) return std::nullopt;
        lo = i ? std::min(lo, *v) : *v;
        hi = i ? std::max(hi, *v) : *v;
    }
    return hi / lo - 1;
}

class Table {
public:
    explicit Table(const std::vector<SizeRow>& rows) : rows_(rows) {}

    void header() {
        std::printf("%-*s", kLabel, "");
        for (const SizeRow& r : rows_) std::printf("%*s", kColumn, sizeLabel(r.size).c_str());
        std::printf("   %-22s %s\n", "target (largest size)", "status");
    }

    // One row of a figure's metric over the sizes, with a target and status.
    void row(const char* label, Figure SizeRow::*fig, const Metric& m, int decimals,
             const std::string& target = "", const std::string& status = "") {
        std::printf("%-*s", kLabel, label);
        for (const SizeRow& r : rows_) {
            const Figure& f = r.*fig;
            std::optional<double> v = m(r, f);
            std::string cell = v ? fixed(*v, decimals) : f.ran && !f.ok ? "fail" : "n/a";
            std::printf("%*s", kColumn, cell.c_str());
        }
        tail(target, status);
    }

    void cells(const char* label, const std::function<std::string(const SizeRow&)>& cell,
               const std::string& target = "", const std::string& status = "") {
        std::printf("%-*s", kLabel, label);
        for (const SizeRow& r : rows_) std::printf("%*s", kColumn, cell(r).c_str());
        tail(target, status);
    }

private:
    void tail(const std::string& target, const std::string& status) {
        if (!target.empty() || !status.empty()) std::printf("   %-22s %s", target.c_str(), status.c_str());
        std::printf("\n");
    }

    const std::vector<SizeRow>& rows_;
};

// The instances a reader made, marked "!" when not every instance of the file.
std::string instancesCell(const SizeRow& r, const Figure& f) {
    if (!f.ok) return f.ran ? "fail" : "n/a";
    std::string s = grouped(f.best.instances);
    return f.best.instances == r.instances ? s : s + "!";
}

std::string verdict(std::optional<double> v, bool met, const std::string& shown) {
    if (!v) return "n/a";
    return (met ? "met (" : "MISSED (") + shown + ")";
}

// Which figures a block of native-format rows shows: the design built in
// memory, or the one read from the exchange file.
struct NativeSet {
    const char* heading;  // a line above the rows, or null
    Figure SizeRow::*binaryWrite, SizeRow::*binaryRead, SizeRow::*textWrite, SizeRow::*textRead;
    uint64_t SizeRow::*binaryBytes, SizeRow::*textBytes;
};

constexpr NativeSet kBuiltNative{nullptr, &SizeRow::binaryWrite, &SizeRow::binaryRead, &SizeRow::textWrite,
                                 &SizeRow::textRead, &SizeRow::binaryBytes, &SizeRow::textBytes};
constexpr NativeSet kReadNative{"native formats of the design read from the exchange file:", &SizeRow::readBinaryWrite, &SizeRow::readBinaryRead,
                                &SizeRow::readTextWrite, &SizeRow::readTextRead, &SizeRow::readBinaryBytes,
                                &SizeRow::readTextBytes};

// The rows of the library's own formats: speed in instances per second
// against our ISO 10303-21 writer and reader on the same design, and size
// against the exchange file.
void printNativeRows(Table& t, const SizeRow& last, const NativeSet& n) {
    auto against = [](Figure SizeRow::*native, Figure SizeRow::*p21) {
        return [native, p21](const SizeRow& r, const Figure&) -> std::optional<double> {
            std::optional<double> a = megaInstancesPerSecond(r, r.*native), b = megaInstancesPerSecond(r, r.*p21);
            if (!a || !b || *b <= 0) return std::nullopt;
            return *a / *b;
        };
    };
    if (n.heading) std::printf("%s\n", n.heading);
    auto speedRows = [&](const std::string& first, Figure SizeRow::*native, Figure SizeRow::*p21, double target,
                         const char* targetText) {
        t.row(first.c_str(), native, seconds, 4);
        t.row("           Minst/s", native, megaInstancesPerSecond, 2);
        Metric m = against(native, p21);
        std::optional<double> v = m(last, last.*native);
        t.row("           x ISO 10303-21", native, m, 2, targetText,
              verdict(v, v && *v >= target, v ? fixed(*v, 2) + "x" : ""));
    };
    auto sizeRows = [&](const std::string& first, uint64_t SizeRow::*bytes, double target) {
        t.cells(first.c_str(), [bytes](const SizeRow& r) { return r.*bytes ? fixed(mb(r.*bytes), 2) : std::string("n/a"); });
        if (target <= 0) return;
        std::optional<double> share =
            last.*bytes && last.bytes ? std::optional<double>(double(last.*bytes) / double(last.bytes)) : std::nullopt;
        t.cells("           % of ISO 10303-21", [bytes](const SizeRow& r) {
            return r.*bytes && r.bytes ? fixed(100.0 * double(r.*bytes) / double(r.bytes), 1) : std::string("n/a");
        }, "<= " + fixed(target * 100, 0) + "%", verdict(share, share && *share <= target, share ? fixed(*share * 100, 1) + "%" : ""));
    };
    speedRows("binary write s", n.binaryWrite, &SizeRow::write, 2.0, ">= 2x our write");
    speedRows("binary read  s", n.binaryRead, &SizeRow::read, 2.0, ">= 2x our read");
    sizeRows("binary file, MB", n.binaryBytes, 0.6);
    speedRows("text write   s", n.textWrite, &SizeRow::write, 1.0, ">= our write");
    speedRows("text read    s", n.textRead, &SizeRow::read, 1.0, ">= our read");
    sizeRows("text file, MB", n.textBytes, 0);
}

// What differs between the workloads' tables.
struct Workload {
    std::string title;  // the table's first line
    bool emitter;       // the file comes from the text emitter (a row for its speed)
    double peerRatio;   // the target: the peer's read time over ours
    bool writeTargets;  // the write has targets too (else its figures stand alone)
};

void printTable(const Options& o, const Workload& w, const std::vector<SizeRow>& rows) {
    const SizeRow& last = rows.back();
    std::printf(
        "\n%s\n"
        "best of several runs, each in a process of its own; MB = 10^6 bytes; peak = peak RSS "
        "during the call minus RSS before it\n\n",
        w.title.c_str());
    Table t(rows);
    t.header();
    t.cells("file size, MB", [](const SizeRow& r) { return fixed(mb(r.bytes), 2); });
    t.cells("instances", [](const SizeRow& r) { return grouped(r.instances); });
    t.cells("runs", [](const SizeRow& r) { return std::to_string(r.runs); });
    if (w.emitter)
        t.cells("text emitter write MB/s", [](const SizeRow& r) {
            return r.emitterSeconds > 0 ? fixed(mb(r.bytes) / r.emitterSeconds, 1) : "n/a";
        }, "(reference: generator)");

    std::optional<double> readMbs = mbPerSecond(last, last.read);
    std::optional<double> writeMbs = mbPerSecond(last, last.write);
    std::optional<double> readPeak = peakPerInstance(last, last.read);
    std::optional<double> readSpread = spread(rows, &SizeRow::read, nsPerInstance);
    std::optional<double> writeSpread = spread(rows, &SizeRow::write, nsPerInstance);
    std::optional<double> peerSpread = spread(rows, &SizeRow::peer, nsPerInstance);
    auto pct = [](std::optional<double> s) { return s ? fixed(*s * 100, 0) + "%" : std::string(); };

    t.row("our write  s", &SizeRow::write, seconds, 4);
    if (w.writeTargets) {
        t.row("           MB/s", &SizeRow::write, mbPerSecond, 1, ">= our read MB/s",
              verdict(writeMbs && readMbs ? writeMbs : std::nullopt, writeMbs && readMbs && *writeMbs >= *readMbs,
                      writeMbs && readMbs ? fixed(*writeMbs / *readMbs, 2) + "x" : ""));
        t.row("           ns/inst", &SizeRow::write, nsPerInstance, 1, "flat within 20%",
              verdict(writeSpread, writeSpread && *writeSpread <= 0.2, "spread " + pct(writeSpread)));
    } else {
        t.row("           MB/s", &SizeRow::write, mbPerSecond, 1);
        t.row("           ns/inst", &SizeRow::write, nsPerInstance, 1, "",
              writeSpread ? "spread " + pct(writeSpread) : "");
    }
    t.row("our read   s", &SizeRow::read, seconds, 4);
    t.row("           MB/s", &SizeRow::read, mbPerSecond, 1, ">= 150",
          verdict(readMbs, readMbs && *readMbs >= 150, readMbs ? fixed(*readMbs, 0) : ""));
    t.row("           Minst/s", &SizeRow::read, megaInstancesPerSecond, 2);
    t.row("           peak B/inst", &SizeRow::read, peakPerInstance, 0, "<= 200",
          verdict(readPeak, readPeak && *readPeak <= 200, readPeak ? fixed(*readPeak, 0) : ""));
    t.row("           ns/inst", &SizeRow::read, nsPerInstance, 1, "flat within 20%",
          verdict(readSpread, readSpread && *readSpread <= 0.2, "spread " + pct(readSpread)));
    t.cells("           instances", [](const SizeRow& r) { return instancesCell(r, r.read); });
    t.cells("our round trip", [](const SizeRow& r) {
        return !r.roundTrip.ran ? std::string("n/a") : r.roundTrip.ok ? std::string("same") : std::string("DIFFERS");
    }, "written = read, bytes");
    if (w.emitter) {
        std::optional<double> xmlPeak = peakPerInstance(last, last.xmlRead);
        std::optional<double> xmlPeakRatio = xmlPeak && readPeak && *readPeak > 0 ? std::optional<double>(*xmlPeak / *readPeak)
                                                                                : std::nullopt;
        t.cells("XML file size, MB", [](const SizeRow& r) { return r.xmlBytes ? fixed(mb(r.xmlBytes), 2) : "n/a"; });
        t.row("XML write  s", &SizeRow::xmlWrite, seconds, 4);
        t.row("           MB/s", &SizeRow::xmlWrite, xmlMbPerSecond, 1);
        t.row("           Minst/s", &SizeRow::xmlWrite, megaInstancesPerSecond, 2);
        t.row("XML read   s", &SizeRow::xmlRead, seconds, 4);
        t.row("           MB/s", &SizeRow::xmlRead, xmlMbPerSecond, 1);
        t.row("           Minst/s", &SizeRow::xmlRead, megaInstancesPerSecond, 2);
        t.row("           peak B/inst", &SizeRow::xmlRead, peakPerInstance, 0, "<= 1.5x our read",
              verdict(xmlPeakRatio, xmlPeakRatio && *xmlPeakRatio <= 1.5, xmlPeakRatio ? fixed(*xmlPeakRatio, 2) + "x" : ""));
        t.cells("           instances", [](const SizeRow& r) { return instancesCell(r, r.xmlRead); });
        t.row("zipped 21 write s", &SizeRow::zipWrite, seconds, 4);
        t.row("           MB/s (text)", &SizeRow::zipWrite, mbPerSecond, 1);
        t.row("zipped 21 read s", &SizeRow::zipRead, seconds, 4);
        t.row("           MB/s (text)", &SizeRow::zipRead, mbPerSecond, 1);
        t.row("           peak B/inst", &SizeRow::zipRead, peakPerInstance, 0);
        t.cells("           instances", [](const SizeRow& r) { return instancesCell(r, r.zipRead); });
    }
    t.row("peer read  s", &SizeRow::peer, seconds, 4);
    t.row("           MB/s", &SizeRow::peer, mbPerSecond, 1);
    t.row("           Minst/s", &SizeRow::peer, megaInstancesPerSecond, 2);
    t.row("           peak B/inst", &SizeRow::peer, peakPerInstance, 0);
    t.row("           ns/inst", &SizeRow::peer, nsPerInstance, 1, "",
          peerSpread ? "spread " + pct(peerSpread) : "");
    t.cells("           instances", [](const SizeRow& r) { return instancesCell(r, r.peer); });
    t.row("peer read, huge pages s", &SizeRow::peerHuge, seconds, 4, "(malloc on 2 MiB pages)");
    t.row("           MB/s", &SizeRow::peerHuge, mbPerSecond, 1);

    auto ratio = [](Metric m) {
        return [m](const SizeRow& r, const Figure&) -> std::optional<double> {
            std::optional<double> peer = m(r, r.peer), ours = m(r, r.read);
            if (!peer || !ours || *ours <= 0) return std::nullopt;
            return *peer / *ours;
        };
    };
    Metric timeRatio = ratio(seconds), memoryRatio = ratio(peakPerInstance);
    std::optional<double> lastRatio = timeRatio(last, last.read);
    t.row("peer/ours read time", &SizeRow::read, timeRatio, 1, ">= " + fixed(w.peerRatio, 0),
          verdict(lastRatio, lastRatio && *lastRatio >= w.peerRatio, lastRatio ? fixed(*lastRatio, 1) + "x" : ""));
    t.row("peer/ours read memory", &SizeRow::read, memoryRatio, 1);
    if (w.emitter) {
        printNativeRows(t, last, kBuiltNative);
        printNativeRows(t, last, kReadNative);
    }

    // Notes: why a column is n/a or failed.
    std::vector<std::string> notes;
    for (const SizeRow& r : rows) {
        const std::pair<const char*, const Figure*> figs[] = {
            {"our write", &r.write}, {"our read", &r.read}, {"our round trip", &r.roundTrip},
            {"peer read", &r.peer}, {"peer read, huge pages", &r.peerHuge}, {"XML write", &r.xmlWrite},
            {"XML read", &r.xmlRead}, {"zipped 21 write", &r.zipWrite}, {"zipped 21 read", &r.zipRead}};
        for (auto [name, f] : figs) {
            if (f->note.empty() || f->note == "identical") continue;
            std::string n = std::string(name) + ": " + f->note;
            if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(n);
        }
        for (auto [name, f] : {std::pair{"peer read", &r.peer}, std::pair{"our read", &r.read},
                               std::pair{"XML read", &r.xmlRead}, std::pair{"zipped 21 read", &r.zipRead}}) {
            if (f->ok && f->best.instances != r.instances)
                notes.push_back(std::string(name) + " " + grouped(f->best.instances) + " instances of " +
                                grouped(r.instances) + " at " + sizeLabel(r.size));
        }
    }
    if (!oursAvailable()) notes.push_back(std::string("our side: ") + oursUnavailableReason());
    if (o.peer.empty()) notes.push_back("peer read: no peer program (Open CASCADE not built)");
    for (const std::string& n : notes) std::printf("note: %s\n", n.c_str());
}

// A file from another system and our read and the peer's of it.
struct ForeignRow {
    const char* name;
    ForeignFile file;
    Figure read, peer;
    uint64_t messages = 0;  // our reader's, one line each
};

// The table of files from other systems: one column per file. Targets:
// our read at least 100 MB/s and 15 times the peer's speed, on each.
void printForeignTable(const std::vector<ForeignRow>& rows) {
    std::printf(
        "\nISO 10303-21 files from other systems (generated): another protocol's entity types, each "
        "reported; raw 8-bit bytes in strings\nbest of several runs, each in a process of its own; our "
        "messages go to a file\n\n");
    auto line = [&](const char* label, const std::function<std::string(const ForeignRow&)>& cell,
                    const std::string& target = "", const std::string& status = "") {
        std::printf("%-*s", kLabel, label);
        for (const ForeignRow& r : rows) std::printf("%*s", kColumn + 6, cell(r).c_str());
        if (!target.empty()) std::printf("   %-22s %s", target.c_str(), status.c_str());
        std::printf("\n");
    };
    auto mbs = [](const ForeignRow& r) {
        return r.read.ok && r.read.best.seconds > 0 ? mb(r.file.bytes) / r.read.best.seconds : 0.0;
    };
    auto ratio = [](const ForeignRow& r) {
        return r.read.ok && r.peer.ok && r.read.best.seconds > 0 ? r.peer.best.seconds / r.read.best.seconds : 0.0;
    };
    auto worst = [&](auto metric) {
        double w = 0;
        for (size_t i = 0; i < rows.size(); ++i) w = i ? std::min(w, metric(rows[i])) : metric(rows[i]);
        return w;
    };
    line("", [](const ForeignRow& r) { return std::string(r.name); }, "target (every file)", "status");
    line("file size, MB", [](const ForeignRow& r) { return fixed(mb(r.file.bytes), 2); });
    line("instances", [](const ForeignRow& r) { return grouped(r.file.instances); });
    line("  outside our schema", [](const ForeignRow& r) { return grouped(r.file.unknown); });
    line("our read  s", [](const ForeignRow& r) { return r.read.ok ? fixed(r.read.best.seconds, 4) : "fail"; });
    const double slowest = worst(mbs);
    line("          MB/s", [&](const ForeignRow& r) { return r.read.ok ? fixed(mbs(r), 1) : "n/a"; }, ">= 100",
         verdict(slowest > 0 ? std::optional<double>(slowest) : std::nullopt, slowest >= 100, fixed(slowest, 0)));
    line("          instances", [](const ForeignRow& r) { return r.read.ok ? grouped(r.read.best.instances) : "n/a"; });
    line("          messages", [](const ForeignRow& r) { return r.read.ok ? grouped(r.messages) : "n/a"; },
         "one per unknown instance");
    line("peer read s", [](const ForeignRow& r) { return r.peer.ok ? fixed(r.peer.best.seconds, 4) : "n/a"; });
    const double least = worst(ratio);
    line("peer/ours read time", [&](const ForeignRow& r) { return ratio(r) > 0 ? fixed(ratio(r), 1) : "n/a"; },
         ">= 15", verdict(least > 0 ? std::optional<double>(least) : std::nullopt, least >= 15, fixed(least, 1) + "x"));
}

int driverMain(int argc, char** argv) {
    Options o;
    std::string self = selfPath();
    std::string selfDir = self.substr(0, self.rfind('/'));
    if (isExecutable(selfDir + "/vesk_bench_peer")) o.peer = selfDir + "/vesk_bench_peer";
    if (!parseOptions(argc, argv, &o)) {
        std::fprintf(stderr,
                     "usage: %s [--points N,N,...] [--cad N,N,...] [--only toolpath|cad] [--runs N] "
                     "[--dir DIR] [--peer PROGRAM|none] [--keep]\n",
                     argv[0]);
        return 2;
    }
    if (!o.peer.empty() && !isExecutable(o.peer)) {
        std::fprintf(stderr, "vesk_bench: peer program %s is missing\n", o.peer.c_str());
        return 1;
    }
    bool madeDir = false;
    if (o.dir.empty()) {
        char tmpl[] = "/tmp/vesk-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) {
            std::fprintf(stderr, "vesk_bench: cannot make a scratch directory: %s\n", std::strerror(errno));
            return 1;
        }
        o.dir = tmpl;
        madeDir = true;
    } else if (::mkdir(o.dir.c_str(), 0755) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "vesk_bench: cannot make %s: %s\n", o.dir.c_str(), std::strerror(errno));
        return 1;
    }

    // Small sizes are noisy: give them more runs, up to 10.
    auto runsFor = [&](const std::vector<uint64_t>& sizes, uint64_t n) {
        const uint64_t largest = *std::max_element(sizes.begin(), sizes.end());
        return std::max<int>(o.runs, int(std::min<uint64_t>(10, largest / n)));
    };
    // Our read, round trip and the peer's read of one size's files.
    auto readRows = [&](SizeRow& r, const std::string& ours, const std::string& peer, const std::string& again) {
        if (oursAvailable()) {
            r.read = measure({self, "--child", "read", ours}, r.runs);
            r.roundTrip = measure({self, "--child", "roundtrip", ours, again}, 1);
        }
        if (!o.peer.empty()) {
            r.peer = measure({o.peer, peer}, r.runs);
            r.peerHuge = measure({o.peer, peer}, r.runs, {kHugePages});
        }
    };

    std::vector<SizeRow> rows;
    for (uint64_t n : o.toolpath ? o.sizes : std::vector<uint64_t>{}) {
        SizeRow r;
        r.size = n;
        r.instances = toolpathLayout(n).instances;
        r.runs = runsFor(o.sizes, n);
        const std::string base = o.dir + "/toolpath-" + std::to_string(n);
        const std::string ours = base + ".stp", peer = base + "-peer.stp",
                          written = base + "-written.stp", again = base + "-roundtrip.stp",
                          xml = base + ".xml", zipped = base + ".stpz";
        std::fprintf(stderr, "bench: %s points ...\n", grouped(n).c_str());
        bool made = true;
        for (int i = 0; made && i < r.runs; ++i) {
            double t0 = nowSeconds();
            made = writeToolpathFile(ours.c_str(), n, kOurSchema, &r.bytes);
            double t = nowSeconds() - t0;
            if (i == 0 || t < r.emitterSeconds) r.emitterSeconds = t;
        }
        uint64_t peerBytes = 0;
        if (!made || !writeToolpathFile(peer.c_str(), n, kPeerSchema, &peerBytes)) {
            std::fprintf(stderr, "vesk_bench: cannot write the workload in %s: %s\n", o.dir.c_str(),
                         std::strerror(errno));
            return 1;
        }
        if (oursAvailable()) {
            r.write = measure({self, "--child", "write", std::to_string(n), written}, r.runs);
            r.xmlWrite = measure({self, "--child", "write-as", "p28-raw", std::to_string(n), xml}, r.runs);
            r.xmlBytes = fileSize(xml);
            if (r.xmlWrite.ok) r.xmlRead = measure({self, "--child", "read", xml}, r.runs);
            r.zipWrite = measure({self, "--child", "write-as", "step-zip", std::to_string(n), zipped}, r.runs);
            if (r.zipWrite.ok) r.zipRead = measure({self, "--child", "read", zipped}, r.runs);
            const std::pair<const char*, Figure SizeRow::*> natives[] = {{"veskbin", &SizeRow::binaryWrite},
                                                                         {"vesktxt", &SizeRow::textWrite}};
            for (auto [format, fig] : natives) {
                const std::string file = base + "-" + format + ".vesk";
                r.*fig = measure({self, "--child", "native-write", format, std::to_string(n), file}, r.runs);
                const uint64_t bytes = fileSize(file);
                const bool binary = fig == &SizeRow::binaryWrite;
                (binary ? r.binaryBytes : r.textBytes) = bytes;
                r.*(binary ? &SizeRow::binaryRead : &SizeRow::textRead) =
                    measure({self, "--child", "native-read", file}, r.runs);
                if (!o.keep) ::unlink(file.c_str());
            }
            // The same formats on the design the exchange file reads into.
            const std::pair<const char*, Figure SizeRow::*> fromRead[] = {{"veskbin", &SizeRow::readBinaryWrite},
                                                                          {"vesktxt", &SizeRow::readTextWrite}};
            for (auto [format, fig] : fromRead) {
                const std::string file = base + "-read-" + format + ".vesk";
                r.*fig = measure({self, "--child", "read-native-write", format, ours, file}, r.runs);
                const bool binary = fig == &SizeRow::readBinaryWrite;
                (binary ? r.readBinaryBytes : r.readTextBytes) = fileSize(file);
                r.*(binary ? &SizeRow::readBinaryRead : &SizeRow::readTextRead) =
                    measure({self, "--child", "native-read", file}, r.runs);
                if (!o.keep) ::unlink(file.c_str());
            }
        }
        readRows(r, ours, peer, again);
        if (!o.keep)
            for (const std::string* p : {&ours, &peer, &written, &again, &xml, &zipped}) ::unlink(p->c_str());
        rows.push_back(r);
    }

    // The CAD-like file is what our writer saved: the write's last run
    // leaves it, and both readers read it as it is.
    std::vector<SizeRow> cadRows;
    for (uint64_t n : o.cad && oursAvailable() ? o.cadSizes : std::vector<uint64_t>{}) {
        SizeRow r;
        r.size = n;
        r.runs = runsFor(o.cadSizes, n);
        const std::string base = o.dir + "/cad-" + std::to_string(n);
        const std::string written = base + ".stp", again = base + "-roundtrip.stp";
        std::fprintf(stderr, "bench: CAD-like part, about %s instances ...\n", grouped(n).c_str());
        r.write = measure({self, "--child", "writecad", std::to_string(n), written}, r.runs);
        struct stat st;
        if (!r.write.ok || ::stat(written.c_str(), &st) != 0) {
            std::fprintf(stderr, "vesk_bench: cannot write the CAD-like workload in %s: %s\n", o.dir.c_str(),
                         r.write.note.c_str());
            return 1;
        }
        r.bytes = uint64_t(st.st_size);
        r.instances = r.write.best.instances;
        readRows(r, written, written, again);
        if (!o.keep)
            for (const std::string* p : {&written, &again}) ::unlink(p->c_str());
        cadRows.push_back(r);
    }
    // Files from other systems: each shape once, at the size of the real
    // file it stands for.
    std::vector<ForeignRow> foreignRows;
    if (o.foreign && oursAvailable()) {
        const int runs = std::max(o.runs, 5);
        for (int shape = 0; shape < 2; ++shape) {
            ForeignRow f;
            f.name = shape == 0 ? "other protocol" : "8-bit strings";
            const std::string path = o.dir + (shape == 0 ? "/other-protocol.stp" : "/eight-bit.stp");
            std::fprintf(stderr, "bench: file from another system, %s ...\n", f.name);
            const bool made = shape == 0 ? writeOtherProtocolFile(path.c_str(), 15000, &f.file)
                                         : writeEightBitFile(path.c_str(), 60000, &f.file);
            if (!made) {
                std::fprintf(stderr, "vesk_bench: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
                return 1;
            }
            f.read = measure({self, "--child", "read-reporting", path}, runs);
            if (f.read.ok) f.messages = std::strtoull(f.read.note.c_str(), nullptr, 10);
            if (!o.peer.empty()) f.peer = measure({o.peer, path, "--foreign"}, runs);
            if (!o.keep) ::unlink(path.c_str());
            foreignRows.push_back(f);
        }
    }
    if (madeDir && !o.keep) ::rmdir(o.dir.c_str());
    if (!rows.empty())
        printTable(o,
                   {"ISO 10303-21 toolpath benchmark: N cartesian points in polylines of " +
                        std::to_string(kPointsPerPolyline) + " points",
                    true, 25, true},
                   rows);
    if (!cadRows.empty())
        printTable(o,
                   {std::string("ISO 10303-21 CAD-like benchmark: parts of B-rep faces with product structure, "
                                "styles and layers, about N instances, written by our writer under ") +
                        kCadSchema,
                    false, 20, false},
                   cadRows);
    if (!foreignRows.empty()) printForeignTable(foreignRows);
    if (o.keep) std::printf("files kept in %s\n", o.dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return childMain(argc, argv);
    return driverMain(argc, argv);
}
