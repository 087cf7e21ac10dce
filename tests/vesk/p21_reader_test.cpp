// ISO 10303-21 reader: sections, values of every kind, forward references,
// selects, complex instances, recovery and the messages of bad input.
#include <gmock/gmock.h>

#include "io_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Walks every object of the design with a cursor and returns the first whose type pointer is
// exactly cell, cast through vesk_cast. Objects with a different type pointer, subtypes included,
// are passed over. Returns null when nothing matches.
template <class T>
T* first(VeskDesign* d, VeskTypePtr* cell) {
    VeskCursor c;
    c.traverse(d);
    // next() returns null once the walk is done, which ends the loop.
    while (VeskObject* o = c.next())
        if (o->getTypePtr() == cell) return static_cast<T*>(vesk_cast(o, cell));
    return nullptr;
}

// Looks the instance up by the number written after '#' in the file and casts it through T's type
// pointer. A number the design lacks gives null, and no cast is tried.
template <class T>
T* byNumber(VeskDesign* d, uint32_t n) {
    VeskObject* o = d->findByEntityId(n);
    return o ? static_cast<T*>(vesk_cast(o, &T::typePtr)) : nullptr;
}

}  // namespace

// One instance holds each kind of attribute value, in T_IO_ALL's slot order: integer, real, float,
// boolean, logical, string, binary, enumeration, reference and select. Then come aggregates of
// integers, strings, references, nested lists, enumerations, selects and logicals.
TEST_F(P21ReaderTest, ReadsEveryValueKind) {
    P21ReadResult r;
    // A number needs a dot to be a real, so -3.E2 is a real in exponent form and reads as -300.0.
    // In 'It''s' the doubled apostrophe stands for one apostrophe inside the string.
    read_p21_text(r, p21_file("#10=T_IO_POINT('p',(1.,2.5,-3.E2));\n"
                              "#11=T_IO_ALL(-7,0.5,1.5,.T.,.U.,'It''s',\"0ABC\",.GREEN.,#10,DOUBLE("
                              "25.4),(1,2,3),('a','b'),(#10,#10),"
                              "((#10),()),(.RED.,.BLUE.),(INT(4),#10),(.T.,.F.));\n"));
    // On failure gtest appends the collected messages, so a broken read shows why.
    ASSERT_NE(r.design, nullptr) << r.messages;
    // An empty message text means this input raised not even a warning.
    EXPECT_EQ(r.messages, "");
    auto* p = byNumber<t_io_point>(r.design, 10);
    auto* a = byNumber<t_io_all>(r.design, 11);
    ASSERT_TRUE(p && a);
    EXPECT_STREQ(p->name, "p");
    ASSERT_NE(p->coords, nullptr);
    ASSERT_EQ(p->coords->count(), 3u);
    // Aggregate get() is zero-based: index 1 is the second coordinate, 2.5, and index 2 is the
    // -3.E2.
    EXPECT_EQ(p->coords->get(1), 2.5);
    EXPECT_EQ(p->coords->get(2), -300.0);
    EXPECT_EQ(a->i, -7);
    EXPECT_EQ(a->r, 0.5);
    EXPECT_EQ(a->f, 1.5f);
    EXPECT_EQ(a->b, kVeskTrue);
    EXPECT_EQ(a->l, kVeskUnknown);
    EXPECT_STREQ(a->s, "It's");
    EXPECT_STREQ(a->bin, "0ABC");
    // Enumeration values read back as numbers: .GREEN. gives 1 here, and .BLUE. in the colors list
    // gives 2.
    EXPECT_EQ(a->e, 1);
    EXPECT_EQ(a->ref, p);
    ASSERT_NE(a->sel, nullptr);
    // The qualifier DOUBLE(25.4) picks the select's member by name, _length, and the value comes
    // back as a double.
    EXPECT_STREQ(a->sel->chosenName(), "_length");
    EXPECT_EQ(a->sel->valueAs<double>(), 25.4);
    ASSERT_NE(a->ints, nullptr);
    EXPECT_EQ(a->ints->count(), 3u);
    EXPECT_EQ(a->ints->get(2), 3);
    EXPECT_STREQ(a->strs->get(1), "b");
    EXPECT_EQ(a->pts->count(), 2u);
    EXPECT_EQ(a->pts->get(1), p);
    // ((#10),()) is a list of two lists. The first holds #10; the second is empty but still
    // present, with count 0.
    ASSERT_EQ(a->nested->count(), 2u);
    auto* inner = static_cast<ListOft_io_point*>(a->nested->get(0));
    EXPECT_EQ(inner->get(0), p);
    EXPECT_EQ(static_cast<ListOft_io_point*>(a->nested->get(1))->count(), 0u);
    EXPECT_EQ(a->colors->get(1), 2);
    // In a list of selects each element picks its own member. INT(4) gives _count, while the bare
    // reference #10 gives _t_io_point from the type of the instance it names.
    ASSERT_EQ(a->sels->count(), 2u);
    auto* s0 = static_cast<t_io_select*>(a->sels->get(0));
    auto* s1 = static_cast<t_io_select*>(a->sels->get(1));
    EXPECT_STREQ(s0->chosenName(), "_count");
    EXPECT_EQ(s0->valueAs<int32_t>(), 4);
    EXPECT_STREQ(s1->chosenName(), "_t_io_point");
    EXPECT_EQ(s1->valueAs<t_io_point*>(), p);
    EXPECT_EQ(a->flags->get(0), kVeskTrue);
    EXPECT_EQ(a->flags->get(1), kVeskFalse);
}

