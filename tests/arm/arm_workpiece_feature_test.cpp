// Tests of Workpiece and Toolpath_feature: the exporter's default feature
// and workpiece, the shared shape node reached through workpiece_shape,
// the Workpiece's extra object in the save, the texts of the applied-face
// relationships, the feature representations and the assignment groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arm_engine_generic.h"
#include "arm_fixture.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "arm/features/toolpath_feature.h"
#include "arm/framework/arm_aim_view.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/arm_shared.h"
#include "arm/framework/plax_transform.h"
#include "arm/workpiece/workpiece.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/aggregate.h"
#include "vesk/union.h"
#include "vesk/object.h"

namespace {

class ArmWorkpieceFeature : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / "workpiece.stp").c_str()); }
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }

    // The exporter's default workpiece and feature.
    Toolpath_feature* default_feature(Workpiece** wp = nullptr) {
        Workpiece* w = Workpiece::create(design_);
        w->put_its_id("default");
        Toolpath_feature* f = Toolpath_feature::create(design_);
        PlaxMtrx m;
        m.identity();
        f->put_feature_placement(plax_axis2_from_matrix(m, design_, nullptr), true);
        f->put_its_id("default");
        f->put_its_workpiece(arm_view_as<stp_product_definition>(w->root()), true);
        if (wp) *wp = w;
        return f;
    }

    ScratchDir dir_;
    VeskDesign* design_ = nullptr;
};

TEST_F(ArmWorkpieceFeature, TheExportersPutsBuildTheWholeFeature) {
    Workpiece* w = nullptr;
    Toolpath_feature* f = default_feature(&w);
    EXPECT_STREQ(w->get_its_id(), "default");
    EXPECT_STREQ(f->get_its_id(), "default");
    EXPECT_TRUE(f->isset_feature_placement());
    EXPECT_STREQ(f->get_feature_placement()->name(), "orientation");
    EXPECT_TRUE(f->isset_feature_placement_rep());
    ASSERT_TRUE(f->isset_its_workpiece());
    EXPECT_EQ(static_cast<VeskObject*>(f->get_its_workpiece()), w->root());
    // The feature shares the workpiece's shape node.
    ASSERT_NE(w->get_shape_definition(), nullptr);
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(f->root())->of_shape(), w->get_shape_definition());
    auto* root = arm_view_as<stp_shape_aspect>(f->root());
    EXPECT_STREQ(root->description(), "toolpath");
}

TEST_F(ArmWorkpieceFeature, AWorkpieceFromCreateHasEmptyRootTextsAndTheAp238Product) {
    Workpiece* w = Workpiece::create(design_);
    auto* root = arm_view_as<stp_product_definition>(w->root());
    EXPECT_STREQ(root->id(), "");
    EXPECT_STREQ(root->description(), "");  // the factory's text is overwritten
    ASSERT_NE(root->formation(), nullptr);
    ASSERT_NE(root->formation()->of_product(), nullptr);
    EXPECT_STREQ(root->formation()->of_product()->name(), "AP-238");
    EXPECT_FALSE(w->isset_its_id());  // the product's id stays unset until put
    w->put_its_id("part 7");
    EXPECT_STREQ(root->formation()->of_product()->id(), "part 7");
    w->put_revision_id("B");
    EXPECT_STREQ(root->formation()->id(), "B");
    EXPECT_EQ(Workpiece::find_attached(root), static_cast<Workpiece_IF*>(w));
    EXPECT_EQ(Workpiece::find_attached(make<stp_product_definition>()), nullptr);
}

// Unsetting an identifier clears its text only: cutting the formation (or
// the product) off the root would cut every level's assignments with it.
TEST_F(ArmWorkpieceFeature, UnsettingAnIdentifierKeepsTheProductStructure) {
    Workpiece* w = Workpiece::create(design_);
    w->put_its_id("P");
    w->put_revision_id("R");
    w->new_product_people_element(nullptr);
    w->new_revision_orgs_element(nullptr);
    w->unset_revision_id();
    EXPECT_FALSE(w->isset_revision_id());
    EXPECT_TRUE(w->isset_its_id());
    w->unset_its_id();
    EXPECT_FALSE(w->isset_its_id());
    EXPECT_TRUE(w->get_product_people_element(0)->isset());
    EXPECT_TRUE(w->get_revision_orgs_element(0)->isset());
    w->refresh();
    EXPECT_EQ(w->size_product_people(), 1u);
    EXPECT_EQ(w->size_revision_orgs(), 1u);
}

