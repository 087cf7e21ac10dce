// Aggregates: growth policy, resize with insert and remove positions,
// capacity changes, the pointer-form operations, fresh slot values for
// every form, the typed value and string aggregates, and the refusals of
// the plain kind classes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "vesk/typed_aggregates.h"

namespace {

// Every test needs the kernel set up first; the fixture has no teardown.
class AggregateTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
};

// Collects get(i) for each slot so a whole list is compared in one expectation; null slots come
// out as nullptr.
std::vector<void*> elements(VeskAggregate& a) {
    std::vector<void*> r;
    for (uint32_t i = 0; i < a.count(); ++i) r.push_back(a.get(static_cast<int32_t>(i)));
    return r;
}

// Every aggregate class that stores elements, with its fresh byte.
struct Form {
    // The type cell of an aggregate class that stores elements.
    VeskTypePtr* cell;
    // Every byte of a fresh slot of this form holds this value: 0 for pointer, value, string and
    // object forms, 0xFF for enumeration forms, whose elements then read as -1.
    int freshByte;
};

// Covers the pointer and enumeration kinds of each aggregate kind, typed value, string and binary
// aggregates, object, union and structure lists, a compiled class list and a compiled enumeration
// set.
const Form kForms[] = {
    {&VeskPtrList::typePtr, 0},      {&VeskPtrSet::typePtr, 0},       {&VeskPtrBag::typePtr, 0},
    {&VeskPtrArray::typePtr, 0},     {&VeskEnumList::typePtr, 0xFF},  {&VeskEnumSet::typePtr, 0xFF},
    {&VeskEnumBag::typePtr, 0xFF},   {&VeskEnumArray::typePtr, 0xFF}, {&ListOfInteger::typePtr, 0},
    {&SetOfDouble::typePtr, 0},      {&BagOfBoolean::typePtr, 0},     {&ArrayOfFloat::typePtr, 0},
    {&ListOfString::typePtr, 0},     {&SetOfBinary::typePtr, 0},      {&ArrayOfVeskObject::typePtr, 0},
    {&ListOfVeskUnion::typePtr, 0},  {&ListOfVeskStructure::typePtr, 0}, {&ListOft_root::typePtr, 0},
    {&SetOft_color::typePtr, 0xFF},  {&BagOfVeskObject::typePtr, 0},  {&ListOfVeskType::typePtr, 0},
};

// True when each of the n bytes equals the low byte of value; true for n 0.
bool allBytes(const uint8_t* p, size_t n, int value) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != static_cast<uint8_t>(value)) return false;
    return true;
}

}  // namespace

// Capacity goes from 0 to 2 on the first add, then to twice plus two when full: the third add
// needs 3 > 2 and gets 2*2+2 = 6, the seventh needs 7 > 6 and gets 14.
TEST_F(AggregateTest, AppendingGrowsTwicePlusTwo) {
    VeskPtrList list;
    int x[7];
    std::vector<uint32_t> caps;
    for (int& v : x) {
        list.add(&v, nullptr);
        caps.push_back(list.capacity());
    }
    EXPECT_EQ(caps, (std::vector<uint32_t>{2, 2, 6, 6, 6, 6, 14}));
    EXPECT_EQ(list.count(), 7u);
    EXPECT_EQ(list.get(6), &x[6]);
}

// resize(n, pos) adds or removes slots at pos, -1 meaning the end. With [a, b, c], resize(4, 1)
// opens one null slot at position 1, giving [a, null, b, c]; resize(1, 0) on [a, b, c] removes two
// from position 0, leaving [c].
TEST_F(AggregateTest, ResizeOpensAndClosesGaps) {
    int a, b, c;
    VeskPtrList list;
    list.add(&a, nullptr);
    list.add(&b, nullptr);
    ASSERT_TRUE(list.resize(5, -1));
    EXPECT_EQ(elements(list), (std::vector<void*>{&a, &b, nullptr, nullptr, nullptr}));
    ASSERT_TRUE(list.resize(2, -1));
    EXPECT_EQ(elements(list), (std::vector<void*>{&a, &b}));
    list.add(&c, nullptr);
    ASSERT_TRUE(list.resize(4, 1));
    EXPECT_EQ(elements(list), (std::vector<void*>{&a, nullptr, &b, &c}));
    EXPECT_TRUE(list.removeAt(1));
    EXPECT_EQ(elements(list), (std::vector<void*>{&a, &b, &c}));
    EXPECT_TRUE(list.resize(3, 0));  // same size: nothing
    ASSERT_TRUE(list.resize(1, 0));  // drop the first two
    EXPECT_EQ(elements(list), (std::vector<void*>{&c}));
}

