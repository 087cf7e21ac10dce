// The 2.5D milling strategies: a strategy written by another system
// (hand-written from the mapping) read by each of the eight classes as far
// as it has the attributes, near misses refused, subtypes of the root
// taken; texts outside a vocabulary stored but not found; the constant
// text pairs shared; and what the eight classes write, as a golden file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_save.h"
#include "arm/milling_strategies/two5d_milling_strategy.h"
#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "arm_golden.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"

namespace {

using namespace arm_generic;

const char* const kStrategies[] = {"Center_milling",        "Unidirectional", "Bidirectional",
                                   "Contour_parallel",      "Bidirectional_contour", "Contour_spiral",
                                   "Explicit_strategy",     "Contour_bidirectional"};

const ArmClassDef* def_of(const std::string& name) {
    for (const ArmClassDef* d : arm_engine_classes())
        if (name == d->name) return d;
    return nullptr;
}

// What an attribute reads: its text, or "#n" for a reference's leaf;
// "unset" when it is not set.
std::string value_of(ArmPathObject* o, const ArmAttrInfo& a) {
    if (!o->arm_isset(a.index)) return "unset";
    if (a.row->kind == ArmKind::kText) return o->arm_get_text(a.index);
    return "#" + std::to_string(o->arm_get(a.index)->entityNumber());
}

class ArmMillingStrategy : public Suite {
protected:
    ArmMillingStrategy() : Suite("strategies.stp") {}

    std::map<int32_t, VeskObject*> elsewhere() {
        captureMessages([&] {
            back_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/milling_strategies_elsewhere.stp").c_str());
        });
        EXPECT_NE(back_, nullptr);
        return back_ ? by_number(back_) : std::map<int32_t, VeskObject*>{};
    }

    // The class's object over `root` through its descriptor's find,
    // populated; null when find refuses the root.
    static ArmPathObject* populated(const ArmClassDef* def, VeskObject* root) {
        auto* o = dynamic_cast<ArmPathObject*>(arm_type_descriptor(arm_class_info(def)->position)->find(root));
        if (o) o->populate();
        return o;
    }
};

// Every class reads the attributes it has from a strategy that another
// system wrote (other descriptions, other names on the representations),
// whatever class wrote them; the last of two stepover texts wins, and a
// point beside the feed direction is passed over.
TEST_F(ArmMillingStrategy, EveryClassReadsItsAttributesWrittenElsewhere) {
    auto n = elsewhere();
    ASSERT_NE(n[1], nullptr);
    const std::map<std::string, std::string> want = {
        {"overlap", "#5"},          {"allow_multiple_passes", "multiple passes not allowed"},
        {"feed_direction", "#13"},  {"cutmode", "climb"},
        {"rotation_direction", "counterclockwise"}, {"stepover_direction", "right"},
        {"spiral_cutmode", "conventional"},         {"its_stroke_connection_strategy", "loop back"}};
    for (const char* name : kStrategies) {
        const ArmClassDef* def = def_of(name);
        ASSERT_NE(def, nullptr) << name;
        ArmPathObject* o = populated(def, n[1]);
        ASSERT_NE(o, nullptr) << name;
        for (const ArmAttrInfo& a : o->info()->attributes)
            EXPECT_EQ(value_of(o, a), want.at(a.row->name)) << name << "." << a.row->name;
        ASSERT_NE(o->cast_to_Two5d_milling_strategy_IF(), nullptr) << name;
        EXPECT_STREQ(o->cast_to_Two5d_milling_strategy_IF()->get_allow_multiple_passes(),
                     "multiple passes not allowed");
    }
}

// Texts and names are whole and case-sensitive, leaves typed: a strategy
// whose paths all miss reads nothing in any class.
TEST_F(ArmMillingStrategy, NearMissesAreNotRecognised) {
    auto n = elsewhere();
    ASSERT_NE(n[40], nullptr);
    for (const char* name : kStrategies) {
        ArmPathObject* o = populated(def_of(name), n[40]);
        ASSERT_NE(o, nullptr) << name;
        for (const ArmAttrInfo& a : o->info()->attributes)
            EXPECT_EQ(value_of(o, a), "unset") << name << "." << a.row->name;
    }
}

// Every class takes every milling_type_strategy, subtypes included, and
// nothing else; each find attaches another object.
TEST_F(ArmMillingStrategy, EveryClassTakesEveryMillingStrategy) {
    auto n = elsewhere();
    ASSERT_NE(n[80], nullptr);
    for (const char* name : kStrategies) {
        const ArmClassDef* def = def_of(name);
        ListOfARMProperty* d = arm_type_descriptor(arm_class_info(def)->position);
        EXPECT_EQ(d->find(nullptr), nullptr) << name;
        EXPECT_EQ(d->find(n[90]), nullptr) << name;  // a representation context
        ARMObject* o = d->find(n[80]);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_NE(d->find(n[80]), o) << name;
        testing::internal::CaptureStdout();
        o->display();
        const std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_EQ(shown.substr(0, shown.find('\n') + 1), std::string(name) + ": #80 (freeform_milling_strategy)\n");
    }
    // The cut mode that hangs from the freeform strategy is read.
    ArmPathObject* spiral = populated(def_of("Contour_spiral"), n[80]);
    EXPECT_STREQ(spiral->cast_to_Contour_spiral_IF()->get_cutmode(), "climb");
}

// A put stores any text; only the texts of the vocabulary are found again.
TEST_F(ArmMillingStrategy, ATextOutsideTheVocabularyIsStoredButNotFound) {
    struct Case {
        const char* attribute;
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"stepover_direction", "left", true},          {"stepover_direction", "up", false},
        {"stepover_direction", "Left", false},         {"rotation_direction", "clockwise", true},
        {"rotation_direction", "climb", false},        {"spiral_cutmode", "climb", true},
        {"its_stroke_connection_strategy", "degouge", true}, {"its_stroke_connection_strategy", "degouge ", false},
        {"allow_multiple_passes", "multiple passes allowed", true}, {"allow_multiple_passes", "yes", false},
    };
    for (const Case& c : cases) {
        const char* cls = std::string(c.attribute) == "its_stroke_connection_strategy" ? "Bidirectional"
                                                                                       : "Contour_bidirectional";
        const ArmClassDef* def = def_of(cls);
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        const int a = o->info()->attribute(c.attribute);
        ASSERT_GE(a, 0) << cls << "." << c.attribute;
        o->arm_put_text(a, c.text);
        EXPECT_STREQ(o->arm_get_text(a), c.text);
        EXPECT_TRUE(o->arm_isset(a)) << c.attribute << " '" << c.text << "'";
        ArmPathObject* fresh = populated(def, o->root());
        EXPECT_EQ(fresh->arm_isset(a), c.found) << c.attribute << " '" << c.text << "'";
    }
}