// Each level's assignment holds a select of its own node in its items.
TEST_F(ArmWorkpieceFeature, AssignmentsNameTheirLevelNode) {
    Workpiece* w = Workpiece::create(design_);
    auto* root = arm_view_as<stp_product_definition>(w->root());
    struct Case {
        ArmPathElement* element;
        VeskObject* level;
        const char* alternative;
    } cases[] = {
        {w->new_its_people_element(nullptr), root, "_product_definition"},
        {w->new_revision_datestamps_element(nullptr), root->formation(), "_product_definition_formation"},
        {w->new_product_timestamps_element(nullptr), root->formation()->of_product(), "_product"},
        {w->new_its_security_classification_element(nullptr), root, "_product_definition"},
        {w->new_revision_security_classification_element(nullptr), root->formation(), "_product_definition_formation"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.element, nullptr);
        VeskObject* assignment = c.element->value();
        ASSERT_NE(assignment, nullptr);
        VeskObject* set = assignment->getObject(assignment->getAttribute("items"), 0);
        auto* items = set ? static_cast<VeskAggregate*>(vesk_cast(set, &VeskAggregate::typePtr)) : nullptr;
        ASSERT_NE(items, nullptr) << c.alternative;
        ASSERT_EQ(items->count(), 1u);
        VeskObject* member = arm_element(items, 0);
        EXPECT_STREQ(static_cast<VeskUnion*>(vesk_cast(member, &VeskUnion::typePtr))->chosenName(), c.alternative);
        EXPECT_TRUE(arm_path_reaches(member, c.level, 0)) << c.alternative;
    }
    // An approval element's value is the approval its assignment assigns.
    ArmPathElement* approval = w->new_its_approvals_element(nullptr);
    ASSERT_NE(approval->value(), nullptr);
    EXPECT_EQ(className(approval->value()), "approval");
}

// The save numbers what an object owns in the order it took it: the
// product structure first, then each attribute's nodes in its own order.
TEST_F(ArmWorkpieceFeature, ClaimsTakeTheProductStructureThenEachAttributesNodesInItsOrder) {
    struct Case {
        const char* attribute;
        std::vector<const char*> nodes;  // after the formation and the product
    } cases[] = {
        {"its_approvals", {"its_approval_assignment", "its_approval"}},
        {"product_approvals", {"product_approval_assignment", "product_approval"}},
        {"revision_security_classification", {"revision_security"}},
        {"its_geometry", {"shape_sdr", "shape_rep", "shape"}},
        {"its_styled_models", {"styled_property", "styled_rep", "styled_pdr"}},
        {"clamping_positions", {"clamping_rep", "clamping_property", "clamping_pdr", "clamping_point"}},
        {"its_material", {"material_definition", "material", "material_usage"}},
        {"its_rawpiece", {"rawpiece_definition", "rawpiece_usage"}},
        {"global_tolerance", {"tolerance_property", "tolerance_pdr", "tolerance", "tolerance_rep"}},
        {"its_bounding_geometry",
         {"bounding_shape", "bounding_rep", "bounding_definition", "bounding_usage", "bounding_sdr"}},
        {"its_categories", {"category"}},
    };
    for (const Case& c : cases) {
        Workpiece* w = Workpiece::create(design_);
        const ArmClassInfo* info = w->info();
        const int a = info->attribute(c.attribute);
        ASSERT_GE(a, 0) << c.attribute;
        const ArmAttrInfo& at = info->attributes[a];
        ArmPathElement* e = nullptr;
        if (at.row->kind == ArmKind::kAggregate) e = w->arm_new_element(a, nullptr);
        else w->arm_put(a, nullptr, true);
        ASSERT_TRUE(e ? e->isset() : w->arm_isset(a)) << c.attribute;
        auto node = [&](const char* name) -> VeskObject* {
            const int t = info->node(name);
            if (t < 0) return nullptr;
            return t < info->slots ? w->slot(t) : e->slots()[t - at.element_base];
        };
        std::vector<VeskObject*> want{node("formation"), node("product")};
        for (const char* n : c.nodes) want.push_back(node(n));
        EXPECT_EQ(std::count(want.begin(), want.end(), nullptr), 0) << c.attribute;
        w->claim_objects();
        std::vector<VeskObject*> owned;
        for (uint32_t i = 0; i < w->owned.count(); ++i) owned.push_back(static_cast<VeskObject*>(w->owned.getRaw(i)));
        EXPECT_EQ(owned, want) << c.attribute;
    }
}

