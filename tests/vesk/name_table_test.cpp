// The name table: lookup by the table's case rule, updates in place,
// head insertion, both value forms and emptying.
#include <gtest/gtest.h>

#include <string>

#include "vesk/formats/name_table.h"

namespace {

// Tests VeskNameTable, a doubly linked list of named nodes. put and putString either update a node
// whose name matches or add a new one at the head. Names match exactly, or, in a table built with
// true, regardless of case. This helper walks from head() along next and joins each name with ";",
// so its result shows the node order.
std::string names(const VeskNameTable& t) {
    std::string r;
    for (VeskNameTable::Node* n = t.head(); n; n = n->next) r += std::string(n->name.text()) + ";";
    return r;
}

// The exact table keeps "STEP" and "step" apart, and "Step" finds nothing. The folded table sends
// "step" to the "STEP" node, replacing its value but keeping its first spelling.
TEST(NameTable, CaseRuleDecidesWhetherNamesMeet) {
    VeskNameTable exact;
    exact.putString("STEP", "upper");
    exact.putString("step", "lower");
    EXPECT_STREQ(exact.getString("STEP"), "upper");
    EXPECT_STREQ(exact.getString("step"), "lower");
    EXPECT_EQ(exact.getString("Step"), nullptr);

    VeskNameTable folded(true);
    folded.putString("STEP", "upper");
    folded.putString("step", "lower");
    EXPECT_STREQ(folded.getString("Step"), "lower");
    EXPECT_EQ(names(folded), "STEP;");  // one node, its first spelling kept
}

TEST(NameTable, NewNodesGoFirstAndUpdatesKeepTheirPlace) {
    VeskNameTable t(true);
    int a = 1, b = 2, c = 3;
    t.put("a", &a);
    t.put("b", &b);
    t.put("c", &c);
    // Every new name goes in at the head, so three puts leave the reverse order c;b;a.
    EXPECT_EQ(names(t), "c;b;a;");
    // "B" matches "b" in this folded table: the value is replaced and the node keeps its place.
    t.put("B", &a);
    EXPECT_EQ(names(t), "c;b;a;");
    EXPECT_EQ(t.get("b"), &a);
    // Links run both ways.
    VeskNameTable::Node* last = t.find("a");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->next, nullptr);
    EXPECT_EQ(last->previous, t.find("b"));
    EXPECT_EQ(t.head()->previous, nullptr);
}

TEST(NameTable, NullNamesAndNullValues) {
    VeskNameTable t;
    // Puts with a null name are ignored, so the table stays empty, and finding a null name gives
    // null.
    t.putString(nullptr, "x");
    t.put(nullptr, &t);
    EXPECT_EQ(t.head(), nullptr);
    EXPECT_EQ(t.find(nullptr), nullptr);

    t.putString("ext", "step");
    // A null string value keeps the node in place, but getString then returns null.
    t.putString("ext", nullptr);
    EXPECT_NE(t.find("ext"), nullptr);
    EXPECT_EQ(t.getString("ext"), nullptr);
    EXPECT_EQ(t.get("missing"), nullptr);
}

TEST(NameTable, ValuesAreCopies) {
    VeskNameTable t;
    char value[] = "step;step-zip";
    char name[] = "stp";
    // putString copies both name and value. Changing the caller's arrays afterwards leaves the
    // stored strings as they were.
    t.putString(name, value);
    value[0] = 'X';
    name[0] = 'X';
    EXPECT_STREQ(t.getString("stp"), "step;step-zip");
}

TEST(NameTable, DestroyEmptiesAndTheTableStartsAgain) {
    VeskNameTable t;
    t.putString("a", "1");
    t.putString("b", "2");
    // destroyStringNodes empties a table of strings and destroyNodes one of pointer values. Either
    // way the table takes new nodes afterwards.
    t.destroyStringNodes();
    EXPECT_EQ(t.head(), nullptr);
    EXPECT_EQ(t.getString("a"), nullptr);
    int x = 0;
    t.put("c", &x);
    t.destroyNodes();
    EXPECT_EQ(t.head(), nullptr);
    t.put("d", &x);
    EXPECT_EQ(names(t), "d;");
}

}  // namespace
