// Generic attribute access: round trips of every value kind through
// getData/putData and the typed accessors on objects of a schema built in
// the test, conversions on the way, the unset and foreign-reference tests,
// and the refusals.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "access_fixture.h"
#include "vesk/external.h"

namespace {

// Writes the value through putData with the given type cell at index 0, reads it back through
// getData, then compares the text form. An ASSERT failing here returns only from this helper, so
// the calling test goes on to its next round trip.
template <typename T>
void roundTrip(VeskObject* o, VeskAttribute* a, VeskTypePtr* cell, T value, const char* text) {
    // The same helper runs for many attributes, so each failure is tagged with the attribute's
    // name.
    SCOPED_TRACE(a->name());
    ASSERT_TRUE(o->putData(a, 0, &value, cell));
    void* out = nullptr;
    // getData sets out to the address of bytes holding a value of the cell's type; the bytes are
    // then read as a T.
    ASSERT_TRUE(o->getData(a, 0, &out, cell));
    T got;
    // Copying the bytes avoids alignment and aliasing assumptions about out; sizeof got takes T's
    // size, so T must match the cell, as int16_t does with the short cell.
    std::memcpy(&got, out, sizeof got);
    EXPECT_EQ(got, value);
    // The same value through the conversion to text.
    const char* asText = o->getStringAttr(a, 0);
    // A null text would make the STREQ below meaningless, so the helper stops here first.
    ASSERT_NE(asText, nullptr);
    EXPECT_STREQ(asText, text);
}

}  // namespace

// Every primitive kind and one enumeration pass through the same attribute object, each in its own
// attribute.
TEST_F(AccessTest, PrimitiveAndEnumerationValuesRoundTrip) {
    VeskObject* o = widget();
    ASSERT_NE(o, nullptr);
    roundTrip<int32_t>(o, w("count"), &vesk_int_type, -42, "-42");
    // INT_MIN is the value the unset test uses to mark an int as unset, yet it still round-trips
    // and prints as "-2147483648"; being the last write to count, it is also what the check below
    // expects.
    roundTrip<int32_t>(o, w("count"), &vesk_int_type, INT_MIN, "-2147483648");
    // The text form of a double uses an upper-case exponent, so 1.25e-300 reads back as
    // "1.25E-300".
    roundTrip<double>(o, w("ratio"), &vesk_double_type, 1.25e-300, "1.25E-300");
    roundTrip<float>(o, w("scale"), &vesk_float_type, 0.5f, "0.5");
    roundTrip<int16_t>(o, w("small"), &vesk_short_type, -7, "-7");
    // 200 is above 127, so the text "200" shows the byte kind is read as unsigned.
    roundTrip<uint8_t>(o, w("tiny"), &vesk_byte_type, 200, "200");
    // 4000000000 is above INT_MAX, so the text shows the uint kind keeps its full unsigned range.
    roundTrip<uint32_t>(o, w("code"), &vesk_uint_type, 4000000000u, "4000000000");
    roundTrip<uint8_t>(o, w("flag"), &vesk_boolean_type, 1, "1");
    roundTrip<uint8_t>(o, w("state"), &vesk_logical_type, 2, "2");
    // An enumeration value is stored as an int32 index into its enumerators in declared order
    // (dark, light, pale), so index 2 prints as "pale".
    roundTrip<int32_t>(o, w("tone"), s->shade->typeCell(), 2, "pale");
    // Each value kept its own slot.
    EXPECT_EQ(o->getIntegerAttr(w("count")), INT_MIN);
    EXPECT_EQ(o->getDoubleAttr(w("ratio")), 1.25e-300);
    // 0.5 is exact in both float and double, so the exact comparison with a double is sound.
    EXPECT_EQ(o->getFloatAttr(w("scale")), 0.5);
    EXPECT_EQ(o->getLogicalAttr(w("state")), 2);
    EXPECT_EQ(o->getBooleanAttr(w("flag")), 1);
}