// Two shape chains on one root: a workpiece whose shape has no
// representation finds its geometry through the other shape and keeps that
// shape as its own copy, so the geometry reads as set.
TEST_F(ArmWorkpieceFeature, GeometryFoundThroughAnotherShapeKeepsItAsItsOwnCopy) {
    Workpiece* w = Workpiece::create(design_);
    w->put_shape_definition(nullptr, true);
    VeskObject* first = w->get_shape_definition();
    Workpiece* other = Workpiece::create_for_root(w->root(), false);
    other->put_its_geometry(nullptr, true);
    stp_shape_representation* rep = other->get_its_geometry();
    ASSERT_NE(rep, nullptr);
    ASSERT_NE(other->get_shape_definition(), first);

    Workpiece* fresh = Workpiece::create_for_root(w->root(), false);
    ListOfVeskObject path(0);
    path.addTransient(w->root());
    path.addTransient(first);
    ASSERT_TRUE(fresh->bind_shape_definition(&path));
    ASSERT_TRUE(fresh->find_its_geometry(false));
    EXPECT_TRUE(fresh->isset_its_geometry());
    EXPECT_EQ(fresh->get_its_geometry(), rep);
    EXPECT_EQ(fresh->get_shape_definition(), first);  // the shared node stays
    // A put that starts afresh forgets the copy and builds on the held shape.
    fresh->put_its_geometry(nullptr, true);
    EXPECT_NE(fresh->get_its_geometry(), rep);
    EXPECT_TRUE(fresh->isset_its_geometry());
}

// Related geometry on two shape chains: the first found takes the shared
// nodes, the second keeps its own; removing the last element forgets only
// the shared nodes that element had no copy of.
TEST_F(ArmWorkpieceFeature, RelatedGeometryElementsKeepTheirOwnShapeNodes) {
    Workpiece* a = Workpiece::create(design_);
    a->new_its_related_geometry_element(nullptr);
    Workpiece* b = Workpiece::create_for_root(a->root(), false);
    b->new_its_related_geometry_element(nullptr);
    ASSERT_NE(a->get_shape_definition(), b->get_shape_definition());

    Workpiece* fresh = Workpiece::create_for_root(a->root(), false);
    ASSERT_EQ(fresh->find_all_its_related_geometry(true), 2);
    std::vector<VeskObject*> shapes;
    for (uint32_t i = 0; i < 2; ++i) {
        ArmPathElement* e = fresh->get_its_related_geometry_element(i);
        EXPECT_TRUE(e->isset()) << i;
        ListOfVeskObject path(0);
        e->get_path(path);
        ASSERT_EQ(path.count(), 6u) << i;
        shapes.push_back(static_cast<VeskObject*>(path.getRaw(1)));
    }
    VeskObject* held = fresh->get_shape_definition();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(shapes[0], shapes[1]);
    EXPECT_TRUE(shapes[0] == held || shapes[1] == held);

    // The element on the held shape goes first; the last one has copies of
    // all three shape nodes, so the held ones stay.
    const uint32_t on_held = shapes[0] == held ? 0 : 1;
    ASSERT_FALSE(fresh->remove_its_related_geometry_element(fresh->get_its_related_geometry_element(on_held)));
    ASSERT_FALSE(fresh->remove_its_related_geometry_element(fresh->get_its_related_geometry_element(0)));
    EXPECT_EQ(fresh->size_its_related_geometry(), 0u);
    EXPECT_EQ(fresh->get_shape_definition(), held);

    // An element without copies takes them with it.
    fresh->new_its_related_geometry_element(nullptr);
    ASSERT_FALSE(fresh->remove_its_related_geometry_element(fresh->get_its_related_geometry_element(0)));
    EXPECT_EQ(fresh->get_shape_definition(), nullptr);
    EXPECT_EQ(fresh->get_its_geometry(), nullptr);
}

