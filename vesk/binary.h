// Binary values: the shared bit-buffer record VeskBinary, its handle
// VeskBinarySTR, and the exchange-file text form of binary values.
//
// Text form: one digit 0-3 giving the number of unused high-order bits of
// the first hexadecimal digit, then the hexadecimal digits of the value, most
// significant first (either case when read, upper case when written). 12
// bits held as the bytes 0xBC, 0x0A read "0ABC"; 5 bits held as 0x15 read
// "315"; "0" alone is the empty value of 0 bits.
//
// Record invariants:
//  - `bytes` holds ceil(bits / 8) bytes, least significant byte first (the
//    last two hexadecimal digits of the text are byte 0); null for 0 bits;
//  - the bits of the last byte above `bits` are 0 (parse and resize keep
//    this; the text writer masks them anyway);
//  - every holder counts once, the first implicitly, the others in `shares`;
//    the last holder to release frees the record; a holder writes only to a
//    record whose `shares` is 0 (copy on write, as VeskRefString).
//
// In object slots a binary attribute is kept as its text in the design's
// string store, not as a record; the record is what the text parses into.
#pragma once

#include "vesk/base.h"
#include "vesk/refstring.h"

struct VeskBinary {
    uint8_t* bytes;  // byteCount() bytes, or null for 0 bits
    uint64_t bits;
    int32_t shares;  // holders beyond the first

    uint64_t byteCount() const { return (bits + 7) / 8; }
    // Byte i of the value; 0 beyond the buffer.
    uint8_t byteAt(uint64_t i) const { return i < byteCount() ? bytes[i] : 0; }
    // Bytes 4i to 4i+3 as a little-endian word, missing bytes 0; 0 when
    // i >= ceil(bits / 32).
    uint32_t wordAt(uint64_t i) const;
};

// Handle on a VeskBinary record, or null (no value). Null differs from the
// empty value, which has a record of 0 bits. Copies share the record.
class VeskBinarySTR {
public:
    VeskBinarySTR() = default;
    VeskBinarySTR(const VeskBinarySTR& other) { share(other); }
    VeskBinarySTR& operator=(const VeskBinarySTR& other) {
        share(other);
        return *this;
    }
    VeskBinarySTR(VeskBinarySTR&& other) noexcept : rec_(other.rec_) { other.rec_ = nullptr; }
    VeskBinarySTR& operator=(VeskBinarySTR&& other) noexcept;
    ~VeskBinarySTR() { release(); }

    // The record, or null. Not to be written through.
    const VeskBinary* record() const { return rec_; }
    bool isNull() const { return rec_ == nullptr; }
    // 0 for a null handle.
    uint64_t bits() const { return rec_ ? rec_->bits : 0; }
    int32_t shareCount() const { return rec_ ? rec_->shares : 0; }
    // 0 for a null handle, as for positions beyond the buffer.
    uint8_t byteAt(uint64_t i) const { return rec_ ? rec_->byteAt(i) : 0; }
    uint32_t wordAt(uint64_t i) const { return rec_ ? rec_->wordAt(i) : 0; }

    // Drops this holder's claim; frees the record when it was the last. The
    // handle becomes null.
    void release();
    // Holds the other's record (null when it has none). Sharing with itself,
    // or with a handle on the same record, changes nothing.
    void share(const VeskBinarySTR& other);
    // Writable bytes: copies the record first when it is shared. A null
    // handle gives null; an empty value gives null (it has no bytes).
    uint8_t* unshare();

private:
    friend void vesk_binary_resize(VeskBinarySTR& bin, uint64_t bits);
    friend void vesk_binary_parse(VeskBinarySTR& out, const char* text);
    VeskBinary* rec_ = nullptr;
};

// Resizes to `bits` bits. 0 releases the record (the handle becomes null);
// with no record a zero-filled one is made; the same number of bits changes
// nothing; otherwise a new record takes the old bytes up to the smaller
// length, zero-fills the rest and clears the bits above the new count, and
// the old record is released.
void vesk_binary_resize(VeskBinarySTR& bin, uint64_t bits);

// Parses the text form into `out`, first releasing what `out` held. A null
// or empty text leaves `out` null. Errors (general messages): 1008 for a
// first character other than 0-3 and 1061 for a non-zero pad with no digits,
// both leaving `out` null; 1007 for each character that is not a hexadecimal
// digit, which counts as 0 (the value is still made).
void vesk_binary_parse(VeskBinarySTR& out, const char* text);

// The text form of the value ("0" for a null or empty value) in one
// process-wide buffer, overwritten by the next call.
const char* vesk_binary_to_hex(const VeskBinarySTR& bin);
// The same text in a string of its own; does not touch the shared buffer.
VeskRefString vesk_binary_to_hex_string(const VeskBinarySTR& bin);
// A new handle filled by vesk_binary_parse: null for a null, empty or
// rejected text.
VeskBinarySTR vesk_binary_from_text(const char* text);