// Strings and binaries are copied on the way in, and texts and numbers are converted into the
// attribute's own kind.
TEST_F(AccessTest, TextsAreCopiedAndConvertedOnTheWayIn) {
    VeskObject* o = widget();
    char caller[] = "first";
    ASSERT_TRUE(o->putStringAttr(w("name"), 0, caller));
    // The caller's buffer changes after the put; the stored text stays "first" and has a different
    // address, so the put kept its own copy.
    caller[0] = 'X';
    EXPECT_STREQ(o->getStringAttr(w("name")), "first");
    EXPECT_NE(o->getStringAttr(w("name")), caller);
    char bits[] = "0ABC";
    ASSERT_TRUE(o->putBinaryAttr(w("bits"), 0, bits));
    bits[1] = '1';
    EXPECT_STREQ(o->getBinaryAttr(w("bits")), "0ABC");
    // The same binary text also reads as an integer: "0ABC" gives 0xABC, that is 2748.
    EXPECT_EQ(o->getIntegerAttr(w("bits")), 0xABC);
    // Texts into numbers and enumerations, by name.
    EXPECT_TRUE(o->putString("count", 0, "17"));
    EXPECT_EQ(o->getIntegerAttr(w("count")), 17);
    // Both the attribute name and the enumerator are given in upper case and still match; the read
    // back gives index 1 and the lower-case name.
    EXPECT_TRUE(o->putString("TONE", 0, "LIGHT"));
    EXPECT_EQ(o->getIntegerAttr(w("tone")), 1);
    EXPECT_STREQ(o->getString("tone"), "light");
    // Numbers across kinds: truncation toward zero, widening.
    ASSERT_TRUE(o->putDoubleAttr(w("ratio"), 0, 2.7));
    // 2.7 read as an integer gives 2.
    EXPECT_EQ(o->getIntegerAttr(w("ratio")), 2);
    // An integer put into a double attribute is widened, so 5 reads back as 5.0.
    ASSERT_TRUE(o->putIntegerAttr(w("ratio"), 0, 5));
    EXPECT_EQ(o->getDoubleAttr(w("ratio")), 5.0);
    ASSERT_TRUE(o->putIntegerAttr(w("tone"), 0, 2));
    EXPECT_STREQ(o->getStringAttr(w("tone")), "pale");
    // An enumerator the type does not have is refused and changes nothing.
    captureMessages([&] { EXPECT_FALSE(o->putIntegerAttr(w("tone"), 0, 7)); });
    EXPECT_EQ(o->getIntegerAttr(w("tone")), 2);
}

// A best-fit select takes each alternative as an attribute; putting a value through an alternative
// chooses it, and later puts switch the choice.
TEST_F(AccessTest, SelectValuesOfEveryKindRoundTrip) {
    VeskDomain* t = s->thingSelect;
    VeskUnion* sel = thing();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->chosen(), nullptr);  // a best-fit select: alternatives only as attributes

    ASSERT_TRUE(sel->putDoubleAttr(attr(t, "_length"), 0, 2.5));
    // Putting through _length made it the chosen alternative.
    EXPECT_STREQ(sel->chosenName(), "_length");
    EXPECT_EQ(sel->getDoubleAttr(attr(t, "_length")), 2.5);

    char text[] = "tag";
    ASSERT_TRUE(sel->putStringAttr(attr(t, "_label"), 0, text));
    text[0] = 'X';
    EXPECT_STREQ(sel->getStringAttr(attr(t, "_label")), "tag");

    // An alternative can also be named by text; "dark" is enumerator index 0.
    ASSERT_TRUE(sel->putString("_tone", 0, "dark"));
    EXPECT_EQ(sel->getIntegerAttr(attr(t, "_tone")), 0);
    EXPECT_STREQ(sel->getString("_tone"), "dark");

    VeskObject* target = widget();
    ASSERT_TRUE(sel->putObjectAttr(attr(t, "_widget"), 0, target));
    EXPECT_EQ(sel->getObject(attr(t, "_widget"), 0), target);
    // getAttribute with no argument returns the attribute of the current choice, here _widget, the
    // last one put.
    EXPECT_EQ(sel->getAttribute(nullptr), attr(t, "_widget"));

    VeskUnion* nested = inner();
    VeskObject* g = gizmo();
    // The inner select chooses _gizmo first and is then itself put as the value of _inner; the
    // same union pointer comes back.
    ASSERT_TRUE(nested->putObjectAttr(attr(s->innerSelect, "_gizmo"), 0, g));
    ASSERT_TRUE(sel->putObjectAttr(attr(t, "_inner"), 0, nested));
    EXPECT_EQ(sel->getObject(attr(t, "_inner"), 0), static_cast<VeskObject*>(nested));

    VeskAggregate* parts = list(s->listOfWidget);
    // Index -1 appends to the aggregate.
    ASSERT_TRUE(parts->putObject(-1, target));
    ASSERT_TRUE(sel->putObjectAttr(attr(t, "_parts"), 0, parts));
    auto* back = sel->getObject(attr(t, "_parts"), 0);
    EXPECT_EQ(back, static_cast<VeskObject*>(parts));

    // The select as an attribute value of an entity.
    VeskObject* o = widget();
    // A select put as an entity's attribute value reads back as the same pointer.
    ASSERT_TRUE(o->putObjectAttr(w("choice"), 0, sel));
    EXPECT_EQ(o->getObject(w("choice"), 0), static_cast<VeskObject*>(sel));
}

