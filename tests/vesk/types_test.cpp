// Run-time types: registration, completion (bases, inherited bindings,
// node types, qualified names), lookup, class casts through virtual and
// multiple inheritance, enumeration casts and refused registrations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "vesk/typed_aggregates.h"

namespace {

// Sets the library's readiness for the scope and restores it.
class ScopedReadiness {
public:
    // Reads the current readiness before changing it, so the destructor restores whatever value it
    // found rather than a fixed one. Tests that register types set it to false, because
    // registration is refused once the library is ready.
    explicit ScopedReadiness(bool ready) : saved_(vesk_library_ready()) { vesk_library_set_ready(ready); }
    ~ScopedReadiness() { vesk_library_set_ready(saved_); }

private:
    // Readiness found at construction; the destructor writes it back.
    bool saved_;
};

// Every test runs the shared kernel setup first. The lookups, casts and bindings below rely on the
// types it leaves in place.
class TypesTest : public testing::Test {
protected:
    void SetUp() override { vesk_test_kernel_setup(); }
};

// Lists the display names of a type's bases in their stored order. The test compares that order,
// so nothing here may sort it.
std::vector<std::string> baseNames(VeskType* t) {
    std::vector<std::string> r;
    for (VeskBaseRecord* b : t->bases) r.push_back(b->base->get()->displayName());
    return r;
}

// Names of all bindings of a type, its own and inherited, in stored order.
std::vector<std::string> bindingNames(VeskType* t) {
    std::vector<std::string> r;
    for (VeskBinding* b : t->allBindings) r.push_back(b->name.text());
    return r;
}

// Where the member a binding names really lies in this instance.
void* memberAddress(VeskObject* o, VeskBinding* b) {
    // Finds the member through dynamic_cast, so the compiler's own layout gives the address,
    // independent of the offsets under test. A name not listed gives null, which fails the
    // comparison instead of passing it.
    std::string n = b->name.text();
    if (n == "root_id") return &dynamic_cast<t_root*>(o)->root_id;
    if (n == "weight") return &dynamic_cast<t_root*>(o)->weight;
    if (n == "label") return &dynamic_cast<t_left*>(o)->label;
    if (n == "side") return &dynamic_cast<t_right*>(o)->side;
    if (n == "extra") return &dynamic_cast<t_both*>(o)->extra;
    if (n == "own") return &dynamic_cast<t_multi*>(o)->own;
    return nullptr;
}

}  // namespace

