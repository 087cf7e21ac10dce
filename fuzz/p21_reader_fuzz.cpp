// Fuzz target of the ISO 10303-21 reader: any bytes, read as a file of the
// test schemas (so that instances of every value kind are made). A crash,
// a hang, a leak or a sanitizer report is a fault; messages are expected
// and go nowhere.
#include <cstdio>

#include "io_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        vesk_test_io_schemas();
        static FILE* sink = std::fopen("/dev/null", "w");
        vesk_reporter()->setOutput(sink);
        return true;
    }();
    (void)ready;
    // Odd sizes read through small blocks, so tokens also cross the end of
    // the stream buffer and the scanner's refill paths are exercised.
    const uint64_t block = size % 2 ? 1 + size % 97 : VeskInputStream::kBlockSize;
    MemoryInputStream in(std::string(reinterpret_cast<const char*>(data), size), "fuzz", block);
    VeskP21Reader reader;
    delete reader.read(&in, "fuzz");
    return 0;
}