// Every position here lies outside a list of three; each call is refused, the list stays [a, b,
// c], and each report gives the index and the size.
TEST_F(AggregateTest, OutOfBoundsPositionsReport1019AndChangeNothing) {
    int a, b, c, x;
    VeskPtrList list;
    for (int* p : {&a, &b, &c}) list.add(p, nullptr);
    VeskObject object;
    std::string text = captureMessages([&] {
        EXPECT_FALSE(list.removeAt(3));
        EXPECT_FALSE(list.removeAt(-1));
        list.insertObject(&object, 4);
        EXPECT_FALSE(list.resize(5, 4));
        EXPECT_FALSE(list.resize(1, 2));  // removing 2 from position 2 of 3
        EXPECT_FALSE(list.resize(2, -5));
    });
    EXPECT_EQ(elements(list), (std::vector<void*>{&a, &b, &c}));
    EXPECT_NE(text.find("VESK: error: Bounds violation ... index(4) >= size(3)"), std::string::npos) << text;
    EXPECT_NE(text.find("Bounds violation ... index(2) >= size(3)"), std::string::npos) << text;
    EXPECT_NE(text.find("Bounds violation ... index(-5) >= size(3)"), std::string::npos) << text;
    (void)x;
}

// Shrinking the capacity keeps only the elements that fit; capacity 0 frees the buffer, so data()
// is null and the next add starts again at capacity 2.
TEST_F(AggregateTest, CapacityKeepsWhatFits) {
    int a, b, c;
    VeskPtrList list;
    for (int* p : {&a, &b, &c}) list.add(p, nullptr);
    EXPECT_TRUE(list.capacity(1u));
    EXPECT_EQ(elements(list), (std::vector<void*>{&a}));
    EXPECT_EQ(list.capacity(), 1u);
    EXPECT_TRUE(list.capacity(0u));
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.data(), nullptr);
    list.add(&b, nullptr);
    EXPECT_EQ(list.capacity(), 2u);
}

// VeskPtrList(4) reserves four slots but holds none; after one add, get and slotAddress answer
// only for index 0, even though the capacity is larger.
TEST_F(AggregateTest, GetAndSlotAddressStopAtTheCount) {
    int a;
    VeskPtrList list(4);
    list.add(&a, nullptr);
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(list.slotAddress(nullptr, 1), nullptr);
    EXPECT_EQ(list.slotAddress(nullptr, -1), nullptr);
    EXPECT_EQ(list.slotAddress(nullptr, 0), list.data());
    EXPECT_EQ(list.first(), &a);
    EXPECT_EQ(list.last(), &a);
    EXPECT_EQ(list.firstRaw(), &a);
    VeskPtrList empty;
    EXPECT_EQ(empty.first(), nullptr);
    EXPECT_EQ(empty.last(), nullptr);
    EXPECT_EQ(empty.firstRaw(), nullptr);
}

// Adding null is ignored by both the set and the list; the set keeps a once, the list twice.
TEST_F(AggregateTest, SetsRefuseDuplicatesListsDoNot) {
    VeskObject a, b;
    VeskPtrSet set;
    VeskPtrList list;
    for (int i = 0; i < 2; ++i) {
        set.add(&a, nullptr);
        list.add(&a, nullptr);
    }
    set.add(nullptr, nullptr);
    list.add(nullptr, nullptr);
    EXPECT_EQ(set.count(), 1u);
    EXPECT_EQ(list.count(), 2u);
    // Generic add on a set does not refuse (the kind is the class's only).
    t_root r;
    set.VeskAggregate::add(&r);
    set.VeskAggregate::add(&r);
    EXPECT_EQ(set.count(), 3u);
    VeskPtrSet other;
    other.add(&a, nullptr);
    other.add(&b, nullptr);
    VeskPtrSet merged;
    merged.add(&b, nullptr);
    merged.addAll(&other);
    // addAll appends other's elements in order and skips b, already in merged, so the result is
    // [b, a].
    EXPECT_EQ(elements(merged), (std::vector<void*>{&b, &a}));
}

