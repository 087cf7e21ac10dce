// Set-up shared by the ARM framework suites: the AIM schema started once,
// a scratch design that uses it, and small readers of what a design holds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../aim/aim_fixture.h"
#include "arm/framework/arm_aim_view.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"

class ArmDesignTest : public testing::Test {
protected:
    static void SetUpTestSuite() { aim_schema_setup(); }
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
