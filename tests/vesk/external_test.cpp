// External references: records resolved on first read (found designs,
// missing designs and ids, the design itself), resetting a resolved slot
// when its record changes (also after the aggregate holding the slot
// grew), and VeskReference objects with their use records.
#include <gtest/gtest.h>

#include <string>

#include "access_fixture.h"
#include "vesk/external.h"

namespace {

class ExternalTest : public AccessTest {
protected:
    void SetUp() override {
        AccessTest::SetUp();
        target = new VeskDesign("ext_target", s->schema);
        for (int32_t n = 1; n <= 3; ++n) {
            VeskObject* o = s->widget->newObject(target);
            o->setEntityNumber(10 * n);
            inTarget.push_back(o);
        }
    }
    void TearDown() override {
        delete target;
        AccessTest::TearDown();
    }

    // Stores an external record for (design, id) into the slot.
    bool putExternal(VeskObject* o, VeskAttribute* a, int32_t index, const char* design, uint32_t id) {
        VeskExternal r;
        vesk_external_ref_init(&r, a, design, id, index);
        return o->putData(a, index, &r, &vesk_external_type);
    }
    static void* raw(VeskObject* o, VeskAttribute* a, int32_t index) {
        return *static_cast<void**>(o->slotAddress(a, index));
    }

    VeskDesign* target = nullptr;
    std::vector<VeskObject*> inTarget;
};

}  // namespace

TEST_F(ExternalTest, FirstReadResolvesAndKeepsTheObject) {
    VeskObject* o = widget();
    ASSERT_TRUE(putExternal(o, w("partner"), 0, "ext_target", 20));
    EXPECT_TRUE(vesk_is_unresolved(raw(o, w("partner"), 0)));
    EXPECT_TRUE(o->isForeignRef(w("partner")));
    EXPECT_FALSE(o->isUnset(w("partner")));  // the read resolves it
    EXPECT_EQ(raw(o, w("partner"), 0), static_cast<void*>(inTarget[1]));
    EXPECT_EQ(o->getObject(w("partner"), 0), inTarget[1]);
    // Id 0 stands for the design itself.
    ASSERT_TRUE(putExternal(o, w("home"), 0, "ext_target", 0));
    EXPECT_EQ(o->getObject(w("home"), 0), static_cast<VeskObject*>(target));
    // The record stays with the object.
    EXPECT_NE(vesk_external_ref_find(o, w("partner"), 0), nullptr);
    EXPECT_EQ(vesk_external_ref_find(o, w("partner"), 1), nullptr);
}

TEST_F(ExternalTest, MissingDesignsAndIdsLeaveTheMarker) {
    VeskObject* o = widget();
    ASSERT_TRUE(putExternal(o, w("partner"), 0, "ext_later", 10));
    std::string text = captureMessages([&] { EXPECT_EQ(o->getObject(w("partner"), 0), nullptr); });
    EXPECT_NE(text.find("Problems reading design 'ext_later'"), std::string::npos) << text;
    EXPECT_TRUE(vesk_is_unresolved(raw(o, w("partner"), 0)));
    // An id the design does not have: null without a message.
    VeskObject* p = widget();
    ASSERT_TRUE(putExternal(p, w("partner"), 0, "ext_target", 99));
    EXPECT_EQ(captureMessages([&] { EXPECT_EQ(p->getObject(w("partner"), 0), nullptr); }), "");
    EXPECT_TRUE(vesk_is_unresolved(raw(p, w("partner"), 0)));
    // Once the design is there, the same slot resolves.
    VeskDesign* later = new VeskDesign("ext_later", s->schema);
    VeskObject* t = s->widget->newObject(later);
    t->setEntityNumber(10);
    EXPECT_EQ(o->getObject(w("partner"), 0), t);
    delete later;
}