// put grows the list with null slots up to the index, then writes; putAt overwrites; insertAt
// shifts the later slots right. find gives the first match only and never matches a null slot.
TEST_F(AggregateTest, PointerFormPutInsertAndFind) {
    int a, b, c, d;
    VeskPtrList list;
    list.put(&a, 2);  // grows to 3, the first two null
    EXPECT_EQ(elements(list), (std::vector<void*>{nullptr, nullptr, &a}));
    list.putAt(&b, nullptr, 0);
    list.put(&c, -1);
    list.put(nullptr, 0);  // ignored
    EXPECT_EQ(elements(list), (std::vector<void*>{&b, nullptr, &a, &c}));
    list.insertAt(&d, nullptr, 1);
    EXPECT_EQ(elements(list), (std::vector<void*>{&b, &d, nullptr, &a, &c}));
    list.insertAt(&d, nullptr, -1);  // not below the count: stored at the end
    EXPECT_EQ(list.count(), 6u);
    EXPECT_EQ(list.find(&d), 1);
    EXPECT_EQ(list.find(nullptr), -1);
    // An address not held in the list gives -1.
    EXPECT_EQ(list.find(&list), -1);
    // a is already present and null is ignored, so neither call adds a slot; addTransient below
    // adds a second a regardless.
    list.addUniqueTransient(&a);
    list.addUniqueTransient(nullptr);
    EXPECT_EQ(list.count(), 6u);
    VeskPtrList other;
    other.addUniqueTransient(&a);
    other.addTransient(&a);
    EXPECT_EQ(other.count(), 2u);
}

// t_both has a t_root view whose address differs from its VeskObject view; the typed list stores
// the t_root view, and find with t_root's cell compares in that view.
TEST_F(AggregateTest, TypedPointerListsStoreTheElementClassView) {
    auto* both = new t_both;
    ListOft_root list;
    list.insertObject(both, -1);
    list.add(both);
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list.get(0), static_cast<t_root*>(both));
    EXPECT_NE(list.get(0), static_cast<void*>(static_cast<VeskObject*>(both)));
    EXPECT_EQ(list.find(static_cast<t_root*>(both), &t_root::typePtr), 0);
    EXPECT_TRUE(list.contains(static_cast<t_root*>(both)));
    t_root other;
    EXPECT_FALSE(list.contains(static_cast<t_root*>(&other)));
    EXPECT_EQ(list.getElementTypePtr(), &t_root::typePtr);
    delete both;
}

// get resolves the unresolved marker; outside a design it cannot, so it warns and gives null,
// while firstRaw returns the stored marker untouched.
TEST_F(AggregateTest, UnresolvedElementsOutsideADesignReadAsNull) {
    int a;
    VeskPtrList list;
    list.add(vesk_unresolved_marker(), nullptr);
    list.add(&a, nullptr);
    std::string text = captureMessages([&] { EXPECT_EQ(list.get(0), nullptr); });
    EXPECT_NE(text.find("warning: Unable to resolve external in non-persistent object."), std::string::npos) << text;
    EXPECT_EQ(list.firstRaw(), vesk_unresolved_marker());
    // find passes over the marker slot and finds a at index 1.
    EXPECT_EQ(list.find(&a), 1);
    ListOfVeskObject objects;
    VeskObject o;
    objects.add(vesk_unresolved_marker(), nullptr);
    objects.add(&o, nullptr);
    EXPECT_EQ(objects.find(&o, &VeskObject::typePtr), 1);
}