// Each aggregate form is filled, read back and hung on an entity attribute.
TEST_F(AccessTest, AggregateValuesOfEveryKindRoundTrip) {
    VeskObject* o = widget();
    VeskObject* a = widget();
    // A gadget is a subtype of widget, so ListOfwidget takes it as an element.
    VeskObject* b = gadget();

    VeskAggregate* parts = list(s->listOfWidget);
    ASSERT_TRUE(parts->putObject(-1, a));
    ASSERT_TRUE(parts->putObject(-1, b));
    EXPECT_EQ(parts->count(), 2u);
    EXPECT_EQ(parts->getObject(1), b);
    ASSERT_TRUE(o->putObjectAttr(w("parts"), 0, parts));
    EXPECT_EQ(o->getObject(w("parts"), 0), static_cast<VeskObject*>(parts));

    VeskAggregate* values = list(s->listOfDouble);
    // For an aggregate, getAttribute(nullptr) returns its element attribute, used with the typed
    // accessors and an element index.
    VeskAttribute* real = values->getAttribute(nullptr);
    // Index -1 appends each value in turn, giving [1.5, -2.0, 1e300].
    for (double d : {1.5, -2.0, 1e300}) ASSERT_TRUE(values->putDoubleAttr(real, -1, d));
    EXPECT_EQ(values->getDoubleAt(2), 1e300);
    // The element -2.0 converts to the integer -2.
    EXPECT_EQ(values->getIntegerAttr(real, 1), -2);
    ASSERT_TRUE(o->putObjectAttr(w("values"), 0, values));

    VeskAggregate* labels = list(s->listOfString);
    char caller[] = "alpha";
    // The caller's buffer changes after the append, and the stored "alpha" stays as it was.
    ASSERT_TRUE(labels->putStringAt(-1, caller));
    ASSERT_TRUE(labels->putStringAt(-1, "beta"));
    caller[0] = 'X';
    EXPECT_STREQ(labels->getStringAttr(labels->getAttribute(nullptr), 0), "alpha");
    EXPECT_STREQ(labels->getStringAttr(labels->getAttribute(nullptr), 1), "beta");

    // Enumeration elements: slots grown into read "no value".
    VeskAggregate* tones = list(s->listOfShade);
    VeskAttribute* tone = tones->getAttribute(nullptr);
    // The element attribute of an aggregate can also be named by text as "element".
    ASSERT_TRUE(tones->putString("element", 0, "pale"));
    // Writing at index 3 of a one-element list grows it to four; slots 1 and 2 get the
    // enumeration's fresh value, which isUnset reports as unset.
    ASSERT_TRUE(tones->putIntegerAttr(tone, 3, 1));
    EXPECT_EQ(tones->count(), 4u);
    EXPECT_TRUE(tones->isUnset(tone, 1));
    EXPECT_EQ(tones->getIntegerAttr(tone, 0), 2);
    EXPECT_STREQ(tones->getStringAttr(tone, 3), "light");

    VeskAggregate* choices = list(s->listOfThingSelect);
    VeskUnion* sel = thing();
    sel->putDoubleAttr(attr(s->thingSelect, "_length"), 0, 4.0);
    ASSERT_TRUE(choices->putObject(-1, sel));
    // getObject returns a VeskObject*; vesk_cast checks that it is a VeskUnion before the select
    // is read back, and gives null otherwise.
    auto* held = static_cast<VeskUnion*>(vesk_cast(choices->getObject(0), &VeskUnion::typePtr));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getDoubleAttr(attr(s->thingSelect, "_length")), 4.0);

    VeskAggregate* nested = list(s->listOfListOfWidget);
    // A list of lists holds the inner list by pointer, so the same parts pointer comes back.
    ASSERT_TRUE(nested->putObject(-1, parts));
    EXPECT_EQ(nested->getObject(0), static_cast<VeskObject*>(parts));
    ASSERT_TRUE(o->putObjectAttr(w("nested"), 0, nested));

    // Reading past the end fails quietly with nothing.
    EXPECT_EQ(parts->getObject(5), nullptr);
    EXPECT_EQ(values->getDoubleAt(9), 0.0);
}

