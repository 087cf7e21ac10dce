// Helpers of the ARM class suites that write whole classes to a golden
// file and read it back: objects made through the class's registered find,
// every attribute put as the generic puts do, paths compared by entity
// number across two designs.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_save.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "p21_check.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

// The numbered instances of a design by entity number.
inline std::map<int32_t, VeskObject*> arm_numbered(VeskDesign* design) {
    std::map<int32_t, VeskObject*> out;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() > 0) out[o->entityNumber()] = o;
    return out;
}

// A new object of the class on `root` through the class's registered find
// (null when the find refuses the root).
inline ArmPathObject* arm_found_object(const ArmClassDef* def, VeskObject* root) {
    return dynamic_cast<ArmPathObject*>(arm_type_descriptor(arm_class_info(def)->position)->find(root));
}

// Every attribute put as the generic puts do: a new leaf, the first text
// its search accepts ("id" where any is), a new element.
inline void arm_put_every_attribute(ArmPathObject* o) {
    for (const ArmAttrInfo& a : o->info()->attributes) {
        if (a.row->kind == ArmKind::kAggregate) {
            o->arm_new_element(a.index, nullptr);
        } else if (a.row->kind == ArmKind::kText) {
            const ArmNodeInfo* leaf = a.path.empty() ? nullptr : &o->info()->nodes[a.path.back()];
            o->arm_put_text(a.index, leaf && !leaf->tests.empty() ? leaf->tests[0].choices[0] : "id");
        } else {
            o->arm_put(a.index, nullptr, false);
        }
    }
}

// The paths of an attribute (one per element of an aggregate), as objects.
inline std::vector<std::vector<VeskObject*>> arm_paths(ArmPathObject* o, int a) {
    std::vector<std::vector<VeskObject*>> out;
    ListOfVeskObject list(0);
    if (o->info()->attributes[a].row->kind == ArmKind::kAggregate) {
        for (uint32_t i = 0; i < o->arm_size(a); ++i) {
            o->arm_element(a, i)->get_path(list);
            out.push_back(arm_path_objects(&list));
        }
    } else if (o->arm_get_path(a, &list)) {
        out.push_back(arm_path_objects(&list));
    }
    return out;
}

// The same by entity number (-1 for null).
inline std::vector<std::vector<int32_t>> arm_path_numbers(ArmPathObject* o, int a) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& p : arm_paths(o, a)) {
        out.emplace_back();
        for (VeskObject* n : p) out.back().push_back(n ? n->entityNumber() : -1);
    }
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
    std::map<int32_t, VeskObject*> n = arm_numbered(*back);
    for (const auto& [def, root] : roots) {
        ArmPathObject* written_object = arm_found_object(def, root);
        written_object->populate(false);
        ArmPathObject* read = arm_found_object(def, n[root->entityNumber()]);
        ASSERT_NE(read, nullptr) << def->name;
        read->populate(false);
        for (const ArmAttrInfo& a : read->info()->attributes) {
            if (a.skipped()) continue;
            EXPECT_FALSE(arm_path_numbers(read, a.index).empty()) << def->name << "." << a.row->name;
            EXPECT_EQ(arm_path_numbers(read, a.index), arm_path_numbers(written_object, a.index))
                << def->name << "." << a.row->name;
        }
    }
}