// Lookup is exact by default. The plain name and the schema-qualified name both find the type,
// while another letter case works only through the nocase variant. A null or unknown name gives
// null. The primitive int is found both by its bare name and under its own schema prefix.
TEST_F(TypesTest, FindsRegisteredAndQualifiedNames) {
    VeskType* both = vesk_type_find("t_both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both, t_both::typePtr.get());
    EXPECT_EQ(vesk_type_find("test_schema.t_both"), both);
    EXPECT_STREQ(both->qualifiedName.text(), "test_schema.t_both");
    EXPECT_EQ(vesk_type_find("T_BOTH"), nullptr);
    EXPECT_EQ(vesk_type_find_nocase("T_Both"), both);
    EXPECT_EQ(vesk_type_find("tarnbolt3_0.int"), vesk_int_type.get());
    EXPECT_EQ(vesk_type_find("int"), vesk_int_type.get());
    EXPECT_EQ(vesk_type_find(nullptr), nullptr);
    EXPECT_EQ(vesk_type_find("no_such_type"), nullptr);
}

// The bases list t_root once, although both t_left and t_right derive from it, and the list leaves
// out the class itself. Supertypes hold only the direct parents: t_left at index 0 and t_right at
// index 1. isa holds for the class itself and its ancestors, but not for derived or unrelated
// classes.
TEST_F(TypesTest, BasesOnceInDeclarationOrderWithoutTheClassItself) {
    VeskType* both = t_both::typePtr.get();
    EXPECT_EQ(baseNames(both), (std::vector<std::string>{"VeskObject", "VeskStructure", "t_root", "t_left", "t_right"}));
    ASSERT_EQ(both->supertypes.count, 2u);
    EXPECT_EQ(both->supertypes[0]->base, &t_left::typePtr);
    EXPECT_EQ(both->supertypes[1]->base, &t_right::typePtr);
    EXPECT_EQ(both->supertypes[0]->supertype, 1);
    EXPECT_TRUE(both->isa(&t_root::typePtr));
    EXPECT_TRUE(both->isa(&t_both::typePtr));
    EXPECT_FALSE(both->isa(&t_multi::typePtr));
    EXPECT_FALSE(t_root::typePtr.get()->isa(&t_left::typePtr));
}

// All bindings start with the class's own, then the bases' bindings in base order. For t_multi,
// t_both's extra therefore follows the t_root, t_left and t_right members.
TEST_F(TypesTest, InheritedBindingsFollowOwnOnesInBaseOrder) {
    EXPECT_EQ(bindingNames(t_both::typePtr.get()),
              (std::vector<std::string>{"extra", "root_id", "weight", "label", "side"}));
    EXPECT_EQ(bindingNames(t_multi::typePtr.get()),
              (std::vector<std::string>{"own", "root_id", "weight", "label", "side", "extra"}));
    VeskType* left = t_left::typePtr.get();
    EXPECT_EQ(left->ownBindings.count, 1u);
    // Found only under the owner that declared it, ignoring case.
    EXPECT_NE(left->findBinding("LABEL", &t_left::typePtr), nullptr);
    // root_id reaches t_left only through t_root. Asking with t_left as owner finds nothing, while
    // asking with t_root finds it.
    EXPECT_EQ(left->findBinding("root_id", &t_left::typePtr), nullptr);
    EXPECT_NE(left->findBinding("root_id", &t_root::typePtr), nullptr);
}

// The offsets computed from prototypes must address the members of every
// instance, whatever the layout of virtual and multiple bases.
TEST_F(TypesTest, BindingOffsetsAddressMembersOfNewInstances) {
    // Each cell's type must build an instance whose getTypePtr is that same cell, and every
    // binding of that type must address the real member.
    for (VeskTypePtr* cell :
         {&t_root::typePtr, &t_left::typePtr, &t_right::typePtr, &t_both::typePtr, &t_multi::typePtr}) {
        VeskType* t = cell->get();
        VeskObject* o = t->newInstanceIn(nullptr, nullptr, 0);
        ASSERT_NE(o, nullptr) << t->displayName();
        EXPECT_EQ(o->getTypePtr(), cell);
        for (VeskBinding* b : t->allBindings) {
            // Offsets count bytes from the VeskObject pointer, not from the start of the most
            // derived object. For t_multi these two addresses differ.
            void* slot = reinterpret_cast<char*>(o) + b->offset;
            EXPECT_EQ(slot, memberAddress(o, b)) << t->displayName() << "." << b->name.text();
        }
        delete o;
    }
}

// A new instance carries the class's starting values: root_id 7, side -1 and a null label.
// objectStart gives the address of the most derived object, which equals the dynamic_cast result.
TEST_F(TypesTest, InitialSlotValuesOfANewInstance) {
    VeskObject* o = t_both::typePtr.get()->newInstanceIn(nullptr, nullptr, 0);
    auto* both = dynamic_cast<t_both*>(o);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->root_id, 7);
    EXPECT_EQ(both->side, -1);
    EXPECT_EQ(both->label, nullptr);
    EXPECT_EQ(o->objectStart(), static_cast<void*>(both));
    delete o;
}

// Each class reports a node type here, whether its own or one found through its supertypes.
// Classes under VeskStructure report entity, the select reports select and the enumeration reports
// enum. Every list, set and array reports aggregate, the primitives report their own kinds, and
// the unknown type stays unset.
TEST_F(TypesTest, NodeTypesResolvedThroughSupertypes) {
    struct Case {
        VeskTypePtr* cell;
        VeskNodeType node;
    } cases[] = {
        {&VeskObject::typePtr, kVeskNodeObject},     {&VeskStructure::typePtr, kVeskNodeEntity},
        {&t_root::typePtr, kVeskNodeEntity},         {&t_both::typePtr, kVeskNodeEntity},
        {&t_multi::typePtr, kVeskNodeEntity},        {&t_select::typePtr, kVeskNodeSelect},
        {&t_color_typePtr, kVeskNodeEnum},           {&ListOft_root::typePtr, kVeskNodeAggregate},
        {&SetOft_color::typePtr, kVeskNodeAggregate}, {&VeskPtrArray::typePtr, kVeskNodeAggregate},
        {&ListOfInteger::typePtr, kVeskNodeAggregate}, {&ListOfVeskType::typePtr, kVeskNodeAggregate},
        {&vesk_double_type, kVeskNodeDouble},        {&vesk_str_type, kVeskNodeString},
        {&vesk_unknown_type, kVeskNodeUnset},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cell->get()->nodeType, c.node) << c.cell->get()->displayName();
}

