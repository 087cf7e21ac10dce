// Set-up shared by the suites of units, measures, transforms and shared
// instances: the ARM suite's start-up, a scratch design that uses the AIM
// schema, small readers of what a design holds, and the write, check and
// read-back of a design as an exchange file.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"

#include "arm_fixture.h"
#include "p21_check.h"
#include "arm/framework/arm_aim_view.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"

class ArmDesignTest : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    VeskDesign* design() const { return scratch_.design(); }

private:
    AimScratch scratch_{aim_schema_design()};
};

// Instances of exactly T in the design.
template <class T>
int countExact(VeskDesign* design) {
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(T::typePtr.get()->domain());
    int n = 0;
    while (cursor.next()) ++n;
    return n;
}

// Every object in the design's data sections.
inline int countAll(VeskDesign* design) {
    VeskCursor cursor;
    cursor.traverse(design);
    int n = 0;
    while (cursor.next()) ++n;
    return n;
}

// The class name of an object ("<null>" for null).
inline std::string className(const VeskObject* object) { return object ? object->typeName() : "<null>"; }

// The exchange file's text with its time stamp replaced by "<time>", for
// comparisons with golden files.
inline std::string masked(const std::string& text) {
    const std::string key = "/* time_stamp */ '";
    std::string out = text;
    const size_t at = out.find(key);
    if (at != std::string::npos) {
        const size_t end = out.find('\'', at + key.size());
        out.replace(at + key.size(), end - at - key.size(), "<time>");
    }
    return out;
}

// The design as an exchange file in *text, checked against the schema
// dictionary (entity names, parameter counts, references), then read back
// into a new design (the caller deletes it); a failure when the check finds
// a problem or either side reports anything.
inline VeskDesign* arm_write_and_read(VeskDesign* design, std::string* text) {
    {
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(design, &out), 0);
        EXPECT_EQ(capture.text(), "");
        *text = out.all();
    }
    EXPECT_EQ(p21_check(*text, aim_schema_design()), "");
    MessageCapture capture;
    MemoryInput in(*text, VeskInputStream::kBlockSize, "arm_read_back");
    VeskDesign* back = vesk_p21_read(&in);
    EXPECT_EQ(capture.text(), "");
    return back;
}

// The numbered instances of the design, counted by class name.
inline std::map<std::string, int> arm_class_counts(VeskDesign* design) {
    std::map<std::string, int> counts;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() > 0) ++counts[o->typeName()];
    return counts;
}
