// Arena memory without per-allocation headers (the granule map, heap
// headers, blocks of their own, in-place resizing) and the aggregate
// buffers taken from a design's arena: growth in place, moves to a new
// buffer, trimming, and frees that stay right for arena, heap and detached
// blocks (run under ASan too).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "message_capture.h"
#include "schema_fixture.h"
#include "vesk/arena.h"
#include "vesk/typed_aggregates.h"

namespace {

class ArenaTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
    void TearDown() override { vesk_arena_close(arena); }
    VeskArena* arena = vesk_arena_new();
};

char* bytes(void* p) { return static_cast<char*>(p); }

}  // namespace

TEST_F(ArenaTest, AllocationsFollowEachOtherWithoutHeaders) {
    char* a = bytes(vesk_object_alloc(20, arena));
    char* b = bytes(vesk_object_alloc(8, arena));
    char* c = bytes(vesk_object_alloc(0, arena));  // still a distinct address
    char* d = bytes(vesk_object_alloc(1, arena));
    EXPECT_EQ(b, a + 24);  // rounded up to 8 bytes, nothing in between
    EXPECT_EQ(c, b + 8);
    EXPECT_EQ(d, c + 8);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    EXPECT_EQ(vesk_arena_live(arena), 4u);
    // Any address inside an allocation names the arena.
    EXPECT_EQ(vesk_object_arena(a + 19), arena);
    vesk_object_free(b);
    vesk_object_free(a);
    EXPECT_EQ(vesk_arena_live(arena), 2u);
}

TEST_F(ArenaTest, HeapMemoryAndForeignAddressesHaveNoArena) {
    void* heap = vesk_object_alloc(40, nullptr);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(heap) % 16, 0u);
    EXPECT_EQ(vesk_object_arena(heap), nullptr);
    EXPECT_FALSE(vesk_object_resize_in_place(heap, 40, 48));
    vesk_object_free(heap);
    int local = 0;
    EXPECT_EQ(vesk_object_arena(&local), nullptr);
    EXPECT_EQ(vesk_object_arena(nullptr), nullptr);
}

TEST_F(ArenaTest, OnlyTheLatestAllocationResizesInPlace) {
    char* a = bytes(vesk_object_alloc(24, arena));
    char* b = bytes(vesk_object_alloc(24, arena));
    EXPECT_FALSE(vesk_object_resize_in_place(a, 24, 48));  // b follows it
    ASSERT_TRUE(vesk_object_resize_in_place(b, 24, 4000));
    EXPECT_EQ(bytes(vesk_object_alloc(8, arena)), b + 4000);
    char* c = bytes(vesk_object_alloc(100, arena));
    ASSERT_TRUE(vesk_object_resize_in_place(c, 100, 16));  // shrinking gives the tail back
    EXPECT_EQ(bytes(vesk_object_alloc(8, arena)), c + 16);
    // Never past the end of the block; a refusal changes nothing.
    char* d = bytes(vesk_object_alloc(8, arena));
    EXPECT_FALSE(vesk_object_resize_in_place(d, 8, 64 * 1024));
    EXPECT_EQ(bytes(vesk_object_alloc(8, arena)), d + 8);
    EXPECT_FALSE(vesk_object_resize_in_place(d, 8, 0));
}

TEST_F(ArenaTest, ALargeRequestGetsABlockOfItsOwn) {
    char* small = bytes(vesk_object_alloc(16, arena));
    const uint32_t blocks = vesk_arena_block_count(arena);
    const size_t large = size_t{3} << 20;  // more than any regular block
    char* big = bytes(vesk_object_alloc(large, arena));
    ASSERT_NE(big, nullptr);
    std::memset(big, 0x5a, large);  // all of it is ours (ASan checks)
    EXPECT_EQ(vesk_arena_block_count(arena), blocks + 1);
    EXPECT_EQ(vesk_object_arena(big + large - 1), arena);
    // The current block goes on where it was.
    EXPECT_EQ(bytes(vesk_object_alloc(16, arena)), small + 16);
    EXPECT_FALSE(vesk_object_resize_in_place(big, large, large + 8));
    vesk_object_free(big);
    EXPECT_EQ(vesk_arena_live(arena), 2u);
}

TEST_F(ArenaTest, ABlockWithLiveMemoryOutlivesItsArena) {
    char* kept = bytes(vesk_object_alloc(64, arena));
    std::memset(kept, 1, 64);
    vesk_arena_close(arena);
    arena = nullptr;
    EXPECT_EQ(vesk_object_arena(kept), nullptr);  // detached
    EXPECT_EQ(kept[63], 1);
    vesk_object_free(kept);  // frees the detached block
    // Its granules are forgotten: a new arena's memory is told apart.
    arena = vesk_arena_new();
    void* fresh = vesk_object_alloc(8, arena);
    EXPECT_EQ(vesk_object_arena(fresh), arena);
}

// ---- Aggregate buffers in a design's arena -----------------------------------

