// AVL trees: the rotation cases, balance invariants under random insertion,
// in-order iteration, id chains and name lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/vesk/message_capture.h"
#include "vesk/avl.h"

namespace {

// Gives the named entry class a constructor that sets the name, so the tests can build named
// entries on the stack; the tests below rely on names that differ only in case getting the same
// id.
class Named : public NamedVeskAvlTreeEntry {
public:
    explicit Named(const char* name) { setName(name); }
};

// Height of the subtree; checks order, balance fields and the AVL bound on
// the way and counts the violations.
int checkedHeight(VeskAvlTreeEntry* n, uint64_t lo, uint64_t hi, int& faults) {
    // An empty subtree has height 0, so a leaf comes out at height 1 with an expected balance of
    // 0.
    if (!n) return 0;
    // lo and hi are the inclusive bounds set by the ancestors, so an id on the wrong side of any
    // ancestor is counted here, not only one on the wrong side of its parent.
    if (n->id < lo || n->id > hi) ++faults;
    int l = checkedHeight(n->left, lo, uint64_t(n->id) - 1, faults);
    // Widening to 64 bits keeps id + 1 from wrapping to 0 when the id is UINT32_MAX.
    int r = checkedHeight(n->right, uint64_t(n->id) + 1, hi, faults);
    // The stored balance must equal the right height minus the left height, and the two heights
    // may differ by at most 1; a node that breaks both rules still counts once.
    if (n->balance != r - l || r - l > 1 || l - r > 1) ++faults;
    return 1 + std::max(l, r);
}

// Appends ids left, node, right, which gives ascending order for a well-ordered tree.
void inOrder(VeskAvlTreeEntry* n, std::vector<uint32_t>& ids) {
    if (!n) return;
    inOrder(n->left, ids);
    ids.push_back(n->id);
    inOrder(n->right, ids);
}

// Each entry sits behind a unique_ptr so its address stays fixed while the vector grows, because
// the tree links entries by raw pointer.
std::vector<std::unique_ptr<VeskAvlTreeEntry>> plainEntries(const std::vector<uint32_t>& ids) {
    std::vector<std::unique_ptr<VeskAvlTreeEntry>> v;
    for (uint32_t id : ids) {
        v.push_back(std::make_unique<VeskAvlTreeEntry>());
        v.back()->id = id;
    }
    return v;
}

// vesk_avl_add takes the root by address because a rotation can put a different entry on top.
VeskAvlTreeEntry* build(std::vector<std::unique_ptr<VeskAvlTreeEntry>>& entries) {
    VeskAvlTreeEntry* root = nullptr;
    for (auto& e : entries) vesk_avl_add(&root, e.get());
    return root;
}

}  // namespace

// A fresh entry has balance -1, not 0; RotationCases below relies on this difference.
TEST(Avl, NewEntryIsOutsideAnyTree) {
    VeskAvlTreeEntry e;
    EXPECT_EQ(e.balance, -1);
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.left, nullptr);
    EXPECT_EQ(e.right, nullptr);
    EXPECT_EQ(e.nextEqual, nullptr);
}

// Each of the four insertion orders of 1, 2 and 3 makes a three-long chain that must end as root 2
// with children 1 and 3, all three with balance 0.
TEST(Avl, RotationCases) {
    struct Case {
        std::vector<uint32_t> ids;
        uint32_t root, left, right;
    } cases[] = {
        {{1, 2, 3}, 2, 1, 3},  // single rotation left
        {{3, 2, 1}, 2, 1, 3},  // single rotation right
        {{3, 1, 2}, 2, 1, 3},  // double rotation
        {{1, 3, 2}, 2, 1, 3},  // double rotation, mirrored
    };
    for (const auto& c : cases) {
        auto entries = plainEntries(c.ids);
        VeskAvlTreeEntry* root = entries[0].get();
        // vesk_avl_insert is called straight on the first entry here, so it is given the in-tree
        // balance 0 by hand in place of the -1 of a fresh entry.
        root->balance = 0;
        // Insert returns the root, which changes whenever the rotation happens at the top.
        for (size_t i = 1; i < entries.size(); ++i) root = vesk_avl_insert(root, entries[i].get());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->id, c.root);
        ASSERT_NE(root->left, nullptr);
        ASSERT_NE(root->right, nullptr);
        EXPECT_EQ(root->left->id, c.left);
        EXPECT_EQ(root->right->id, c.right);
        EXPECT_EQ(root->balance, 0);
        EXPECT_EQ(root->left->balance, 0);
        EXPECT_EQ(root->right->balance, 0);
    }
}

