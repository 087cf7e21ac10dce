// Walks of references (findReachable, moveToDesign), deletion into the
// design "Trash", and what a change of design does to an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "access_fixture.h"
#include "vesk/external.h"
#include "vesk/marks.h"
#include "vesk/trash.h"

namespace {

class ReachTest : public AccessTest {
protected:
    // A widget referring to: partner b, a select holding c, parts [d, e].
    void build() {
        a = widget();
        b = widget();
        c = widget();
        d = widget();
        e = gadget();
        a->putObjectAttr(w("partner"), 0, b);
        sel = thing();
        sel->putObjectAttr(attr(s->thingSelect, "_widget"), 0, c);
        a->putObjectAttr(w("choice"), 0, sel);
        parts = list(s->listOfWidget);
        parts->putObject(-1, d);
        parts->putObject(-1, e);
        a->putObjectAttr(w("parts"), 0, parts);
        b->putObjectAttr(w("partner"), 0, a);  // a cycle
    }
    static std::vector<VeskObject*> objects(ListOfVeskObject* list) {
        std::vector<VeskObject*> r;
        for (uint32_t i = 0; list && i < list->count(); ++i) r.push_back(static_cast<VeskObject*>(list->getRaw(i)));
        delete list;
        return r;
    }

    VeskObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    VeskUnion* sel = nullptr;
    VeskAggregate* parts = nullptr;
};

using Objects = std::vector<VeskObject*>;

}  // namespace

TEST_F(ReachTest, DepthBoundsTheWalkAndCyclesEnd) {
    build();
    Objects direct = objects(a->findReachable(nullptr, 0, false));
    EXPECT_EQ(direct, (Objects{b, sel, parts}));
    Objects deeper = objects(a->findReachable(nullptr, 1, false));
    // Each object once, in the order first met; a itself through b.
    EXPECT_EQ(deeper, (Objects{b, a, sel, c, parts, d, e}));
    Objects all = objects(a->findReachable(nullptr, 10, false));
    EXPECT_EQ(all.size(), 7u);
    // A given list keeps what it held and gets the rest appended.
    auto* given = new ListOfVeskObject(0);
    given->add(d);
    EXPECT_EQ(objects(a->findReachable(given, 0, false)), (Objects{d, b, sel, parts}));
    // The walk leaves no mark set open.
    EXPECT_EQ(vesk_mark_open_depth(), 0u);
}

TEST_F(ReachTest, ForeignAndUnresolvedReferencesAreFollowedOnlyOnRequest) {
    VeskDesign* other = new VeskDesign("reach_other", s->schema);
    VeskObject* away = s->widget->newObject(other);
    away->setEntityNumber(5);
    VeskObject* o = widget();
    o->putObjectAttr(w("partner"), 0, away);
    VeskExternal record;
    vesk_external_ref_init(&record, nullptr, "reach_other", 5, 0);
    VeskObject* pending = widget();
    VeskAggregate* holder = list(s->listOfWidget);
    holder->putObject(-1, pending);
    holder->putData(holder->getAttribute(nullptr), 1, &record, &vesk_external_type);
    o->putObjectAttr(w("parts"), 0, holder);

    EXPECT_EQ(objects(o->findReachable(nullptr, 1, false)), (Objects{holder, pending}));
    EXPECT_TRUE(vesk_is_unresolved(*static_cast<void**>(holder->slotAddress(nullptr, 1))));
    // Followed: the unresolved element resolves to the object met first.
    EXPECT_EQ(objects(o->findReachable(nullptr, 1, true)), (Objects{away, holder, pending}));
    EXPECT_EQ(holder->getObject(1), away);
    delete other;
}

TEST_F(ReachTest, MoveToDesignTakesTheReachableObjects) {
    build();
    VeskDesign* target = new VeskDesign("reach_target", s->schema);
    EXPECT_TRUE(a->moveToDesign(target, 1, false));
    for (VeskObject* o : {a, b, static_cast<VeskObject*>(sel), static_cast<VeskObject*>(parts)})
        EXPECT_EQ(o->design(), target);
    for (VeskObject* o : {c, d, e}) EXPECT_EQ(o->design(), data);  // depth 1: one level of references
    EXPECT_TRUE(c->moveToDesign(target, 0, false));
    EXPECT_EQ(c->design(), target);
    EXPECT_EQ(d->design(), data);
    delete target;
}

TEST_F(ReachTest, DeletionMovesIntoTrash) {
    VeskObject* o = widget();
    VeskObject* next = widget();
    o->setEntityNumber(4);
    VeskCursor cursor;
    cursor.traverse(data);
    ASSERT_EQ(cursor.next(), o);
    vesk_delete(o);
    VeskDesign* trash = vesk_trash();
    EXPECT_EQ(o->design(), trash);
    EXPECT_EQ(o->section(), trash->dflt_section());
    EXPECT_EQ(o->extent()->domain, s->widget);
    EXPECT_EQ(o->entityNumber(), 0);
    EXPECT_STREQ(trash->name(), "Trash");
    EXPECT_STREQ(vesk_name_of(trash), "Trash");
    EXPECT_STREQ(vesk_name_of(s->widget), "widget");
    EXPECT_STREQ(vesk_name_of(w("partner")), "partner");
    EXPECT_EQ(vesk_name_of(o), nullptr);
    EXPECT_TRUE(trash->isTrash());
    EXPECT_EQ(trash->schema(), schemas->builtin);
    EXPECT_EQ(vesk_trash(), trash);
    EXPECT_EQ(cursor.next(), next);  // the cursor went on to the one that followed
    // Only the object itself moves.
    VeskObject* holder = widget();
    holder->putObjectAttr(w("partner"), 0, next);
    vesk_delete(holder);
    EXPECT_EQ(next->design(), data);
    // Nothing for objects outside every design, or none.
    t_root loose;
    vesk_delete(&loose);
    EXPECT_FALSE(loose.isPersistent());
    vesk_delete(nullptr);
}

TEST_F(ReachTest, AChangeOfDesignMovesTheIdentifier) {
    struct Call {
        VeskObject* object;
        VeskDesign* from;
        VeskDesign* to;
    };
    static std::vector<Call> calls;
    calls.clear();
    VeskServices table = vesk_services();
    table.oidChangesDesign = [](VeskObject* o, VeskDesign* from, VeskDesign* to) { calls.push_back({o, from, to}); };
    VeskScopedServices scope(table);
    VeskObject* plain = widget();
    VeskObject* identified = widget();
    identified->setOid(77);
    identified->setEntityNumber(3);
    EXPECT_EQ(data->findByEntityId(3), identified);
    vesk_delete(plain);
    vesk_delete(identified);
    ASSERT_EQ(calls.size(), 1u);  // only objects with an identifier
    EXPECT_EQ(calls[0].object, identified);
    EXPECT_EQ(calls[0].from, data);
    EXPECT_EQ(calls[0].to, vesk_trash());
    EXPECT_EQ(data->findByEntityId(3), nullptr);  // the index that named it was dropped
    EXPECT_EQ(identified->oid(), 77u);
}
