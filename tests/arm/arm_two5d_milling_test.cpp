// The 2.5D milling operations: operations written by another system
// (hand-written from the mapping) found and read by both classes of a
// pair, near misses refused, each cutting depth and allowance on its own
// property; the roots each class takes; what one class writes read by the
// others on the same root entity (operations and strategies); and what
// the six classes write, as a golden file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/milling/two5d_milling_operation.h"
#include "arm/milling_strategies/two5d_milling_strategy.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "arm_golden.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

namespace {

using namespace arm_generic;

using FindFn = ARMObject* (*)(VeskObject*);

int number(VeskObject* o) { return o ? o->entityNumber() : 0; }

class ArmTwo5dMilling : public Suite {
protected:
    ArmTwo5dMilling() : Suite("two5d.stp") {}

    // The hand-written file, read once per test; its instances by number.
    std::map<int32_t, VeskObject*> elsewhere() {
        captureMessages([&] {
            back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/two5d_operations_elsewhere.stp").c_str());
        });
        EXPECT_NE(back_, nullptr);
        return back_ ? by_number(back_) : std::map<int32_t, VeskObject*>{};
    }

    // The object `find` makes over `root`, populated.
    static ArmPathObject* populated(FindFn find, VeskObject* root) {
        ARMObject* o = find(root);
        auto* p = dynamic_cast<ArmPathObject*>(o);
        if (p) p->populate();
        return p;
    }

