// The benchmark's ISO 10303-21 emitter: number formatting without the locale
// and the writer's line-breaking rules over a 1 MiB buffer.
#include "bench/p21_text.h"

#include "vesk/formats/p21_text.h"

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vesk_bench {

char* putUint(char* out, uint64_t v) { return vesk_format_uint(out, v); }

// The library's real text form, so the workload carries exactly the bytes
// the writer gives.
char* putReal(char* out, double x) { return vesk_p21_real_text(out, x, 15); }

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
