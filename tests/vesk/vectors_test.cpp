// Growth sequence, removal of every occurrence, and the empty record.
#include <gtest/gtest.h>

#include "vesk/vectors.h"

// The test expects a capacity of 10 on the first append, then doubling whenever the vector is
// full: the 11th append gives 20, the 21st gives 40 and the 41st gives 80.
TEST(PtrVector, GrowsTenThenDoubles) {
    VeskPtrVector v;
    int x[41];
    std::vector<uint32_t> caps;
    for (int i = 0; i < 41; ++i) {
        v.append(&x[i]);
        // Records a capacity only when it differs from the last one recorded, so each growth step
        // appears once.
        if (caps.empty() || caps.back() != v.capacity) caps.push_back(v.capacity);
    }
    EXPECT_EQ(caps, (std::vector<uint32_t>{10, 20, 40, 80}));
    for (int i = 0; i < 41; ++i) EXPECT_EQ(v[i], &x[i]);
}

TEST(PtrVector, RemoveEveryOccurrenceKeepsOrder) {
    VeskPtrVector v;
    int a, b, c;
    for (void* p : {(void*)&a, (void*)&b, (void*)&a, (void*)&c, (void*)&a}) v.append(p);
    // Every copy of &a goes, and b and c keep their order; removing the last two elements is
    // expected to free the storage.
    v.remove(&a);
    ASSERT_EQ(v.count, 2u);
    EXPECT_EQ(v[0], &b);
    EXPECT_EQ(v[1], &c);
    v.remove(&b);
    v.remove(&c);
    EXPECT_EQ(v.items, nullptr);
    EXPECT_EQ(v.capacity, 0u);
}

TEST(PtrVector, PopLastAndReserve) {
    VeskPtrVector v;
    EXPECT_EQ(v.pop(), nullptr);
    EXPECT_EQ(v.last(), nullptr);
    int a;
    v.append(&a);
    EXPECT_EQ(v.last(), &a);
    // The test expects reserve to grow to exactly the requested size and never to shrink below the
    // current capacity.
    v.reserve(5);  // below capacity: nothing
    EXPECT_EQ(v.capacity, 10u);
    v.reserve(33);
    EXPECT_EQ(v.capacity, 33u);
    EXPECT_EQ(v.pop(), &a);
    EXPECT_EQ(v.count, 0u);
}

TEST(IntVector, AppendAndReserveZero) {
    VeskIntVector v;
    for (uint32_t i = 0; i < 11; ++i) v.append(i * 3);
    EXPECT_EQ(v.capacity, 20u);
    EXPECT_EQ(v[10], 30u);
    // reserve(0) is expected to empty the vector and release its storage.
    v.reserve(0);
    EXPECT_EQ(v.count, 0u);
    EXPECT_EQ(v.items, nullptr);
}