TEST(Avl, RotationBelowTheRootKeepsTheRoot) {
    // 5 with 3 and 8; then 9, 10 rebalance the right subtree only.
    auto entries = plainEntries({5, 3, 8, 9, 10});
    VeskAvlTreeEntry* root = build(entries);
    // After 5, 3, 8, 9 the root has balance +1; inserting 10 unbalances only 8, whose left
    // rotation makes 9 the parent of 8 and 10, while 5 stays the root.
    EXPECT_EQ(root, entries[0].get());
    ASSERT_NE(root->right, nullptr);
    EXPECT_EQ(root->right->id, 9u);
    int faults = 0;
    checkedHeight(root, 0, UINT32_MAX, faults);
    EXPECT_EQ(faults, 0);
}

TEST(Avl, RandomInsertionsStayBalanced) {
    // The fixed seed makes a failing round repeat exactly.
    std::mt19937 rng(2024);
    for (int round = 0; round < 50; ++round) {
        std::vector<uint32_t> ids;
        int n = 1 + int(rng() % 400);
        uint32_t range = round % 2 ? 200 : UINT32_MAX;  // many duplicates, or few
        // Every fifth round inserts 0 to n - 1 in ascending order, the order that forces the most
        // rotations; the others draw random ids.
        for (int i = 0; i < n; ++i) ids.push_back(round % 5 == 0 ? uint32_t(i) : rng() % range);
        auto entries = plainEntries(ids);
        VeskAvlTreeEntry* root = nullptr;
        std::set<uint32_t> seen;
        for (auto& e : entries) {
            vesk_avl_add(&root, e.get());
            seen.insert(e->id);
            int faults = 0;
            // The tree is checked after every insertion so the message names the id that broke it.
            checkedHeight(root, 0, UINT32_MAX, faults);
            ASSERT_EQ(faults, 0) << "round " << round << " after id " << e->id;
        }
        // In-order iteration gives every distinct id once, ascending.
        std::vector<uint32_t> order;
        inOrder(root, order);
        EXPECT_EQ(order, std::vector<uint32_t>(seen.begin(), seen.end()));
        // The height stays within the AVL bound 1.44 log2(n + 2).
        int faults = 0;
        int height = checkedHeight(root, 0, UINT32_MAX, faults);
        // 1.4405 is the AVL height constant; for 100 distinct ids the bound is 1.4405 × log2(102)
        // ≈ 9.6, so a height of 10 fails.
        EXPECT_LE(height, 1.4405 * std::log2(double(seen.size()) + 2)) << seen.size();
        for (uint32_t id : seen) {
            VeskAvlTreeEntry* found = root->findId(id);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->id, id);
        }
        // One past the largest id cannot be in the tree; n is at least 1, so seen is never empty
        // here.
        EXPECT_EQ(root->findId(seen.empty() ? 0 : *seen.rbegin() + 1), nullptr);
    }
}

// Plain entries compare by id alone, so the second 7 is neither added nor chained and findId still
// returns the first.
TEST(Avl, PlainDuplicatesAreNotChained) {
    auto entries = plainEntries({7, 7, 3});
    VeskAvlTreeEntry* root = build(entries);
    EXPECT_EQ(root, entries[0].get());
    EXPECT_EQ(root->nextEqual, nullptr);
    EXPECT_EQ(root->findId(7), entries[0].get());
    // Inserting an entry already in the tree changes nothing.
    EXPECT_EQ(vesk_avl_insert(root, entries[2].get()), root);
    EXPECT_EQ(entries[2]->nextEqual, nullptr);
    // A null entry leaves the tree as it was.
    EXPECT_EQ(vesk_avl_insert(root, nullptr), root);
}

