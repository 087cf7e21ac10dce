// ARM collections (keys, removal, reports, destruction) and the ARM cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_collection.h"
#include "arm/framework/arm_registry.h"
#include "arm_fixture.h"
#include "arm_test_class.h"
#include "vesk/design.h"

namespace {

// What happened to the elements, in order: "unset 2", "drop 2", "delete 2".
std::vector<std::string> g_log;

// Element that logs "unset", "drop" and "delete" with its id into g_log, so tests can check which
// calls the collection makes and in what order; its key is fixed at construction and it always
// reports itself as set.
class TestElement : public ARMCollectionElement {
public:
    TestElement(int id, double key) : id_(id), key_(key) {}
    // Logging here shows when the collection frees the element, which is after its unset or drop.
    ~TestElement() override { g_log.push_back("delete " + std::to_string(id_)); }
    void display() override {}
    VeskRefString report() override { return VeskRefString(("element " + std::to_string(id_)).c_str()); }
    void get_path(VeskPtrList&) override {}
    double key() override { return key_; }
    VeskObject* value() override { return nullptr; }
    ARMObject* owner() override { return nullptr; }
    bool isset() override { return true; }
    void unset() override { g_log.push_back("unset " + std::to_string(id_)); }
    void drop_back_pointer() override { g_log.push_back("drop " + std::to_string(id_)); }
    int id_;
    double key_;
};

// Collection whose keyed flag is chosen per test; add hands a new heap element to append, and from
// then on the collection frees it on removal, clear or destruction.
class TestCollection : public ARMCollection {
public:
    explicit TestCollection(bool keyed) : keyed_(keyed) {}
    bool is_keyed() override { return keyed_; }
    TestElement* add(int id, double key = kArmNoKey) {
        auto* e = new TestElement(id, key);
        append(e);
        return e;
    }
    // Ids in index order; the cast holds because add is the only way elements enter.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (uint32_t i = 0; i < count(); ++i) out.push_back(static_cast<TestElement*>(get(i))->id_);
        return out;
    }
    bool keyed_;
};

class ArmCollections : public testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

// Expected next keys: unkeyed gives kArmNoKey; keyed gives the largest key plus one (1, 5, 3 gives
// 6; -4 gives -3); an empty keyed collection gives 0, and one whose elements all lack keys gives
// 1.
TEST_F(ArmCollections, NextKeyFollowsTheLargestKey) {
    struct Case {
        const char* what;
        bool keyed;
        std::vector<double> keys;
        double next;
    } cases[] = {
        {"unkeyed", false, {1, 5}, kArmNoKey},
        {"empty keyed", true, {}, 0},
        {"keyed 1 5 3", true, {1, 5, 3}, 6},
        {"keyed without keys", true, {kArmNoKey, kArmNoKey}, 1},
        {"keyed negative", true, {-4}, -3},
    };
    for (const Case& c : cases) {
        TestCollection collection(c.keyed);
        int id = 0;
        // Ids start at 1 so each element can be told apart in the log and in ids().
        for (double k : c.keys) collection.add(++id, k);
        EXPECT_EQ(collection.next_key(), c.next) << c.what;
    }
}

// With keys 3, 1, 3 and none, find_key returns the lowest index holding the key, and sort_by_key
// puts the no-key element before every real key.
TEST_F(ArmCollections, KeysFindSortAndPrint) {
    TestCollection collection(true);
    collection.add(1, 3);
    collection.add(2, 1);
    collection.add(3, 3);
    collection.add(4);
    auto* keyed = static_cast<TestElement*>(collection.find_key(3));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->id_, 1);  // the lower index
    auto* unkeyed = static_cast<TestElement*>(collection.find_key(kArmNoKey));
    ASSERT_NE(unkeyed, nullptr);
    EXPECT_EQ(unkeyed->id_, 4);
    EXPECT_EQ(collection.find_key(7), nullptr);
    // After sorting, id 4 (no key) comes first and id 2 (key 1) second.
    collection.sort_by_key();
    EXPECT_EQ(collection.ids().front(), 4);  // the no-key value is the smallest
    EXPECT_EQ(collection.ids()[1], 2);

    struct Case {
        double key;
        const char* text;
    } cases[] = {{kArmNoKey, "*"}, {3, "3"}, {2.5, "2.5"}, {-1e21, "-1e+21"}, {1234567, "1.23457e+06"}, {0.0001, "0.0001"}};
    for (const Case& c : cases) EXPECT_STREQ(TestElement(0, c.key).key_text().text(), c.text);
}

// remove_at(1) on one element is refused as out of range; a foreign element or null is also
// refused. A real removal unsets and then deletes the element, and the emptied collection frees
// its buffer.
TEST_F(ArmCollections, RemovalUnsetsThenDeletes) {
    TestCollection collection(false);
    TestElement* only = collection.add(1);
    EXPECT_FALSE(collection.remove_at(1));
    TestElement stranger(9, 0);
    EXPECT_FALSE(collection.remove(&stranger));
    EXPECT_FALSE(collection.remove(nullptr));
    EXPECT_TRUE(collection.remove(only));
    EXPECT_EQ(collection.count(), 0u);
    EXPECT_EQ(collection.elements.items, nullptr);  // the buffer is released
    EXPECT_EQ(collection.elements.capacity, 0u);
    EXPECT_EQ(g_log, (std::vector<std::string>{"unset 1", "delete 1"}));

    g_log.clear();
    collection.clear();  // empty: nothing
    EXPECT_TRUE(g_log.empty());
    for (int id = 1; id <= 4; ++id) collection.add(id);
    // Removing index 1 from ids 1 to 4 drops id 2 and closes the gap in order.
    EXPECT_TRUE(collection.remove_at(1));
    EXPECT_EQ(collection.ids(), (std::vector<int>{1, 3, 4}));
    g_log.clear();
    // clear walks from the last index down, unsetting each element before deleting it.
    collection.clear();  // last first
    EXPECT_EQ(g_log, (std::vector<std::string>{"unset 4", "delete 4", "unset 3", "delete 3", "unset 1", "delete 1"}));
    EXPECT_EQ(collection.get(0), nullptr);
}