// An array made with a size starts with that many fresh slots (enumeration -1, pointer null,
// double 0.0); a list made with a size only reserves that capacity.
TEST_F(AggregateTest, NewArraysStartFullOthersEmpty) {
    VeskEnumArray enums(3);
    VeskPtrArray ptrs(3);
    ArrayOfDouble doubles(3);
    ListOfDouble list(3);
    ASSERT_EQ(enums.count(), 3u);
    ASSERT_EQ(ptrs.count(), 3u);
    ASSERT_EQ(doubles.count(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enums.get(i), -1);
        EXPECT_EQ(ptrs.get(i), nullptr);
        EXPECT_EQ(doubles.get(i), 0.0);
    }
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.capacity(), 3u);
    EXPECT_EQ(VeskEnumList(0).data(), nullptr);
}

// The mended behaviour: every slot an aggregate grows into holds the form's
// fresh value, for every form, whichever way it grows.
TEST_F(AggregateTest, EveryFormGrowsInsertsAndRemovesWithFreshSlots) {
    // Each form is made through its run-time type outside any design, then grown, opened, closed
    // and extended, checking that every new slot holds the form's fresh bytes.
    for (const Form& f : kForms) {
        VeskType* t = f.cell->get();
        SCOPED_TRACE(t->displayName());
        auto* a = static_cast<VeskAggregate*>(t->newInstanceIn(nullptr, nullptr, 0));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getTypePtr(), f.cell);
        // Byte offsets below are multiples of the element size, which differs from form to form.
        const uint32_t e = a->elementSize();
        ASSERT_GT(e, 0u);
        // Readers fill in index order, sometimes skipping slots.
        auto* slot = static_cast<uint8_t*>(a->slotAddressGrow(3));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(a->count(), 4u);
        EXPECT_GE(a->capacity(), 4u);
        // Growth can move the buffer, so the base address is fetched again after each resize.
        auto* base = static_cast<uint8_t*>(a->data());
        EXPECT_TRUE(allBytes(base, 4 * e, f.freshByte));
        // Slots 0 and 3 get marker bytes 0x11 and 0x33, so their later positions can be traced.
        std::memset(base, 0x11, e);
        std::memset(base + 3 * e, 0x33, e);
        // Open two slots at position 1: [11, new, new, fresh, fresh, 33].
        ASSERT_TRUE(a->resize(6, 1));
        base = static_cast<uint8_t*>(a->data());
        EXPECT_TRUE(allBytes(base, e, 0x11));
        EXPECT_TRUE(allBytes(base + e, 4 * e, f.freshByte));
        EXPECT_TRUE(allBytes(base + 5 * e, e, 0x33));
        // Remove the first: [new, new, fresh, fresh, 33].
        ASSERT_TRUE(a->removeAt(0));
        EXPECT_EQ(a->count(), 5u);
        EXPECT_TRUE(allBytes(base + 4 * e, e, 0x33));
        // Grow past the capacity at the end.
        ASSERT_TRUE(a->resize(40, -1));
        base = static_cast<uint8_t*>(a->data());
        EXPECT_TRUE(allBytes(base + 4 * e, e, 0x33));
        EXPECT_TRUE(allBytes(base + 5 * e, 35 * e, f.freshByte));
        EXPECT_TRUE(a->emptyYourself());
        EXPECT_EQ(a->count(), 0u);
        EXPECT_NE(a->data(), nullptr);  // the buffer stays
        delete a;
    }
}

TEST_F(AggregateTest, SlotAddressGrowCapacityPolicy) {
    VeskEnumList list;
    ASSERT_NE(list.slotAddressGrow(0), nullptr);
    EXPECT_EQ(list.capacity(), 2u);
    ASSERT_NE(list.slotAddressGrow(6), nullptr);  // 2 -> 6 is not above 6: 12
    EXPECT_EQ(list.capacity(), 12u);
    EXPECT_EQ(list.count(), 7u);
    // Slot 5 was grown over without being written, so it reads as the enumeration fresh value -1;
    // the count is 7, one past index 6.
    EXPECT_EQ(list.get(5), -1);
    VeskPtrList ptrs;
    ptrs.resize(7, -1);  // 2 doubled to 8
    EXPECT_EQ(ptrs.capacity(), 8u);
}