    // The number of the leaf of each single-valued attribute (0: unset).
    static std::map<std::string, int> leaves(ArmPathObject* o) {
        std::map<std::string, int> out;
        for (const ArmAttrInfo& a : o->info()->attributes)
            if (a.row->kind == ArmKind::kSingle) out[a.row->name] = o->arm_isset(a.index) ? number(o->arm_get(a.index)) : 0;
        return out;
    }
};

// Both classes of the side pair read every attribute of an operation that
// another system wrote (its descriptions are neither word), toolpaths in
// the order of their sequence positions.
TEST_F(ArmTwo5dMilling, BothFormsReadAnOperationWrittenElsewhere) {
    auto n = elsewhere();
    ASSERT_NE(n[1], nullptr);
    const std::map<std::string, int> want = {
        {"its_tool_direction", 4}, {"retract_plane", 8},         {"start_point", 12},
        {"its_tool", 13},          {"its_technology", 15},       {"its_machine_functions", 17},
        {"overcut_length", 21},    {"approach", 23},             {"retract", 25},
        {"its_machining_strategy", 27}, {"axial_cutting_depth", 31}, {"radial_cutting_depth", 35},
        {"allowance_side", 39}};
    for (FindFn find : {&Side_rough_milling::find, &Side_finish_milling::find}) {
        ArmPathObject* o = populated(find, n[1]);
        ASSERT_NE(o, nullptr);
        const std::string label = o->info()->def->name;
        EXPECT_EQ(leaves(o), want) << label;
        auto* op = o->cast_to_Side_milling_IF();
        ASSERT_NE(op, nullptr) << label;
        EXPECT_STREQ(op->get_its_id(), "side wall");
        ASSERT_EQ(op->size_its_toolpath(), 2u) << label;
        EXPECT_EQ(op->get_its_toolpath_element(0)->key(), 1.0);
        EXPECT_EQ(number(op->get_its_toolpath_element(0)->value()), 43);
        EXPECT_EQ(number(op->get_its_toolpath_element(1)->value()), 41);
        ASSERT_EQ(op->size_its_op_security_classification(), 1u) << label;
        EXPECT_EQ(number(op->get_its_op_security_classification_element(0)->value()), 44);
        // The leaves come as their classes: a length item, a point, a strategy.
        EXPECT_NE(arm_view_as<stp_length_measure_with_unit>(op->get_axial_cutting_depth()), nullptr);
        EXPECT_NE(op->get_start_point(), nullptr);
        EXPECT_STREQ(op->get_its_machining_strategy()->name(), "contour");
    }
}

// Names are whole and case-sensitive, leaves and relationships are typed:
// an operation whose paths all miss reads nothing but its id.
TEST_F(ArmTwo5dMilling, NearMissesAreNotRecognised) {
    auto n = elsewhere();
    ASSERT_NE(n[50], nullptr);
    for (FindFn find : {&Side_rough_milling::find, &Side_finish_milling::find}) {
        ArmPathObject* o = populated(find, n[50]);
        ASSERT_NE(o, nullptr);
        for (const auto& [attr, leaf] : leaves(o)) EXPECT_EQ(leaf, 0) << o->info()->def->name << "." << attr;
        auto* op = o->cast_to_Side_milling_IF();
        EXPECT_STREQ(op->get_its_id(), "near misses");
        EXPECT_EQ(op->size_its_toolpath(), 0u);  // the one relationship leads to machine functions
        EXPECT_EQ(op->size_its_op_security_classification(), 0u);
    }
}

// Every length measure has its own property; where a representation holds
// several items the last one is read.
TEST_F(ArmTwo5dMilling, EachLengthMeasureReadsItsOwnProperty) {
    auto n = elsewhere();
    const std::map<std::string, int> pocket = {{"axial_cutting_depth", 104}, {"radial_cutting_depth", 108},
                                               {"allowance_side", 112},      {"allowance_bottom", 116},
                                               {"overcut_length", 120}};
    for (FindFn find : {&Bottom_and_side_rough_milling::find, &Bottom_and_side_finish_milling::find}) {
        ArmPathObject* o = populated(find, n[100]);
        ASSERT_NE(o, nullptr);
        const auto got = leaves(o);
        for (const auto& [attr, leaf] : pocket) EXPECT_EQ(got.at(attr), leaf) << o->info()->def->name << "." << attr;
    }
    for (FindFn find : {&Plane_rough_milling::find, &Plane_finish_milling::find}) {
        ArmPathObject* o = populated(find, n[130]);
        ASSERT_NE(o, nullptr);
        const auto got = leaves(o);
        EXPECT_EQ(got.at("allowance_bottom"), 135) << o->info()->def->name;
        EXPECT_EQ(got.at("axial_cutting_depth"), 0) << o->info()->def->name;
    }
}

// Each class takes only its root entity, attaches a new object at every
// find and names itself; nothing set claims nothing and reports only the
// header.
TEST_F(ArmTwo5dMilling, EachClassTakesItsRootEntityOnly) {
    struct Case {
        FindFn find;
        const char* root;
        const char* type_name;
        const char* header;
    };
    const Case cases[] = {
        {&Side_rough_milling::find, "side_milling_operation", "SIDE_ROUGH_MILLING", "Side_rough_milling: #"},
        {&Side_finish_milling::find, "side_milling_operation", "SIDE_FINISH_MILLING", "Side_finish_milling: #"},
        {&Plane_rough_milling::find, "plane_milling_operation", "PLANE_ROUGH_MILLING", "Plane_rough_milling: #"},
        {&Plane_finish_milling::find, "plane_milling_operation", "PLANE_FINISH_MILLING", "Plane_finish_milling: #"},
        {&Bottom_and_side_rough_milling::find, "bottom_and_side_milling_operation", "BOTTOM_AND_SIDE_ROUGH_MILLING",
         "Bottom_and_side_rough_milling: #"},
        {&Bottom_and_side_finish_milling::find, "bottom_and_side_milling_operation", "BOTTOM_AND_SIDE_FINISH_MILLING",
         "Bottom_and_side_finish_milling: #"},
    };
    std::map<std::string, VeskObject*> roots;
    for (const char* e : {"side_milling_operation", "plane_milling_operation", "bottom_and_side_milling_operation",
                          "freeform_milling_operation"}) {
        VeskType* t = vesk_type_find(e);
        ASSERT_NE(t, nullptr) << e;
        roots[e] = t->newInstanceIn(design_->dflt_section(), nullptr, 0);
        roots[e]->putStringAttr(roots[e]->getAttribute("name"), 0, "op");
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.find(nullptr), nullptr) << c.type_name;
        for (const auto& [entity, root] : roots) {
            ARMObject* o = c.find(root);
            EXPECT_EQ(o != nullptr, entity == c.root) << c.type_name << " on " << entity;
            if (!o) continue;
            ARMObject* again = c.find(root);
            EXPECT_NE(again, o) << c.type_name;
            EXPECT_STREQ(o->type_name(), c.type_name);
            EXPECT_NE(o->cast_to_Two5d_milling_operation_IF(), nullptr);
            EXPECT_EQ(o->cast_to_Freeform_operation_IF(), nullptr);
            testing::internal::CaptureStdout();
            o->display();
            const std::string shown = testing::internal::GetCapturedStdout();
            EXPECT_EQ(shown.substr(0, shown.find('\n') + 1),
                      c.header + std::to_string(root->entityNumber()) + " (" + entity + ")\n");
            // Only the id set: no claim, no report line but the id's.
            o->claim_objects();
            EXPECT_EQ(o->owned.count(), 0u) << c.type_name;
            std::vector<std::string> lines;
            const std::string report = o->report().text();
            for (size_t at = report.find("\n * "); at != std::string::npos; at = report.find("\n * ", at + 1))
                lines.push_back(report.substr(at + 1, report.find('\n', at + 1) - at - 1));
            ASSERT_EQ(lines.size(), 2u) << report;
            EXPECT_EQ(lines[1], " * ITS_ID: #" + std::to_string(root->entityNumber()) + ", ['op']");
        }
    }
}

