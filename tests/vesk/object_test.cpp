// Persistent objects outside designs: default virtual operations and their
// reports, the manager chain, comments, identifiers, the pending-creation
// stack and the string store.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel_fixture.h"
#include "vesk/store.h"

namespace {

class ObjectTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
};

// Global count of CountingManager destructions; each test that reads it sets it to zero first.
int g_destroyed = 0;

class CountingManager : public VeskManager {
public:
    // The code is chosen per instance so several managers can share one; tag only tells same-code
    // instances apart.
    explicit CountingManager(uint32_t code, int tag = 0) : code_(code), tag(tag) {}
    ~CountingManager() override { ++g_destroyed; }
    uint32_t typeCode() const override { return code_; }
    uint32_t code_;
    int tag;
};

class ManagerA : public VeskManager {
public:
    // The macro gives each class a runtime code, checked in RuntimeCodesInOrderOfFirstUse.
    VESK_RUNTIME_MANAGER_CODE()
};

class ManagerB : public VeskManager {
public:
    VESK_RUNTIME_MANAGER_CODE()
};

}  // namespace

// resize() reports under the name "size()"; each call returns a neutral value and leaves one error
// line, all of which are gathered by captureMessages for the checks below.
TEST_F(ObjectTest, UnsupportedOperationsReport1035) {
    VeskObject o;
    std::string text = captureMessages([&] {
        EXPECT_FALSE(o.resize(3, -1));
        EXPECT_FALSE(o.capacity(4u));
        EXPECT_EQ(o.capacity(), 1u);
        EXPECT_EQ(o.data(), nullptr);
        EXPECT_EQ(o.slotAddress(nullptr, 0), nullptr);
    });
    // Every operation name must appear in the exact "VESK: error: <op>: Invalid method on
    // 'VeskObject' object." form; on a miss, the op and the whole captured text are printed.
    for (const char* op : {"size()", "capacity()", "data()", "slotAddress()"})
        EXPECT_NE(text.find(std::string("VESK: error: ") + op + ": Invalid method on 'VeskObject' object."),
                  std::string::npos)
            << op << "\n"
            << text;
    // A lone object counts as one entry of one element whose element size is the object's own
    // size.
    EXPECT_EQ(o.entries(), 1u);
    EXPECT_EQ(o.size(), 1u);
    EXPECT_EQ(o.elementSize(), sizeof(VeskObject));
    EXPECT_TRUE(o.isSame(&o));
    EXPECT_FALSE(o.isSame(nullptr));
}

// The entity is seen through a VeskObject pointer, so typeName() and isaType() must come from the
// dynamic type; isaType() accepts t_root and VeskStructure but not t_multi.
TEST_F(ObjectTest, TypeNameAndIsaOfAnEntity) {
    t_both b;
    VeskObject* o = &b;
    EXPECT_STREQ(o->typeName(), "t_both");
    EXPECT_TRUE(o->isaType(&t_root::typePtr));
    EXPECT_TRUE(o->isaType(&VeskStructure::typePtr));
    EXPECT_FALSE(o->isaType(&t_multi::typePtr));
    EXPECT_EQ(o->objectStart(), static_cast<void*>(&b));
    EXPECT_EQ(o->design(), nullptr);
    EXPECT_EQ(o->section(), nullptr);
    EXPECT_FALSE(o->isPersistent());
    EXPECT_EQ(o->entityNumber(), 0);
    // A structure has slots; without an attribute it says so.
    std::string text = captureMessages([&] { EXPECT_EQ(o->slotAddress(nullptr, 0), nullptr); });
    EXPECT_NE(text.find("VESK: warning: slotAddress: No attribute specified."), std::string::npos) << text;
}

