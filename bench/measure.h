// Time and memory measurement for the benchmark, and the one-line protocol
// by which a measuring child process hands its figures to the driver. Each
// measured run has a process of its own, so its peak memory is its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vesk_bench {

double nowSeconds();  // a steady clock

// Resident set size now, and its high-water mark (VmRSS, VmHWM; ru_maxrss
// when /proc is missing). 0 when neither can be read.
uint64_t currentRssBytes();
uint64_t peakRssBytes();

// Measures the peak memory of one call: start() lowers the high-water mark
// to the current RSS where the kernel allows (clear_refs), and remembers the
// RSS; peakGrowth() is the high-water mark since then minus that RSS.
class PeakMeter {
public:
    void start();
    uint64_t peakGrowth() const;
    bool exact() const { return reset_; }  // false: the mark could not be lowered

private:
    uint64_t baseline_ = 0;
    bool reset_ = false;
};

// What a child process measured.
struct RunResult {
    bool ok = false;
    uint64_t instances = 0;
    double seconds = 0;
    uint64_t peakBytes = 0;  // peak RSS during the measured call minus RSS before it
    std::string note;        // why it failed, or a remark; one line
};

// Prints the result as one line "vesk-bench-result ..." on standard output.
void printResult(const RunResult& r);

// Finds the result line in a child's output; false when there is none.
bool parseResult(const std::string& output, RunResult* r);

// Runs argv[0] with argv as a child process, with the "NAME=value" entries
// of env added to its environment, and collects its standard output
// (standard error passes through). False when it could not be started or did
// not exit with status 0; `output` holds what it printed either way.
bool runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              std::string* output);

}  // namespace vesk_bench
