// usedin: referrers through attributes, selects and aggregates nested in
// each other, filters and order; the referrer index gives the walk's
// answers while the design changes, and its cost per query does not grow
// with the number of queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "access_fixture.h"
#include "vesk/trash.h"
#include "vesk/usedin.h"

namespace {

class UsedinTest : public AccessTest {
protected:
    // The answer as a list of objects, in order.
    static std::vector<VeskObject*> objects(VeskAggregate* list) {
        std::vector<VeskObject*> r;
        for (uint32_t i = 0; list && i < list->count(); ++i) r.push_back(static_cast<VeskObject*>(list->getRaw(i)));
        delete list;
        return r;
    }
    std::vector<VeskObject*> walk(VeskObject* target, VeskDomain* d = nullptr, VeskAttribute* a = nullptr) {
        return objects(vesk_usedin_walk(target, nullptr, d, a, nullptr));
    }
    std::vector<VeskObject*> query(VeskObject* target, VeskDomain* d = nullptr, VeskAttribute* a = nullptr) {
        return objects(usedin(target, nullptr, d, a, nullptr));
    }
    VeskAttribute* t(const char* name) { return attr(s->thingSelect, name); }
};

using Objects = std::vector<VeskObject*>;

}  // namespace

TEST_F(UsedinTest, ThroughSelectsAndAggregatesNestedInEachOther) {
    VeskObject* target = widget();
    VeskObject* direct = widget();
    VeskObject* viaSelect = widget();
    VeskObject* viaAggregateInSelect = widget();
    VeskObject* viaListOfLists = gadget();
    VeskObject* unrelated = widget();
    direct->putObjectAttr(w("partner"), 0, target);

    VeskUnion* sel = thing();
    sel->putObjectAttr(t("_widget"), 0, target);
    viaSelect->putObjectAttr(w("choice"), 0, sel);

    VeskAggregate* parts = list(s->listOfWidget);
    parts->putObject(-1, unrelated);
    parts->putObject(-1, target);
    VeskUnion* holder = thing();
    holder->putObjectAttr(t("_parts"), 0, parts);
    viaAggregateInSelect->putObjectAttr(w("choice"), 0, holder);

    VeskAggregate* outer = list(s->listOfListOfWidget);
    outer->putObject(-1, parts);
    viaListOfLists->putObjectAttr(w("nested"), 0, outer);
    // A self-referencing aggregate ends its branch.
    VeskAggregate* loop = list(s->listOfListOfWidget);
    loop->add(loop);
    unrelated->putObjectAttr(w("nested"), 0, loop);

    Objects all = walk(target);
    EXPECT_EQ(all.size(), 4u);
    for (VeskObject* o : {direct, viaSelect, viaAggregateInSelect, viaListOfLists})
        EXPECT_NE(std::find(all.begin(), all.end(), o), all.end());
    EXPECT_EQ(walk(target, nullptr, w("partner")), Objects{direct});
    EXPECT_EQ(walk(target, s->gadget), Objects{viaListOfLists});
    EXPECT_EQ(walk(target, s->gadget, w("choice")), Objects{});
    EXPECT_EQ(walk(unrelated).size(), 2u);  // through parts, twice nested: each referrer once
    EXPECT_EQ(walk(loop), Objects{unrelated});
}

TEST_F(UsedinTest, OrderIsTheCursorsAndResultsAreAppended) {
    VeskObject* target = widget();
    VeskObject* w1 = widget();
    VeskObject* g1 = gadget();
    VeskObject* w2 = widget();
    VeskObject* z = gizmo();
    for (VeskObject* o : {w1, g1, w2}) o->putObjectAttr(w("partner"), 0, target);
    z->putObjectAttr(attr(s->gizmo, "owner"), 0, target);
    // Extents newest first: gizmo, gadget, widget.
    Objects expected{z, g1, w1, w2};
    EXPECT_EQ(walk(target), expected);
    // The attribute's owner is the search domain when none is given.
    EXPECT_EQ(walk(target, nullptr, attr(s->gizmo, "owner")), Objects{z});
    SetOfVeskObject found(0);
    found.add(z, &VeskObject::typePtr);
    EXPECT_EQ(usedin(target, nullptr, s->widget, nullptr, &found), static_cast<VeskAggregate*>(&found));
    EXPECT_EQ(found.count(), 4u);  // z, then the widgets and the gadget
    EXPECT_EQ(found.getRaw(1), static_cast<void*>(g1));
    // Objects of the design's other sections are not searched.
    VeskObject* header = vesk_make_in_section<VeskStructure>(data->header_section(), s->widget);
    header->putObjectAttr(w("partner"), 0, target);
    EXPECT_EQ(walk(target), expected);
    // Through the member form, in its own design.
    VeskAggregate* mine = target->usedin(nullptr, nullptr, nullptr);
    EXPECT_EQ(objects(mine), expected);
}

