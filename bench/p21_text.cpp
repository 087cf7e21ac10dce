// The benchmark's ISO 10303-21 emitter: number formatting without the locale
// and the writer's line-breaking rules over a 1 MiB buffer.
#include "bench/p21_text.h"

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vesk_bench {

char* putUint(char* out, uint64_t v) {
    char tmp[20];
    char* p = tmp + sizeof tmp;
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    size_t n = size_t(tmp + sizeof tmp - p);
    std::memcpy(out, p, n);
    return out + n;
}

// std::to_chars in the general form with a precision is specified as printf's
// "%.*g" in the C locale, so this is the writer's "%.15G" with the letter and
// the exponent then rewritten as the writer does: "1e+20" -> "1.E20",
// "1.5e-07" -> "1.5E-7", "-0" -> "0.".
char* putReal(char* out, double x) {
    if (x == DBL_MIN) {  // the unset marker
        *out = '$';
        return out + 1;
    }
    if (!std::isfinite(x)) {
        static constexpr char kBad[] = "$ /* Inf or NaN */";
        std::memcpy(out, kBad, sizeof kBad - 1);
        return out + sizeof kBad - 1;
    }
    char tmp[kRealTextMax];
    auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, x, std::chars_format::general, 15);
    if (ec != std::errc() || (end - tmp == 2 && tmp[0] == '-' && tmp[1] == '0')) {
        std::memcpy(out, "0.", 2);
        return out + 2;
    }
    const char* e = static_cast<const char*>(std::memchr(tmp, 'e', size_t(end - tmp)));
    const char* mantissaEnd = e ? e : end;
    size_t n = size_t(mantissaEnd - tmp);
    std::memcpy(out, tmp, n);
    char* p = out + n;
    if (!std::memchr(tmp, '.', n)) *p++ = '.';
    if (e) {
        const char* q = e + 1;
        *p++ = 'E';
        if (*q == '-') *p++ = '-';
        if (*q == '-' || *q == '+') ++q;
        while (q + 1 < end && *q == '0') ++q;
        while (q < end) *p++ = *q++;
    }
    return p;
}

P21Emitter::P21Emitter(int fd) : fd_(fd) {
    buf_ = static_cast<char*>(std::malloc(kBufferSize));
    if (!buf_) {
        failed_ = true;
        errno = ENOMEM;
    }
    pos_ = buf_;
    end_ = buf_ ? buf_ + kBufferSize : buf_;
}

P21Emitter::~P21Emitter() { std::free(buf_); }

void P21Emitter::flush() {
    const char* p = buf_;
    while (!failed_ && p < pos_) {
        ssize_t n = ::write(fd_, p, size_t(pos_ - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        p += n;
    }
    written_ += uint64_t(p - buf_);
    pos_ = buf_;
}

char* P21Emitter::room(size_t n) {
    if (size_t(end_ - pos_) < n) flush();
    return failed_ ? nullptr : pos_;
}

void P21Emitter::advance(char* end) {
    column_ += uint32_t(end - pos_);
    pos_ = end;
}

void P21Emitter::text(std::string_view s) {
    while (!s.empty()) {
        size_t chunk = s.size() < kBufferSize ? s.size() : kBufferSize;
        char* p = room(chunk);
        if (!p) return;
        std::memcpy(p, s.data(), chunk);
        const char* q = p + chunk;
        while (q > p && q[-1] != '\n') --q;
        if (q > p) column_ = uint32_t(p + chunk - q);
        else column_ += uint32_t(chunk);
        pos_ = p + chunk;
        s.remove_prefix(chunk);
    }
}

void P21Emitter::comma() {
    char* p = room(2);
    if (!p) return;
    *p = ',';
    if (column_ >= kLineLimit) {
        p[1] = '\n';
        pos_ = p + 2;
        column_ = 0;
    } else {
        advance(p + 1);
    }
}

void P21Emitter::ref(uint64_t id) {
    char* p = room(21);
    if (!p) return;
    *p = '#';
    advance(putUint(p + 1, id));
}

void P21Emitter::real(double x) {
    char* p = room(kRealTextMax);
    if (p) advance(putReal(p, x));
}

void P21Emitter::instanceStart(uint64_t id) {
    char* p = room(22);
    if (!p) return;
    *p = '#';
    char* e = putUint(p + 1, id);
    *e++ = '=';
    advance(e);
}

void P21Emitter::instanceEnd() { text(");\n"); }

// The writer's string rules for plain ASCII: a line feed first when the text
// would reach the limit, and a break inside once the column reached it, but
// never before a ".".
void P21Emitter::string(std::string_view s) {
    if (column_ + s.size() >= kLineLimit) text("\n");
    text("'");
    for (size_t i = 0; i < s.size(); ++i) {
        text(s.substr(i, 1));
        if (column_ >= kLineLimit && i + 1 < s.size() && s[i + 1] != '.') text("\n");
    }
    text("'");
}

void P21Emitter::enumValue(std::string_view s) {
    if (column_ + s.size() >= kLineLimit) text("\n");
    if (column_ == 0) text(" ");
    text(".");
    text(s);
    text(".");
}

bool P21Emitter::finish() {
    if (!failed_) flush();
    return !failed_;
}

}  // namespace vesk_bench