// Removing the last element of a level's assignments forgets that level's
// nodes (not clear, and never on the root level); the next put builds anew.
TEST_F(ArmWorkpieceFeature, RemovingTheLastLevelElementForgetsTheLevelNodes) {
    struct Case {
        const char* attribute;
        std::vector<const char*> forgotten;
    } cases[] = {
        {"its_people", {}},
        {"revision_people", {"formation"}},
        {"product_orgs", {"formation", "product"}},
        {"revision_approvals", {"formation"}},
        {"its_categories", {"formation", "product"}},
        {"clamping_positions", {"clamping_property", "clamping_pdr", "clamping_rep"}},
    };
    for (const Case& c : cases) {
        Workpiece* w = Workpiece::create(design_);
        const ArmClassInfo* info = w->info();
        const int a = info->attribute(c.attribute);
        ASSERT_GE(a, 0) << c.attribute;
        ArmPathElement* first = w->arm_new_element(a, nullptr);
        ArmPathElement* second = w->arm_new_element(a, nullptr);
        ASSERT_TRUE(first && second) << c.attribute;
        auto held = [&] {
            std::vector<VeskObject*> nodes;
            for (const char* n : {"formation", "product", "clamping_property", "clamping_pdr", "clamping_rep"})
                nodes.push_back(w->slot(info->node(n)));
            return nodes;
        };
        const std::vector<VeskObject*> before = held();
        EXPECT_FALSE(w->arm_remove_element(a, first)) << c.attribute;
        EXPECT_EQ(held(), before) << c.attribute;  // not empty yet
        EXPECT_FALSE(w->arm_remove_element(a, second)) << c.attribute;
        std::vector<VeskObject*> want = before;
        for (const char* n : c.forgotten) {
            const std::vector<const char*> names{"formation", "product", "clamping_property", "clamping_pdr",
                                                 "clamping_rep"};
            want[std::find_if(names.begin(), names.end(), [&](const char* x) { return std::string(x) == n; }) -
                 names.begin()] = nullptr;
        }
        EXPECT_EQ(held(), want) << c.attribute;

        // clear keeps them.
        Workpiece* kept = Workpiece::create(design_);
        kept->arm_new_element(a, nullptr);
        const VeskObject* formation = kept->slot(info->node("formation"));
        kept->arm_clear(a);
        EXPECT_EQ(kept->slot(info->node("formation")), formation) << c.attribute;
    }
}

// The feature's explicit representation: removing the last element forgets
// the property, its representation link and the representation, so the
// next element gets new ones; clear keeps them for the next element.
TEST_F(ArmWorkpieceFeature, RemovingTheLastExplicitItemForgetsTheRepresentation) {
    Toolpath_feature* f = Toolpath_feature::create(design_);
    const ArmClassInfo* info = f->info();
    const int rep = info->node("explicit_rep");
    ArmPathElement* e = f->new_explicit_representation_element(nullptr);
    ASSERT_NE(e, nullptr);
    VeskObject* first = f->slot(rep);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(f->remove_explicit_representation_element(e));
    for (const char* n : {"explicit_property", "explicit_sdr", "explicit_rep"})
        EXPECT_EQ(f->slot(info->node(n)), nullptr) << n;
    f->new_explicit_representation_element(nullptr);
    VeskObject* second = f->slot(rep);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    f->clear_explicit_representation();
    EXPECT_EQ(f->slot(rep), second);
    f->new_explicit_representation_element(nullptr);
    EXPECT_EQ(f->slot(rep), second);
}

// Material, rawpiece and bounding geometry each hang on a make-from usage
// of the root; the rawpiece's path alone does not tell its usage from the
// other two, so a read-back must not take theirs.
TEST_F(ArmWorkpieceFeature, TheRawpieceIsNotTakenFromTheMaterialOrBoundingUsage) {
    Workpiece* w = Workpiece::create(design_);
    w->put_its_rawpiece(nullptr, true);
    w->put_its_material(nullptr, true);
    w->put_its_bounding_geometry(nullptr, true);
    stp_product_definition* rawpiece = w->get_its_rawpiece();
    ASSERT_NE(rawpiece, nullptr);
    Workpiece* fresh = Workpiece::create_for_root(w->root(), false);
    fresh->populate(false);
    EXPECT_EQ(fresh->get_its_rawpiece(), rawpiece);
    EXPECT_EQ(fresh->get_its_material(), w->get_its_material());
    EXPECT_EQ(fresh->get_its_bounding_geometry(), w->get_its_bounding_geometry());
}

TEST_F(ArmWorkpieceFeature, CategoriesAreNamedByTheirTextsAndFoundOnTheProduct) {
    Workpiece* w = Workpiece::create(design_);
    w->new_its_categories_text("part");
    w->new_its_categories_text("cast");
    EXPECT_STREQ(w->its_categories_text(1), "cast");
    EXPECT_EQ(w->its_categories_text(2), nullptr);
    Workpiece* fresh = Workpiece::create_for_root(w->root(), false);
    EXPECT_EQ(fresh->find_all_its_categories(false), 2);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < fresh->size_its_categories(); ++i) names.push_back(fresh->its_categories_text(i));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"cast", "part"}));
}

