// Persistent dictionaries: keys and values index for index, the index over
// the keys, case rules, null values, and the check after a read.
#include <gtest/gtest.h>

#include <string>

#include "schema_fixture.h"
#include "vesk/store.h"

namespace {

class DictionaryTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        design = new VeskDesign("dictionaries");
    }
    void TearDown() override { delete design; }

    template <class D>
    D* make() {
        return vesk_make_in_design<D>(design, nullptr);
    }

    VeskDesign* design = nullptr;
};

}  // namespace

TEST_F(DictionaryTest, RemovingAKeyRenumbersTheLaterOnes) {
    auto* d = make<DictionaryOfString>();
    d->put("a", "1");
    d->put("b", "2");
    d->put("c", "3");
    d->remove("b");
    EXPECT_EQ(d->findIndex("c"), 1);
    EXPECT_STREQ(d->get("c"), "3");
    EXPECT_EQ(d->findIndex("b"), -1);
    EXPECT_EQ(d->get("b"), nullptr);
    EXPECT_EQ(d->size(), 2u);
    EXPECT_EQ(d->listOfValues()->count(), 2u);
    d->remove("absent");
    EXPECT_EQ(d->size(), 2u);
    // Replacing keeps the position.
    d->put("a", "one");
    EXPECT_EQ(d->findIndex("a"), 0);
    EXPECT_STREQ(d->get("a"), "one");
    // Keys and values live in the design, the lists in its section.
    EXPECT_EQ(d->keys()->design(), design);
    EXPECT_EQ(d->listOfValues()->section(), d->section());
    EXPECT_NE(d->keys()->at(0), static_cast<const char*>("a"));
}

TEST_F(DictionaryTest, NullValuesAreRefused) {
    auto* d = make<DictionaryOfVeskObject>();
    t_root* r = vesk_make_in_design<t_root>(design, nullptr);
    d->put("kept", r);
    d->put("gone", r);
    std::string text = captureMessages([&] { d->put("new", nullptr); });
    EXPECT_NE(text.find("VESK: warning: Value is not allowed in dictionary"), std::string::npos) << text;
    EXPECT_EQ(d->size(), 2u);
    text = captureMessages([&] { d->put("gone", nullptr); });
    EXPECT_NE(text.find("Value is not allowed in dictionary"), std::string::npos) << text;
    EXPECT_EQ(d->size(), 1u);
    EXPECT_EQ(d->get("gone"), nullptr);
    EXPECT_EQ(d->get("kept"), static_cast<VeskObject*>(r));
    EXPECT_EQ(d->listOfValues()->count(), 1u);
}

TEST_F(DictionaryTest, CaseRules) {
    auto* exact = make<DictionaryOfString>();
    auto* loose = make<DictionaryOfString>();
    loose->caseSensitive(false);
    for (DictionaryOfString* d : {exact, loose}) d->put("Point", "p");
    EXPECT_EQ(exact->get("POINT"), nullptr);
    EXPECT_STREQ(loose->get("POINT"), "p");
    // Switching the rule applies to an index already built.
    exact->caseSensitive(false);
    EXPECT_STREQ(exact->get("point"), "p");
    EXPECT_FALSE(exact->index()->caseSensitive);
}

TEST_F(DictionaryTest, TheIndexIsBuiltFromTheKeysOnFirstUse) {
    auto* d = make<DictionaryOfString>();
    // As after a read: the lists filled directly, no index yet.
    d->keys()->add("x");
    d->keys()->add("y");
    d->keys()->add("x");
    for (const char* v : {"1", "2", "3"}) d->listOfValues()->add(v);
    EXPECT_EQ(d->index(), nullptr);
    EXPECT_EQ(d->findIndex("x"), 2);  // the later of equal keys wins
    ASSERT_NE(d->index(), nullptr);
    EXPECT_EQ(d->index()->capacity(), 3u * 3u);  // sized to the keys, grown once
    EXPECT_EQ(d->findIndex(nullptr), -1);
}

TEST_F(DictionaryTest, ActivationChecksTheListLengthsOnce) {
    auto* d = make<DictionaryOfInteger>();
    d->keys()->add("a");
    d->keys()->add("b");
    d->listOfValues()->add(1);
    std::string text = captureMessages([&] { design->activate(); });
    size_t first = text.find("Dictionary lists are not the same size");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("Dictionary lists are not the same size", first + 1), std::string::npos) << text;
    EXPECT_EQ(d->keys()->count(), 2u);  // nothing repaired
}

TEST_F(DictionaryTest, RemovingADesignRemovesEveryKeyNamingIt) {
    auto* d = make<DictionaryOfVeskDesign>();
    auto* other = new VeskDesign("dictionaries_other");
    d->put("one", design);
    d->put("two", other);
    d->put("three", design);
    d->removeDesign(design);
    EXPECT_EQ(d->size(), 1u);
    EXPECT_EQ(d->get("two"), other);
    EXPECT_EQ(d->findIndex("two"), 0);
    EXPECT_EQ(d->get("one"), nullptr);
    delete other;
}

TEST_F(DictionaryTest, ADictionaryOutsideEveryDesignOwnsItsLists) {
    auto* d = new DictionaryOfString;
    d->put("key", "value");
    EXPECT_FALSE(d->keys()->isPersistent());
    EXPECT_STREQ(d->get("key"), "value");
    delete d;  // the sanitizer build checks that the lists went with it
}
