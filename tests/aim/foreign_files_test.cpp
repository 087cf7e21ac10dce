// Exchange files as other systems write them, read through the AIM schema:
// values in selects without a type name (enumerations, booleans, logicals),
// a file written entirely in short names, and what the reader and writer
// make of them.
#include <gmock/gmock.h>

#include <string>

#include "exchange_fixture.h"
#include "vesk/design.h"
#include "vesk/interface.h"

using testing::HasSubstr;

namespace {

std::string p21File(const std::string& level, const std::string& schema, const std::string& data) {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'" + level +
           "');\nFILE_NAME('x','',(''),(''),'','','');\nFILE_SCHEMA(('" + schema + "'));\nENDSEC;\nDATA;\n" +
           data + "ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string dataPart(const std::string& text) {
    const size_t from = text.find("DATA;\n");
    const size_t to = text.find("ENDSEC;", from);
    return from == std::string::npos || to == std::string::npos ? text : text.substr(from + 6, to - from - 6);
}

}  // namespace

// An enumeration, boolean or logical in a select without a type name, as
// older and hand-written files give it (in version-1 files values carry no
// type name at all): the select's member that takes the name holds it, and
// it is written back with that member's type name. Each file is read,
// written, read again and written to the same bytes.
TEST(ForeignFiles, EnumerationsInSelectsTakeTheirMember) {
    aim_started_schema();
    struct Case {
        const char* data;
        const char* written;  // in the data section written
    } cases[] = {
        {"#1=PRESENTATION_STYLE_ASSIGNMENT((.NULL.));\n", "#10=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)));"},
        {"#1=DRAUGHTING_PRE_DEFINED_COLOUR('red');\n#2=POINT_STYLE('ps',.DOT.,POSITIVE_LENGTH_MEASURE(1.),#1);\n",
         "#11=POINT_STYLE('ps',MARKER_TYPE(.DOT.),POSITIVE_LENGTH_MEASURE(1.),#10);"},
        {"#1=EXTREME_INSTANCE((),.T.);\n", "#10=EXTREME_INSTANCE((),BOOLEAN_VALUE(.T.));"},
        {"#1=EXTREME_INSTANCE((),.f.);\n", "#10=EXTREME_INSTANCE((),BOOLEAN_VALUE(.F.));"},
    };
    for (const char* level : {"2;1", "1"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(level) + ": " + c.data);
            AimReadBack r(p21File(level, "AUTOMOTIVE_DESIGN", c.data));
            ASSERT_NE(r.design, nullptr) << r.messages;
            EXPECT_THAT(r.messages, testing::Not(HasSubstr("Could not determine type of select value")));
            if (std::string(level) == "1") {
                EXPECT_THAT(r.messages, testing::Not(HasSubstr("error"))) << r.messages;
            }
            std::string messages;
            const std::string first = aim_written(r.design, &messages);
            EXPECT_EQ(messages, "");
            EXPECT_THAT(dataPart(first), HasSubstr(c.written)) << first;
            AimReadBack again(first, "exchange_again");
            ASSERT_NE(again.design, nullptr) << again.messages;
            EXPECT_EQ(again.messages, "");
            EXPECT_EQ(dataPart(aim_written(again.design)), dataPart(first));
        }
    }
}

// A file written entirely in short names, a complex instance among them,
// reads as the long names say; written with short names on it uses them
// again, and both files read back to the same data.
TEST(ForeignFiles, AFileInShortNames) {
    aim_started_schema();
    const std::string data =
        "#1=CRTPNT('',(0.,0.,0.));\n#2=CRTPNT('',(1.,0.,0.));\n#3=PLYLN('',(#1,#2));\n"
        "#4=DRCTN('',(0.,0.,1.));\n#5=A2PL3D('',#1,#4,$);\n"
        "#6=(LNGUNT()NMDUNT(*)SUNT(.MILLI.,.METRE.));\n"
        "#7=APPCNT('mechanical design');\n#8=PRDCNT('',#7,'mechanical');\n"
        "#9=PRDCT('p','part',$,(#8));\n";
    AimReadBack r(p21File("2;1", "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF", data));
    ASSERT_NE(r.design, nullptr) << r.messages;
    EXPECT_EQ(r.messages, "");
    const std::string longNames = aim_written(r.design);
    for (const char* line : {"#10=CARTESIAN_POINT('',(0.,0.,0.));", "#12=POLYLINE('',(#10,#11));",
                             "#14=AXIS2_PLACEMENT_3D('',#10,#13,$);", "#15=(\nLENGTH_UNIT()\nNAMED_UNIT(*)\nSI_UNIT(",
                             "#17=PRODUCT_CONTEXT('',#16,'mechanical');", "#18=PRODUCT('p','part',$,(#17));"})
        EXPECT_THAT(longNames, HasSubstr(line));

    const bool before = vesk_interface().useShortNames();
    vesk_interface().setUseShortNames(true);
    const std::string shortNames = aim_written(r.design);
    vesk_interface().setUseShortNames(before);
    for (const char* line : {"#10=CRTPNT('',(0.,0.,0.));", "#12=PLYLN('',(#10,#11));", "#14=A2PL3D('',#10,#13,$);",
                             "LNGUNT()", "NMDUNT(*)", "SUNT(", "#18=PRDCT('p','part',$,(#17));"})
        EXPECT_THAT(shortNames, HasSubstr(line));

    for (const std::string& text : {longNames, shortNames}) {
        AimReadBack again(text, "exchange_again");
        ASSERT_NE(again.design, nullptr) << again.messages;
        EXPECT_EQ(again.messages, "");
        EXPECT_EQ(dataPart(aim_written(again.design)), dataPart(longNames));
    }
}
