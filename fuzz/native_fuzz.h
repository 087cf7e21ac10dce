// What the two native-format fuzz targets share: the test schemas made once,
// messages sent nowhere, the input read through small blocks for odd sizes
// (so that values also cross the end of the stream buffer), the design read
// deleted at once.
#pragma once

#include <cstdio>

#include "io_fixture.h"
#include "vesk/formats/native_io.h"

inline int vesk_native_fuzz_one(IORoot* codec, const uint8_t* data, size_t size) {
    static const bool ready = [] {
        vesk_test_io_schemas();
        vesk_writer_schemas();
        static FILE* sink = std::fopen("/dev/null", "w");
        vesk_reporter()->setOutput(sink);
        return true;
    }();
    (void)ready;
    const uint64_t block = size % 2 ? 1 + size % 97 : VeskInputStream::kBlockSize;
    MemoryInputStream in(std::string(reinterpret_cast<const char*>(data), size), "fuzz", block);
    delete vesk_io_format_read(codec, &in);
    return 0;
}
