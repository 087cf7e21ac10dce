// Fuzz target of the binary design format's reader: any bytes, read as a
// file whose designs and schemas are the test schemas (so that objects of
// every value kind are made). A crash, a hang, a leak or a sanitizer report
// is a fault; messages are expected and go nowhere.
#include "native_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vesk_native_fuzz_one(vesk_io_standard(), data, size);
}
