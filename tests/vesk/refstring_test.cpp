// Copy-on-write sharing, null versus empty, and the capacity rules.
#include <gtest/gtest.h>

#include <string>

#include "vesk/refstring.h"

// The default string and one built from nullptr both hold no text at all, while "" gets a real
// buffer holding only the terminator, so callers can tell "no value" from "empty value".
TEST(RefString, NullDiffersFromEmpty) {
    VeskRefString none;
    VeskRefString nullArg(nullptr);
    VeskRefString empty("");
    EXPECT_EQ(none.text(), nullptr);
    EXPECT_EQ(nullArg.text(), nullptr);
    ASSERT_NE(empty.text(), nullptr);
    EXPECT_STREQ(empty.text(), "");
}

// share points b at a's record; shareCount counts the extra holders, so 1 means two strings use
// one buffer. Appending through b copies the text first, which leaves both counts back at 0.
TEST(RefString, WriteAfterShareLeavesOtherUnchanged) {
    VeskRefString a("abc");
    VeskRefString b;
    b.share(a);
    EXPECT_EQ(a.text(), b.text());
    EXPECT_EQ(a.shareCount(), 1);
    b.append("def");
    EXPECT_STREQ(a.text(), "abc");
    EXPECT_STREQ(b.text(), "abcdef");
    EXPECT_EQ(a.shareCount(), 0);
    EXPECT_EQ(b.shareCount(), 0);
}

// Sharing with itself must keep the record and the count unchanged. The copy constructor already
// shares, so b.share(a) on the same record must not raise the count past 1.
TEST(RefString, ShareWithItselfKeepsRecord) {
    VeskRefString a("self");
    const char* before = a.text();
    a.share(a);
    EXPECT_EQ(a.text(), before);
    EXPECT_STREQ(a.text(), "self");
    EXPECT_EQ(a.shareCount(), 0);
    VeskRefString b(a);
    b.share(a);  // already the same record
    EXPECT_EQ(a.shareCount(), 1);
}

TEST(RefString, ShareWithNullGivesNull) {
    VeskRefString a("x"), none;
    a.share(none);
    EXPECT_TRUE(a.isNull());
}

// Capacity includes the terminator. Copying "abcdef" with n 3 gives "abc" and capacity 4. A limit
// of 10 over "ab" stops at the source's end but still sizes the buffer to 11.
TEST(RefString, AssignNCopiesAtMostN) {
    struct Case {
        const char* src;
        uint64_t n;
        const char* want;
        uint64_t capacity;
    } cases[] = {
        {"abcdef", 3, "abc", 4},
        {"ab", 10, "ab", 11},
        {"", 0, "", 1},
    };
    for (const auto& c : cases) {
        VeskRefString s;
        s.assignN(c.src, c.n);
        EXPECT_STREQ(s.text(), c.want) << c.src << " " << c.n;
        EXPECT_EQ(s.capacity(), c.capacity) << c.src << " " << c.n;
    }
}

// reserve never shrinks below what the text needs: 2 keeps the 3 bytes of "ab", and 17 gives
// exactly 17 while the text stays. reserve(0) returns nullptr and leaves the string null.
TEST(RefString, ReserveGrowsExactlyAndZeroReleases) {
    VeskRefString s("ab");
    EXPECT_EQ(s.capacity(), 3u);
    s.reserve(2);
    EXPECT_EQ(s.capacity(), 3u);
    s.reserve(17);
    EXPECT_EQ(s.capacity(), 17u);
    EXPECT_STREQ(s.text(), "ab");
    EXPECT_EQ(s.reserve(0), nullptr);
    EXPECT_TRUE(s.isNull());
}

// Appending nullptr or zero characters to a null string keeps it null. appendN takes at most n
// characters, so "lo world" with 2 adds only "lo".
TEST(RefString, AppendToSharedAndToNull) {
    VeskRefString none;
    none.append(nullptr);
    EXPECT_TRUE(none.isNull());
    none.append("x");
    EXPECT_STREQ(none.text(), "x");
    VeskRefString n2;
    n2.appendN("hello", 0);
    EXPECT_TRUE(n2.isNull());
    n2.appendN("hello", 3);
    EXPECT_STREQ(n2.text(), "hel");
    n2.appendN("lo world", 2);
    EXPECT_STREQ(n2.text(), "hello");
}

// The source is the string's own buffer, so it must be read before that buffer grows or is
// replaced. t shares s, so t's append unshares first and leaves s at "abab".
TEST(RefString, AppendOwnText) {
    VeskRefString s("ab");
    s.append(s.text());
    EXPECT_STREQ(s.text(), "abab");
    VeskRefString t(s);
    t.append(t.text());
    EXPECT_STREQ(t.text(), "abababab");
    EXPECT_STREQ(s.text(), "abab");
}

TEST(RefString, AssignNullReleases) {
    VeskRefString a("x");
    VeskRefString b(a);
    b.assign(nullptr);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(a.shareCount(), 0);
    a.assign("longer text");
    EXPECT_STREQ(a.text(), "longer text");
}

// UINT64_MAX as a count copies the whole source, and assignN then sizes the buffer to the text (4
// for "abc"), not to the count plus one.
TEST(RefString, NoLimitCountsCopyTheWholeSource) {
    VeskRefString s;
    s.assignN("abc", UINT64_MAX);
    EXPECT_STREQ(s.text(), "abc");
    EXPECT_EQ(s.capacity(), 4u);
    s.appendN("def", UINT64_MAX);
    EXPECT_STREQ(s.text(), "abcdef");
    EXPECT_GE(s.capacity(), 7u);
}

// Even an empty append is a write, so b gets its own copy and a's share count drops to 0.
TEST(RefString, AppendEmptyToSharedUnshares) {
    VeskRefString a("x");
    VeskRefString b(a);
    b.append("");
    EXPECT_NE(a.text(), b.text());
    EXPECT_STREQ(b.text(), "x");
    EXPECT_EQ(a.shareCount(), 0);
}

TEST(RefString, AppendsReserveTheTextTakenAndGrowGeometrically) {
    // A large limit is a limit, not a request for room.
    VeskRefString s("ab");
    // A limit of 2^40 on "cd" must not be reserved: the capacity stays below 64.
    s.appendN("cd", uint64_t(1) << 40);
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_LT(s.capacity(), 64u);
    // A run of appends reallocates a logarithmic number of times.
    uint32_t reallocations = 0;
    uint64_t capacity = s.capacity();
    std::string expected = "abcd";
    // 10000 appends of three characters grow the text to about 30004 characters. At most 20
    // capacity changes are allowed, which geometric growth from a small start meets: doubling
    // needs about 15.
    for (int i = 0; i < 10000; ++i) {
        s.append("xyz");
        expected += "xyz";
        if (s.capacity() != capacity) ++reallocations, capacity = s.capacity();
    }
    EXPECT_EQ(s.text(), expected);
    EXPECT_LE(reallocations, 20u);
}
