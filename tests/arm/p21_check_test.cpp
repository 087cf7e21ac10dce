// The exchange-file checker finds what it is there to find.
#include <gtest/gtest.h>

#include <string>

#include "arm_fixture.h"
#include "p21_check.h"

namespace {

// The FILE_DESCRIPTION string holds 'DATA; #99=X();', so every case also checks that a DATA inside
// a header string is not taken for a data section.
std::string file(const std::string& data) {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('DATA; #99=X();'),'2;1');\n"
           "FILE_NAME('x','',(''),(''),'','','');\nFILE_SCHEMA(('STEP_MANUFACTURING_SCHEMA'));\nENDSEC;\nDATA;\n" +
           data + "ENDSEC;\nEND-ISO-10303-21;\n";
}

TEST(P21Check, FindsBrokenReferencesNamesCountsAndComments) {
    arm_test_setup();
    // The valid case hides #5 in a comment and puts #7, a doubled quote and a parenthesis in a
    // string, and none of these may count. The complex case checks each part against its own
    // attributes.
    struct Case {
        const char* what;
        std::string data;
        std::string problems;  // "" when the text passes
    } cases[] = {
        {"valid", "/* a comment with #5 and 'quotes' */\n#10=CARTESIAN_POINT('it''s (#7)',(1.,2.));\n"
                  "#11=REPRESENTATION('r',(#10),$);\n",
         ""},
        {"complex instance", "#10=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()"
                             "MEASURE_WITH_UNIT(LENGTH_MEASURE(2.5),$)REPRESENTATION_ITEM('r'));\n",
         ""},
        {"dangling reference", "#10=REPRESENTATION('r',(#12),$);\n", "#10: refers to #12, which is not in the file\n"},
        {"unknown entity", "#10=NO_SUCH_ENTITY('r');\n", "#10: unknown entity NO_SUCH_ENTITY\n"},
        {"too few parameters", "#10=CARTESIAN_POINT('p');\n",
         "#10: CARTESIAN_POINT has 1 parameters, the schema says 2\n"},
        {"part of a complex instance", "#10=(MEASURE_WITH_UNIT($)REPRESENTATION_ITEM('r'));\n",
         "#10: MEASURE_WITH_UNIT has 1 parameters, the schema says 2\n"},
        {"defined twice", "#10=CARTESIAN_POINT('p',());\n#10=CARTESIAN_POINT('q',());\n", "#10: defined twice\n"},
        {"comment ended early", "/* a */ b */\n#10=CARTESIAN_POINT('p',());\n", "offset "},
        {"unterminated string", "#10=CARTESIAN_POINT('p,());\n", "offset "},
    };
    for (const Case& c : cases) {
        const std::string got = p21_check(file(c.data), aim_schema_design());
        // For scanning problems only the prefix is compared, since the offset depends on the
        // length of the header.
        if (c.problems == "offset ")
            EXPECT_EQ(got.rfind("offset ", 0), 0u) << c.what << ": " << got;
        else
            EXPECT_EQ(got, c.problems) << c.what;
    }
    // A text with no data section at all must still report a problem.
    EXPECT_NE(p21_check("ISO-10303-21;\nEND-ISO-10303-21;\n", aim_schema_design()), "");
    // Two complete instances must give a count of 2.
    EXPECT_EQ(p21_instance_count(file("#10=CARTESIAN_POINT('p',());\n#11=CARTESIAN_POINT('q',());\n")), 2u);
}

}  // namespace
