// Fuzz target of the XML (ISO 10303-28) reader: any bytes, read as a
// document of the test schemas. A crash, a hang, a leak or a sanitizer
// report is a fault; messages are expected and go nowhere.
#include <cstdio>

#include "io_fixture.h"
#include "vesk/formats/p28_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        vesk_test_io_schemas();
        static FILE* sink = std::fopen("/dev/null", "w");
        vesk_reporter()->setOutput(sink);
        return true;
    }();
    (void)ready;
    // Odd sizes read through small blocks, so names and texts cross the
    // end of the stream buffer between two calls of the parser.
    const uint64_t block = size % 2 ? 1 + size % 97 : VeskInputStream::kBlockSize;
    MemoryInputStream in(std::string(reinterpret_cast<const char*>(data), size), "fuzz", block);
    delete vesk_p28_read(&in);
    return 0;
}