TEST_F(ObjectTest, ManagerChainFindsFirstRemovesFirstDestroysAll) {
    g_destroyed = 0;
    {
        VeskObject o;
        auto* first = new CountingManager(40, 1);
        auto* other = new CountingManager(41, 2);
        auto* second = new CountingManager(40, 3);
        o.addManager(first);
        o.addManager(other);
        o.addManager(second);
        EXPECT_EQ(o.managers(), first);
        EXPECT_EQ(first->next, other);
        EXPECT_EQ(other->next, second);
        EXPECT_EQ(o.findManager(40), first);
        EXPECT_EQ(o.findManager(42), nullptr);
        // Only the first manager with code 40 (tag 1) is unlinked and destroyed, so the count
        // becomes 1 and the later code-40 manager is then found.
        o.removeManager(40);
        EXPECT_EQ(g_destroyed, 1);
        EXPECT_EQ(o.findManager(40), second);
        // With first gone, the chain now starts at other.
        EXPECT_EQ(o.managers(), other);
        o.removeManager(99);  // none: nothing
        EXPECT_EQ(g_destroyed, 1);
    }
    // Leaving the scope destroys the object, which deletes the two managers still chained: 1 + 2 =
    // 3.
    EXPECT_EQ(g_destroyed, 3);
}

TEST_F(ObjectTest, RuntimeCodesInOrderOfFirstUse) {
    ManagerB b;
    ManagerA a;
    uint32_t codeB = b.typeCode();
    uint32_t codeA = a.typeCode();
    EXPECT_GE(codeB, kVeskFirstRuntimeManagerCode);
    // ManagerB's code was asked for first, so ManagerA takes the next one.
    EXPECT_EQ(codeA, codeB + 1);
    EXPECT_EQ(b.typeCode(), codeB);  // kept
    // A new ManagerB instance reports the same code, so the code belongs to the class.
    EXPECT_EQ(ManagerB().typeCode(), codeB);
    // A plain VeskManager has no runtime code and reports 0.
    EXPECT_EQ(VeskManager().typeCode(), 0u);
}

TEST_F(ObjectTest, CommentManagerMadeOnlyForText) {
    VeskObject o;
    // Neither empty nor null text creates a comment manager.
    vesk_set_comment(&o, "");
    vesk_set_comment(&o, nullptr);
    EXPECT_EQ(o.findManager(kVeskCommentManagerCode), nullptr);
    EXPECT_EQ(o.comment(), nullptr);
    char buffer[] = "first note";
    o.setComment(buffer);
    // The text was copied when set, so changing the caller's buffer leaves the comment as it was.
    std::strcpy(buffer, "changed!!!");
    EXPECT_STREQ(o.comment(), "first note");
    o.setComment("second");
    EXPECT_STREQ(vesk_comment(&o), "second");
    o.setComment(nullptr);  // releases the text, keeps the manager
    EXPECT_NE(o.findManager(kVeskCommentManagerCode), nullptr);
    EXPECT_EQ(o.comment(), nullptr);
    // Once the manager exists, an empty string is stored as an empty comment rather than ignored.
    o.setComment("");
    EXPECT_STREQ(o.comment(), "");
    vesk_set_comment(nullptr, "x");
    EXPECT_EQ(vesk_comment(nullptr), nullptr);
}

TEST_F(ObjectTest, IdentifierIsKeptInTheObjectWithoutAManager) {
    VeskObject o;
    EXPECT_EQ(o.oid(), 0u);
    o.setOid(0x5001);
    EXPECT_EQ(o.oid(), 0x5001u);
    o.setOid(0);
    EXPECT_EQ(o.oid(), 0u);
    o.setOid(7);
    // assignOid replaces the 7 set just before.
    o.assignOid(9);
    EXPECT_EQ(o.oid(), 9u);
    // An identifier costs no manager, and none stands in the chain.
    EXPECT_EQ(o.managers(), nullptr);
    // The identifier takes room in the object itself: six pointers' worth in all.
    EXPECT_EQ(sizeof(VeskObject), 6 * sizeof(void*));
}

TEST_F(ObjectTest, StoredValuesAndTexts) {
    t_left l;
    l.storeInt(&l.root_id, 12);
    l.storeDouble(&l.weight, 2.5);
    EXPECT_EQ(l.root_id, 12);
    EXPECT_EQ(l.weight, 2.5);
    char caller[] = "caller's text";
    // The text is copied into the string store and the field is pointed at the copy, which is also
    // returned.
    char* stored = vesk_store_string(&l, &l.label, caller);
    EXPECT_EQ(stored, l.label);
    EXPECT_NE(stored, caller);
    caller[0] = 'X';
    EXPECT_STREQ(l.label, "caller's text");
    // Storing null returns null and clears the field.
    EXPECT_EQ(vesk_store_string(&l, &l.label, nullptr), nullptr);
    EXPECT_EQ(l.label, nullptr);
}

