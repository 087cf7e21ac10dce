// TEMPORARY STUB (kernel branch): the shared message interface until the real
// vesk/messages.h is merged from main. Replace with the real file on merge.
#pragma once

#include "vesk/base.h"

struct VeskMessage {
    uint32_t code;
    uint32_t flags;
    const char* format;
    const char* text;
};
struct VeskMessageSet;
VeskMessageSet* vesk_general_messages();
VeskMessageSet* vesk_io_messages();
void vesk_report(VeskMessageSet* set, uint32_t code, ...);
void vesk_error(VeskMessageSet* set, const char* fmt, ...) VESK_PRINTF(2, 3);
void vesk_warning(VeskMessageSet* set, const char* fmt, ...) VESK_PRINTF(2, 3);
void vesk_fatal(VeskMessageSet* set, const char* fmt, ...) VESK_PRINTF(2, 3);
void (*vesk_set_exit_handler(void (*handler)(int)))(int);
