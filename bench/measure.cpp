// Measurement helpers of the benchmark: /proc/self/status readings, the
// high-water-mark reset, the result line and the child-process runner.
#include "bench/measure.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vesk_bench {

namespace {

// Every result line starts with this tag; parseResult looks for its last occurrence at the start
// of a line, so anything the child prints before the result line is ignored.
constexpr const char* kResultTag = "vesk-bench-result";

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when missing.
uint64_t statusKb(const char* name) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    size_t len = std::strlen(name);
    uint64_t value = 0;
    while (std::fgets(line, sizeof line, f)) {
        // Requiring the colon right after the name means a name matches only that whole field, not
        // a longer field name that starts with it.
        if (std::strncmp(line, name, len) == 0 && line[len] == ':') {
            // strtoull skips the spaces after the colon and stops at " kB", and the kilobytes are
            // turned into bytes, e.g. "VmRSS:   1234 kB" gives 1234 * 1024 = 1263616.
            value = std::strtoull(line + len + 1, nullptr, 10) * 1024;
            break;
        }
    }
    std::fclose(f);
    return value;
}

}  // namespace

double nowSeconds() {
    using Clock = std::chrono::steady_clock;
    // The value counts from the steady clock's own epoch, so it has meaning only as the difference
    // between two calls.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

uint64_t currentRssBytes() { return statusKb("VmRSS"); }

uint64_t peakRssBytes() {
    uint64_t hwm = statusKb("VmHWM");
    if (hwm) return hwm;
    rusage ru{};
    // ru_maxrss is in kilobytes on Linux, hence the same * 1024 as for the status fields.
    if (getrusage(RUSAGE_SELF, &ru) == 0) return uint64_t(ru.ru_maxrss) * 1024;
    return 0;
}

void PeakMeter::start() {
    // Writing "5" to clear_refs resets the high-water mark to the current RSS.
    int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    // This is true only when the file opened and its single byte was written; exact() reports it
    // so a caller can mark a peak that still includes earlier memory.
    reset_ = fd >= 0 && ::write(fd, "5", 1) == 1;
    if (fd >= 0) ::close(fd);
    // The baseline is read after the reset, so the high-water mark and the baseline start from the
    // same RSS.
    baseline_ = currentRssBytes();
}

uint64_t PeakMeter::peakGrowth() const {
    uint64_t peak = peakRssBytes();
    // The clamp keeps the unsigned difference from wrapping when the peak read is below the
    // baseline.
    return peak > baseline_ ? peak - baseline_ : 0;
}

void printResult(const RunResult& r) {
    // Line breaks in the note become spaces so the result stays on one line, because parseResult
    // reads only up to the next line feed.
    std::string note = r.note;
    for (char& c : note)
        if (c == '\n' || c == '\r') c = ' ';
    std::printf("%s ok=%d instances=%" PRIu64 " seconds=%.9f peak=%" PRIu64 " note=%s\n",
                kResultTag, r.ok ? 1 : 0, r.instances, r.seconds, r.peakBytes, note.c_str());
    std::fflush(stdout);
}

bool parseResult(const std::string& output, RunResult* r) {
    // Only the last tag is tried; if it does not start the output or follow a line feed, the
    // result is rejected rather than searching for an earlier tag.
    size_t at = output.rfind(kResultTag);
    if (at == std::string::npos || (at != 0 && output[at - 1] != '\n')) return false;
    size_t eol = output.find('\n', at);
    std::string line = output.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
    int ok = 0;
    unsigned long long instances = 0, peak = 0;
    double seconds = 0;
    int consumed = 0;
    std::string format = std::string(kResultTag) + " ok=%d instances=%llu seconds=%lf peak=%llu note=%n";
    // %n is not counted in sscanf's return, so a full match gives 4; consumed stays 0 when the
    // line ends before "note=", so a truncated line fails.
    if (std::sscanf(line.c_str(), format.c_str(), &ok, &instances, &seconds, &peak, &consumed) != 4 ||
        consumed == 0)
        return false;
    r->ok = ok != 0;
    r->instances = instances;
    r->seconds = seconds;
    r->peakBytes = peak;
    // The note is everything after "note=" up to the line end, and may be empty.
    r->note = line.substr(size_t(consumed));
    return true;
}

bool runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              std::string* output) {
    output->clear();
    int fds[2];
    // Both ends are close-on-exec; dup2 onto standard output gives a copy without that flag, so
    // after exec the child keeps only its standard output on the pipe.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Flushing every stdio stream before fork keeps buffered output from being written twice, once
    // by the parent and once by the child.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // putenv runs only in the child, so the parent's environment is left unchanged.
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        ::dup2(fds[1], STDOUT_FILENO);
        ::execv(args[0], args.data());
        // This is reached only when execv failed; exit status 127 makes the parent's runChild
        // return false.
        std::fprintf(stderr, "bench: cannot run %s: %s\n", args[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buf[65536];
    // The parent closed its write end just before this, so read reaches end of file (0) once the
    // child and any inheritors close theirs; EINTR retries, other errors end the loop.
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output->append(buf, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    // waitpid is retried on EINTR; any other error gives false with the collected output kept.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // Success needs a normal exit with status 0; a death by signal or a nonzero status gives
    // false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vesk_bench