// Capacity starts at 10 on the first add and reaches 20 at the eleventh; report joins element
// reports with "\n * " and is empty for no elements.
TEST_F(ArmCollections, GrowthAndReports) {
    TestCollection collection(false);
    EXPECT_STREQ(collection.report().text(), "");
    collection.add(1);
    EXPECT_EQ(collection.elements.capacity, 10u);
    EXPECT_STREQ(collection.report().text(), "element 1");
    collection.add(2);
    EXPECT_STREQ(collection.report().text(), "element 1\n * element 2");
    for (int id = 3; id <= 11; ++id) collection.add(id);
    EXPECT_EQ(collection.elements.capacity, 20u);
    // A null append is refused, so the count stays at 11.
    collection.append(nullptr);  // refused
    EXPECT_EQ(collection.count(), 11u);
}

// Destroying a collection lets every element drop its hold on its value
// and frees the elements (they are not unset: the AIM data stays).
TEST_F(ArmCollections, DestructionDropsBackPointersAndFreesElements) {
    {
        TestCollection collection(true);
        collection.add(1, 1);
        collection.add(2, 2);
    }
    // Every drop comes before any delete, each pass running in index order, and no element is
    // unset.
    EXPECT_EQ(g_log, (std::vector<std::string>{"drop 1", "drop 2", "delete 1", "delete 2"}));
}

// The stub refuses a null collection and otherwise removes like remove does.
TEST_F(ArmCollections, RemoveThroughTheStub) {
    TestCollection collection(false);
    TestElement* e = collection.add(1);
    EXPECT_FALSE(arm_collection_remove(nullptr, nullptr, e));
    EXPECT_TRUE(arm_collection_remove(nullptr, &collection, e));
    EXPECT_EQ(collection.count(), 0u);
}

// ---- The cursor ------------------------------------------------------------------------

// A second class on the same root entity.
class TestOtherEnd : public TestSlotEnd {
public:
    using TestSlotEnd::TestSlotEnd;
    // Reports the manager code of another class, so the cursor counts this object as a second
    // class on the same root.
    uint32_t manager_type() const override { return arm_class_code(arm_class_position("Flat_slot_end_type")); }
};

// The schema is set up once per suite; each test gets a fresh empty design.
class ArmCursorTest : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = new VeskDesign("arm_cursor", aim_schema_design()); }
    void TearDown() override { delete design_; }
    // Runs a cursor restricted to `code` (0 means every class) until it yields null, then checks
    // that one more next still yields null.
    std::vector<KVModule*> all(uint32_t code) {
        ARMCursor cursor(design_);
        cursor.type_code = code;
        std::vector<KVModule*> out;
        while (KVModule* k = cursor.next()) out.push_back(k);
        EXPECT_EQ(cursor.next(), nullptr);  // and null after the end
        return out;
    }
    VeskDesign* design_ = nullptr;
};

TEST_F(ArmCursorTest, ADesignWithoutArmObjectsGivesNothing) {
    auto* p = vesk_make_in_design<stp_cartesian_point>(design_, nullptr);
    p->setComment("a manager that is no ARM object");
    // The point only gets a comment manager, which is not an ARM object, so neither filter finds
    // anything.
    arm_gc_info(p);
    EXPECT_TRUE(all(0).empty());
    EXPECT_TRUE(all(TestSlotEnd::code()).empty());
}

// Three objects sit on one root in creation order, and a fourth has its own root; the unfiltered
// cursor returns all four in that order.
TEST_F(ArmCursorTest, EveryObjectInChainOrderOrOneClass) {
    auto* root = vesk_make_in_design<stp_slot_end>(design_, nullptr);
    root->setComment("first manager");
    TestSlotEnd* first = TestSlotEnd::create_for_root(root, false);
    auto* other = new TestOtherEnd(root);
    arm_attach_object(other, root);
    TestSlotEnd* second = TestSlotEnd::create_for_root(root, false);
    TestSlotEnd* elsewhere = TestSlotEnd::create(design_);

    const std::vector<KVModule*> every = all(0);
    ASSERT_EQ(every.size(), 4u);
    EXPECT_EQ(std::vector<KVModule*>(every.begin(), every.begin() + 3),
              (std::vector<KVModule*>{first, other, second}));
    EXPECT_EQ(every[3], elsewhere);
    // One class: at most one object per instance, never the other class.
    EXPECT_EQ(all(TestSlotEnd::code()), (std::vector<KVModule*>{first, elsewhere}));
    EXPECT_EQ(all(other->manager_type()), (std::vector<KVModule*>{other}));
    // A comment manager code matches no ARM object.
    EXPECT_TRUE(all(kVeskCommentManagerCode).empty());
    EXPECT_EQ(arm_cursor_next_stub(nullptr), nullptr);
}

}  // namespace