// Every target here appears later in the file than the statement that refers to it. So the reader
// must keep the slots open and fill them once the target is read.
TEST_F(P21ReaderTest, ForwardReferencesInAnyOrderAreFilled) {
    // #11 refers forward to #20 in a plain slot, an aggregate that grows past
    // its first buffer before #20 arrives, and a select.
    P21ReadResult r;
    // Slot 9 (ref) names #20 and slot 10 (sel) names #21. The 13th slot holds seven references:
    // the first and last to #20, the middle five to #10, which is also defined only later.
    read_p21_text(r, p21_file("#11=T_IO_ALL(1,$,$,$,$,$,$,$,#20,#21,$,$,(#20,#10,#10,#10,#10,#10,#"
                              "20),((#20)),$,(#22,#20),$);\n"
                              "#10=T_IO_POINT('ten',$);\n"
                              "#12=T_IO_ALL($,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$);\n"
                              "#20=T_IO_SUB('twenty',(0.),3);\n"
                              "#21=T_IO_OTHER(2.);\n"
                              "#22=T_IO_ALL($,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$);\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    auto* a = byNumber<t_io_all>(r.design, 11);
    auto* ten = byNumber<t_io_point>(r.design, 10);
    auto* twenty = byNumber<t_io_point>(r.design, 20);
    ASSERT_TRUE(a && ten && twenty);
    // The plain reference slot now holds the #20 instance itself.
    EXPECT_EQ(a->ref, twenty);
    // All seven places keep their order, even though none of their targets existed when the list
    // was read.
    ASSERT_EQ(a->pts->count(), 7u);
    EXPECT_EQ(a->pts->get(0), twenty);
    EXPECT_EQ(a->pts->get(3), ten);
    EXPECT_EQ(a->pts->get(6), twenty);
    EXPECT_EQ(static_cast<ListOft_io_point*>(a->nested->get(0))->get(0), twenty);
    // The select learns its member when #21 arrives: a nested select.
    ASSERT_NE(a->sel, nullptr);
    // #21 is a T_IO_OTHER, which t_io_select takes through its nested select. So the outer choice
    // is _t_io_inner and the inner one is _t_io_other.
    EXPECT_STREQ(a->sel->chosenName(), "_t_io_inner");
    auto* inner = a->sel->valueAs<t_io_inner*>();
    ASSERT_NE(inner, nullptr);
    EXPECT_STREQ(inner->chosenName(), "_t_io_other");
    EXPECT_EQ(inner->valueAs<t_io_other*>(), byNumber<t_io_other>(r.design, 21));
    // #22 is no member of the select: reported where it arrives, naming the
    // line of the reference (data lines start at line 8).
    EXPECT_THAT(r.messages, HasSubstr("test(13): #22: error: Reference to #22 on line 8 is "
                                      "t_io_all, not compatible with t_io_select."));
    // The second element of sels named #20, a point, and is filled. The first, #22, produced the
    // error checked above.
    EXPECT_EQ(static_cast<t_io_select*>(a->sels->get(1))->valueAs<t_io_point*>(), twenty);
}

// An incompatible reference is reported both when the target is already known (#10, read before
// #11) and when it arrives later (#13). Only the later case names the referring line, and in both
// cases the slot stays null.
TEST_F(P21ReaderTest, ReferenceToAnIncompatibleInstance) {
    P21ReadResult r;
    read_p21_text(r, p21_file("#10=T_IO_OTHER(1.);\n"
                              "#11=T_IO_ALL($,$,$,$,$,$,$,$,#10,$,$,$,$,$,$,$,$);\n"
                              "#12=T_IO_ALL($,$,$,$,$,$,$,$,#13,$,$,$,$,$,$,$,$);\n"
                              "#13=T_IO_OTHER(1.);\n"));
    ASSERT_NE(r.design, nullptr);
    EXPECT_THAT(r.messages, HasSubstr("test(9): #11: error: Reference to #10 is t_io_other, not "
                                      "compatible with t_io_point."));
    EXPECT_THAT(r.messages, HasSubstr("test(11): #13: error: Reference to #13 on line 10 is "
                                      "t_io_other, not compatible with t_io_point."));
    // A reference that fails the type check leaves the attribute null rather than pointing at an
    // object of the wrong type.
    EXPECT_EQ(byNumber<t_io_all>(r.design, 11)->ref, nullptr);
    EXPECT_EQ(byNumber<t_io_all>(r.design, 12)->ref, nullptr);
}

// Numbers never defined in the file are warned about with the line of the referring statement, and
// a design still comes back.
TEST_F(P21ReaderTest, EachUnresolvedReferenceIsReportedWithItsLine) {
    P21ReadResult r;
    read_p21_text(r, p21_file("#11=T_IO_ALL($,$,$,$,$,$,$,$,#99,$,$,$,$,$,$,$,$);\n"
                              "#12=T_IO_ALL($,$,$,$,$,$,$,$,$,#98,$,$,(#97,#99),$,$,$,$);\n"
                              "#13=T_IO_NOTHING(#96);\n"
                              "#14=T_IO_ALL($,$,$,$,$,$,$,$,#13,$,$,$,$,$,$,$,$);\n"));
    ASSERT_NE(r.design, nullptr);
    EXPECT_THAT(r.messages, HasSubstr("test(9): warning: Unresolved reference to instance #97."));
    EXPECT_THAT(r.messages, HasSubstr("test(9): warning: Unresolved reference to instance #98."));
    EXPECT_THAT(r.messages, HasSubstr("test(8): warning: Unresolved reference to instance #99."));
    // #13 was declared (with an unknown type): references to it stay null
    // without a further message, and the ignored statement's own
    // references count for nothing.
    EXPECT_THAT(r.messages, HasSubstr("Unknown type 'T_IO_NOTHING', entity ignored."));
    // An unresolved-reference warning for #13 would end in '#13.'. Its absence shows that a
    // declared number counts as resolved even when its type was unknown.
    EXPECT_THAT(r.messages, Not(HasSubstr("#13.")));
    EXPECT_THAT(r.messages, Not(HasSubstr("#96.")));
    // #14's reference to #13 stays null because no object stands behind that number.
    EXPECT_EQ(byNumber<t_io_all>(r.design, 14)->ref, nullptr);
}

TEST_F(P21ReaderTest, ImplementationLevelAndHeaderChecks) {
    const std::string point = "#10=T_IO_POINT('p',$);\n";
    // Every case reads the same schema and data; only the header entries differ.
    struct Case {
        std::string header;  // the header entries
        int32_t version;
        uint32_t conformance;
        // Substrings the messages must contain; an empty list means the messages must be empty.
        std::vector<std::string> messages;
    } cases[] = {
        {"FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IO_SCHEMA'"
         "));",
         2,
         1,
         {}},
        {"FILE_DESCRIPTION((''),'3');FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IO_SCHEMA'))"
         ";",
         1,
         3,
         {}},
        {"FILE_DESCRIPTION((''),'0;0');FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IO_SCHEMA'"
         "));",
         2,
         1,
         {"error: Urecognized implementation level '0;0'"}},
        {"FILE_DESCRIPTION((''),'4;2');FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IO_SCHEMA'"
         "));",
         4,
         2,
         {}},
        {"FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('IO_SCHEMA'));",
         0,
         0,
         {"warning: FILE_DESCRIPTION object missing."}},
        {"FILE_NAME('','',(''),(''),'','','');FILE_DESCRIPTION((''),'2;1');FILE_SCHEMA(('IO_SCHEMA'"
         "));",
         2,
         1,
         {"warning: Header section objects are incorrectly ordered."}},
        {"FILE_DESCRIPTION((''),'2;1');FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'',''"
         ",'');"
         "FILE_SCHEMA(('IO_SCHEMA'));",
         2,
         1,
         {"More than one 'FILE_DESCRIPTION' object found.",
          "Header section objects are incorrectly ordered."}},
        {"FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');FILE_SCHEMA(('io_schema "
         "{ 1 0 10303 }'));",
         2,
         1,
         {}},
        {"FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');!MY_ENTRY(1);"
         "FILE_SCHEMA(('IO_SCHEMA'));",
         2,
         1,
         {"User-defined type 'MY_ENTRY', entity ignored."}},
    };
    // Per the table: '2;1' gives 2 and 1, and a lone '3' gives version 1 with conformance 3. '0;0'
    // is an error and 2 and 1 are reported; with FILE_DESCRIPTION missing both stay 0. A lowercase
    // schema name followed by an object identifier in braces still matches, with no message.
    for (const Case& c : cases) {
        P21ReadResult r;
        // The whole file is assembled on one line, so these cases do not rest on line breaks.
        read_p21_text(r, "ISO-10303-21;HEADER;" + c.header + "ENDSEC;DATA;" + point +
                             "ENDSEC;END-ISO-10303-21;");
        // SCOPED_TRACE labels any failure in this pass with the header text.
        SCOPED_TRACE(c.header);
        ASSERT_NE(r.design, nullptr) << r.messages;
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(r.conformance, c.conformance);
        for (const std::string& m : c.messages) EXPECT_THAT(r.messages, HasSubstr(m));
        if (c.messages.empty()) {
            EXPECT_EQ(r.messages, "");
        }
        // The data instance is read whatever problems the header had.
        EXPECT_NE(byNumber<t_io_point>(r.design, 10), nullptr);
        // FILE_SCHEMA is gone; the schema list stands for it.
        ASSERT_NE(r.design->schemas(), nullptr);
        EXPECT_EQ(r.design->schemas()->at(0), io->io);
        // A cursor limited to the header section visits only the header entries.
        VeskCursor cur;
        cur.sectionType(kVeskHeaderSection);
        cur.traverse(r.design);
        while (VeskObject* o = cur.next()) EXPECT_STRNE(o->typeName(), "file_schema");
    }
}

// Each broken text is read under one file name, and none may leave a design behind. The good text
// must then read under that same name.
TEST_F(P21ReaderTest, AFailedReadLeavesNoDesignAndAFixedFileReadsAgain) {
    const std::string good = p21_file("#10=T_IO_POINT('p',$);\n");
    const std::string broken[] = {
        good.substr(0, good.find("DATA;")),                    // stops after the header
        good.substr(0, good.find("ENDSEC;\nEND")),             // no ENDSEC
        "ISO-10303-21;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",  // no header
        "HEADER;\nENDSEC;\n",                                  // no ISO-10303-21
        "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('NO_SUCH_SCHEMA'));\nENDSEC;\nDATA;\nENDSEC;\nEND-"
        "ISO-10303-21;\n",
    };
    // The count taken before the loop lets each failed read show that it added no design.
    const uint32_t designs = vesk_design_count();
    for (const std::string& text : broken) {
        P21ReadResult r;
        read_p21_text(r, text, "broken_file");
        SCOPED_TRACE(text);
        EXPECT_EQ(r.design, nullptr);
        EXPECT_NE(r.messages, "");
        // After a failure nothing may be found under the file name.
        EXPECT_EQ(vesk_design_in_memory("broken_file"), nullptr);
        EXPECT_EQ(vesk_design_count(), designs);
    }
    P21ReadResult r;
    // This is the same name as the failed attempts; it must now be free and take the new design.
    read_p21_text(r, good, "broken_file");
    ASSERT_NE(r.design, nullptr) << r.messages;
    EXPECT_EQ(vesk_design_in_memory("broken_file"), r.design);
    EXPECT_STREQ(r.design->name(), "broken_file");
    EXPECT_EQ(r.design->state(), 0);
}

// Each bad statement yields its messages, and the reader goes on at the next statement. Where only
// the values are at fault, the instance is still made.
TEST_F(P21ReaderTest, BadStatementsAreReportedAndSkipped) {
    P21ReadResult r;
    read_p21_text(r, p21_file("#10=T_IO_POINT('a' 'b');\n"
                              "#11=T_IO_POINT('b',$);\n"
                              "#11=T_IO_POINT('again',$);\n"
                              "#12 T_IO_POINT('c',$);\n"
                              "#13=T_IO_POINT('d');\n"
                              "#14=T_IO_POINT('e',$,1,2);\n"
                              "#15=!PRIVATE(1);\n"
                              "#16=;\n"
                              "17=T_IO_POINT('f',$);\n"
                              "#18=T_IO_POINT('g',(1.,'x',3.));\n"
                              "#19=T_IO_POINT('h',(1. 2.));\n"
                              "ENDSCOPE;\n"
                              "#20=T_IO_POINT('i',$);\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    // 'a' 'b' with no comma gives two errors for one statement: first the missing comma, then 1
    // attribute found where 2 are expected.
    const char* expected[] = {
        "test(8): #10: error: Expecting ',', found string instead.",
        "test(8): #10: error: Expecting 2 attributes, found 1 instead.",
        "test(10): #11: warning: Duplicate entity #11 found, ignored.",
        "test(11): #12: error: Missing equal sign in entity definition.",
        "test(12): #13: error: Expecting 2 attributes, found 1 instead.",
        "test(13): #14: error: Expecting 2 attributes, found 4 instead.",
        "test(14): #15: warning: User-defined type 'PRIVATE', entity ignored.",
        "test(15): error: Expecting keyword or '(', found ';' instead.",
        "test(15): error: Could not read entity definition, ignored.",
        "test(16): error: Expecting entity declaration, found integer instead.",
        "test(17): #18: error: Problems reading real in attribute 'double'.",
        "test(18): #19: error: Unknown delimiter after element 0 in attribute coords",
        "test(19): warning: ENDSCOPE without matching &SCOPE.",
    };
    for (const char* m : expected) EXPECT_THAT(r.messages, HasSubstr(m));
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 11)->name, "b");
    // A missing '=' is an error, yet the statement is still read as #12 with the name 'c'.
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 12)->name, "c");
    // Too few or too many attributes are errors, but the instance is kept with what was read.
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 13)->name, "d");
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 14)->name, "e");
    // Without '#' the line starts with an integer rather than a declaration, so no instance 17
    // exists.
    EXPECT_EQ(byNumber<t_io_point>(r.design, 17), nullptr);
    auto* p18 = byNumber<t_io_point>(r.design, 18);
    ASSERT_NE(p18->coords, nullptr);
    // The string inside the real list is reported, yet the third element still reads as 3.0 at
    // index 2, so element positions are kept.
    EXPECT_EQ(p18->coords->get(2), 3.0);
    // A missing comma inside the list leaves the whole coords aggregate null.
    EXPECT_EQ(byNumber<t_io_point>(r.design, 19)->coords, nullptr);
    // #20, which comes after the stray ENDSCOPE, reads normally.
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 20)->name, "i");
}