// VeskList and VeskArray themselves hold no elements: the size given to the constructor is
// ignored, allocation reports an error and gives null, and resize and capacity are refused.
TEST_F(AggregateTest, PlainKindClassesHoldNothing) {
    VeskList plain(5);
    EXPECT_EQ(plain.capacity(), 0u);
    EXPECT_EQ(plain.count(), 0u);
    VeskArray array(3);
    EXPECT_EQ(array.count(), 0u);
    std::string text = captureMessages([&] {
        EXPECT_EQ(plain._allocateElements(4), nullptr);
        EXPECT_EQ(plain._allocateElements(0), nullptr);
        EXPECT_FALSE(plain.resize(2, -1));
        EXPECT_FALSE(plain.capacity(3u));
        EXPECT_EQ(plain.elementSize(), 0u);
    });
    EXPECT_EQ(plain.count(), 0u);
    EXPECT_NE(text.find("error: VeskAggregate::_allocateElements: Function must be overridden."), std::string::npos)
        << text;
    // Without the built-in schema the class has no domain; with it, the
    // plain list's domain has no element attribute.
    EXPECT_TRUE(text.find("error: Class 'VeskList' has no domain") != std::string::npos ||
                text.find("error: Aggregate class 'VeskList' has no attribute") != std::string::npos)
        << text;
}