TEST_F(ExternalTest, ChangingARecordResetsTheSlotItFilled) {
    VeskObject* o = widget();
    ASSERT_TRUE(putExternal(o, w("partner"), 0, "ext_target", 10));
    VeskExternal* r = vesk_external_ref_find(o, w("partner"), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(o->getObject(w("partner"), 0), inTarget[0]);
    vesk_external_ref_set_index(r, 3);
    EXPECT_TRUE(vesk_is_unresolved(raw(o, w("partner"), 0)));
    EXPECT_EQ(o->getObject(w("partner"), 0), nullptr);  // no record for index 0 now
    vesk_external_ref_set_index(r, 0);
    EXPECT_EQ(o->getObject(w("partner"), 0), inTarget[0]);
    // A slot overwritten since its resolution is left alone.
    VeskObject* mine = widget();
    ASSERT_TRUE(o->putObjectAttr(w("partner"), 0, mine));
    vesk_external_ref_set_attribute(r, w("partner"));
    EXPECT_EQ(raw(o, w("partner"), 0), static_cast<void*>(mine));
}

TEST_F(ExternalTest, AResolvedElementIsResetInTheAggregatesCurrentBuffer) {
    VeskAggregate* parts = list(s->listOfWidget);
    VeskAttribute* element = parts->getAttribute(nullptr);
    VeskObject* first = widget();
    ASSERT_TRUE(parts->putObject(-1, first));
    ASSERT_TRUE(putExternal(parts, element, 1, "ext_target", 30));
    EXPECT_EQ(parts->count(), 2u);
    EXPECT_EQ(parts->get(1), static_cast<void*>(inTarget[2]));  // resolved through the element read
    VeskExternal* r = vesk_external_ref_find(parts, element, 1);
    ASSERT_NE(r, nullptr);
    void* oldBuffer = parts->data();
    widget();  // a later allocation in the arena: the buffer cannot grow where it is
    for (int n = 0; n < 100; ++n) parts->putObject(-1, first);
    ASSERT_NE(parts->data(), oldBuffer);  // the element moved
    // Resetting writes into the element where it is now, never where it was.
    vesk_external_ref_set_index(r, 1);
    EXPECT_TRUE(vesk_is_unresolved(raw(parts, element, 1)));
    EXPECT_EQ(parts->getObject(1), inTarget[2]);
    vesk_external_ref_set_index(r, 7);
    EXPECT_TRUE(vesk_is_unresolved(raw(parts, element, 1)));
    EXPECT_EQ(raw(parts, element, 7), static_cast<void*>(first));
}

TEST_F(ExternalTest, GeneratedGettersResolveThroughResolveSlot) {
    VeskReference* ref = vesk_reference_new(data, "urn:x");
    ASSERT_NE(ref, nullptr);
    VeskAttribute* resolved = ref->getAttribute("resolved");
    ASSERT_NE(resolved, nullptr);
    VeskExternal r;
    vesk_external_ref_init(&r, resolved, "ext_target", 10, 0);
    ASSERT_TRUE(ref->putData(resolved, 0, &r, &vesk_external_type));
    EXPECT_TRUE(vesk_is_unresolved(ref->resolved()));
    EXPECT_EQ(ref->resolveSlot(ref->resolvedSlot()), static_cast<void*>(inTarget[0]));
    EXPECT_EQ(ref->resolved(), inTarget[0]);
}

TEST_F(ExternalTest, NothingResolvesOutsideEveryDesign) {
    ListOft_root loose(0);
    loose.put(vesk_unresolved_marker(), 0);
    std::string text = captureMessages([&] { EXPECT_EQ(loose.get(0), nullptr); });
    EXPECT_NE(text.find("Unable to resolve external in non-persistent object."), std::string::npos) << text;
}

TEST_F(ExternalTest, UsesLinkReferencesAndSlotsBothWays) {
    EXPECT_EQ(vesk_reference_new(nullptr, "urn:a"), nullptr);
    char uri[] = "urn:a";
    VeskReference* a = vesk_reference_new(data, uri);
    uri[0] = 'X';
    EXPECT_STREQ(a->uri(), "urn:a");
    EXPECT_EQ(a->section()->kind(), kVeskReferenceSection);
    VeskReference* b = vesk_reference_new(data, "urn:b");

    VeskObject* o = widget();
    VeskReferenceUse* u1 = a->addUse(o, w("partner"), 0);
    VeskReferenceUse* u2 = vesk_reference_use_add(a, o, w("home"), 0);
    ASSERT_NE(u1, nullptr);
    EXPECT_NE(u1, u2);
    EXPECT_EQ(vesk_reference_use_find(o, w("partner"), 0), u1);
    EXPECT_EQ(o->referenceAt(w("home"), 0), a);
    EXPECT_EQ(a->firstUse(), u2);  // newest first
    // The same slot moves to another reference.
    EXPECT_EQ(b->addUse(o, w("partner"), 0), u1);
    EXPECT_EQ(o->referenceAt(w("partner"), 0), b);
    EXPECT_EQ(a->firstUse(), u2);
    EXPECT_EQ(u2->nextOfReference, nullptr);
    // A use by the whole object.
    EXPECT_EQ(vesk_object_reference(o), nullptr);
    a->addUse(o, nullptr, 0);
    EXPECT_EQ(vesk_object_reference(o), a);
    EXPECT_EQ(vesk_object_reference(nullptr), nullptr);
    EXPECT_EQ(a->addUse(nullptr, nullptr, 0), nullptr);

    // Destroying a reference empties the slots' records of it.
    delete a;
    EXPECT_EQ(o->referenceAt(w("home"), 0), nullptr);
    EXPECT_EQ(vesk_object_reference(o), nullptr);
    EXPECT_EQ(o->referenceAt(w("partner"), 0), b);
    // Destroying the object empties the reference's list.
    delete o;
    EXPECT_EQ(b->firstUse(), nullptr);
}

TEST_F(ExternalTest, ASelectUsesAReferenceAsAWhole) {
    VeskReference* r = vesk_reference_new(data, "urn:s");
    VeskUnion* sel = thing();
    VeskReferenceUse* u = r->addUse(sel, attr(s->thingSelect, "_widget"), 0);
    EXPECT_EQ(r->addUse(sel, attr(s->thingSelect, "_parts"), 2), u);
    EXPECT_EQ(u->attribute, nullptr);
    EXPECT_EQ(u->index, 0);
    EXPECT_EQ(vesk_reference_use_find(sel, attr(s->thingSelect, "_length"), 5), u);
}

TEST_F(ExternalTest, RegisteredTypes) {
    VeskType* ext = vesk_type_find("VeskExternal");
    ASSERT_NE(ext, nullptr);
    EXPECT_FALSE(ext->isClass());
    EXPECT_EQ(ext->size, sizeof(VeskExternal));
    VeskType* ref = vesk_type_find("VeskReference");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->builtin, 640u);
    EXPECT_EQ(ref->nodeType, kVeskNodeEntity);
    EXPECT_EQ(attribute_names(test_domain(schemas->builtin, "VeskReference")->allAttributes()), "uri,resolved");
}
