// Select values: choosing an alternative by name or by binding, clearing,
// keeping or dropping the value as the choice changes, and refusals.
#include <gtest/gtest.h>

#include <string>

#include "kernel_fixture.h"

namespace {

// Every test relies on the kernel setup run here first.
class UnionTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
};

}  // namespace

// A new select has no choice. Choosing _length makes double the chosen type. Choosing it again in
// another letter case keeps the stored 2.5. Choosing _label drops the value, and going back to
// _length does not bring it back.
TEST_F(UnionTest, ChoosingAnotherAlternativeClearsTheValue) {
    t_select s;
    EXPECT_EQ(s.chosen(), nullptr);
    EXPECT_EQ(s.chosenName(), nullptr);
    ASSERT_TRUE(s.setAttribute("_length"));
    EXPECT_STREQ(s.chosenName(), "_length");
    EXPECT_EQ(s.chosenType(), &vesk_double_type);
    s.storeValue(2.5);
    // The same alternative again, by a name in other letter case: kept.
    ASSERT_TRUE(s.setAttribute("_LENGTH"));
    EXPECT_EQ(s.valueAs<double>(), 2.5);
    ASSERT_TRUE(s.setAttribute("_label"));
    EXPECT_FALSE(s.hasValue());
    ASSERT_TRUE(s.setAttribute("_length"));
    EXPECT_FALSE(s.hasValue());
}

TEST_F(UnionTest, DollarNullAndNoNameClearChoiceAndValue) {
    // $, NULL and a null name each return true and clear both the choice and the value. These
    // names compare exactly, so lower-case null is looked up as an alternative, fails and warns.
    for (const char* clearing : {"$", "NULL", static_cast<const char*>(nullptr)}) {
        t_select s;
        ASSERT_TRUE(s.setAttribute("_length"));
        s.storeValue(1.25);
        EXPECT_TRUE(s.setAttribute(clearing));
        EXPECT_EQ(s.chosen(), nullptr);
        EXPECT_FALSE(s.hasValue());
    }
    t_select s;
    std::string text = captureMessages([&] {
        EXPECT_FALSE(s.setAttribute("null"));  // exact comparison for the clearing names
    });
    EXPECT_NE(text.find("warning: Attribute t_select.null not found."), std::string::npos) << text;
}

// A failed choice returns false with a warning, whether it names an unknown alternative or passes
// a binding of another class. The chosen alternative and the stored pointer stay as they were.
TEST_F(UnionTest, UnknownAlternativesAreRefusedAndChangeNothing) {
    t_select s;
    ASSERT_TRUE(s.setAttribute("_t_root"));
    t_root r;
    s.storeValue(&r);
    const VeskBinding* foreign = t_root::typePtr.get()->findBinding("weight", &t_root::typePtr);
    ASSERT_NE(foreign, nullptr);
    std::string text = captureMessages([&] {
        EXPECT_FALSE(s.setAttribute("_nope"));
        EXPECT_FALSE(s.setAttribute(foreign));
    });
    EXPECT_NE(text.find("warning: Attribute t_select._nope not found."), std::string::npos) << text;
    EXPECT_NE(text.find("warning: Attribute t_select.weight not found."), std::string::npos) << text;
    EXPECT_STREQ(s.chosenName(), "_t_root");
    EXPECT_EQ(s.valueAs<t_root*>(), &r);
}

// alternative finds a binding by name regardless of case, but the leading underscore is required.
// Choosing by binding works like choosing by name. storeTextValue keeps its own copy, so a later
// change to the caller's buffer leaves the value alone. A null binding clears, just as a null name
// does.
TEST_F(UnionTest, ChoosingByBinding) {
    t_select s;
    const VeskBinding* label = s.alternative("_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(s.alternative("_LABEL"), label);
    EXPECT_EQ(s.alternative("label"), nullptr);
    EXPECT_EQ(s.alternative(nullptr), nullptr);
    ASSERT_TRUE(s.setAttribute(label));
    EXPECT_EQ(s.chosen(), label);
    char caller[] = "text";
    s.storeTextValue(caller);
    caller[0] = 'X';
    EXPECT_STREQ(s.valueAs<const char*>(), "text");
    EXPECT_TRUE(s.setAttribute(static_cast<const VeskBinding*>(nullptr)));
    EXPECT_EQ(s.chosen(), nullptr);
    EXPECT_FALSE(s.hasValue());
}

TEST_F(UnionTest, SlotsAndRunTimeType) {
    VeskObject* o = t_select::typePtr.get()->newInstanceIn(nullptr, nullptr, 0);
    ASSERT_NE(o, nullptr);
    auto* s = static_cast<t_select*>(o);
    EXPECT_STREQ(o->typeName(), "t_select");
    EXPECT_TRUE(o->isaType(&VeskUnion::typePtr));
    // The address returned here later shows the 4.0 stored through the select. data() points at
    // the chosen binding.
    void* value = o->slotAddress(nullptr, 5);
    ASSERT_NE(value, nullptr);
    s->setAttribute("_length");
    s->storeValue(4.0);
    EXPECT_EQ(*static_cast<double*>(value), 4.0);
    EXPECT_EQ(*static_cast<const VeskBinding**>(o->data()), s->chosen());
    VeskType* t = t_select::typePtr.get();
    ASSERT_EQ(t->ownBindings.count, 3u);
    // All three own bindings of t_select share offset 0.
    for (VeskBinding* b : t->ownBindings) EXPECT_EQ(b->offset, 0);
    EXPECT_EQ(VeskUnion::typePtr.get()->builtin, 500u);
    delete o;
}

// chooseAndStore stores only after a successful choice. A missing name returns false and leaves
// the earlier choice and pointer unchanged. Its warning is captured but not checked.
TEST_F(UnionTest, GeneratedSetterStoresOnlyAfterASuccessfulChoice) {
    t_select s;
    t_root r;
    EXPECT_TRUE(s.chooseAndStore("_t_root", &r));
    EXPECT_EQ(s.valueAs<t_root*>(), &r);
    captureMessages([&] { EXPECT_FALSE(s.chooseAndStore("_missing", 3.5)); });
    EXPECT_STREQ(s.chosenName(), "_t_root");
    EXPECT_EQ(s.valueAs<t_root*>(), &r);
}