// The nested list declares no schema, yet its qualified name takes test_schema from t_root, its
// innermost element. ListOfVeskType takes runtimeonly and has no binding. Otherwise an aggregate
// has one own binding, named after its element type, at offset 0. For the enumeration set that
// name carries the stp_ prefix.
TEST_F(TypesTest, AggregateWithoutSchemaTakesItsInnermostElementSchema) {
    VeskType* nested = ListOfListOft_root::typePtr.get();
    EXPECT_STREQ(nested->name.text(), "ListOfListOft_root");
    EXPECT_EQ(nested->schemaName, nullptr);
    EXPECT_STREQ(nested->qualifiedName.text(), "test_schema.ListOfListOft_root");
    ASSERT_EQ(nested->ownBindings.count, 1u);
    EXPECT_STREQ(nested->ownBindings[0]->name.text(), "ListOft_root");
    EXPECT_EQ(nested->ownBindings[0]->offset, 0);
    EXPECT_STREQ(ListOfVeskType::typePtr.get()->qualifiedName.text(), "runtimeonly.ListOfVeskType");
    EXPECT_EQ(ListOfVeskType::typePtr.get()->ownBindings.count, 0u);
    VeskType* colors = SetOft_color::typePtr.get();
    EXPECT_STREQ(colors->ownBindings[0]->name.text(), "stp_t_color");
    EXPECT_STREQ(colors->qualifiedName.text(), "test_schema.SetOft_color");
}

// vesk_cast from the VeskObject view of a t_multi must give the same address the compiler gives
// for each base. Any pointer adjustment the cast applies must therefore match the real layout.
TEST_F(TypesTest, ClassCastsMatchTheLanguagesOwnConversions) {
    auto* m = new t_multi;
    VeskObject* obj = m;
    EXPECT_EQ(vesk_cast(obj, &t_multi::typePtr), static_cast<void*>(m));
    EXPECT_EQ(vesk_cast(obj, &t_root::typePtr), static_cast<t_root*>(m));
    EXPECT_EQ(vesk_cast(obj, &t_left::typePtr), static_cast<t_left*>(m));
    EXPECT_EQ(vesk_cast(obj, &t_right::typePtr), static_cast<t_right*>(m));
    EXPECT_EQ(vesk_cast(obj, &t_both::typePtr), static_cast<t_both*>(m));
    EXPECT_EQ(vesk_cast(obj, &VeskObject::typePtr), obj);
    EXPECT_EQ(vesk_cast(obj, &VeskStructure::typePtr), static_cast<VeskStructure*>(m));
    // From one base view to a sibling base view.
    t_left* left = m;
    // Casting from a t_left view to its sibling t_right has to pass through the whole object. A
    // cast to the view's own type returns the pointer unchanged, and asObject gives back the
    // VeskObject view.
    EXPECT_EQ(t_left::typePtr.get()->typecast(left, &t_right::typePtr), static_cast<t_right*>(m));
    EXPECT_EQ(t_left::typePtr.get()->typecast(left, &t_left::typePtr), left);
    EXPECT_EQ(t_left::typePtr.get()->asObject(left), obj);
    EXPECT_NE(static_cast<void*>(m), static_cast<void*>(obj));  // the layout this test is about
    delete m;
    EXPECT_EQ(vesk_cast(nullptr, &t_root::typePtr), nullptr);
}

// A plain t_root is not a t_left, and no object becomes the primitive int. Both casts give null,
// and each writes its own warning, which the checks below find by text.
TEST_F(TypesTest, ImpossibleClassCastsWarnAndGiveNull) {
    t_root r;
    std::string out = captureMessages([&] {
        EXPECT_EQ(vesk_cast(&r, &t_left::typePtr), nullptr);
        EXPECT_EQ(vesk_cast(&r, &vesk_int_type), nullptr);
    });
    EXPECT_NE(out.find("warning: Cannot typecast object of type: 't_root' to 't_left'"), std::string::npos) << out;
    EXPECT_NE(out.find("warning: Cannot typecast object to int"), std::string::npos) << out;
}

// The unresolved marker passes only as VeskObject, where it comes back unchanged. Any narrower
// target gives null, and asObject returns the marker as it is. A null pointer gives null.
TEST_F(TypesTest, UnresolvedMarkerOnlyCastsToVeskObject) {
    void* marker = vesk_unresolved_marker();
    VeskType* root = t_root::typePtr.get();
    EXPECT_EQ(root->typecast(marker, &VeskObject::typePtr), marker);
    EXPECT_EQ(root->typecast(marker, &t_left::typePtr), nullptr);
    EXPECT_EQ(root->asObject(marker), marker);
    EXPECT_EQ(root->typecast(nullptr, &t_left::typePtr), nullptr);
}

