// VeskPtrVector and VeskIntVector: growable arrays of pointers and of
// unsigned 32-bit values used throughout the library (trace stack,
// activation queue, mark sets, cursor bookkeeping).
//
// A zeroed record is a valid empty vector. Appending grows the capacity to
// the largest of 10, capacity + 1 and twice the capacity (10, 20, 40, ...);
// a vector never shrinks except when reserve(0) or remove() empties it.
#pragma once

#include "vesk/base.h"

template <typename T>
class VeskVectorOf {
public:
    VeskVectorOf() = default;
    VeskVectorOf(const VeskVectorOf&) = delete;
    VeskVectorOf& operator=(const VeskVectorOf&) = delete;
    VeskVectorOf(VeskVectorOf&& o) noexcept : items(o.items), capacity(o.capacity), count(o.count) {
        o.items = nullptr;
        o.capacity = o.count = 0;
    }
    ~VeskVectorOf() { delete[] items; }

    // Stores the value after the last one; returns the items array.
    T* append(T value) {
        if (count >= capacity) grow();
        items[count++] = value;
        return items;
    }
    // n = 0 frees the array; n above the capacity makes an array of exactly
    // n entries; otherwise nothing.
    void reserve(uint32_t n) {
        if (n == 0) {
            delete[] items;
            items = nullptr;
            capacity = count = 0;
        } else if (n > capacity) {
            resizeTo(n);
        }
    }
    // Removes and returns the last value; T{} when empty.
    T pop() { return count ? items[--count] : T{}; }
    T last() const { return count ? items[count - 1] : T{}; }
    // Removes every occurrence, keeping the order of the others; frees the
    // array when the vector becomes empty.
    void remove(T value) {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < count; ++i)
            if (items[i] != value) items[kept++] = items[i];
        count = kept;
        if (count == 0) reserve(0);
    }
    T& operator[](uint32_t i) {
        assert(i < count);
        return items[i];
    }
    const T& operator[](uint32_t i) const {
        assert(i < count);
        return items[i];
    }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool empty() const { return count == 0; }

    T* items = nullptr;
    uint32_t capacity = 0;
    uint32_t count = 0;

private:
    void grow() {
        uint32_t next = capacity * 2;
        if (next < capacity + 1) next = capacity + 1;
        if (next < 10) next = 10;
        resizeTo(next);
    }
    void resizeTo(uint32_t n) {
        T* grown = new T[n]();
        for (uint32_t i = 0; i < count; ++i) grown[i] = items[i];
        delete[] items;
        items = grown;
        capacity = n;
    }
};

using VeskPtrVector = VeskVectorOf<void*>;
using VeskIntVector = VeskVectorOf<uint32_t>;