// t_left is a class of the compiled test schema, built on the stack outside any design, so the
// generic accessors reach its C++ members directly.
TEST_F(AccessTest, ClassMembersOfObjectsOutsideEveryDesign) {
    t_left left;
    VeskDomain* d = test_domain(schemas->test, "t_left");
    ASSERT_TRUE(left.putIntegerAttr(attr(d, "root_id"), 0, 9));
    // The generic put wrote the class member root_id itself.
    EXPECT_EQ(left.root_id, 9);
    ASSERT_TRUE(left.putStringAttr(attr(d, "label"), 0, "x"));
    EXPECT_STREQ(left.label, "x");
    // weight was never written and reads as 0.0.
    EXPECT_EQ(left.getDoubleAttr(attr(d, "weight")), 0.0);
    // The attribute of a supertype binds to the object's own copy.
    EXPECT_EQ(left.getIntegerAttr(attr(test_domain(schemas->test, "t_root"), "root_id")), 9);
}

// Each refused call must return false, report a message containing the expected text, and leave
// the object's values as they were.
TEST_F(AccessTest, RefusalsReportAndChangeNothing) {
    VeskObject* o = widget();
    ASSERT_TRUE(o->putIntegerAttr(w("count"), 0, 3));
    // This attribute belongs to t_left of the compiled test schema, not to widget.
    VeskAttribute* foreign = attr(test_domain(schemas->test, "t_left"), "label");
    struct Case {
        const char* name;
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {"foreign attribute", [&] { return o->getStringAttr(foreign) != nullptr; },
         "Attribute t_left.label not in domain widget."},
        {"no attribute", [&] { return o->putIntegerAttr(nullptr, 0, 1); }, "putData: No attribute specified."},
        {"unknown name", [&] { return o->getString("nope") != nullptr; }, "Attribute widget.nope not found."},
        {"wrong class", [&] { return o->putObjectAttr(w("partner"), 0, thing()); },
         "Cannot typecast thing_select object to widget"},
        {"the marker", [&] { return o->putObjectAttr(w("partner"), 0, static_cast<VeskObject*>(vesk_unresolved_marker())); },
         "Unable to put unresolved external reference."},
    };
    // result starts true, so a call that never sets it counts as a failure; the message is matched
    // as a substring of all captured text.
    for (const Case& c : cases) {
        bool result = true;
        std::string text = captureMessages([&] { result = c.call(); });
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ": " << text;
    }
    // Neither the wrong-class select nor the marker reached partner, and count keeps the 3 written
    // before the refusals.
    EXPECT_EQ(o->getObject(w("partner"), 0), nullptr);
    EXPECT_EQ(o->getIntegerAttr(w("count")), 3);
    // An attribute the object does not have counts as unset for a string.
    captureMessages([&] { EXPECT_TRUE(o->isUnset(foreign)); });
}

// A scalar attribute given an index reports the size() message from VeskStructure, yet the put
// returns true and writes the attribute's only slot, read back here with the default index.
TEST_F(AccessTest, AnIndexOnAStructureReportsAndWritesTheSlot) {
    VeskObject* o = widget();
    std::string text = captureMessages([&] { EXPECT_TRUE(o->putIntegerAttr(w("count"), 3, 11)); });
    EXPECT_NE(text.find("size(): Invalid method on 'VeskStructure' object."), std::string::npos) << text;
    EXPECT_EQ(o->getIntegerAttr(w("count")), 11);
}

