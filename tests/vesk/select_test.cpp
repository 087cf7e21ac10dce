// Select values through the schema dictionary: choosing, reading only the
// chosen alternative, and the chain operations on nested selects.
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "vesk/trash.h"

namespace {

// t and i look up alternatives by name in the thing_select and inner select domains.
class SelectTest : public AccessTest {
protected:
    VeskAttribute* t(const char* name) { return attr(s->thingSelect, name); }
    VeskAttribute* i(const char* name) { return attr(s->innerSelect, name); }
    // Used to show whether vesk_select_put_nested created a new select object.
    uint32_t objectsIn(VeskDesign* d) { return d->size(); }
};

}  // namespace

TEST_F(SelectTest, ChoosingAnotherAlternativeClearsTheValueChoosingAgainKeepsIt) {
    VeskUnion* sel = thing();
    ASSERT_TRUE(sel->putDoubleAttr(t("_length"), 0, 3.5));
    // Choosing the alternative that is already chosen, spelt in another letter case, keeps the
    // value, so 3.5 still reads back.
    ASSERT_TRUE(sel->setAttribute("_LENGTH"));  // the same one, in other letter case
    EXPECT_EQ(sel->getDoubleAttr(t("_length")), 3.5);
    // A different alternative drops the value, and choosing _length again afterwards does not
    // bring 1.0 or 3.5 back.
    ASSERT_TRUE(sel->setAttribute("_label"));
    EXPECT_FALSE(sel->hasValue());
    ASSERT_TRUE(sel->setAttribute("_length"));
    EXPECT_FALSE(sel->hasValue());
    // By attribute: the select domain's attribute of the same declaration.
    ASSERT_TRUE(sel->putDoubleAttr(t("_length"), 0, 1.0));
    ASSERT_TRUE(sel->chooseAttribute(t("_length")));
    EXPECT_EQ(sel->getDoubleAttr(t("_length")), 1.0);
    // Both spellings clear the choice as well as the value. The value is set again on each round,
    // so each spelling starts from a chosen alternative.
    for (const char* clearing : {"$", "NULL"}) {
        ASSERT_TRUE(sel->putDoubleAttr(t("_length"), 0, 1.0));
        ASSERT_TRUE(sel->setAttribute(clearing));
        EXPECT_FALSE(sel->hasChoice());
        EXPECT_FALSE(sel->hasValue());
    }
    // An unknown name and an attribute of the inner select both fail, and both are reported
    // against thing_select.
    std::string text = captureMessages([&] {
        EXPECT_FALSE(sel->setAttribute("_nothing"));
        EXPECT_FALSE(sel->chooseAttribute(i("_count")));
    });
    EXPECT_NE(text.find("Attribute thing_select._nothing not found."), std::string::npos) << text;
    EXPECT_NE(text.find("Attribute thing_select._count not found."), std::string::npos) << text;
}

TEST_F(SelectTest, ReadingThroughAnotherAlternativeReports1074) {
    VeskUnion* sel = thing();
    // out starts pointing at itself, so the test can see the failed getData set it to null.
    void* out = &out;
    std::string empty = captureMessages([&] { EXPECT_FALSE(sel->getData(t("_length"), 0, &out, nullptr)); });
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(empty.find("VeskUnion attribute is NULL (requested _length)"), std::string::npos) << empty;
    sel->putStringAttr(t("_label"), 0, "x");
    // With _label chosen, reading _length gives 0.0, and the message names both alternatives.
    std::string other = captureMessages([&] { EXPECT_EQ(sel->getDoubleAttr(t("_length")), 0.0); });
    EXPECT_NE(other.find("VeskUnion attribute is _label (requested _length)"), std::string::npos) << other;
    // A failed write keeps the choice and the value.
    captureMessages([&] { EXPECT_FALSE(sel->putObjectAttr(t("_widget"), 0, thing())); });
    EXPECT_STREQ(sel->getStringAttr(t("_label")), "x");
}

