// A buffered emitter of ISO 10303-21 text for the benchmark workloads: it
// writes values exactly as the library's writer does (reals in the 15-digit
// general form with a decimal point always present, lines broken after a
// comma once they reach column 70), so that a generated file is what the
// writer will produce for the same design. It is not the writer: no design,
// no numbering, no escapes; strings must be plain ASCII without quotes.
#pragma once

#include "vesk/formats/p21_text.h"
#include <cstdint>
#include <string_view>

namespace vesk_bench {

// Writes the text of real x as the writer does into out, which must hold
// kRealTextMax bytes; returns the end of the text (not terminated).
constexpr int kRealTextMax = int(kVeskNumberTextSize);
char* putReal(char* out, double x);

// Writes v in decimal; out must hold 20 bytes. Returns the end of the text.
char* putUint(char* out, uint64_t v);

// Emits text into a file descriptor through a large buffer, keeping the
// column as the writer does. Every call after a failed write does nothing;
// finish() reports the failure.
class P21Emitter {
public:
    explicit P21Emitter(int fd);
    ~P21Emitter();
    P21Emitter(const P21Emitter&) = delete;
    P21Emitter& operator=(const P21Emitter&) = delete;

    void text(std::string_view s);  // any text; a line feed resets the column
    void comma();                   // "," and a line feed when the column reached 70
    void ref(uint64_t id);          // "#" and the number
    void real(double x);
    void string(std::string_view s);     // quoted; moves to a new line when it would reach 70
    void enumValue(std::string_view s);  // ".S." in upper case as given
    void instanceStart(uint64_t id);     // "#id="
    void instanceEnd();                  // ");" and a line feed

    // Flushes; false when any write failed (errno is kept from the failure).
    bool finish();
    uint64_t bytes() const { return written_ + (pos_ - buf_); }

private:
    static constexpr uint32_t kLineLimit = 70;
    static constexpr size_t kBufferSize = size_t(1) << 20;

    char* room(size_t n);  // at least n bytes free at pos_; flushes when needed
    void flush();
    void advance(char* end);  // moves pos_ to end, counting columns (no line feed inside)

    int fd_;
    bool failed_ = false;
    char* buf_;
    char* pos_;
    char* end_;
    uint64_t written_ = 0;
    uint32_t column_ = 0;
};

}  // namespace vesk_bench
