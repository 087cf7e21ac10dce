// Fuzz target of the zip road: any bytes as a file read through format
// detection (so zip archives reach the zip reader, and their members the
// exchange-file and XML readers), with the test schemas. A crash, a hang,
// a leak or a sanitizer report is a fault; messages go nowhere.
#include <cstdio>

#include "io_fixture.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/zip_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        vesk_test_io_schemas();
        vesk_register_p28_formats();
        // Members beyond a megabyte are refused: the bound is part of
        // what is tested, and inflating more only costs time.
        vesk_zip_max_member = 1 << 20;
        static FILE* sink = std::fopen("/dev/null", "w");
        vesk_reporter()->setOutput(sink);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!f) return 0;
    {
        VeskInputFile in(f, "fuzz");
        delete vesk_read_stream(&in);
    }
    std::fclose(f);
    return 0;
}