// A category element shows its name after its path, in the display and
// in the report; one whose name is gone shows none and reads nothing.
TEST_F(ArmWorkpieceFeature, CategoryElementsShowTheirNames) {
    Workpiece* w = Workpiece::create(design_);
    w->new_its_categories_text("cast part");
    ArmPathElement* e = w->get_its_categories_element(0);
    ASSERT_NE(e, nullptr);
    const std::string report = e->report().text();
    EXPECT_EQ(report.rfind("ITS_CATEGORIES [*]", 0), 0u) << report;
    EXPECT_NE(report.find("cast part"), std::string::npos) << report;
    EXPECT_NE(std::string(w->its_categories_report().text()).find("cast part"), std::string::npos);
    testing::internal::CaptureStdout();
    w->display_its_categories();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown.rfind("    Its_categories: [*] ", 0), 0u) << shown;
    EXPECT_NE(shown.find(" ['cast part']\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("product_related_product_category"), std::string::npos) << shown;

    arm_view_as<stp_product_category>(e->value())->name(nullptr);
    const std::string nameless = e->report().text();
    EXPECT_EQ(nameless.find("cast part"), std::string::npos);
    EXPECT_EQ(nameless.rfind("ITS_CATEGORIES [*]", 0), 0u) << nameless;
}

// A read-back finds each assignment on its own level only.
TEST_F(ArmWorkpieceFeature, PopulateTellsTheAssignmentLevelsApart) {
    Workpiece* w = Workpiece::create(design_);
    w->new_product_people_element(nullptr);
    w->new_revision_datestamps_element(nullptr);
    w->new_its_approvals_element(nullptr);
    w->new_its_approvals_element(nullptr);
    Workpiece* fresh = Workpiece::create_for_root(w->root(), false);
    fresh->populate(false);
    struct Case {
        uint32_t size;
        uint32_t want;
        const char* name;
    } cases[] = {
        {fresh->size_product_people(), 1, "product_people"},
        {fresh->size_its_people(), 0, "its_people"},
        {fresh->size_revision_people(), 0, "revision_people"},
        {fresh->size_revision_datestamps(), 1, "revision_datestamps"},
        {fresh->size_its_datestamps(), 0, "its_datestamps"},
        {fresh->size_product_datestamps(), 0, "product_datestamps"},
        {fresh->size_its_timestamps(), 0, "its_timestamps"},
        {fresh->size_its_approvals(), 2, "its_approvals"},
        {fresh->size_product_approvals(), 0, "product_approvals"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, c.want) << c.name;
    // A path of the wrong kind is refused and adds nothing.
    VeskPtrList path(0);
    w->get_product_people_element(0)->get_path(path);
    EXPECT_FALSE(fresh->bind_its_orgs_element(&path));
    EXPECT_EQ(fresh->size_its_orgs(), 0u);
}

// The visiting order: feature_placement_rep is left out, the empty
// collection prints nothing.
TEST_F(ArmWorkpieceFeature, DisplayOfTheDefaultFeatureFollowsTheVisitingOrder) {
    Toolpath_feature* f = default_feature();
    testing::internal::CaptureStdout();
    f->display();
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown,
              "Toolpath_feature: #0 (instanced_feature)\n"
              "    its_id: #0 ['default']\n"
              "    feature_placement: #0, #0, #0, #0, #0 (axis2_placement_3d) \n"
              "    scra_applied_to_face_224e1: <UNSET>\n"
              "    depth: <UNSET>\n"
              "    scra_applied_to_face: <UNSET>\n"
              "    its_workpiece: #0, #0, #0 (product_definition) \n");
}

TEST_F(ArmWorkpieceFeature, TheSaveNumbersTheShapeWithTheWorkpieceEvenWhenAFeatureCameFirst) {
    // The feature exists before the workpiece: creation order alone would
    // let it take the shared shape node.
    Toolpath_feature* f = Toolpath_feature::create(design_);
    Workpiece* w = Workpiece::create(design_);
    f->put_its_workpiece_replace(arm_view_as<stp_product_definition>(w->root()));
    VeskPtrSet extra;
    w->get_extra_objects(extra);
    ASSERT_EQ(extra.count(), 1u);
    VeskObject* shape = w->slot(w->info()->node("shape"));
    EXPECT_EQ(extra.getRaw(0), static_cast<void*>(shape));
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // Owned by the workpiece: numbered right after its root.
    EXPECT_EQ(shape->entityNumber(), w->root()->entityNumber() + 1);
}

TEST_F(ArmWorkpieceFeature, AWorkpieceIsMadeOverADefinitionThatHasNone) {
    auto* pd = make<stp_product_definition>();
    pd->id("P-1");
    pd->description("given");
    Toolpath_feature* f = Toolpath_feature::create(design_);
    f->put_its_workpiece_replace(pd);
    Workpiece_IF* w = Workpiece::find_attached(pd);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(pd->id(), "");
    EXPECT_STREQ(pd->description(), "");
    EXPECT_EQ(w->get_shape_definition(), arm_view_as<stp_shape_aspect>(f->root())->of_shape());
}

// The tolerance and the clamping positions hang on properties of the root
// that only their names tell apart.
TEST_F(ArmWorkpieceFeature, ToleranceAndClampingPropertiesAreFoundByName) {
    Workpiece* w = Workpiece::create(design_);
    w->put_global_tolerance(nullptr, true);
    w->new_clamping_positions_element(nullptr);
    w->new_clamping_positions_element(make<stp_cartesian_point>());
    EXPECT_EQ(countExact<stp_property_definition>(design_), 2);  // one clamping property for both points
    Workpiece* fresh = Workpiece::create_for_root(w->root(), false);
    EXPECT_TRUE(fresh->find_global_tolerance(false));
    EXPECT_EQ(fresh->get_global_tolerance(), w->get_global_tolerance());
    EXPECT_EQ(fresh->find_all_clamping_positions(false), 2);
    // Renamed, the tolerance's property is no longer its.
    VeskPtrList path(0);
    ASSERT_NE(w->get_global_tolerance_path(&path), nullptr);
    arm_view_as<stp_property_definition>(static_cast<VeskObject*>(path.getRaw(1)))->name("Global tolerance");
    Workpiece* other = Workpiece::create_for_root(w->root(), false);
    EXPECT_FALSE(other->find_global_tolerance(false));
}

// The framework's shape service, as feature classes call it.
TEST_F(ArmWorkpieceFeature, WorkpieceShapeMakesTheWorkpieceAndItsShapeOnce) {
    auto* pd = make<stp_product_definition>();
    stp_product_definition_shape* out = nullptr;
    workpiece_shape(design_, pd, &out);
    ASSERT_NE(out, nullptr);
    Workpiece_IF* w = Workpiece::find_attached(pd);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get_shape_definition(), out);
    EXPECT_TRUE(w->isset_shape_definition());
    stp_product_definition_shape* again = nullptr;
    workpiece_shape(design_, pd, &again);
    EXPECT_EQ(again, out);
    EXPECT_EQ(Workpiece::find_attached(pd), w);
    EXPECT_EQ(countExact<stp_product_definition_shape>(design_), 1);
    // A workpiece with a shape of its own keeps it.
    Workpiece* given = Workpiece::create(design_);
    given->put_its_geometry(nullptr, true);
    stp_product_definition_shape* held = given->get_shape_definition();
    workpiece_shape(design_, given->root(), &out);
    EXPECT_EQ(out, held);
}