namespace {

class ArenaAggregateTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        design = new VeskDesign("arena_aggregates");
    }
    void TearDown() override { delete design; }

    template <class A>
    A* makeList(VeskDesign* in, uint32_t capacity) {
        return vesk_make_in_design<A>(in, nullptr, capacity);
    }

    VeskDesign* design = nullptr;
};

std::vector<double> values(ListOfDouble* l) {
    std::vector<double> r;
    for (uint32_t i = 0; i < l->count(); ++i) r.push_back(l->get(static_cast<int32_t>(i)));
    return r;
}

}  // namespace

TEST_F(ArenaAggregateTest, BuffersComeFromTheAggregatesArena) {
    ListOfDouble* l = makeList<ListOfDouble>(design, 3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(vesk_object_arena(l->data()), design->arena());
    // Right behind the aggregate: one design, one stretch of memory.
    EXPECT_EQ(static_cast<char*>(l->data()), reinterpret_cast<char*>(l) + sizeof(ListOfDouble));
    ListOfDouble loose(3);
    EXPECT_EQ(vesk_object_arena(loose.data()), nullptr);
    loose.add(1.5);
    EXPECT_EQ(loose.get(0), 1.5);
}

TEST_F(ArenaAggregateTest, TheLatestBufferGrowsWhereItIs) {
    ListOfDouble* l = makeList<ListOfDouble>(design, 3);
    void* first = l->data();
    for (int i = 0; i < 50; ++i) l->add(i);
    EXPECT_EQ(l->data(), first);
    EXPECT_GE(l->capacity(), 50u);
    // Slots the aggregate grows into hold the fresh value.
    double* slot = static_cast<double*>(l->slotAddressGrow(l->capacity() + 5));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(l->data(), first);
    EXPECT_EQ(l->get(static_cast<int32_t>(l->count()) - 2), 0.0);
    l->trimInPlace();
    EXPECT_EQ(l->capacity(), l->count());
    // The next allocation starts right after the trimmed buffer.
    VeskPtrList* next = makeList<VeskPtrList>(design, 0);
    EXPECT_EQ(reinterpret_cast<char*>(next), static_cast<char*>(first) + ((l->count() * 8 + 7) & ~7u));
}

TEST_F(ArenaAggregateTest, ABufferThatCannotGrowInPlaceMovesWithItsElements) {
    ListOfDouble* l = makeList<ListOfDouble>(design, 3);
    for (double v : {1.0, 2.0, 3.0}) l->add(v);
    const uint64_t live = vesk_arena_live(design->arena());
    makeList<VeskPtrList>(design, 0);  // now the latest allocation
    void* before = l->data();
    l->add(4.0);
    EXPECT_NE(l->data(), before);
    EXPECT_EQ(vesk_object_arena(l->data()), design->arena());
    EXPECT_EQ(values(l), (std::vector<double>{1, 2, 3, 4}));
    // The old buffer was given back, the new one counted, plus the list.
    EXPECT_EQ(vesk_arena_live(design->arena()), live + 1);
    // trimInPlace leaves a buffer that is not the latest alone.
    makeList<VeskPtrList>(design, 0);
    const uint32_t capacity = l->capacity();
    l->trimInPlace();
    EXPECT_EQ(l->capacity(), capacity);
    // Shrinking by capacity() keeps what fits, wherever the buffer is.
    ASSERT_TRUE(l->capacity(2));
    EXPECT_EQ(values(l), (std::vector<double>{1, 2}));
}

TEST_F(ArenaAggregateTest, DestroyingAggregatesGivesTheirBuffersBack) {
    const uint64_t live = vesk_arena_live(design->arena());
    ListOfDouble* a = makeList<ListOfDouble>(design, 3);
    VeskPtrList* b = makeList<VeskPtrList>(design, 4);
    for (int i = 0; i < 40; ++i) a->add(i);  // moves: b's buffer follows a's
    EXPECT_EQ(vesk_arena_live(design->arena()), live + 4);
    delete a;
    delete b;
    EXPECT_EQ(vesk_arena_live(design->arena()), live);
}

TEST_F(ArenaAggregateTest, AMovedAggregateKeepsItsBufferAfterItsFirstDesignGoes) {
    VeskDesign* first = new VeskDesign("arena_short_lived");
    ListOfDouble* l = makeList<ListOfDouble>(first, 3);
    for (double v : {7.0, 8.0, 9.0}) l->add(v);
    vesk_move_to_design(l, design, nullptr);
    delete first;  // the block holding the list and its buffer is detached
    EXPECT_EQ(l->design(), design);
    EXPECT_EQ(values(l), (std::vector<double>{7, 8, 9}));
    // Growing now takes a buffer of the list's memory's arena: none, the
    // heap; the old one goes back to its detached block.
    for (int i = 0; i < 20; ++i) l->add(i);
    EXPECT_EQ(vesk_object_arena(l->data()), nullptr);
    EXPECT_EQ(l->get(2), 9.0);
    delete l;  // frees the heap buffer, then the detached block with the list
}
