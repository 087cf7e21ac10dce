// Fuzz target of the text design format's reader (see native_binary_fuzz.cpp).
#include "native_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vesk_native_fuzz_one(vesk_io_vesk(), data, size);
}
