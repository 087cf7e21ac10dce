// Helpers of the ARM class suites that compare with golden exchange files
// and read path lists.
#pragma once

#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include <gtest/gtest.h>

#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_save.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/aggregate.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

class VeskObject;

// The exchange file at `path` with its time stamp replaced by "<time>".
inline std::string arm_masked_file(const std::string& path) { return masked(readFile(path)); }

// A path list as its objects (none for null).
inline std::vector<VeskObject*> arm_path_objects(VeskPtrList* list) {
    std::vector<VeskObject*> out;
    for (uint32_t i = 0; list && i < list->count(); ++i) out.push_back(static_cast<VeskObject*>(list->getRaw(i)));
    return out;
}

// A suite over one scratch design written to `file` (named by the suite)
// and a design read back, both deleted after each test.
class ArmDesignSuite : public testing::Test {
protected:
    explicit ArmDesignSuite(const char* file) : file_(file) {}
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / file_).c_str()); }
    void TearDown() override {
        delete design_;
        delete back_;
    }
    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }

    ScratchDir dir_;
    const char* file_;
    VeskDesign* design_ = nullptr;
    VeskDesign* back_ = nullptr;
};

// The exchange file of that name in the fixtures, read into a new design
// (the caller deletes it); a failure when the read reports anything.
inline VeskDesign* arm_read_fixture(const char* fixture) {
    const std::string text = readFile(std::string(VESK_TEST_FIXTURES) + "/" + fixture);
    MemoryInput in(text, VeskInputStream::kBlockSize, fixture);
    VeskDesign* back = nullptr;
    const std::string messages = captureMessages([&] { back = vesk_p21_read(&in); });
    EXPECT_EQ(messages, "") << fixture;
    EXPECT_NE(back, nullptr) << fixture;
    return back;
}

// The instance of the design with that entity number; null when none.
inline VeskObject* arm_numbered(VeskDesign* design, int32_t number) {
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() == number) return o;
    return nullptr;
}

// The design's numbered instances by entity number (none for null).
inline std::map<int32_t, VeskObject*> arm_by_number(VeskDesign* design) {
    std::map<int32_t, VeskObject*> out;
    if (!design) return out;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next()) out[static_cast<int32_t>(o->entityNumber())] = o;
    return out;
}

// Saves the design with arm_save to `written` (its own file), checks the
// file and compares it with the golden fixture, reads it back and builds a
// fresh object of each made class over its root, populated: each
// attribute set as on the object written (aggregates as many elements),
// texts and integers the same. Gives the fresh objects (none when the file
// cannot be read); `*read` receives the read design, which the caller
// deletes.
inline std::vector<ArmPathObject*> arm_save_and_recognise(VeskDesign* design, const std::string& written,
                                                          const char* golden,
                                                          const std::vector<ArmPathObject*>& made,
                                                          VeskDesign** read) {
    std::vector<ArmPathObject*> out;
    bool ok = false;
    captureMessages([&] { ok = arm_save(design); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(p21_check(readFile(written), aim_schema_design()), "");
    expect_golden(written, golden);
    captureMessages([&] { *read = vesk_read_file(written.c_str()); });
    EXPECT_NE(*read, nullptr);
    if (!*read) return out;
    std::map<int32_t, VeskObject*> n = arm_by_number(*read);
    for (ArmPathObject* m : made) {
        const ArmClassDef* def = m->info()->def;
        ArmPathObject* f = def->create_for_root(n[static_cast<int32_t>(m->root()->entityNumber())], false);
        if (!f) {
            ADD_FAILURE() << def->name << ": no root read back";
            continue;
        }
        f->populate();
        for (const ArmAttrInfo& at : f->info()->attributes) {
            const std::string where = std::string(def->name) + "." + at.row->name;
            if (at.row->kind == ArmKind::kAggregate) {
                EXPECT_EQ(f->arm_size(at.index), m->arm_size(at.index)) << where;
                continue;
            }
            EXPECT_EQ(f->arm_isset(at.index), m->arm_isset(at.index)) << where;
            if (at.row->kind == ArmKind::kText && m->arm_isset(at.index)) {
                EXPECT_STREQ(f->arm_get_text(at.index), m->arm_get_text(at.index)) << where;
            }
            if (at.row->kind == ArmKind::kInteger) {
                EXPECT_EQ(f->arm_get_integer(at.index), m->arm_get_integer(at.index)) << where;
            }
        }
        out.push_back(f);
    }
    return out;
}