// What a class writes on its root, every attribute put, is what each
// class on the same root entity reads for the attributes both have; an
// attribute the writer lacks reads unset (no two attributes share a
// property name, whatever their texts).
TEST_F(ArmTwo5dMilling, ClassesOnOneRootEntityReadEachOthersPaths) {
    const std::vector<std::vector<const char*>> groups = {
        {"Side_rough_milling", "Side_finish_milling"},
        {"Plane_rough_milling", "Plane_finish_milling"},
        {"Bottom_and_side_rough_milling", "Bottom_and_side_finish_milling"},
        {"Center_milling", "Unidirectional", "Bidirectional", "Contour_parallel", "Bidirectional_contour",
         "Contour_spiral", "Explicit_strategy", "Contour_bidirectional"}};
    std::map<std::string, const ArmClassDef*> defs;
    for (const ArmClassDef* d : arm_engine_classes()) defs[d->name] = d;
    for (const auto& group : groups)
        for (const char* writer : group)
            for (const char* reader : group) {
                ASSERT_TRUE(defs.count(writer) && defs.count(reader)) << writer << " " << reader;
                fresh_design();
                ArmPathObject* w = built(defs[writer], design_);
                ArmPathObject* r = found(defs[reader], w->root());
                for (const ArmAttrInfo& a : r->info()->attributes) {
                    const int wa = w->info()->attribute(a.row->name);
                    const std::string label = std::string(writer) + " -> " + reader + "." + a.row->name;
                    if (wa < 0)
                        EXPECT_FALSE(is_set(r, a)) << label;
                    else
                        EXPECT_EQ(paths_of(r, a), paths_of(w, w->info()->attributes[wa])) << label;
                }
            }
}

// The six classes, each on its own root with its depths, allowances,
// strategy and approach put from nothing and one toolpath: their words on
// every node they make that has a description, numbered in each class's
// own order; the golden file of what they write.
TEST_F(ArmTwo5dMilling, TheSixClassesWriteTheirWordsInTheirOrder) {
    const std::pair<const char*, const char*> classes[] = {
        {"Side_rough_milling", "roughing"},   {"Side_finish_milling", "finishing"},
        {"Plane_rough_milling", "roughing"},  {"Plane_finish_milling", "finishing"},
        {"Bottom_and_side_rough_milling", "roughing"}, {"Bottom_and_side_finish_milling", "finishing"}};
    const char* const puts[] = {"its_machining_strategy", "approach", "axial_cutting_depth", "radial_cutting_depth",
                                "allowance_side", "allowance_bottom"};
    std::map<std::string, const ArmClassDef*> defs;
    for (const ArmClassDef* d : arm_engine_classes()) defs[d->name] = d;
    for (const auto& [name, word] : classes) {
        ASSERT_TRUE(defs.count(name)) << name;
        const ArmClassDef* def = defs[name];
        VeskObject* root = arm_engine_new_root(def, design_);
        root->putStringAttr(root->getAttribute("name"), 0, name);
        auto* o = dynamic_cast<ArmPathObject*>(arm_type_descriptor(arm_class_info(def)->position)->find(root));
        ASSERT_NE(o, nullptr) << name;
        for (const char* attr : puts)
            if (int a = o->info()->attribute(attr); a >= 0) o->arm_put(a, nullptr, false);
        o->arm_new_element(o->info()->attribute("its_toolpath"), nullptr);
        for (const ArmAttrInfo& a : o->info()->attributes)
            for (const Path& p : paths_of(o, a))
                for (size_t k = 1; k < p.size(); ++k)
                    if (VeskAttribute* d = p[k]->getAttribute("description")) {
                        EXPECT_STREQ(p[k]->getStringAttr(d, 0), word) << name << "." << a.row->name << " " << k;
                    }
    }
    bool saved = false;
    captureMessages([&] { saved = arm_save(design_); });
    ASSERT_TRUE(saved);
    expect_golden(path(), "two5d_operations.stp");
    std::string text = readFile(path());
    EXPECT_EQ(p21_check(text, aim_schema_design()), "");
}

}  // namespace
