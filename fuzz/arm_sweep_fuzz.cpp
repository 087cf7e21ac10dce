// Fuzz target of the ARM recognition: any bytes, read as an exchange file
// of the AIM schema, and the recognition sweep of the ARM suite run over
// what the reader makes of them (every built class's find on every
// instance, then the class-level walks on every object found). A crash, a
// hang, a leak or a sanitizer report is a fault; messages are expected and
// go nowhere.
#include <cstdio>
#include <string>

#include "arm_fixture.h"
#include "arm_sweep.h"
#include "vesk/design.h"
#include "vesk/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        arm_test_setup();
        static FILE* sink = std::fopen("/dev/null", "w");
        vesk_reporter()->setOutput(sink);
        return true;
    }();
    (void)ready;
    VeskDesign* design = arm_sweep_read(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    arm_sweep(design);
    delete design;
    return 0;
}
