// Helpers of the ARM class suites that write whole classes to a golden
// file and read it back, over the generic suites' helpers
// (arm_engine_generic.h): objects made through the class's registered find,
// paths compared by entity number across two designs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_save.h"
#include "arm_engine_generic.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "p21_check.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

// A new object of the class on `root` through the class's registered find
// (null when the find refuses the root).
inline ArmPathObject* arm_found_object(const ArmClassDef* def, VeskObject* root) {
    return dynamic_cast<ArmPathObject*>(arm_type_descriptor(arm_class_info(def)->position)->find(root));
}

// Entity numbers of a path list (-1 for a null entry) and of an element's
// path; a text attribute as a string ("<null>" for none); a new object of
// class C over `root` through its find callback (null when refused).
inline int32_t arm_test_number(VeskObject* o) { return o ? o->entityNumber() : -1; }
inline std::vector<int32_t> arm_test_numbers(VeskPtrList* list) {
    std::vector<int32_t> out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(arm_test_number(o));
    return out;
}
inline std::vector<int32_t> arm_test_element_numbers(ArmPathElement* e) {
    ListOfVeskObject list(0);
    if (e) e->get_path(list);
    return arm_test_numbers(&list);
}
inline std::string arm_test_text(VeskObject* o, const char* attr) {
    const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
    return s ? s : "<null>";
}
// The instances the object's claims took, in claim order.
inline std::vector<VeskObject*> arm_test_owned(KVModule* object) {
    std::vector<VeskObject*> out;
    for (uint32_t i = 0; i < object->owned.count(); ++i) out.push_back(static_cast<VeskObject*>(object->owned.getRaw(i)));
    return out;
}

// Saves the design to `written` (its own file), compares it with the golden
// `fixture`, checks the fixture against the schema, reads it back into
// *back and recognises every object of `roots` there: each attribute that
// the walks visit has the written paths, by number, and none is empty.
inline void arm_expect_golden_and_recognised(VeskDesign* design, const std::string& written, const char* fixture,
                                             const std::vector<std::pair<const ArmClassDef*, VeskObject*>>& roots,
                                             VeskDesign** back) {
    bool ok = false;
    captureMessages([&] { ok = arm_save(design); });
    ASSERT_TRUE(ok);
    expect_golden(written, fixture);
    const std::string file = std::string(VESK_TEST_FIXTURES) + "/" + fixture;
    EXPECT_EQ(p21_check(readFile(file), aim_schema_design()), "");
    captureMessages([&] { *back = vesk_read_file(file.c_str()); });
    ASSERT_NE(*back, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(*back);
    for (const auto& [def, root] : roots) {
        ArmPathObject* written_object = arm_found_object(def, root);
        written_object->populate(false);
        ArmPathObject* read = arm_found_object(def, n[root->entityNumber()]);
        ASSERT_NE(read, nullptr) << def->name;
        read->populate(false);
        const ArmClassInfo* info = read->info();
        for (const ArmAttrInfo& a : info->attributes) {
            if (a.skipped()) continue;
            using arm_generic::numbers;
            using arm_generic::paths_of;
            // Of a group of alternatives only the one put last is set.
            bool displaced = false;
            for (const std::vector<int>& group : info->alternatives)
                if (std::find(group.begin(), group.end(), a.index) != group.end())
                    for (int other : group)
                        displaced = displaced || (other != a.index && written_object->arm_isset(other));
            if (displaced && !written_object->arm_isset(a.index)) continue;
            EXPECT_FALSE(paths_of(read, a).empty()) << arm_generic::where(def, a);
            EXPECT_EQ(numbers(paths_of(read, a)), numbers(paths_of(written_object, a))) << arm_generic::where(def, a);
        }
    }
}