// A null workpiece gives the feature a workpiece of its own instead of a
// shape node that no workpiece holds.
TEST_F(ArmWorkpieceFeature, ANullWorkpieceGetsANewOne) {
    Toolpath_feature* f = Toolpath_feature::create(design_);
    f->put_its_workpiece(nullptr, true);
    ASSERT_TRUE(f->isset_its_workpiece());
    Workpiece_IF* w = Workpiece::find_attached(f->get_its_workpiece());
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(f->get_its_workpiece()->description(), "");
}

TEST_F(ArmWorkpieceFeature, TwoFeaturesShareTheShapeAndUnsetOnlyTheirOwnLink) {
    Workpiece* w = nullptr;
    Toolpath_feature* a = default_feature(&w);
    Toolpath_feature* b = Toolpath_feature::create(design_);
    b->put_its_workpiece_replace(arm_view_as<stp_product_definition>(w->root()));
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(a->root())->of_shape(), arm_view_as<stp_shape_aspect>(b->root())->of_shape());
    EXPECT_EQ(countExact<stp_product_definition_shape>(design_), 2);  // the workpiece's and the placement's
    a->unset_its_workpiece();
    EXPECT_FALSE(a->isset_its_workpiece());
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(a->root())->of_shape(), nullptr);
    EXPECT_TRUE(b->isset_its_workpiece());
    EXPECT_TRUE(w->isset_shape_definition());
}

