// Binary value records, their handle, and the text form reader and writer.
// See vesk/binary.h for the record invariants; the parser keeps the "bits
// above the count are zero" invariant, the writer masks them regardless so
// that its output always parses back to the same value.
#include "vesk/binary.h"

#include <cstring>
#include <vector>

#include "vesk/messages.h"

namespace {

// A record of `bits` zero-filled bits with one holder.
VeskBinary* newRecord(uint64_t bits) {
    auto* r = new VeskBinary;
    r->bits = bits;
    r->shares = 0;
    uint64_t n = r->byteCount();
    r->bytes = n ? new uint8_t[n]() : nullptr;
    return r;
}

void freeRecord(VeskBinary* r) {
    delete[] r->bytes;
    delete r;
}

// Clears the bits of the last byte above the bit count.
void maskTop(VeskBinary* r) {
    if (r->bits % 8) r->bytes[r->byteCount() - 1] &= uint8_t((1u << (r->bits % 8)) - 1);
}

const char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A hexadecimal digit of the text; anything else is reported and reads 0.
unsigned parseNibble(char c) {
    int v = hexValue(c);
    if (v >= 0) return unsigned(v);
    vesk_report(vesk_general_messages(), 1007, c);
    return 0;
}

// Length of the text form without the terminator: 1 + ceil(bits / 4).
uint64_t hexLength(const VeskBinary* r) { return (r && r->bits) ? 1 + (r->bits + 3) / 4 : 1; }

// Writes the text form and its terminator at out (hexLength + 1 bytes).
void writeHex(char* out, const VeskBinary* r) {
    if (!r || r->bits == 0) {
        out[0] = '0';
        out[1] = '\0';
        return;
    }
    uint64_t b = r->bits, n = r->byteCount();
    *out++ = char('0' + (4 - b % 4) % 4);
    unsigned top = r->bytes[n - 1];
    if (b % 8) top &= (1u << (b % 8)) - 1;
    // A top byte of 1-4 value bits is a single digit.
    if (b % 8 == 0 || b % 8 > 4) *out++ = kHexDigits[top >> 4];
    *out++ = kHexDigits[top & 0xF];
    for (uint64_t i = n - 1; i-- > 0;) {
        *out++ = kHexDigits[r->bytes[i] >> 4];
        *out++ = kHexDigits[r->bytes[i] & 0xF];
    }
    *out = '\0';
}

}  // namespace

uint32_t VeskBinary::wordAt(uint64_t i) const {
    if (i >= (bits + 31) / 32) return 0;
    uint32_t w = 0;
    for (unsigned k = 0; k < 4; ++k) w |= uint32_t(byteAt(4 * i + k)) << (8 * k);
    return w;
}

VeskBinarySTR& VeskBinarySTR::operator=(VeskBinarySTR&& other) noexcept {
    if (this != &other) {
        release();
        rec_ = other.rec_;
        other.rec_ = nullptr;
    }
    return *this;
}

void VeskBinarySTR::release() {
    if (!rec_) return;
    if (rec_->shares > 0)
        --rec_->shares;
    else
        freeRecord(rec_);
    rec_ = nullptr;
}

void VeskBinarySTR::share(const VeskBinarySTR& other) {
    // Releasing first would free the record we are about to take.
    if (other.rec_ == rec_) return;
    release();
    rec_ = other.rec_;
    if (rec_) ++rec_->shares;
}

uint8_t* VeskBinarySTR::unshare() {
    if (!rec_) return nullptr;
    if (rec_->shares > 0) {
        VeskBinary* old = rec_;
        --old->shares;
        rec_ = newRecord(old->bits);
        if (rec_->bytes) std::memcpy(rec_->bytes, old->bytes, rec_->byteCount());
    }
    return rec_->bytes;
}

void vesk_binary_resize(VeskBinarySTR& bin, uint64_t bits) {
    if (bits == 0) {
        bin.release();
        return;
    }
    VeskBinary* old = bin.rec_;
    if (old && old->bits == bits) return;
    VeskBinary* fresh = newRecord(bits);
    if (old) {
        uint64_t keep = old->byteCount() < fresh->byteCount() ? old->byteCount() : fresh->byteCount();
        if (keep) std::memcpy(fresh->bytes, old->bytes, keep);
        maskTop(fresh);
        bin.release();
    }
    bin.rec_ = fresh;
}

void vesk_binary_parse(VeskBinarySTR& out, const char* text) {
    out.release();
    if (!text || !*text) return;
    char pad = text[0];
    if (pad < '0' || pad > '3') {
        vesk_report(vesk_general_messages(), 1008, pad);
        return;
    }
    const char* digits = text + 1;
    uint64_t count = std::strlen(digits);
    if (count == 0) {
        if (pad != '0') {
            vesk_report(vesk_general_messages(), 1061, pad);
            return;
        }
        out.rec_ = newRecord(0);
        return;
    }
    VeskBinary* r = newRecord(4 * count - uint64_t(pad - '0'));
    // From the last digit back, two digits a byte; a lone leading digit
    // fills the last byte by itself. Messages come in that order too.
    uint64_t k = count, byte = 0;
    while (k > 0) {
        unsigned low = parseNibble(digits[--k]);
        unsigned high = k > 0 ? parseNibble(digits[--k]) : 0;
        r->bytes[byte++] = uint8_t(high << 4 | low);
    }
    maskTop(r);
    out.rec_ = r;
}

const char* vesk_binary_to_hex(const VeskBinarySTR& bin) {
    static std::vector<char> buffer;
    uint64_t need = hexLength(bin.record()) + 1;
    if (buffer.size() < need) buffer.resize(need);
    writeHex(buffer.data(), bin.record());
    return buffer.data();
}

VeskRefString vesk_binary_to_hex_string(const VeskBinarySTR& bin) {
    VeskRefString s;
    writeHex(s.reserve(hexLength(bin.record()) + 1), bin.record());
    return s;
}

VeskBinarySTR vesk_binary_from_text(const char* text) {
    VeskBinarySTR bin;
    vesk_binary_parse(bin, text);
    return bin;
}