TEST_F(UsedinTest, Refusals) {
    VeskObject* target = widget();
    std::string text = captureMessages([&] {
        EXPECT_EQ(usedin(target, nullptr, s->thingSelect, nullptr, nullptr), nullptr);
        EXPECT_EQ(usedin(nullptr, data, nullptr, nullptr, nullptr), nullptr);
    });
    EXPECT_NE(text.find("usedin() search for non-ENTITY type (thing_select)"), std::string::npos) << text;
    EXPECT_NE(text.find("usedin() search pattern object missing"), std::string::npos) << text;
    // An object outside every design has no design to search.
    t_root loose;
    EXPECT_EQ(query(&loose), Objects{});
}

// The index against the walk, over a design that keeps changing in every
// way that can change an answer.
TEST_F(UsedinTest, TheIndexGivesTheWalksAnswersWhileTheDesignChanges) {
    std::mt19937 random(7);
    auto pick = [&](const std::vector<VeskObject*>& from) { return from[random() % from.size()]; };
    std::vector<VeskObject*> entities;
    for (int i = 0; i < 60; ++i) entities.push_back(i % 5 == 0 ? gadget() : i % 7 == 0 ? gizmo() : widget());
    auto isWidget = [&](VeskObject* o) { return o->isa(s->widget); };
    std::vector<VeskObject*> widgets;
    for (VeskObject* o : entities)
        if (isWidget(o)) widgets.push_back(o);

    // One random change of a randomly chosen kind.
    auto change = [&]() {
        VeskObject* o = pick(widgets);
        switch (random() % 8) {
            case 0: o->putObjectAttr(w("partner"), 0, random() % 4 ? pick(widgets) : nullptr); break;
            case 1: {
                VeskUnion* sel = thing();
                sel->putObjectAttr(t("_widget"), 0, pick(widgets));
                o->putObjectAttr(w("choice"), 0, sel);
                break;
            }
            case 2: {  // a change inside a select already held
                auto* sel = static_cast<VeskUnion*>(vesk_cast(o->getObject(w("choice"), 0), &VeskUnion::typePtr));
                if (sel) sel->putObjectAttr(t("_widget"), 0, pick(widgets));
                break;
            }
            case 3: {
                VeskAggregate* parts = list(s->listOfWidget);
                for (int n = random() % 4; n > 0; --n) parts->putObject(-1, pick(widgets));
                o->putObjectAttr(w("parts"), 0, parts);
                break;
            }
            case 4: {  // a change inside an aggregate already held
                auto* parts = static_cast<VeskAggregate*>(vesk_cast(o->getObject(w("parts"), 0), &VeskAggregate::typePtr));
                if (parts && parts->count() && random() % 2)
                    parts->removeAt(0);
                else if (parts)
                    parts->putObject(-1, pick(widgets));
                break;
            }
            case 5: {  // an aggregate inside a select inside an aggregate
                VeskAggregate* parts = list(s->listOfWidget);
                parts->putObject(-1, pick(widgets));
                VeskUnion* sel = thing();
                sel->putObjectAttr(t("_parts"), 0, parts);
                VeskAggregate* choices = list(s->listOfThingSelect);
                choices->putObject(-1, sel);
                o->putObjectAttr(w("choices"), 0, choices);
                break;
            }
            case 6: {  // new objects, deletions
                VeskObject* fresh = widget();
                fresh->putObjectAttr(w("partner"), 0, pick(widgets));
                entities.push_back(fresh);
                widgets.push_back(fresh);
                if (random() % 2) {
                    // A deleted object is no one's target or referrer any more.
                    VeskObject* gone = pick(widgets);
                    std::erase(widgets, gone);
                    std::erase(entities, gone);
                    vesk_delete(gone);
                }
                break;
            }
            default: {  // transient stores do not mark: the index still sees them
                auto* parts = static_cast<VeskAggregate*>(vesk_cast(o->getObject(w("parts"), 0), &VeskAggregate::typePtr));
                if (auto* form = static_cast<VeskPtrList*>(parts)) form->addTransient(pick(widgets));
                break;
            }
        }
    };
    auto compareAll = [&](const char* when) {
        for (VeskObject* target : entities) {
            ASSERT_EQ(query(target), walk(target)) << when;
            ASSERT_EQ(query(target, s->gadget, w("parts")), walk(target, s->gadget, w("parts"))) << when;
        }
    };
    for (int i = 0; i < 200; ++i) change();
    vesk_usedin_index(data, true);
    ASSERT_NE(data->referrerIndex(), nullptr);
    compareAll("after the build");
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 5; ++i) change();
        compareAll("after changes");
    }
    ASSERT_NE(data->referrerIndex(), nullptr);
}