TEST_F(SelectTest, WrapBuildsNestedSelectsInTheObjectsDesign) {
    VeskObject* g = gadget();
    // A gadget is a widget: the direct alternative.
    VeskUnion* direct = vesk_select_wrap(s->thingSelect, g);
    ASSERT_NE(direct, nullptr);
    EXPECT_STREQ(direct->chosenName(), "_widget");
    EXPECT_EQ(direct->getObject(t("_widget"), 0), g);
    // A gizmo only through the nested select.
    VeskObject* z = gizmo();
    // A gizmo fits only through _inner, so the wrap builds a nested select in the gizmo's design.
    VeskUnion* outer = vesk_select_wrap(s->thingSelect, z);
    ASSERT_NE(outer, nullptr);
    EXPECT_STREQ(outer->chosenName(), "_inner");
    auto* nested = static_cast<VeskUnion*>(vesk_cast(outer->getObject(t("_inner"), 0), &VeskUnion::typePtr));
    ASSERT_NE(nested, nullptr);
    EXPECT_STREQ(nested->chosenName(), "_gizmo");
    EXPECT_EQ(nested->getObject(i("_gizmo"), 0), z);
    EXPECT_EQ(outer->design(), data);
    EXPECT_EQ(nested->design(), data);

    // The inner select has no alternative for a gadget; a null domain or a null object also gives
    // null.
    EXPECT_EQ(vesk_select_wrap(s->innerSelect, g), nullptr);
    EXPECT_EQ(vesk_select_wrap(nullptr, g), nullptr);
    EXPECT_EQ(vesk_select_wrap(s->thingSelect, nullptr), nullptr);

    EXPECT_TRUE(vesk_select_accepts(s->thingSelect, s->gadget));
    EXPECT_TRUE(vesk_select_accepts(s->thingSelect, s->gizmo));
    EXPECT_FALSE(vesk_select_accepts(s->innerSelect, s->widget));
    // A list of widgets is accepted through an alternative, but a list of shades is not.
    EXPECT_TRUE(vesk_select_accepts(s->thingSelect, s->listOfWidget));
    EXPECT_FALSE(vesk_select_accepts(s->thingSelect, s->listOfShade));
}

TEST_F(SelectTest, PutNestedMakesTheLevelOnceThenReplacesItsValue) {
    VeskUnion* outer = thing();
    VeskObject* z1 = gizmo();
    VeskObject* z2 = gizmo();
    const uint32_t before = objectsIn(data);
    // The first put of a gizmo creates exactly one nested select.
    ASSERT_TRUE(vesk_select_put_nested(outer, z1));
    EXPECT_EQ(objectsIn(data), before + 1);  // the nested select
    EXPECT_STREQ(outer->chosenName(), "_inner");
    auto* level = static_cast<VeskUnion*>(vesk_cast(outer->getObject(t("_inner"), 0), &VeskUnion::typePtr));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->design(), z1->design());
    EXPECT_EQ(level->getObject(i("_gizmo"), 0), z1);

    EXPECT_EQ(vesk_select_find_level(outer, s->gizmo), level);
    // The second gizmo reuses the level found above: z2 replaces z1 and the object count stays the
    // same.
    ASSERT_TRUE(vesk_select_put_nested(outer, z2));
    EXPECT_EQ(level->getObject(i("_gizmo"), 0), z2);
    EXPECT_EQ(outer->getObject(t("_inner"), 0), static_cast<VeskObject*>(level));
    EXPECT_EQ(objectsIn(data), before + 1);  // no new select

    // A widget fits the outer level: it replaces the chain there.
    VeskObject* w1 = widget();
    EXPECT_EQ(vesk_select_find_level(outer, s->widget), outer);
    // A widget fits the outer level, so it is put there, and the nested select that was chosen
    // before goes to the trash design.
    ASSERT_TRUE(vesk_select_put_nested(outer, w1));
    EXPECT_STREQ(outer->chosenName(), "_widget");
    EXPECT_EQ(level->design(), vesk_trash());

    // A value that fits no alternative at any level changes nothing.
    VeskAggregate* tones = list(s->listOfShade);
    EXPECT_EQ(vesk_select_find_level(outer, s->listOfShade), nullptr);
    EXPECT_FALSE(vesk_select_put_nested(outer, tones));
    EXPECT_EQ(outer->getObject(t("_widget"), 0), w1);
    EXPECT_FALSE(vesk_select_put_nested(nullptr, w1));
    EXPECT_FALSE(vesk_select_put_nested(outer, nullptr));
}

TEST_F(SelectTest, ClearDeletesTheNestedSelects) {
    VeskUnion* outer = thing();
    VeskObject* z = gizmo();
    ASSERT_TRUE(vesk_select_put_nested(outer, z));
    VeskObject* level = outer->getObject(t("_inner"), 0);
    ASSERT_NE(level, nullptr);
    // Clearing removes the choice and the value and sends the nested level to the trash. Clearing
    // with null is also exercised.
    vesk_select_clear(outer);
    EXPECT_FALSE(outer->hasChoice());
    EXPECT_FALSE(outer->hasValue());
    EXPECT_EQ(level->design(), vesk_trash());
    EXPECT_EQ(z->design(), data);  // entity values stay where they are
    vesk_select_clear(nullptr);
}
