// Stand-in for our side of the benchmark until the ISO 10303-21 reader and
// writer and the early-bound AIM classes are built: it reports itself
// unavailable, so the harness prints n/a in our columns.
#include "bench/ours.h"

namespace vesk_bench {

bool oursAvailable() { return false; }
const char* oursUnavailableReason() { return "not built yet"; }
bool oursStart() { return false; }
OursDesign* oursBuild(uint64_t) { return nullptr; }
int64_t oursWrite(OursDesign*, const char*) { return -1; }
OursDesign* oursRead(const char*, uint64_t* instances) {
    if (instances) *instances = 0;
    return nullptr;
}
void oursFree(OursDesign*) {}

}  // namespace vesk_bench