// The two applied-face attributes differ in the side the root takes and in
// the text that says "applied shape"; the texts are compared whole.
TEST_F(ArmWorkpieceFeature, AppliedFacesAreFoundOnlyThroughTheirOwnSideAndText) {
    Toolpath_feature* f = Toolpath_feature::create(design_);
    auto* face = make<stp_shape_aspect>();
    f->put_scra_applied_to_face_replace(face);
    auto* other = make<stp_shape_aspect>();
    f->put_scra_applied_to_face_224e1_replace(other);
    Toolpath_feature* g = Toolpath_feature::create_for_root(f->root(), false);
    g->populate(false);
    EXPECT_EQ(g->get_scra_applied_to_face(), face);
    EXPECT_EQ(g->get_scra_applied_to_face_224e1(), other);
    struct Case {
        const char* name;
        const char* description;
        bool related;  // the root is the relationship's related side
        bool found, found_224e1;
    } cases[] = {
        {"", "applied shape", true, true, false},
        {"applied shape", "toolpath", false, false, true},
        {"", "Applied shape", true, false, false},
        {"applied shape ", "toolpath", false, false, false},
        {"applied shape", "applied shape", true, true, false},  // 224e1's text, but on the other side
    };
    for (const Case& c : cases) {
        Toolpath_feature* t = Toolpath_feature::create(design_);
        auto* r = make<stp_shape_defining_relationship>();
        r->name(c.name);
        r->description(c.description);
        auto* target = make<stp_shape_aspect>();
        auto* root = arm_view_as<stp_shape_aspect>(t->root());
        if (c.related) {
            r->related_shape_aspect(root);
            r->relating_shape_aspect(target);
        } else {
            r->relating_shape_aspect(root);
            r->related_shape_aspect(target);
        }
        EXPECT_EQ(t->find_scra_applied_to_face(false), c.found) << c.name << "/" << c.description;
        EXPECT_EQ(t->find_scra_applied_to_face_224e1(false), c.found_224e1) << c.name << "/" << c.description;
    }
}

TEST_F(ArmWorkpieceFeature, PlacementPutsNameThePlacementAndTheRepPutForgetsIt) {
    Toolpath_feature* f = Toolpath_feature::create(design_);
    auto* p = make<stp_axis2_placement_3d>();
    p->name("mine");
    f->put_feature_placement_replace(p);
    EXPECT_STREQ(p->name(), "orientation");
    stp_shape_representation_with_parameters* rep = f->get_feature_placement_rep();
    ASSERT_NE(rep, nullptr);
    f->put_feature_placement_rep_keep(rep);
    EXPECT_FALSE(f->isset_feature_placement());
    EXPECT_TRUE(f->find_feature_placement(false));
    EXPECT_EQ(f->get_feature_placement(), p);
    // A placement named otherwise is not found.
    Toolpath_feature* g = Toolpath_feature::create(design_);
    g->put_feature_placement_replace(make<stp_axis2_placement_3d>());
    g->get_feature_placement()->name("orientation2");
    Toolpath_feature* h = Toolpath_feature::create_for_root(g->root(), false);
    EXPECT_FALSE(h->find_feature_placement(false));
}

TEST_F(ArmWorkpieceFeature, FindIsByRootTypeOnly) {
    auto* feature = make<stp_instanced_feature>();
    arm_view_as<stp_shape_aspect>(feature)->description("pocket");
    ARMObject* o = Toolpath_feature::find(feature);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->cast_to_Toolpath_feature_IF(), nullptr);
    EXPECT_NE(o->cast_to_Manufacturing_feature_IF(), nullptr);
    EXPECT_EQ(o->cast_to_Workpiece_IF(), nullptr);
    EXPECT_EQ(Toolpath_feature::find(make<stp_shape_aspect>()), nullptr);
    EXPECT_EQ(Toolpath_feature::find(nullptr), nullptr);
    EXPECT_EQ(Workpiece::find(make<stp_product_definition_formation>()), nullptr);
}

TEST_F(ArmWorkpieceFeature, ExplicitItemsGoIntoOneRepresentation) {
    Toolpath_feature* f = Toolpath_feature::create(design_);
    ArmPathElement* a = f->new_explicit_representation_element(nullptr);
    ArmPathElement* b = f->new_explicit_representation_element(make<stp_cartesian_point>());
    ASSERT_TRUE(a->isset());
    ASSERT_TRUE(b->isset());
    EXPECT_EQ(className(a->value()), "geometric_representation_item");
    EXPECT_EQ(countExact<stp_shape_representation>(design_), 1);
    Toolpath_feature* g = Toolpath_feature::create_for_root(f->root(), false);
    EXPECT_EQ(g->find_all_explicit_representation(true), 2);
    EXPECT_EQ(g->size_explicit_representation(), 2u);
    EXPECT_EQ(f->explicit_representation_report().text(),
              std::string(a->report().text()) + "\n * " + b->report().text());
}