namespace {

// A t_io_all statement #11 with the given select value and everything else unset.
std::string withSelect(const std::string& value) {
    // The select is the tenth of T_IO_ALL's 17 attributes, with nine unset slots before it and
    // seven after. #10 and #20 give the reference cases a point and a T_IO_OTHER to name.
    return "#10=T_IO_POINT('p',$);\n#20=T_IO_OTHER(1.);\n#11=T_IO_ALL($,$,$,$,$,$,$,$,$," + value +
           ",$,$,$,$,$,$,$);\n";
}

}  // namespace

// Each case sets one select value and an implementation level. At '2;1' an untyped value draws a
// warning that it needs a qualifier, at '1;1' it is accepted silently, and in both the member is
// picked from the value's kind.
TEST_F(P21ReaderTest, SelectMembersFromQualifiersAndTokens) {
    struct Case {
        std::string value;
        // The implementation level handed to p21_file together with the data.
        std::string level;
        const char* outer;  // chosen member of the outer select, null: no value
        // Qualifiers that name the select itself or its nested select are unwrapped.
        // T_IO_SELECT(INT(7)) gives _count, and FLOAT(0.5), with or without T_IO_INNER around it,
        // gives _t_io_inner holding _ratio.
        const char* inner;  // chosen member of the nested select, or null
        // A substring the messages must contain; empty means no messages at all.
        std::string message;
    } cases[] = {
        {"DOUBLE(2.5)", "2;1", "_length", nullptr, ""},
        {"INT(7)", "2;1", "_count", nullptr, ""},
        {"VESKSTR('x')", "2;1", "_label", nullptr, ""},
        {"T_IO_COLOR(.BLUE.)", "2;1", "_t_io_color", nullptr, ""},
        {"FLOAT(0.5)", "2;1", "_t_io_inner", "_ratio", ""},
        {"T_IO_INNER(FLOAT(0.5))", "2;1", "_t_io_inner", "_ratio", ""},
        {"T_IO_SELECT(INT(7))", "2;1", "_count", nullptr, ""},
        {"#10", "2;1", "_t_io_point", nullptr, ""},
        {"#20", "2;1", "_t_io_inner", "_t_io_other", ""},
        {"T_IO_INNER(#20)", "2;1", "_t_io_inner", "_t_io_other", ""},
        {"7", "2;1", "_count", nullptr, "warning: integer in select needs type() qualifier"},
        {"7.5", "2;1", "_length", nullptr, "warning: real in select needs type() qualifier"},
        {"'s'", "2;1", "_label", nullptr, "warning: string in select needs type() qualifier"},
        {".RED.", "2;1", "_t_io_color", nullptr,
         "warning: enumeration in select needs type() qualifier"},
        {"7", "1;1", "_count", nullptr, ""},
        {"T_IO_INNER(FLOAT(0.5))", "1;1", "_t_io_inner", "_ratio", ""},
        {"$", "2;1", nullptr, nullptr, ""},
        {"NO_SUCH_TYPE(1)", "2;1", nullptr, nullptr, "error: Unknown type NO_SUCH_TYPE"},
        {"T_IO_ALL(1)", "2;1", nullptr, nullptr,
         "error: Type T_IO_ALL is inappropriate for select."},
        {"DOUBLE(FLOAT(1.))", "2;1", nullptr, nullptr,
         "error: Type FLOAT is inappropriate for select."},
        {"NO_SUCH_TYPE(1)", "1;1", nullptr, nullptr,
         "warning: SELECT type element for 'NO_SUCH_TYPE' not found."},
        {"DOUBLE 2.5", "2;1", nullptr, nullptr,
         "error: Opening paren missing in attribute 'DOUBLE'."},
        {"\"0F\"", "2;1", nullptr, nullptr, "error: Could not determine type of select value."},
    };
    for (const Case& c : cases) {
        P21ReadResult r;
        read_p21_text(r, p21_file(withSelect(c.value), c.level));
        SCOPED_TRACE(c.value + " at " + c.level);
        ASSERT_NE(r.design, nullptr) << r.messages;
        if (c.message.empty()) {
            EXPECT_EQ(r.messages, "");
        } else {
            EXPECT_THAT(r.messages, HasSubstr(c.message));
        }
        auto* a = byNumber<t_io_all>(r.design, 11);
        ASSERT_NE(a, nullptr);
        // Unset, unknown and inappropriate values leave the select null, with the error or warning
        // in the messages.
        if (!c.outer) {
            EXPECT_EQ(a->sel, nullptr);
        } else {
            ASSERT_NE(a->sel, nullptr);
            EXPECT_STREQ(a->sel->chosenName(), c.outer);
            if (c.inner) {
                auto* inner = a->sel->valueAs<t_io_inner*>();
                ASSERT_NE(inner, nullptr);
                EXPECT_STREQ(inner->chosenName(), c.inner);
            }
        }
        // The statement after the select was read in full.
        EXPECT_EQ(a->ints, nullptr);
    }
}