TEST_F(ObjectTest, CreationTakesItsAnnouncementOnlyWhenOnTop) {
    const uint32_t before = vesk_pending_creations();
    alignas(VeskObject) unsigned char memory[sizeof(VeskObject)];
    // Announcing pushes the address onto the pending-creation stack; only a constructor running at
    // that address pops it.
    vesk_announce_creation(memory, nullptr);
    EXPECT_EQ(vesk_pending_creations(), before + 1);
    VeskObject elsewhere;  // not the announced address: outside every design
    EXPECT_EQ(vesk_pending_creations(), before + 1);
    // Placement construction at the announced address takes the announcement; the destructor must
    // then be called by hand.
    auto* o = new (memory) VeskObject();
    EXPECT_EQ(vesk_pending_creations(), before);
    o->~VeskObject();
}

TEST_F(ObjectTest, NestedCreationsUpTo255) {
    const uint32_t before = vesk_pending_creations();
    // The stack must start empty, since 255 announcements reach the limit.
    ASSERT_EQ(before, 0u);
    static unsigned char memory[255][sizeof(VeskObject)];
    for (auto& m : memory) vesk_announce_creation(m, nullptr);
    EXPECT_EQ(vesk_pending_creations(), 255u);
    // Constructors take their announcements last in, first out.
    for (int i = 254; i >= 0; --i) {
        auto* o = new (memory[i]) VeskObject();
        o->~VeskObject();
    }
    EXPECT_EQ(vesk_pending_creations(), 0u);
}

// The death test runs in a child process, so the fatal exit does not end the suite; reaching
// std::exit(0) would give code 0 and fail.
TEST_F(ObjectTest, The256thNestedCreationIsFatal) {
    EXPECT_EXIT(
        {
            static unsigned char memory[256][sizeof(VeskObject)];
            for (auto& m : memory) vesk_announce_creation(m, nullptr);
            std::exit(0);  // not reached: the 256th announcement ends the process
        },
        testing::ExitedWithCode(1), "");
}

// With no design, newInstanceIn makes an object outside every design and leaves no announcement
// pending.
TEST_F(ObjectTest, CreateCallbackOutsideAnyDesign) {
    VeskObject* o = t_root::typePtr.get()->newInstanceIn(nullptr, nullptr, 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->design(), nullptr);
    EXPECT_EQ(vesk_pending_creations(), 0u);
    delete o;
}

TEST(StoreTest, LargeTextTakesABlockOfItsOwnSize) {
    VeskStore* s = vesk_store_new(512, 1024);
    char* small = vesk_store_alloc_chars(s, 10);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(s->charBlockCount, 1);
    std::string big(2000, 'x');
    char* copy = vesk_store_text(s, big.c_str());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(s->charBlockCount, 2);
    // 2001 is the 2000 characters plus the terminating zero.
    EXPECT_EQ(s->charEnd - s->charBlocks, 1024 + 2001);
    EXPECT_EQ(std::string(copy), big);
    // The large block became the current one; the rest of the first block
    // is not used again.
    char* after = vesk_store_alloc_chars(s, 4);
    EXPECT_EQ(s->charBlockCount, 2);
    // The next small allocation follows the copy directly inside the large block.
    EXPECT_EQ(after, copy + 2001);
    auto* words = static_cast<uint64_t*>(vesk_store_alloc_words(s, 20));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0] | words[1] | words[2], 0u);
    // 20 bytes took three 8-byte words (24 bytes), so the next request starts at words + 3; those
    // three words were returned zeroed.
    EXPECT_EQ(vesk_store_alloc_words(s, 9), words + 3);
    EXPECT_EQ(vesk_store_text(s, nullptr), nullptr);
    vesk_store_free(s);
    // vesk_string_store gives the same store on each call.
    EXPECT_EQ(vesk_string_store(), vesk_string_store());
}