// Objects that put one text share the design's pair for it, each through
// a property of its own; a second text re-points the same property.
TEST_F(ArmMillingStrategy, OneTextIsOnePairInTheDesign) {
    const ArmClassDef* uni = def_of("Unidirectional");
    const ArmClassDef* spiral = def_of("Contour_spiral");
    ArmPathObject* a = uni->create_for_root(arm_engine_new_root(uni, design_), true);
    ArmPathObject* b = spiral->create_for_root(arm_engine_new_root(spiral, design_), true);
    a->cast_to_Unidirectional_IF()->put_cutmode("climb");
    b->cast_to_Contour_spiral_IF()->put_cutmode("climb");
    const int ia = a->info()->attribute("cutmode"), ib = b->info()->attribute("cutmode");
    ListOfVeskObject la(0), lb(0);
    const Path pa = arm_path_objects(a->arm_get_path(ia, &la)), pb = arm_path_objects(b->arm_get_path(ib, &lb));
    ASSERT_EQ(pa.size(), 5u);
    ASSERT_EQ(pb.size(), 5u);
    EXPECT_NE(pa[1], pb[1]);
    EXPECT_NE(pa[2], pb[2]);
    EXPECT_EQ(pa[3], pb[3]);
    EXPECT_EQ(pa[4], pb[4]);
    EXPECT_STREQ(pa[1]->getStringAttr(pa[1]->getAttribute("description"), 0), "unidirectional");
    EXPECT_STREQ(pb[1]->getStringAttr(pb[1]->getAttribute("description"), 0), "contour spiral");
    EXPECT_STREQ(pa[3]->getStringAttr(pa[3]->getAttribute("name"), 0), "constant");
    a->cast_to_Unidirectional_IF()->put_cutmode("conventional");
    const Path again = arm_path_objects(a->arm_get_path(ia, &la));
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[1], pa[1]);
    EXPECT_EQ(again[2], pa[2]);
    EXPECT_NE(again[4], pa[4]);
    EXPECT_STREQ(populated(uni, a->root())->cast_to_Unidirectional_IF()->get_cutmode(), "conventional");
}

// The eight classes, each with every attribute put: their words on the
// properties they make, the feed direction in a representation of its
// own; the golden file of what they write.
TEST_F(ArmMillingStrategy, TheEightClassesWriteTheirWordsInTheirOrder) {
    const std::map<std::string, std::string> words = {
        {"Center_milling", "center milling"},   {"Unidirectional", "unidirectional"},
        {"Bidirectional", "bidirectional"},     {"Contour_parallel", "contour parallel"},
        {"Bidirectional_contour", "bidirectional contour"}, {"Contour_spiral", "contour spiral"},
        {"Explicit_strategy", "explicit"},      {"Contour_bidirectional", "contour bidirectional"}};
    const std::map<std::string, const char*> texts = {
        {"allow_multiple_passes", "multiple passes allowed"}, {"cutmode", "climb"},
        {"rotation_direction", "clockwise"},                  {"stepover_direction", "left"},
        {"spiral_cutmode", "conventional"},                   {"its_stroke_connection_strategy", "straight line"}};
    for (const char* name : kStrategies) {
        const ArmClassDef* def = def_of(name);
        VeskObject* root = arm_engine_new_root(def, design_);
        root->putStringAttr(root->getAttribute("name"), 0, name);
        auto* o = dynamic_cast<ArmPathObject*>(arm_type_descriptor(arm_class_info(def)->position)->find(root));
        ASSERT_NE(o, nullptr) << name;
        for (const ArmAttrInfo& a : o->info()->attributes) {
            if (a.row->kind == ArmKind::kText)
                o->arm_put_text(a.index, texts.at(a.row->name));
            else
                o->arm_put(a.index, nullptr, false);
            ListOfVeskObject list(0);
            const Path p = arm_path_objects(o->arm_get_path(a.index, &list));
            ASSERT_EQ(p.size(), 5u) << name << "." << a.row->name;
            for (size_t k : {1u, 2u})
                EXPECT_EQ(p[k]->getStringAttr(p[k]->getAttribute("description"), 0), words.at(name))
                    << name << "." << a.row->name;
        }
    }
    bool saved = false;
    captureMessages([&] { saved = arm_save(design_); });
    ASSERT_TRUE(saved);
    expect_golden(path(), "milling_strategies.stp");
    EXPECT_EQ(p21_check(readFile(path()), aim_schema_design()), "");
}

}  // namespace
