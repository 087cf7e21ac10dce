// The seam between the benchmark harness and our side: build the toolpath
// design through the early-bound AIM classes, save it with our ISO 10303-21
// writer, read a file back into early-bound objects. The harness times and
// measures around these calls, one process per run; they only do the work.
// ours.cpp implements it; when oursAvailable() is false the table prints
// n/a for our side.
#pragma once

#include <cstdint>

namespace vesk_bench {

struct OursDesign;  // a design in memory, owned by our side

// False while our side is not built; the harness then skips every call below.
bool oursAvailable();

// A short text saying why our side is not available ("not built yet").
const char* oursUnavailableReason();

// Starts the library and loads the schema with its import mappings, as the
// plug-in does, once per process before any call below: start-up, not reading or writing, so it is not measured (the
// peer's reader is likewise made before its measurement). False on failure.
bool oursStart();

// Builds the toolpath workload of `points` points (toolpath_workload.h gives
// the content and the creation order) in a new design. Untimed. Null on
// failure, after a message.
OursDesign* oursBuild(uint64_t points);

// Builds the CAD-like workload of about `target` instances (cad_workload.h)
// in a new design whose file names AP214. Untimed. Null on failure;
// `instances` gets the number of instances made.
OursDesign* oursBuildCad(uint64_t target, uint64_t* instances);

// Saves the design to `path` with our writer. Timed as "write". Returns the
// number of instances written, or -1 on failure.
int64_t oursWrite(OursDesign* design, const char* path);

// Saves the design to `path` in the named format ("p28-raw" for XML,
// "step-zip" for a zipped exchange file). Timed as "write". Returns 0, or
// -1 on failure.
int64_t oursWriteAs(OursDesign* design, const char* path, const char* format);

// Reads `path` into a new design of early-bound objects, every instance
// made. Timed as "read"; the peak memory of this call is charged to it.
// Null on failure; `instances` gets the number of instances read.
OursDesign* oursRead(const char* path, uint64_t* instances);

// Saves the design to `path` in one of the library's own formats
// ("veskbin" or "vesktxt") through the save road. Timed as "write". True on
// success.
bool oursWriteNative(OursDesign* design, const char* path, const char* format);

// Reads a file of the library's own formats (detected from its first line).
// Timed as "read". Null on failure.
OursDesign* oursReadNative(const char* path);

// The entity instances of the design (untimed: the native formats carry no
// entity numbers, so they are counted by kind).
uint64_t oursCountEntities(OursDesign* design);

// Frees the design and everything in it.
void oursFree(OursDesign* design);

}  // namespace vesk_bench