// An enumeration's bindings are its values in declaration order, followed by NULL and $. Those
// last two have offset -1. The bare enumeration type has only those two.
TEST_F(TypesTest, EnumerationHasItsOwnValuesThenNullAndDollar) {
    VeskType* color = t_color_typePtr.get();
    EXPECT_EQ(bindingNames(color), (std::vector<std::string>{"red", "green", "blue", "NULL", "$"}));
    EXPECT_EQ(color->allBindings[3]->offset, -1);
    EXPECT_EQ(color->allBindings[4]->offset, -1);
    EXPECT_EQ(bindingNames(vesk_enum_type.get()), (std::vector<std::string>{"NULL", "$"}));
}

// A cast to string writes the name into out. Values 0 to 2 give their names and -1 gives the empty
// string. 7 lies past the last value, so that cast fails with null. A cast to double gives the
// value as a number, so 2 becomes 2.0.
TEST_F(TypesTest, EnumerationToStringAndInteger) {
    VeskType* color = t_color_typePtr.get();
    struct Case {
        int32_t value;
        const char* text;  // null: the cast fails
    } cases[] = {{0, "red"}, {1, "green"}, {2, "blue"}, {-1, ""}, {7, nullptr}};
    for (const Case& c : cases) {
        int32_t v = c.value;
        char* out = nullptr;
        void* r = color->typecast(&v, &vesk_str_type, &out);
        if (!c.text) {
            EXPECT_EQ(r, nullptr) << c.value;
        } else {
            // On success the cast returns the address of the third argument, which now holds the
            // name.
            ASSERT_EQ(r, &out) << c.value;
            EXPECT_STREQ(out, c.text);
        }
    }
    int32_t v = 2;
    auto* asDouble = static_cast<double*>(color->typecast(&v, &vesk_double_type));
    ASSERT_NE(asDouble, nullptr);
    EXPECT_EQ(*asDouble, 2.0);
}

// Integers of different widths cast into the enumeration when the value is -1 or a valid index. 7
// is past the values. byte 255, ushort 65535 and long 3 are refused even though 3 is a valid
// index. out is checked only when the cast succeeds.
TEST_F(TypesTest, IntegersToEnumeration) {
    struct Case {
        VeskTypePtr* from;
        int64_t value;
        bool ok;
        int32_t stored;
    } cases[] = {
        {&vesk_int_type, 2, true, 2},       {&vesk_int_type, -1, true, -1},   {&vesk_int_type, 7, false, 0},
        {&vesk_short_type, 1, true, 1},     {&vesk_char_type, 0, true, 0},    {&vesk_byte_type, 255, false, 0},
        {&vesk_ushort_type, 65535, false, 0}, {&vesk_uint_type, 1, true, 1}, {&vesk_long_type, 3, false, 0},
    };
    for (const Case& c : cases) {
        // Zeroed to eight bytes; only the first size bytes are filled from the int64_t value.
        unsigned char src[8] = {};
        uint32_t size = c.from->get()->size;
        std::memcpy(src, &c.value, size);  // little-endian: the low bytes
        // 12345 is no enumeration value, so a stored result shows up.
        int32_t out = 12345;
        void* r = c.from->get()->typecast(src, &t_color_typePtr, &out);
        EXPECT_EQ(r != nullptr, c.ok) << c.from->get()->displayName() << " " << c.value;
        if (c.ok) {
            EXPECT_EQ(out, c.stored);
        }
    }
    // -2 is negative but is not the -1 accepted above. The int cast refuses it with a warning that
    // names both types.
    int32_t minus2 = -2;
    std::string text = captureMessages(
        [&] { EXPECT_EQ(vesk_int_type.get()->typecast(&minus2, &t_color_typePtr), nullptr); });
    EXPECT_NE(text.find("warning: Cannot typecast negative primitive 'int' to an enumeration of type 't_color'."),
              std::string::npos)
        << text;
}

// Strings are matched against the value names without regard to case. An unknown, empty or null
// string, or $, stores -1, yet the cast still succeeds. Against the bare enumeration type, both $
// and NULL give -1.
TEST_F(TypesTest, StringToEnumerationIgnoresCase) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {{"green", 1}, {"BLUE", 2}, {"purple", -1}, {"", -1}, {nullptr, -1}, {"$", -1}};
    for (const Case& c : cases) {
        const char* text = c.text;
        int32_t out = 99;
        ASSERT_NE(vesk_str_type.get()->typecast(&text, &t_color_typePtr, &out), nullptr);
        EXPECT_EQ(out, c.value) << (c.text ? c.text : "(null)");
    }
    const char* dollar = "$";
    const char* null = "NULL";
    int32_t out = 0;
    vesk_str_type.get()->typecast(&dollar, &vesk_enum_type, &out);
    EXPECT_EQ(out, -1);
    out = 0;
    vesk_str_type.get()->typecast(&null, &vesk_enum_type, &out);
    EXPECT_EQ(out, -1);
}