// Each row writes its kind's unset marker and then an ordinary value, checking that isUnset flips
// each time. The rows with empty putUnset (bits, parts) rely on the new object never having been
// written there, so no earlier row may touch those attributes.
TEST_F(AccessTest, UnsetMarkersByKind) {
    VeskObject* o = widget();
    struct Row {
        const char* attribute;
        std::function<void()> putUnset;
        std::function<void()> putSet;
    } rows[] = {
        {"count", [&] { o->putIntegerAttr(w("count"), 0, INT_MIN); }, [&] { o->putIntegerAttr(w("count"), 0, 0); }},
        {"ratio", [&] { o->putDoubleAttr(w("ratio"), 0, kVeskUnsetReal); }, [&] { o->putDoubleAttr(w("ratio"), 0, 0.0); }},
        {"state", [&] { o->putLogicalAttr(w("state"), 0, 3); }, [&] { o->putLogicalAttr(w("state"), 0, 0); }},
        {"flag", [&] { o->putLogicalAttr(w("flag"), 0, 3); }, [&] { o->putLogicalAttr(w("flag"), 0, 1); }},
        {"name", [&] { o->putStringAttr(w("name"), 0, nullptr); }, [&] { o->putStringAttr(w("name"), 0, ""); }},
        {"bits", [] {}, [&] { o->putBinaryAttr(w("bits"), 0, "0"); }},
        {"tone", [&] { o->putIntegerAttr(w("tone"), 0, -1); }, [&] { o->putIntegerAttr(w("tone"), 0, 0); }},
        {"partner", [&] { o->putObjectAttr(w("partner"), 0, nullptr); }, [&] { o->putObjectAttr(w("partner"), 0, o); }},
        {"parts", [] {}, [&] { o->putObjectAttr(w("parts"), 0, list(s->listOfWidget)); }},
    };
    // Rows run in table order on one object, so each row starts from what the rows before it left.
    for (const Row& r : rows) {
        r.putUnset();
        EXPECT_TRUE(o->isUnset(w(r.attribute))) << r.attribute;
        r.putSet();
        EXPECT_FALSE(o->isUnset(w(r.attribute))) << r.attribute;
    }
    // Kinds too narrow to hold a marker are never unset: a short is read
    // as int (INT16_MIN widens to -32768), a float as double (the smallest
    // normal double is 0 in a float).
    int16_t lowest = INT16_MIN;
    // The short is written through putData with the short cell, since there is no typed accessor
    // for shorts here.
    o->putData(w("small"), 0, &lowest, &vesk_short_type);
    EXPECT_FALSE(o->isUnset(w("small")));
    o->putDoubleAttr(w("scale"), 0, kVeskUnsetReal);
    EXPECT_FALSE(o->isUnset(w("scale")));
}

// A reference is foreign when it points into a design other than the object's own, or is an
// unresolved external; null, non-reference and missing attributes are not foreign.
TEST_F(AccessTest, ForeignReferencesAndTheirMarker) {
    // A second design over the same schema, so widgets can be made outside the test's data design.
    VeskDesign* other = new VeskDesign("access_other", s->schema);
    VeskObject* o = widget();
    VeskObject* local = widget();
    VeskObject* away = s->widget->newObject(other);
    EXPECT_FALSE(o->isForeignRef(w("partner")));  // null
    o->putObjectAttr(w("partner"), 0, local);
    EXPECT_FALSE(o->isForeignRef(w("partner")));
    o->putObjectAttr(w("partner"), 0, away);
    EXPECT_TRUE(o->isForeignRef(w("partner")));
    EXPECT_FALSE(o->isForeignRef(w("count")));
    EXPECT_FALSE(o->isForeignRef(nullptr));
    // An unresolved reference is foreign and reads as nothing.
    VeskExternal record;
    // The record names a design that does not exist; putData with the external cell stores it as
    // an unresolved reference.
    vesk_external_ref_init(&record, nullptr, "no_such_design", 5, 0);
    ASSERT_TRUE(o->putData(w("partner"), 0, &record, &vesk_external_type));
    EXPECT_TRUE(o->isForeignRef(w("partner")));
    // Resolution fails and reports a message, which is captured, and the read gives null.
    captureMessages([&] { EXPECT_EQ(o->getObject(w("partner"), 0), nullptr); });
    delete other;
}
