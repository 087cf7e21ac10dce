// TEMPORARY stand-in for the messages module (see vesk/messages.h): prints
// "VESK: <severity>: <text>" on standard output for the few catalog codes the
// strings branch reports. Drop it when the real module is merged.
#include <cstdarg>
#include <cstdio>

#include "vesk/messages.h"

struct VeskMessageSet {
    const VeskMessage* rows;
    uint32_t count;
};

namespace {

const VeskMessage kGeneral[] = {
    {1007, 2, "Bad hex character '%c' for binary value. Using '0'.", nullptr},
    {1008, 2, "Bad first character '%c' for binary value. Expecting 0-3.", nullptr},
    {1011, 3, "Could not find hash insertion point.", nullptr},
    {1037, 3, "%s::%s: Function must be overridden.", nullptr},
    {1061, 3, "Empty binary with nonzero pad '%c'", nullptr},
};

const char* const kSeverity[] = {"", "minor", "warning", "error", "fatal"};

void printLine(uint32_t severity, const char* fmt, va_list ap) {
    std::printf("VESK: ");
    if (severity > 0 && severity < 5) std::printf("%s: ", kSeverity[severity]);
    std::vprintf(fmt, ap);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

VeskMessageSet* vesk_general_messages() {
    static VeskMessageSet set{kGeneral, sizeof kGeneral / sizeof kGeneral[0]};
    return &set;
}

VeskMessageSet* vesk_io_messages() {
    static VeskMessageSet set{nullptr, 0};
    return &set;
}

void vesk_report(VeskMessageSet* set, uint32_t code, ...) {
    va_list ap;
    va_start(ap, code);
    for (uint32_t i = 0; set && i < set->count; ++i) {
        if (set->rows[i].code == code) {
            // The low three bits of flags hold the severity, so a row with flags 3 prints as
            // "VESK: error: ...".
            printLine(set->rows[i].flags & 7, set->rows[i].format, ap);
            va_end(ap);
            return;
        }
    }
    // A null set, or a code with no row, ends here; any printf arguments passed are ignored.
    std::printf("VESK: error: Unknown error (code %u)\n", code);
    va_end(ap);
}

// The set argument is ignored; the text always prints with severity 3, "error".
void vesk_error(VeskMessageSet*, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    printLine(3, fmt, ap);
    va_end(ap);
}

// Same as vesk_error but with severity 2, "warning".
void vesk_warning(VeskMessageSet*, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    printLine(2, fmt, ap);
    va_end(ap);
}