TEST_F(TypesTest, OtherPrimitiveCastsWarn) {
    double d = 1.5;
    std::string text =
        captureMessages([&] { EXPECT_EQ(vesk_double_type.get()->typecast(&d, &t_root::typePtr), nullptr); });
    EXPECT_NE(text.find("warning: Cannot typecast primitive type: 'double' to 't_root'"), std::string::npos) << text;
}

// Types registered after completion are recorded but never described;
// an enumeration of an unsupported size reports 1029 / 1030.
TEST_F(TypesTest, LateRegistrationsAndOddSizes) {
    // Static, so the cells stay valid after the test returns.
    static VeskTypePtr lateA, lateB, odd;
    ScopedReadiness notReady(false);  // another suite may have started the library
    VeskType* a = vesk_register_primitive(&lateA, "t_late", 4, nullptr, nullptr);
    // Registering the same name a second time succeeds. Lookup then gives the second type, while
    // the first cell still holds its own.
    VeskType* b = vesk_register_primitive(&lateB, "t_late", 4, nullptr, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(vesk_type_find("t_late"), b);
    EXPECT_EQ(lateA.get(), a);

    // Size 3 is not among the widths the error lists. Forcing the node type to enum sends the
    // casts below into that case.
    VeskType* o = vesk_register_primitive(&odd, "t_odd_enum", 3, nullptr, nullptr);
    o->nodeType = kVeskNodeEnum;
    int32_t v = 1, minusOne = -1;
    std::string text = captureMessages([&] {
        // The value of an odd-sized enumeration reads as -1: the empty name.
        auto* name = static_cast<const char**>(o->typecast(&v, &vesk_str_type));
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(*name, "");
        // Casting int -1 into this enumeration fails. The error names size 3 and the accepted
        // widths.
        EXPECT_EQ(vesk_int_type.get()->typecast(&minusOne, &odd), nullptr);
    });
    EXPECT_NE(text.find("error: Found enum of size (3).  Expected: 1 2 or 4"), std::string::npos) << text;
}

TEST_F(TypesTest, MissingPrototypeAndCreator) {
    static VeskTypePtr bare;
    ScopedReadiness notReady(false);
    // Registered with a null prototype and a null creator. Asking for either gives null, each time
    // with an error naming the class.
    VeskType* t = vesk_register_class(&bare, "t_bare", 8, nullptr, nullptr, nullptr, vesk_identity_cast);
    ASSERT_NE(t, nullptr);
    std::string text = captureMessages([&] {
        EXPECT_EQ(t->prototypeObject(), nullptr);
        EXPECT_EQ(t->newInstanceIn(nullptr, nullptr, 0), nullptr);
    });
    EXPECT_NE(text.find("error: Class 't_bare' has no prototype."), std::string::npos) << text;
    EXPECT_NE(text.find("error: Class 't_bare' has no creator function."), std::string::npos) << text;
}

// With readiness on, both registrations return null and leave nothing behind: the cell stays
// empty, the type count is unchanged and the name is not found. Readiness is restored when the
// lambda returns, before those checks run.
TEST_F(TypesTest, RegistrationRefusedOnceTheLibraryIsReady) {
    static VeskTypePtr refused;
    uint32_t before = vesk_type_count();
    std::string text = captureMessages([&] {
        ScopedReadiness ready(true);
        EXPECT_EQ(vesk_register_primitive(&refused, "t_refused", 4, nullptr, nullptr), nullptr);
        EXPECT_EQ(vesk_register_class(&refused, "t_refused", 4, nullptr, nullptr, nullptr, nullptr), nullptr);
    });
    EXPECT_NE(text.find("error: VeskTypePtrs cannot be created after VESK is initialized."), std::string::npos)
        << text;
    EXPECT_EQ(refused.peek(), nullptr);
    EXPECT_EQ(vesk_type_count(), before);
    EXPECT_EQ(vesk_type_find("t_refused"), nullptr);
}

// A default-constructed type has no name and shows <no-name>. vesk_str_or gives its first argument
// unless that argument is null.
TEST_F(TypesTest, DisplayNameAndStrOr) {
    VeskType unnamed;
    EXPECT_STREQ(unnamed.displayName(), "<no-name>");
    EXPECT_STREQ(vesk_str_or(nullptr, "b"), "b");
    EXPECT_STREQ(vesk_str_or("a", "b"), "a");
}
