// Copy-on-write string handle. Invariant: a holder writes only to a record
// whose share count is 0; the record (text and all) is freed by its last
// holder. Capacities grow to exactly what is asked, never rounded up.
#include "vesk/refstring.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

VeskRefString::Record* newRecord(uint64_t capacity) {
    auto* r = new VeskRefString::Record;
    r->text = new char[capacity];
    r->text[0] = '\0';
    r->capacity = capacity;
    r->shares = 0;
    return r;
}

}  // namespace

VeskRefString::VeskRefString(const char* s) {
    if (s) {
        uint64_t n = std::strlen(s) + 1;
        rec_ = newRecord(n);
        std::memcpy(rec_->text, s, n);
    }
}

VeskRefString& VeskRefString::operator=(VeskRefString&& other) noexcept {
    if (this != &other) {
        release();
        rec_ = other.rec_;
        other.rec_ = nullptr;
    }
    return *this;
}

void VeskRefString::release() {
    if (!rec_) return;
    if (rec_->shares > 0) {
        --rec_->shares;
    } else {
        delete[] rec_->text;
        delete rec_;
    }
    rec_ = nullptr;
}

void VeskRefString::share(const VeskRefString& other) {
    // Releasing first would free the record we are about to take when both
    // handles hold the same one.
    if (other.rec_ == rec_) return;
    release();
    rec_ = other.rec_;
    if (rec_) ++rec_->shares;
}

char* VeskRefString::unshare() {
    // Callers hold a record; without one, give them an empty text to write.
    if (VESK_NEVER(rec_ == nullptr)) return reserve(1);
    if (rec_->shares == 0) return rec_->text;
    Record* old = rec_;
    --old->shares;
    rec_ = newRecord(old->capacity);
    std::memcpy(rec_->text, old->text, std::strlen(old->text) + 1);
    return rec_->text;
}

char* VeskRefString::reserve(uint64_t n) {
    if (n == 0) {
        release();
        return nullptr;
    }
    if (!rec_) {
        rec_ = newRecord(n);
        return rec_->text;
    }
    if (rec_->shares > 0) {
        Record* old = rec_;
        --old->shares;
        rec_ = newRecord(old->capacity > n ? old->capacity : n);
        std::memcpy(rec_->text, old->text, std::strlen(old->text) + 1);
        return rec_->text;
    }
    if (rec_->capacity >= n) return rec_->text;
    char* grown = new char[n];
    std::memcpy(grown, rec_->text, std::strlen(rec_->text) + 1);
    delete[] rec_->text;
    rec_->text = grown;
    rec_->capacity = n;
    return rec_->text;
}

void VeskRefString::assign(const char* s) {
    if (!s) {
        release();
        return;
    }
    uint64_t need = std::strlen(s) + 1;
    if (rec_ && rec_->shares == 0) {
        // The source may lie inside our own buffer; copy before freeing.
        if (rec_->capacity < need) {
            char* grown = new char[need];
            std::memcpy(grown, s, need);
            delete[] rec_->text;
            rec_->text = grown;
            rec_->capacity = need;
            return;
        }
        std::memmove(rec_->text, s, need);
        return;
    }
    Record* fresh = newRecord(need);
    std::memcpy(fresh->text, s, need);
    release();
    rec_ = fresh;
}

void VeskRefString::assignN(const char* s, uint64_t n) {
    if (!s) {
        release();
        return;
    }
    uint64_t len = strnlen(s, n);
    // n may be "no limit" (UINT64_MAX): n + 1 would wrap to an empty array.
    uint64_t need = n == UINT64_MAX ? len + 1 : n + 1;
    if (rec_ && rec_->shares == 0 && rec_->capacity >= need) {
        std::memmove(rec_->text, s, len);
        rec_->text[len] = '\0';
        return;
    }
    Record* fresh = newRecord(need);
    std::memcpy(fresh->text, s, len);
    fresh->text[len] = '\0';
    release();
    rec_ = fresh;
}

void VeskRefString::append(const char* s) {
    if (!s) return;
    if (!rec_) {
        assign(s);
        return;
    }
    uint64_t n = std::strlen(s);
    if (n == 0) {
        unshare();  // appending nothing still makes the record this holder's own
        return;
    }
    appendN(s, n);
}

void VeskRefString::appendN(const char* s, uint64_t n) {
    if (!s || n == 0) return;
    if (!rec_) {
        assignN(s, n);
        return;
    }
    uint64_t add = strnlen(s, n);
    // The source may be our own text: keep a copy across a reallocation.
    const char* own = rec_->text;
    bool aliased = s >= own && s < own + rec_->capacity;
    uint64_t offset = aliased ? static_cast<uint64_t>(s - own) : 0;
    unshare();
    uint64_t cur = std::strlen(rec_->text);
    // Room for the text taken, not for the limit (which may mean "no
    // limit"), and at least twice the old room, so that a run of appends
    // costs linear time.
    uint64_t want = cur + add + 1;
    if (want > rec_->capacity && want < 2 * rec_->capacity) want = 2 * rec_->capacity;
    char* text = reserve(want);
    const char* src = aliased ? text + offset : s;
    std::memmove(text + cur, src, add);
    text[cur + add] = '\0';
}