TEST_F(UsedinTest, AQueryPerObjectCostsLinearWork) {
    constexpr int kObjects = 3000;
    std::vector<VeskObject*> all;
    for (int i = 0; i < kObjects; ++i) all.push_back(widget());
    for (int i = 0; i < kObjects; ++i) {
        all[i]->putObjectAttr(w("partner"), 0, all[(i + 1) % kObjects]);
        VeskUnion* sel = thing();
        sel->putObjectAttr(t("_widget"), 0, all[(i + kObjects - 1) % kObjects]);
        all[i]->putObjectAttr(w("choice"), 0, sel);
    }
    const VeskUsedinStats before = vesk_usedin_stats();
    for (int i = 0; i < kObjects; ++i) {
        VeskAggregate* found = usedin(all[i], nullptr, nullptr, nullptr, nullptr);
        ASSERT_EQ(found->count(), 2u) << i;
        delete found;
        // Interleaved writes cost the objects they touch.
        if (i % 3 == 0) all[i]->putIntegerAttr(w("count"), 0, i);
    }
    const VeskUsedinStats& after = vesk_usedin_stats();
    EXPECT_EQ(after.queries - before.queries, static_cast<uint64_t>(kObjects));
    EXPECT_EQ(after.scans - before.scans, kVeskUsedinIndexAfterScans);
    EXPECT_EQ(after.indexBuilds - before.indexBuilds, 1u);
    // The walks and one build read every object; the rest is the objects
    // written. A walk per query would read kObjects * kObjects.
    const uint64_t examined = after.objectsExamined - before.objectsExamined;
    EXPECT_LE(examined, static_cast<uint64_t>((kVeskUsedinIndexAfterScans + 1) * kObjects + kObjects / 3 + 16));
}

TEST_F(UsedinTest, TheIndexIsDroppedWhenObjectsGoBehindItsBack) {
    VeskObject* target = widget();
    VeskObject* r = widget();
    r->putObjectAttr(w("partner"), 0, target);
    vesk_usedin_index(data, true);
    EXPECT_EQ(query(target), Objects{r});
    data->emptyYourself();  // frees extents without moving objects one by one
    EXPECT_EQ(data->referrerIndex(), nullptr);
    VeskObject* t2 = widget();
    VeskObject* r2 = widget();
    vesk_usedin_index(data, true);
    r2->putObjectAttr(w("partner"), 0, t2);
    data->beginReading();
    EXPECT_EQ(data->referrerIndex(), nullptr);
    EXPECT_EQ(query(t2), Objects{r2});  // walked while reading
    data->endReading();
}

TEST_F(UsedinTest, StaleEntriesAreDroppedByARebuild) {
    VeskObject* first = widget();
    VeskObject* second = widget();
    VeskObject* r = widget();
    vesk_usedin_index(data, true);
    const uint64_t builds = vesk_usedin_stats().indexBuilds;
    // Each rewrite leaves the entries of the earlier scan behind.
    for (int i = 0; i < 6000; ++i) {
        VeskObject* now = i % 2 ? first : second;
        r->putObjectAttr(w("partner"), 0, now);
        ASSERT_EQ(query(now), Objects{r}) << i;
    }
    EXPECT_EQ(query(first), Objects{r});
    EXPECT_EQ(query(second), Objects{});
    EXPECT_GE(vesk_usedin_stats().indexBuilds, builds + 1);
}
