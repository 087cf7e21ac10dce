// TEMPORARY stand-in for the messages module, which is being written on
// another branch. It declares only the part of the shared reporting
// interface that strings, binaries, hash tables and AVL trees use. Drop this
// file and vesk/messages_stub.cpp when the real module is merged.
#pragma once

#include "vesk/base.h"

struct VeskMessage {
    uint32_t code;
    uint32_t flags;  // bits 0-2 severity, bit 3 debug-only
    const char* format;
    const char* text;
};

struct VeskMessageSet;

VeskMessageSet* vesk_general_messages();
VeskMessageSet* vesk_io_messages();
// Prints the catalog message `code` of the set with printf arguments.
void vesk_report(VeskMessageSet* set, uint32_t code, ...);
void vesk_error(VeskMessageSet* set, const char* fmt, ...) VESK_PRINTF(2, 3);
void vesk_warning(VeskMessageSet* set, const char* fmt, ...) VESK_PRINTF(2, 3);
