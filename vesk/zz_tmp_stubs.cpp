// TEMPORARY STUB (kernel branch): minimal reporter printing the catalog
// texts the kernel uses, until the real messages code is merged from main.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "vesk/messages.h"

// Prints catalogued messages to standard output. vesk_report finds the code in a fixed table and
// formats the remaining arguments with that row's text after a severity prefix; a code missing
// from the table prints a generic error line instead. The free reporters format their own text at
// a fixed severity. A severity 4 message ends the process through the exit handler, which is
// std::exit until replaced. The message set passed in is never read.
struct VeskMessageSet {
    int id;
};
namespace {
VeskMessageSet g_general{0}, g_io{1};
// Called with 1 after a severity 4 message; vesk_set_exit_handler swaps it.
void (*g_exit)(int) = std::exit;
struct Row {
    uint32_t code;
    int sev;
    const char* fmt;
};
// Searched front to back, so with a repeated code only the first row would print.
const Row kRows[] = {
    {1005, 2, "Attribute %s.%s not found."},
    {1007, 2, "Bad hex character '%c' for binary value. Using '0'."},
    {1008, 2, "Bad first character '%c' for binary value. Expecting 0-3."},
    {1019, 3, "Bounds violation ... index(%d) >= size(%d)"},
    {1029, 3, "Found enum of size (%d).  Expected: %d %d or %d"},
    {1030, 3, "Found primitive value of size (%d).  Expected: %d %d or %d"},
    {1035, 3, "%s: Invalid method on '%s' object."},
    {1037, 3, "%s::%s: Function must be overridden."},
    {1041, 2, "vesk_mark_begin() nested %u deep, may be missing mark end."},
    {1042, 3, "Aggregate class '%s' has no attribute"},
    {1043, 2, "%s: No attribute specified."},
    {1046, 3, "Class '%s' has no domain"},
    {1048, 3, "Class '%s' has no creator function."},
    {1054, 3, "Class '%s' has no prototype."},
    {1055, 2, "Unable to resolve external in non-persistent object."},
    {1061, 3, "Empty binary with nonzero pad '%c'"},
    {1062, 4, "New operator nesting too deep (%d levels)"},
    {1065, 3, "VeskTypePtrs cannot be created after VESK is initialized."},
    {1074, 2, "VeskUnion attribute is %s (requested %s)"},
};
// Indexed by a row's severity, so each severity must stay within 0 to 4.
const char* kSev[] = {"", "minor: ", "warning: ", "error: ", "fatal: "};
void emit(int sev, const char* fmt, va_list ap) {
    std::printf("VESK: %s", kSev[sev]);
    std::vprintf(fmt, ap);
    std::printf("\n");
    std::fflush(stdout);
    // The message is flushed first, so it is out before the handler runs.
    if (sev == 4) g_exit(1);
}
}  // namespace
VeskMessageSet* vesk_general_messages() { return &g_general; }
VeskMessageSet* vesk_io_messages() { return &g_io; }
// The variadic arguments must match the chosen row's format, for example two ints for 1019.
void vesk_report(VeskMessageSet*, uint32_t code, ...) {
    va_list ap;
    va_start(ap, code);
    for (const Row& r : kRows)
        if (r.code == code) {
            emit(r.sev, r.fmt, ap);
            va_end(ap);
            return;
        }
    std::printf("VESK: error: Unknown error (code %u)\n", code);
    va_end(ap);
}
#define STUB_FREE(name, sev)                              \
    void name(VeskMessageSet*, const char* fmt, ...) {    \
        va_list ap;                                       \
        va_start(ap, fmt);                                \
        emit(sev, fmt, ap);                               \
        va_end(ap);                                       \
    }
STUB_FREE(vesk_error, 3)
STUB_FREE(vesk_warning, 2)
STUB_FREE(vesk_fatal, 4)
void (*vesk_set_exit_handler(void (*h)(int)))(int) {
    auto old = g_exit;
    g_exit = h;
    return old;
}
