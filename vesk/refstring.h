// VeskRefString: the library's one-pointer, copy-on-write string handle.
//
// A handle holds a pointer to a shared buffer record or nothing. Null (no
// record) is distinct from the empty string (a record holding only the
// terminator). Copies share the record; the characters are copied only when
// a holder writes to a record that others hold too.
//
// Attribute values of objects are not kept in this type; they live in the
// string store of their design.
#pragma once

#include "vesk/base.h"

class VeskRefString {
public:
    // Buffer record. The first holder is implicit; `shares` counts the others.
    struct Record {
        char* text;
        uint64_t capacity;  // bytes of `text`, at least strlen(text) + 1
        int32_t shares;
    };

    VeskRefString() = default;
    explicit VeskRefString(const char* s);  // null gives a null handle
    VeskRefString(const VeskRefString& other) { share(other); }
    VeskRefString& operator=(const VeskRefString& other) {
        share(other);
        return *this;
    }
    VeskRefString(VeskRefString&& other) noexcept : rec_(other.rec_) { other.rec_ = nullptr; }
    VeskRefString& operator=(VeskRefString&& other) noexcept;
    ~VeskRefString() { release(); }

    // The characters, or null when there is no record. Not to be written.
    const char* text() const { return rec_ ? rec_->text : nullptr; }
    bool isNull() const { return rec_ == nullptr; }
    uint64_t capacity() const { return rec_ ? rec_->capacity : 0; }
    int32_t shareCount() const { return rec_ ? rec_->shares : 0; }

    // Drops this holder's claim; frees the record when it was the last.
    void release();
    // Holds the other's record (null when it has none). Sharing a handle with
    // itself, or with a handle on the same record, changes nothing.
    void share(const VeskRefString& other);
    // Writable text: copies the record first when it is shared.
    // Precondition: the handle has a record.
    char* unshare();
    // Ensures a writable record of capacity >= n (exactly n when it grows);
    // n = 0 releases the record and returns null.
    char* reserve(uint64_t n);
    void assign(const char* s);
    void assignN(const char* s, uint64_t n);
    void append(const char* s);
    void appendN(const char* s, uint64_t n);

private:
    Record* rec_ = nullptr;
};