// Growing through put fills the skipped slots with the form's fresh value, and reads past the
// count or below zero give that value too: 0 for ints, -1 for enumerations.
TEST_F(AggregateTest, IntegerListPutAndGet) {
    ListOfInteger list;
    list.put(7, 4);
    ASSERT_EQ(list.count(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.get(i), 0);
    EXPECT_EQ(list.get(4), 7);
    EXPECT_EQ(list.get(9), 0);
    EXPECT_EQ(list.get(-1), 0);
    list.add(-3);
    // Index 0 exists, so put overwrites it.
    list.put(11, 0);
    EXPECT_EQ(list.get(5), -3);
    EXPECT_EQ(list.get(0), 11);
    ListOfDouble doubles;
    doubles.add(1.5);
    doubles.put(2.5, -1);
    EXPECT_EQ(doubles.count(), 2u);
    EXPECT_EQ(doubles.get(1), 2.5);
    VeskEnumList enums;
    enums.put(2, 3);
    EXPECT_EQ(enums.get(0), -1);
    EXPECT_EQ(enums.get(3), 2);
    EXPECT_EQ(enums.get(8), -1);
}

// A string list stores its own copy of each text, so two adds of one buffer give two distinct
// copies. find compares characters and respects case.
TEST_F(AggregateTest, StringListsCopyTextsAndFindByContent) {
    ListOfString list;
    char text[] = "alpha";
    list.add(text);
    list.add(text);
    ASSERT_EQ(list.count(), 2u);
    EXPECT_NE(list.get(0), text);
    EXPECT_NE(list.get(0), list.get(1));
    text[0] = 'X';
    EXPECT_STREQ(list.get(1), "alpha");
    EXPECT_EQ(list.find("alpha"), 0);
    EXPECT_EQ(list.find(list.get(1)), 0);  // the same characters come first
    // Null texts are ignored by add and by put, so the count stays 2.
    list.add(nullptr);
    list.put(nullptr, 0);
    EXPECT_EQ(list.count(), 2u);
    // resize(4, 0) opens two null slots at the front, giving [null, null, alpha, alpha]; put at 5
    // then grows to six slots with null at 4.
    list.resize(4, 0);  // two null slots first
    list.put("beta", 5);
    EXPECT_EQ(list.get(0), nullptr);
    EXPECT_EQ(list.get(4), nullptr);
    EXPECT_EQ(list.find("alpha"), 2);
    EXPECT_EQ(list.find("beta"), 5);
    EXPECT_EQ(list.find("ALPHA"), -1);
    // Null slots exist, yet find(nullptr) still gives -1.
    EXPECT_EQ(list.find(nullptr), -1);
    EXPECT_TRUE(list.contains("beta"));
    EXPECT_FALSE(list.contains("gamma"));
    EXPECT_STREQ(list.at(5), "beta");
    EXPECT_EQ(list.get(6), nullptr);
    EXPECT_TRUE(list.allowsValue(""));
    EXPECT_FALSE(list.allowsValue(nullptr));
}

// Each typed aggregate's run-time type has a fixed name, builtin number, aggregate node type and
// schema name, one own binding at offset 0 naming the element type, and one supertype, the
// aggregate class that implements it.
TEST_F(AggregateTest, TypedAggregateRunTimeTypes) {
    struct Case {
        VeskTypePtr* cell;
        const char* name;
        uint32_t builtin;
        const char* binding;
        VeskTypePtr* element;
        VeskTypePtr* implementation;
    } cases[] = {
        {&ListOfInteger::typePtr, "ListOfint", 1150, "int", &vesk_int_type, &VeskList::typePtr},
        {&SetOfDouble::typePtr, "SetOfdouble", 1282, "double", &vesk_double_type, &VeskSet::typePtr},
        {&BagOfBoolean::typePtr, "BagOfVeskBoolean", 1370, "VeskBoolean", &vesk_boolean_type, &VeskBag::typePtr},
        {&ArrayOfFloat::typePtr, "ArrayOffloat", 1460, "float", &vesk_float_type, &VeskArray::typePtr},
        {&ListOfString::typePtr, "ListOfVeskSTR", 1180, "VeskSTR", &vesk_str_type, &VeskList::typePtr},
        {&ArrayOfBinary::typePtr, "ArrayOfVeskBinarySTR", 1483, "VeskBinarySTR", &vesk_binary_str_type,
         &VeskArray::typePtr},
        {&SetOfVeskObject::typePtr, "SetOfVeskObject", 1210, "VeskObject", &VeskObject::typePtr,
         &VeskPtrSet::typePtr},
        {&ListOfVeskStructure::typePtr, "ListOfVeskStructure", 1114, "VeskStructure", &VeskStructure::typePtr,
         &VeskPtrList::typePtr},
    };
    for (const Case& c : cases) {
        VeskType* t = c.cell->get();
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(t->name.text(), c.name);
        EXPECT_EQ(t->builtin, c.builtin);
        EXPECT_EQ(t->nodeType, kVeskNodeAggregate);
        EXPECT_STREQ(t->schemaName, "tarnbolt3_0");
        ASSERT_EQ(t->ownBindings.count, 1u);
        EXPECT_STREQ(t->ownBindings[0]->name.text(), c.binding);
        EXPECT_EQ(t->ownBindings[0]->valueType, c.element);
        EXPECT_EQ(t->ownBindings[0]->offset, 0);
        ASSERT_EQ(t->supertypes.count, 1u);
        EXPECT_EQ(t->supertypes[0]->base, c.implementation);
        // The type is also found by its name.
        EXPECT_EQ(vesk_type_find(c.name), t);
        // An instance made from the type reports the table's element type.
        auto* a = static_cast<VeskAggregate*>(t->newInstanceIn(nullptr, nullptr, 2));
        EXPECT_EQ(a->getElementTypePtr(), c.element);
        delete a;
    }
    EXPECT_EQ(VeskPtrList::typePtr.get()->builtin, 1102u);
    EXPECT_EQ(VeskEnumArray::typePtr.get()->builtin, 1403u);
    EXPECT_EQ(VeskAggregate::typePtr.get()->builtin, 700u);
}

// The lazy getter makes the list on the first call and stores it in the slot; later calls return
// the same list. A slot holding the unresolved marker gives null and makes nothing.
TEST_F(AggregateTest, LazyAggregateGetterMakesOneList) {
    t_root owner;
    ListOft_root* slot = nullptr;
    ListOft_root* first = vesk_lazy_aggregate(&owner, slot);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot, first);
    EXPECT_EQ(vesk_lazy_aggregate(&owner, slot), first);
    EXPECT_EQ(first->count(), 0u);
    // The test frees the made list itself.
    EXPECT_EQ(first->design(), nullptr);  // the owner lies outside every design
    delete first;
    slot = static_cast<ListOft_root*>(vesk_unresolved_marker());
    EXPECT_EQ(vesk_lazy_aggregate(&owner, slot), nullptr);
}
