// Conversion callback of "VeskBinarySTR": a binary value kept in its slot as
// the exchange-file text form ("2ABC") converts to strings and binaries as
// the same text, and to integer kinds through its bits: the 32-bit kinds
// take the first little-endian word, the one-byte kinds byte 0, the 16-bit
// kinds byte 0 widened without sign.
#include <cstring>

#include "vesk/binary.h"
#include "vesk/primitives.h"

void* vesk_binary_str_convert(const void* value, VeskTypePtr* target, void* out, VeskObject*) {
    alignas(8) static unsigned char cell[8];
    const char* text;
    std::memcpy(&text, value, sizeof text);
    VeskType* to = target ? target->get() : nullptr;
    if (!to) return nullptr;
    void* r = out ? out : cell;
    switch (to->nodeType) {
        case kVeskNodeString:
        case kVeskNodeBinary: std::memcpy(r, &text, sizeof text); return r;
        case kVeskNodeInt:
        case kVeskNodeLong:
        case kVeskNodeUInt:
        case kVeskNodeULong: {
            uint32_t w = vesk_binary_from_text(text).wordAt(0);
            std::memcpy(r, &w, 4);
            return r;
        }
        case kVeskNodeByte:
        case kVeskNodeChar: {
            uint8_t b = vesk_binary_from_text(text).byteAt(0);
            std::memcpy(r, &b, 1);
            return r;
        }
        case kVeskNodeShort:
        case kVeskNodeUShort: {
            uint16_t s = vesk_binary_from_text(text).byteAt(0);
            std::memcpy(r, &s, 2);
            return r;
        }
        default: return nullptr;
    }
}
