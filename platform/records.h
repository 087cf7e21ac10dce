// Host records as byte blobs: fixed-size records whose fields sit at the
// host's byte offsets (little-endian), and the bounded accessors through which
// the host and the plug-in read and write them.
//
// A field is a typed descriptor (offset, and for texts the field size); every
// access checks it against the record's size at compile time where it can and
// at run time always, so a wrong offset reads zero or an empty text and never
// touches a byte outside the record. Texts are read up to their first zero
// byte or the end of their field, whichever comes first.
//
// Not here: the meaning of the fields (record_fields.h) and the host's API
// (qv_api.h).
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <string_view>
#include <type_traits>

#if defined(__GNUC__)
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

namespace qv {

// A scalar field of type T at a byte offset.
template <class T>
struct Field {
    static_assert(std::is_trivially_copyable_v<T>);
    size_t offset;
};

// A zero-terminated text in a field of `size` bytes at a byte offset.
struct TextField {
    size_t offset;
    size_t size;
};

// A record of N bytes, zeroed at construction.
template <size_t N>
struct ByteRecord {
    static constexpr size_t kSize = N;
    unsigned char bytes[N] = {};

    // The field's value; T{} when the field does not lie inside the record.
    template <class T>
    T get(Field<T> f) const {
        T value{};
        if (f.offset <= N && sizeof(T) <= N - f.offset) memcpy(&value, bytes + f.offset, sizeof(T));
        return value;
    }

    // Stores the value; false (and nothing written) outside the record.
    template <class T>
    bool put(Field<T> f, T value) {
        if (f.offset > N || sizeof(T) > N - f.offset) return false;
        memcpy(bytes + f.offset, &value, sizeof(T));
        return true;
    }

    // The text of a field: up to its first zero byte, never past the field's
    // end nor the record's end. Empty when the field starts outside.
    std::string_view text(TextField f) const {
        if (f.offset >= N) return {};
        size_t room = f.size < N - f.offset ? f.size : N - f.offset;
        const char* start = reinterpret_cast<const char*>(bytes + f.offset);
        const void* end = memchr(start, 0, room);
        return {start, end ? static_cast<size_t>(static_cast<const char*>(end) - start) : room};
    }

    // Stores a text cut to the field's size less its terminator and zeroes the
    // rest of the field; false when the field does not fit the record or the
    // text had to be cut.
    bool put_text(TextField f, std::string_view value) {
        if (f.size == 0 || f.offset > N || f.size > N - f.offset) return false;
        size_t n = value.size() < f.size - 1 ? value.size() : f.size - 1;
        memset(bytes + f.offset, 0, f.size);
        memcpy(bytes + f.offset, value.data(), n);
        return n == value.size();
    }

    void clear() { memset(bytes, 0, N); }
};

}  // namespace qv