TEST(Avl, NamesShareAChainByHash) {
    Named point("Point"), upper("POINT"), mixed("PoInT"), other("line"), again("Point");
    VeskAvlTreeEntry* root = nullptr;
    // Insertion order is Point, line, POINT, PoInT, then the second Point.
    for (Named* e : {&point, &other, &upper, &mixed, &again}) vesk_avl_add(&root, e);
    EXPECT_EQ(point.id, upper.id);
    // New chain members go right after the node; the duplicate name is refused.
    VeskAvlTreeEntry* node = root->findId(point.id);
    ASSERT_EQ(node, &point);
    // Because each new member is linked right after the node, the later PoInT ends up ahead of
    // POINT.
    EXPECT_EQ(point.nextEqual, &mixed);
    EXPECT_EQ(mixed.nextEqual, &upper);
    EXPECT_EQ(upper.nextEqual, nullptr);
    EXPECT_EQ(again.nextEqual, nullptr);

    struct Case {
        const char* text;
        VeskAvlTreeEntry* exact;
        VeskAvlTreeEntry* insensitive;
    } cases[] = {
        {"POINT", &upper, &point},
        {"point", nullptr, &point},
        {"PoInT", &mixed, &point},
        {"line", &other, &other},
        {"LINE", nullptr, &other},
        {"circle", nullptr, nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // find needs the exact case; find_insensitive returns the chain's head, Point, for any
        // case form of it.
        EXPECT_EQ(root->find(c.text), c.exact);
        EXPECT_EQ(root->find_insensitive(c.text), c.insensitive);
    }
}

// compare returns -1, 0 or 1; "abc" against "abcd" is -1 because the shorter prefix sorts first.
TEST(Avl, NamedComparisons) {
    Named a("abc"), b("abd"), c("abc");
    EXPECT_EQ(a.compare("abc"), 0);
    EXPECT_EQ(a.compare("abb"), 1);
    EXPECT_EQ(a.compare("abcd"), -1);
    EXPECT_EQ(a.compare(&b), -1);
    EXPECT_EQ(b.compare(&a), 1);
    EXPECT_EQ(a.compare(&c), 0);
    EXPECT_EQ(a.compare(&a), 0);
}

// 0xF0000000 is above INT32_MAX, so a 32-bit id difference read as signed would get the wrong
// sign: 1 - 0xF0000000 comes out positive.
TEST(Avl, PlainComparisonsKeepTheirSign) {
    VeskAvlTreeEntry small, large;
    small.id = 1;
    large.id = 0xF0000000u;
    EXPECT_LT(small.compare(&large), 0);
    EXPECT_GT(large.compare(&small), 0);
    EXPECT_LT(small.compare(uint32_t(0xF0000000u)), 0);
    EXPECT_EQ(large.compare(uint32_t(0xF0000000u)), 0);
}

// Each base-class lookup must print an error naming the operation and return the failure value.
TEST(Avl, BaseOperationsMustBeOverridden) {
    VeskAvlTreeEntry e, other;
    struct Case {
        const char* operation;
        std::function<bool()> call;  // true when the failure value came back
    } cases[] = {
        {"find (char *)", [&] { return e.find("x") == nullptr; }},
        {"find (VeskAvlTreeEntry *)", [&] { return e.find(&other) == nullptr; }},
        {"find_insensitive()", [&] { return e.find_insensitive("x") == nullptr; }},
        {"compare()", [&] { return e.compare("x") == 0; }},
    };
    for (const auto& c : cases) {
        bool failed = false;
        // captureMessages collects what is printed while the lambda runs, so the error text can be
        // searched.
        std::string out = captureMessages([&] { failed = c.call(); });
        EXPECT_TRUE(failed) << c.operation;
        std::string want = std::string("error: VeskAvlTreeEntry::") + c.operation + ": Function must be overridden.";
        EXPECT_NE(out.find(want), std::string::npos) << out;
    }
    // Named entries answer the text forms but not the entry lookup.
    Named n("x");
    // Named supplies the text lookups but not the entry lookup, so this call still reports the
    // base-class error.
    std::string out = captureMessages([&] { EXPECT_EQ(n.find(&other), nullptr); });
    EXPECT_NE(out.find("find (VeskAvlTreeEntry *)"), std::string::npos) << out;
}