// The exporter's workpiece and feature as written, then read back and
// recognised.
TEST_F(ArmWorkpieceFeature, TheFileHoldsTheDefaultWorkpieceAndFeatureAndReadsBack) {
    default_feature();
    bool ok = false;
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    const std::string text = arm_masked_file(dir_ / "workpiece.stp");
    EXPECT_EQ(text, readFile(std::string(VESK_TEST_FIXTURES) + "/workpiece.stp"));

    VeskDesign* back = nullptr;
    captureMessages([&] { back = vesk_read_file((dir_ / "workpiece.stp").c_str()); });
    ASSERT_NE(back, nullptr);
    VeskCursor cursor;
    cursor.traverse(back);
    Workpiece* w = nullptr;
    Toolpath_feature* f = nullptr;
    while (VeskObject* o = cursor.next()) {
        if (!w && o->typeName() == std::string("product_definition")) {
            if (ARMObject* a = Workpiece::find(o))
                w = static_cast<Workpiece*>(a->cast_to_Workpiece_IF());
        }
        if (!f && o->typeName() == std::string("instanced_feature"))
            if (ARMObject* a = Toolpath_feature::find(o))
                f = static_cast<Toolpath_feature*>(a->cast_to_Toolpath_feature_IF());
    }
    ASSERT_NE(w, nullptr);
    ASSERT_NE(f, nullptr);
    w->populate(false);
    f->populate(false);
    EXPECT_STREQ(w->get_its_id(), "default");
    EXPECT_STREQ(f->get_its_id(), "default");
    EXPECT_TRUE(f->isset_feature_placement());
    EXPECT_TRUE(f->isset_feature_placement_rep());  // filled by the placement's find
    EXPECT_TRUE(f->isset_its_workpiece());
    EXPECT_EQ(static_cast<VeskObject*>(f->get_its_workpiece()), w->root());
    EXPECT_TRUE(w->isset_shape_definition());
    EXPECT_FALSE(w->isset_its_geometry());
    // No explicit shape: the second pass of populate lends the placement's
    // representation, whose one item becomes the one element.
    ASSERT_EQ(f->size_explicit_representation(), 1u);
    EXPECT_EQ(f->get_explicit_representation_element(0)->value(), static_cast<VeskObject*>(f->get_feature_placement()));
    delete back;
}

}  // namespace

namespace {

// A hand-written file whose shape representation is related to one
// representation plainly and to another through a transformation: only the
// plain one is related geometry, by find and by bind.
TEST_F(ArmWorkpieceFeature, RelatedGeometryIsNoTransformationRelationship) {
    VeskDesign* read = nullptr;
    const std::string file = std::string(VESK_TEST_FIXTURES) + "/related_geometry.stp";
    EXPECT_EQ(captureMessages([&] { read = vesk_read_file(file.c_str()); }), "");
    ASSERT_NE(read, nullptr);
    std::map<int32_t, VeskObject*> numbered = arm_generic::by_number(read);
    ASSERT_TRUE(numbered[41]->isaType(&stp_representation_relationship_with_transformation::typePtr));

    ARMObject* w_found = Workpiece::find(numbered[10]);
    ASSERT_NE(w_found, nullptr);
    auto* w = static_cast<Workpiece*>(w_found->cast_to_Workpiece_IF());
    ASSERT_EQ(w->find_all_its_related_geometry(false), 1);
    EXPECT_EQ(w->get_its_related_geometry_element(0)->value(), numbered[30]);

    // The path through the transformation is refused by bind too.
    Workpiece* b = Workpiece::create_for_root(numbered[10], false);
    for (int relationship : {31, 41}) {
        ListOfVeskObject path(0);
        for (int n : {10, 11, 20, 21, relationship, relationship == 31 ? 30 : 40}) path.addTransient(numbered[n]);
        EXPECT_EQ(b->bind_its_related_geometry_element(&path), relationship == 31) << relationship;
    }
    EXPECT_EQ(b->size_its_related_geometry(), 1u);
    delete read;
}

}  // namespace