// Qualifiers naming defined types, through the type graph of a select
// whose members are defined types (one declared as another) and a nested
// select.
TEST_F(P21ReaderTest, SelectQualifiersNameDefinedTypes) {
    // A qualifier naming a defined type that is declared as another member's type resolves to that
    // member: POSITIVE_LENGTH_MEASURE(2.5) gives _length_measure. RATIO_VALUE reaches the outer
    // select only through the nested w_ratio, whose own member it then picks.
    struct Case {
        std::string value;
        const char* outer;
        const char* inner;
    } cases[] = {
        {"LENGTH_MEASURE(2.5)", "_length_measure", nullptr},
        {"POSITIVE_LENGTH_MEASURE(2.5)", "_length_measure", nullptr},
        {"COUNT_MEASURE(3)", "_count_measure", nullptr},
        {"LABEL('x')", "_label", nullptr},
        {"W_SHADE(.DARK.)", "_w_shade", nullptr},
        {"RATIO_VALUE(0.5)", "_w_ratio", "_ratio_value"},
        {"W_RATIO(RATIO_VALUE(0.5))", "_w_ratio", "_ratio_value"},
        {"W_RATIO(VESKBOOLEAN(.T.))", "_w_ratio", "_flag"},
        {"#10", "_w_item", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        P21ReadResult r;
        // In the writer schema W_VALUES has 15 attributes with the select tenth. #10 is a W_ITEM,
        // so the bare reference has a member to match.
        read_p21_text(
            r,
            "ISO-10303-21;HEADER;FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');"
            "FILE_SCHEMA(('WRITER_SCHEMA'));ENDSEC;DATA;#10=W_ITEM('i');#11=W_VALUES($,$,$,$,$,$,$,"
            "$,$," +
                c.value + ",$,$,$,$,$);ENDSEC;END-ISO-10303-21;");
        ASSERT_NE(r.design, nullptr) << r.messages;
        // Every qualifier here is valid, so no message may appear.
        EXPECT_EQ(r.messages, "");
        auto* v = byNumber<w_values>(r.design, 11);
        ASSERT_TRUE(v && v->sel);
        EXPECT_STREQ(v->sel->chosenName(), c.outer);
        if (c.inner) {
            // The nested choice is read back through w_ratio, the type of the inner select.
            auto* inner = v->sel->valueAs<w_ratio*>();
            ASSERT_NE(inner, nullptr);
            EXPECT_STREQ(inner->chosenName(), c.inner);
        }
    }
}

// Complex instances list their partial types in parentheses. The cases cover a pair with a class
// of its own, a pair read as one subtype, a triple with no class, malformed lists, a user-defined
// part and a scope.
TEST_F(P21ReaderTest, ComplexInstancesAndScopes) {
    P21ReadResult r;
    read_p21_text(
        r, p21_file(
               "#10=(T_IO_OTHER(3.)T_IO_POINT('n',(1.)));\n"
               "#11=(T_IO_POINT('s',$)T_IO_SUB(5));\n"
               "#12=(T_IO_OTHER(4.)T_IO_POINT('m',(2.))T_IO_SUB(6));\n"
               "#13=(T_IO_POINT('x',$) 5);\n"
               "#14=(T_IO_POINT('x',$ T_IO_OTHER(1.));\n"
               "#15=T_IO_POINT('after',$);\n"
               "#16=(T_IO_OTHER(1.)!PRIVATE(1,(2))T_IO_POINT('u',$));\n"
               "#30=&SCOPE\n#31=T_IO_POINT('inner',$);\nENDSCOPE /#31/ T_IO_SUB('outer',$,1);\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    // The T_IO_OTHER and T_IO_POINT pair has its own class, and each part is reached by casting to
    // that part's type.
    auto* both = byNumber<t_io_other_and_t_io_point>(r.design, 10);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(static_cast<t_io_other*>(both)->x, 3.0);
    EXPECT_STREQ(static_cast<t_io_point*>(both)->name, "n");
    EXPECT_EQ(static_cast<t_io_point*>(both)->coords->get(0), 1.0);
    auto* sub = byNumber<t_io_sub>(r.design, 11);
    ASSERT_NE(sub, nullptr);
    // The POINT and SUB pair is read as a plain t_io_sub, with exactly t_io_sub's type pointer,
    // and the warning below is given.
    EXPECT_EQ(sub->getTypePtr(), &t_io_sub::typePtr);
    EXPECT_STREQ(sub->name, "s");
    EXPECT_EQ(sub->tag, 5);
    EXPECT_THAT(
        r.messages,
        HasSubstr("test(9): #11: warning: Entity incorrectly written using an external mapping."));
    // No class combines t_io_other and t_io_sub: a combination domain is
    // made, with a best-fit class and the other attributes in overflow.
    VeskObject* made = r.design->findByEntityId(12);
    ASSERT_NE(made, nullptr);
    VeskDomain* combination = vesk_object_domain(made);
    EXPECT_STREQ(combination->name(), "t_io_other_and_t_io_sub");
    EXPECT_TRUE(combination->isComplex());
    // Without a class, all three attributes, whether in the best-fit class or in overflow, come
    // back by name through the generic accessors.
    EXPECT_EQ(made->getDoubleAttr(made->getAttribute("x")), 4.0);
    EXPECT_STREQ(made->getString("name"), "m");
    EXPECT_EQ(made->getIntegerAttr(made->getAttribute("tag")), 6);
    // In #13 a bare 5 stands where a type name should be.
    EXPECT_THAT(r.messages, HasSubstr("#13: warning: Missing type name in external mapping."));
    // The unclosed list swallows the next type: no type name before ";".
    EXPECT_THAT(r.messages, HasSubstr("test(12): warning: Missing type name in external mapping."));
    // #15 follows the unclosed list and is read in full.
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 15)->name, "after");
    // A user-defined type inside the list is passed over with its values.
    EXPECT_THAT(r.messages, HasSubstr("test(14): #16: warning: User-defined type 'PRIVATE', entity ignored."));
    auto* withUser = byNumber<t_io_other_and_t_io_point>(r.design, 16);
    ASSERT_NE(withUser, nullptr);
    EXPECT_EQ(static_cast<t_io_other*>(withUser)->x, 1.0);
    EXPECT_STREQ(static_cast<t_io_point*>(withUser)->name, "u");
    // #31 sits inside #30's scope and is still found by its number in the design.
    EXPECT_STREQ(byNumber<t_io_point>(r.design, 31)->name, "inner");
    // After ENDSCOPE, the /#31/ export list is followed by #30's own record, so #30 is a t_io_sub
    // named 'outer' with tag 1.
    EXPECT_STREQ(byNumber<t_io_sub>(r.design, 30)->name, "outer");
    EXPECT_EQ(byNumber<t_io_sub>(r.design, 30)->tag, 1);
}

// Values of the wrong kind are converted with a warning, values out of range are clamped, and
// enumeration values must carry dots and be known.
TEST_F(P21ReaderTest, ConversionsClampingAndEnumerations) {
    P21ReadResult r;
    read_p21_text(
        r,
        p21_file("#11=T_IO_ALL(2.9,4,5,1,0,'s',\"1F\",RED,$,$,(1.E20,-7.5,2147483648),$,$,$,"
                 "(.GREEN.,.PURPLE.),$,(.X.,T));\n"
                 "#12=T_IO_ALL(-2147483649,$,1.E300,.F.,T,$,'0AB',.blue.,$,$,$,$,$,$,$,$,$);\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    auto* a = byNumber<t_io_all>(r.design, 11);
    auto* b = byNumber<t_io_all>(r.design, 12);
    // 2.9 in the integer slot truncates to 2.
    EXPECT_EQ(a->i, 2);
    EXPECT_EQ(a->r, 4.0);
    EXPECT_EQ(a->f, 5.0f);
    EXPECT_EQ(a->b, kVeskTrue);
    EXPECT_EQ(a->l, kVeskFalse);
    EXPECT_STREQ(a->bin, "1F");
    EXPECT_EQ(a->e, 0);
    ASSERT_EQ(a->ints->count(), 3u);
    // 1.E20 and 2147483648 both clamp to 2147483647, and -7.5 truncates to -7.
    EXPECT_EQ(a->ints->get(0), 2147483647);
    EXPECT_EQ(a->ints->get(1), -7);
    EXPECT_EQ(a->ints->get(2), 2147483647);
    EXPECT_EQ(a->colors->get(0), 1);
    // The unknown .PURPLE. leaves -1 in its place, and .X. in the logical list leaves the unset
    // logical.
    EXPECT_EQ(a->colors->get(1), -1);
    EXPECT_EQ(a->flags->get(0), kVeskUnsetLogical);
    // T without dots is reported as an error yet still reads as true, here and in #12's logical
    // slot.
    EXPECT_EQ(a->flags->get(1), kVeskTrue);
    // Out of range: clamped, never the unset marker, never undefined.
    EXPECT_EQ(b->i, -2147483647);
    // 1.E300 is beyond the float range and becomes FLT_MAX.
    EXPECT_EQ(b->f, FLT_MAX);
    EXPECT_EQ(b->l, kVeskTrue);
    EXPECT_STREQ(b->bin, "0AB");
    // Enumeration names match regardless of case: .blue. gives 2, as .BLUE. does.
    EXPECT_EQ(b->e, 2);
    const char* expected[] = {
        "#11: warning: Attribute 'i': Converting 'real' value to 'integer'.",
        "#11: warning: Attribute 'r': Converting 'integer' value to 'real'.",
        "#11: warning: Attribute 'b': Converting 'integer' value to 'boolean'.",
        "#12: warning: Attribute 'bin': Converting 'string' value to 'binary'.",
        "#11: error: 'RED' should have enclosing dots in attribute 'e'",
        "#11: warning: ListOfint: Converting 'real' value to 'integer'.",
        "#11: warning: Integer 2147483648 out of range, using 2147483647.",
        "#12: warning: Integer -2147483649 out of range, using -2147483647.",
        "#11: warning: Real 1.E20 out of integer range, using 2147483647.",
        "#11: error: Unknown enum 'PURPLE' for t_io_color in attribute 't_io_color'.",
        "#11: error: Unknown enum 'X' for boolean in attribute",
        "#11: error: 'T' should have enclosing dots in attribute 'VeskBoolean'",
        "#12: error: 'T' should have enclosing dots in attribute 'l'",
    };
    for (const char* m : expected) EXPECT_THAT(r.messages, HasSubstr(m));
}

// The edges of the 32-bit range in an integer slot, as an integer and as a
// real: -2147483648 is in range and reads as the unset marker, so the
// attribute is unset; one beyond either edge is clamped with a warning to a
// value that stays set.
TEST_F(P21ReaderTest, IntegerEdgesOfTheRange) {
    // The text goes into T_IO_SUB's integer tag slot; value and unset give the expected tag and
    // its unset state.
    const struct {
        const char* text;
        int32_t value;
        bool unset;
        const char* warning;  // "" for none
    } cases[] = {
        {"-2147483649", -2147483647, false, "Integer -2147483649 out of range, using -2147483647."},
        {"-2147483648", INT32_MIN, true, ""},
        {"-2147483647", -2147483647, false, ""},
        {"2147483647", 2147483647, false, ""},
        {"2147483648", 2147483647, false, "Integer 2147483648 out of range, using 2147483647."},
        {"-2147483649.", -2147483647, false, "Real -2147483649. out of integer range, using -2147483647."},
        {"-2147483648.", INT32_MIN, true, ""},
        {"2147483648.", 2147483647, false, "Real 2147483648. out of integer range, using 2147483647."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        P21ReadResult r;
        // tag is T_IO_SUB's third attribute, after the name and the coords.
        read_p21_text(r, p21_file(std::string("#20=T_IO_SUB('s',$,") + c.text + ");\n"));
        ASSERT_NE(r.design, nullptr) << r.messages;
        auto* sub = byNumber<t_io_sub>(r.design, 20);
        ASSERT_NE(sub, nullptr) << r.messages;
        EXPECT_EQ(sub->tag, c.value);
        // INT32_MIN in the slot is the unset marker, so only the two cases that read as it count
        // as unset.
        EXPECT_EQ(sub->isUnset(sub->getAttribute("tag")), c.unset);
        // Cases with no expected warning must not mention any out-of-range conversion.
        if (*c.warning != '\0') EXPECT_THAT(r.messages, HasSubstr(c.warning));
        else EXPECT_THAT(r.messages, Not(HasSubstr("out of")));
    }
}

// An edition 3 file may carry an ANCHOR section of name-to-reference entries and several DATA
// sections, each with a name and its own schema list.
TEST_F(P21ReaderTest, AnchorsAndEdition3DataSections) {
    const std::string text =
        "ISO-10303-21;HEADER;FILE_DESCRIPTION((''),'4;1');FILE_NAME('','',(''),(''),'','','');"
        "FILE_SCHEMA(('IO_SCHEMA'));ENDSEC;\n"
        "ANCHOR;\n'first'=#10;\n'later'=#21;\n'first'=#11;\n''=#10;\n'none'=$;\n'bad'=5;\nENDSEC;\n"
        "DATA('one',('IO_SCHEMA'));\n#10=T_IO_POINT('a',$);\nENDSEC;\n"
        "DATA('',('OTHER_SCHEMA'));\n#21=T_IO_POINT('b',$);\nENDSEC;\nEND-ISO-10303-21;\n";
    P21ReadResult r;
    read_p21_text(r, text);
    ASSERT_NE(r.design, nullptr) << r.messages;
    // The second 'first' is dropped, so 'first' keeps #10 rather than #11.
    EXPECT_THAT(r.messages, HasSubstr("warning: Duplicate anchor 'first', ignored"));
    EXPECT_THAT(r.messages, HasSubstr("warning: Anchor string is empty, ignored"));
    EXPECT_THAT(r.messages, HasSubstr("error: Expecting entity reference, found integer instead."));
    // The anchors land in the design's name table as three entries, 'first', 'later' and 'none',
    // since the empty, duplicate and integer ones are not kept.
    DictionaryOfVeskObject* names = r.design->nameTable();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->size(), 3u);
    EXPECT_EQ(names->get("first"), r.design->findByEntityId(10));
    // 'later' names an instance in the second data section, which follows the anchors in the file,
    // so anchor references are filled the way forward references are.
    EXPECT_EQ(names->get("later"), r.design->findByEntityId(21));
    // 'none'=$ is kept as an entry whose value is null.
    EXPECT_GE(names->findIndex("none"), 0);
    EXPECT_EQ(names->get("none"), nullptr);
    // Two data sections, the first named; instances in their own section.
    ASSERT_NE(r.design->findByEntityId(10), nullptr);
    ASSERT_NE(r.design->findByEntityId(21), nullptr);
    VeskDesignSection* one = r.design->findByEntityId(10)->section();
    VeskDesignSection* two = r.design->findByEntityId(21)->section();
    ASSERT_NE(one, two);
    EXPECT_STREQ(one->name(), "one");
    // The empty name '' leaves the second section unnamed.
    EXPECT_EQ(two->name(), nullptr);
    // The default section is the second of the two sections read.
    EXPECT_EQ(r.design->dflt_section(), two);
}

// Broken input of every kind: messages, and a null or partial design, never
// a crash or a hang. `design` tells whether a design comes back.
TEST_F(P21ReaderTest, MalformedInputIsReportedNeverFatal) {
    // head ends just after DATA;, so each case appends its statements and may leave out the tail
    // to end the file early.
    const std::string head =
        "ISO-10303-21;HEADER;FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');"
        "FILE_SCHEMA(('IO_SCHEMA'));ENDSEC;DATA;";
    const std::string tail = "ENDSEC;END-ISO-10303-21;";
    struct Case {
        const char* what;
        // text is a std::string, so the NUL bytes given with an explicit length stay in the input.
        std::string text;
        bool design;
    } cases[] = {
        {"empty", "", false},
        {"truncated in a statement", head + "#10=T_IO_POINT('a',(1.,2.", false},
        // The string runs to the next apostrophe; the rest of the file then
        // becomes a string that never ends.
        {"unterminated string", head + "#10=T_IO_POINT('abc,$);\n#11=T_IO_POINT('b',$);" + tail,
         false},
        {"unterminated comment", head + "#10=T_IO_POINT('a',$); /* no end", false},
        {"bad escapes", head + "#10=T_IO_POINT('\\X2\\00G1\\X0\\ \\Q\\ \\X4\\12',$);" + tail, true},
        {"huge numbers",
         head +
             "#10=T_IO_ALL(99999999999999999999999,1.E99999,-1.E-99999,$,$,$,$,$,$,$,(1.E400,-1."
             "E400),$,$,$,$,$,$);" +
             tail,
         true},
        {"huge entity id",
         head + "#99999999999=T_IO_POINT('a',$);#10=T_IO_POINT('a',#99999999999);" + tail, true},
        {"deep nesting",
         head + "#10=T_IO_POINT('a'," + std::string(100000, '(') + std::string(100000, ')') + ");" +
             tail,
         true},
        {"deep nesting in a nested list",
         head + "#10=T_IO_ALL($,$,$,$,$,$,$,$,$,$,$,$,$," + std::string(5000, '(') +
             std::string(5000, ')') + ",$,$,$);" + tail,
         true},
        {"deep qualifiers",
         head + "#10=T_IO_POINT('a',$);#11=T_IO_ALL(" +
             [] {
                 // Builds 5000 nested A( qualifiers around the value 1, closed by 5000
                 // parentheses.
                 std::string s;
                 for (int i = 0; i < 5000; ++i) s += "A(";
                 return s + "1" + std::string(5000, ')');
             }() +
             ",$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$);" + tail,
         true},
        {"NUL byte",
         head + std::string("#10=T_IO_POINT('a\0b',$);\0#11=T_IO_POINT('c',$);", 46) + tail, true},
        {"garbage", std::string(300, '\xff') + "\x01\x02#=;;(((", false},
        {"only keywords", "ISO-10303-21;HEADER;ENDSEC;DATA;ENDSEC;ENDSEC;END-ISO-10303-21;", true},
        {"statements without ends", head + "#10=T_IO_POINT('a',$)#11=T_IO_POINT('b',$)" + tail,
         true},
        {"section words as types",
         head + "#10=DATA('a',$);#11=ENDSEC;#12=T_IO_POINT('b',$);" + tail, true},
        {"scope never closed", head + "#10=&SCOPE #11=T_IO_POINT('b',$);" + tail, true},
        {"complex instance cut off", head + "#10=(T_IO_POINT('a',$)", false},
        {"anchor section cut off", "ISO-10303-21;HEADER;ENDSEC;ANCHOR;'a'=#1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P21ReadResult r;
        read_p21_text(r, c.text, "malformed");
        // A design must come back for exactly the cases marked true. Texts that end inside a
        // statement, comment or section give none, nor does the unterminated string that runs to
        // the end.
        EXPECT_EQ(r.design != nullptr, c.design) << r.messages;
        // Only the empty text may pass without any message.
        if (!c.text.empty()) {
            EXPECT_NE(r.messages, "");
        }
    }
}

// Every block size gives the same design: the reader does not depend on
// where the stream's buffer ends.
TEST_F(P21ReaderTest, BlockBoundariesDoNotMatter) {
    const std::string text = p21_file(
        "#10=T_IO_POINT('p \\X2\\03B103B2\\X0\\ q',(1.5,-2.E-3));\n/* a comment */\n"
        "#11=T_IO_ALL(-7,0.5,1.5,.T.,.U.,'It''s',\"0ABC\",.GREEN.,#10,DOUBLE(25.4),(1,2,3),('a','b'"
        "),(#10,#10),"
        "((#10),()),(.RED.,.BLUE.),(INT(4),#10),(.T.,.F.));\n");
    // Block size 1 splits every token, escape and comment across reads; the larger sizes split
    // them less often.
    for (uint64_t block : {1u, 2u, 3u, 7u, 64u, 4096u}) {
        SCOPED_TRACE(block);
        // MessageCapture collects what the reader reports while it exists, since here the reader
        // is driven directly rather than through read_p21_text.
        MessageCapture capture;
        MemoryInputStream in(text, "blocks", block);
        VeskP21Reader reader;
        // The reader is run on the stream by hand so that the block size can be chosen, and the
        // returned design is deleted at the end of each pass.
        VeskDesign* d = reader.read(&in, "blocks");
        ASSERT_NE(d, nullptr) << capture.text();
        EXPECT_EQ(capture.text(), "");
        auto* p = byNumber<t_io_point>(d, 10);
        EXPECT_STREQ(p->name, "p \xCE\xB1\xCE\xB2 q");
        EXPECT_EQ(p->coords->get(1), -2.E-3);
        auto* a = byNumber<t_io_all>(d, 11);
        EXPECT_EQ(a->sels->count(), 2u);
        EXPECT_EQ(a->ref, p);
        delete d;
    }
}

// A design read walks its extents in the order the file opened them (each
// extent's instances in file order), not newest first.
TEST_F(P21ReaderTest, ADesignReadWalksInFileOrder) {
    // #20 and #30 share the T_IO_OTHER extent, opened first by #20, so both come before #10 even
    // though #30 follows #10 in the file. #5 opens the last extent.
    P21ReadResult r;
    read_p21_text(r, p21_file("#20=T_IO_OTHER(1.);\n#10=T_IO_POINT('a',$);\n#30=T_IO_OTHER(2.);\n"
                              "#5=T_IO_SUB('b',$,1);\n"));
    ASSERT_NE(r.design, nullptr) << r.messages;
    std::string order;
    VeskCursor c;
    c.traverse(r.design);
    while (VeskObject* o = c.next()) {
        // Objects without an entity number are left out of the order string.
        if (!o->entityNumber()) continue;
        order += '#';
        order += std::to_string(o->entityNumber());
        order += ' ';
    }
    EXPECT_EQ(order, "#20 #30 #10 #5 ");
}

// An instance of an unknown type is skipped to its ';' (straight through the
// buffer when nothing in it needs a token's care). Whatever it holds
// (strings with doubled quotes or a ';', which ends the skip there, several
// lines, a comment, an 8-bit byte, no ';' before the next instance or before
// ENDSEC), the messages and
// their line numbers, and the instances read after it, are those of the
// token-by-token skip: the same at every block size, the fast road taken
// only with big blocks.
TEST_F(P21ReaderTest, UnknownInstancesAreSkippedAlikeByEveryRoad) {
    struct Case {
        const char* name;
        std::string data;
        std::vector<std::string> expected;  // messages that must be there
        // In the ';' case the skip stops inside 'a;b', so b'); starts a new statement. Its stray
        // apostrophe opens a string that runs to the end of the file, and no design comes back.
        bool reads = true;                  // a design comes back
    } cases[] = {
        {"plain, then a bad reference on the next line",
         "#10=T_IO_NOTHING('a b','it''s',(1.5,#3),.E.,$,*);\n#11=T_IO_ALL($,$,$,$,$,$,$,$,#99,$,$,$,$,$,$,$,$);\n",
         {"test(8): #10: warning: Unknown type 'T_IO_NOTHING', entity ignored.",
          "test(9): warning: Unresolved reference to instance #99."}},
        {"a ';' in a string",
         "#10=T_IO_NOTHING('a;b');\n#11=T_IO_OTHER(1.);\n",
         {"test(8): error: Expecting entity declaration, found B instead.", "End of file in string on line 8"},
         false},
        {"over three lines",
         "#10=T_IO_NOTHING('x',\n(1.,\n2.));\n#11=T_IO_ALL($,$,$,$,$,$,$,$,#98,$,$,$,$,$,$,$,$);\n",
         {"test(11): warning: Unresolved reference to instance #98."}},
        {"a comment inside", "#10=T_IO_NOTHING(/* ; */ 1.);\n#11=T_IO_POINT('p',$);\n", {}},
        {"an 8-bit byte", "#10=T_IO_NOTHING('gr\xFC\xDF');\n#11=T_IO_POINT('p',$);\n",
         {"Non-ASCII characters in file."}},
        {"no ';' before the next instance", "#10=T_IO_NOTHING(1.)\n#11=T_IO_POINT('p',$);\n", {}},
        {"no ';' before ENDSEC", "#11=T_IO_POINT('p',$);\n#10=T_IO_NOTHING(1.)\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string first;
        // The 65536 block is large enough for the fast skip, while 7 takes the token road, and
        // both must give the same text.
        for (uint64_t block : {uint64_t{65536}, uint64_t{7}}) {
            SCOPED_TRACE(block);
            MessageCapture capture;
            MemoryInputStream in(p21_file(c.data), "test", block);
            VeskP21Reader reader;
            VeskDesign* d = reader.read(&in, "test");
            const std::string messages = capture.text();
            // Every case reports the unknown type, so the first pass's text is never empty and
            // becomes the reference that the second pass must match exactly.
            if (first.empty()) first = messages;
            EXPECT_EQ(messages, first);
            for (const std::string& m : c.expected) EXPECT_THAT(messages, HasSubstr(m));
            EXPECT_THAT(messages, HasSubstr("Unknown type 'T_IO_NOTHING', entity ignored."));
            EXPECT_EQ(d != nullptr, c.reads) << messages;
            // With no design there is nothing to inspect or delete.
            if (!d) continue;
            // Cases whose data defines the point #11 also check that it was read after the skipped
            // instance.
            if (c.data.find("#11=T_IO_POINT") != std::string::npos) {
                ASSERT_NE(byNumber<t_io_point>(d, 11), nullptr) << messages;
                EXPECT_STREQ(byNumber<t_io_point>(d, 11)->name, "p");
            }
            // The design returned by the reader belongs to the test and is freed on each pass.
            delete d;
        }
    }
}
