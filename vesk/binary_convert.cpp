// Conversion callback of "VeskBinarySTR": the stored text form of a binary
// value to strings, binaries and integer kinds.
#include <cstring>

#include "vesk/primitives.h"

void* vesk_binary_str_convert(const void* value, VeskTypePtr* target, void* out, VeskObject*) {
    static void* cell;
    const char* text;
    std::memcpy(&text, value, sizeof text);
    VeskType* to = target ? target->get() : nullptr;
    if (!to) return nullptr;
    switch (to->nodeType) {
        case kVeskNodeString:
        case kVeskNodeBinary: {
            void* r = out ? out : &cell;
            std::memcpy(r, &text, sizeof text);
            return r;
        }
        default: return nullptr;
    }
}
