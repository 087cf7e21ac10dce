// The profile floors: floors written by another system read by the planar,
// general and through classes, the orientation's texts, the two chains the
// puts make, and the golden file of what these classes write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/framework/plax_measures.h"
#include "arm/profile_floors/profile_floors.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

class ArmProfileFloors : public ArmDesignSuite {
protected:
    ArmProfileFloors() : ArmDesignSuite("profile_floors.stp") {}
};

TEST_F(ArmProfileFloors, FloorsWrittenElsewhereAreReadAsTheirMappingsSay) {
    back_ = arm_read_fixture("profile_floors_from_elsewhere.stp");
    ASSERT_NE(back_, nullptr);
    std::map<int32_t, VeskObject*> n = arm_generic::by_number(back_);
    ListOfVeskObject list(0);

    // A start text with a trailing blank and a radius named "radius " are
    // none; of the two planes the last is taken; "Floor" is no floor.
    auto* planar = arm_attach<Planar_profile_floor>(n[1]);
    ASSERT_NE(planar, nullptr);
    planar->populate(false);
    EXPECT_EQ(arm_test_numbers(planar->get_start_or_end_path(&list)), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::string(planar->get_start_or_end()), "shape profile start");
    EXPECT_EQ(arm_test_numbers(planar->get_floor_radius_path(&list)), (Numbers{1, 2, 3, 4, 6}));
    EXPECT_EQ(arm_test_numbers(planar->get_floor_path(&list)), (Numbers{1, 10, 11, 12, 14}));

    // The through floor takes the same root and reads nothing; it is no
    // Profile_floor_IF.
    ARMObject* through = Through_profile_floor::find(n[1]);
    ASSERT_NE(through, nullptr);
    EXPECT_EQ(through->cast_to_Profile_floor_IF(), nullptr);
    EXPECT_NE(through->cast_to_Through_profile_floor_IF(), nullptr);
    EXPECT_NE(planar->cast_to_Profile_floor_IF(), nullptr);
    EXPECT_EQ(Planar_profile_floor::find(n[2]), nullptr);

    // The radius, found first, fixes the shared chain; the orientation in
    // another keeps that chain as its own nodes, which its path shows and
    // the claims leave out. A descriptive item of another name is no
    // orientation.
    auto* general = arm_attach<General_profile_floor>(n[30]);
    general->populate(false);
    EXPECT_EQ(arm_test_numbers(general->get_start_or_end_path(&list)), (Numbers{30, 31, 32, 33, 34}));
    EXPECT_EQ(std::string(general->get_start_or_end()), "shape profile end");
    EXPECT_EQ(arm_test_numbers(general->get_floor_radius_path(&list)), (Numbers{30, 35, 36, 37, 38}));
    EXPECT_EQ(arm_test_numbers(general->get_floor_path(&list)), (Numbers{30, 40, 41, 42, 43}));
    general->claim_objects();
    Numbers owned;
    for (VeskObject* o : arm_test_owned(general)) owned.push_back(arm_test_number(o));
    EXPECT_EQ(owned, (Numbers{37, 38, 35, 36, 41, 42, 43, 40, 34}));

    // Held first: with the shared representation held, only the search
    // that may leave it finds the radius.
    auto* strict = arm_attach<General_profile_floor>(n[30]);
    ASSERT_TRUE(strict->find_start_or_end(true));
    EXPECT_FALSE(strict->find_floor_radius(true));
    EXPECT_TRUE(strict->find_floor_radius(false));
    // The unset of the radius takes its item out of its own representation.
    strict->unset_floor_radius();
    EXPECT_FALSE(arm_attach<General_profile_floor>(n[30])->find_floor_radius(false));
    EXPECT_TRUE(arm_attach<General_profile_floor>(n[30])->find_start_or_end(true));
}

TEST_F(ArmProfileFloors, ThePutsMakeTwoChainsWithTheClasssKindText) {
    struct Case {
        ArmPathObject* object;
        const char* kind;
        const char* floor_rep;
        const char* floor;
    };
    for (const Case& c : {Case{Planar_profile_floor::create_for_root(make<stp_profile_floor>(), false), "planar",
                               "planar_shape_representation", "plane"},
                          Case{General_profile_floor::create_for_root(make<stp_profile_floor>(), false), "complex",
                               "face_shape_representation", "face"}}) {
        auto* f = dynamic_cast<Profile_floor_IF*>(c.object);
        ASSERT_NE(f, nullptr);
        f->put_floor_radius(nullptr, false);
        f->put_start_or_end("shape profile start");
        const int floor = c.object->info()->attribute("floor");
        c.object->arm_put(floor, nullptr, false);
        ListOfVeskObject list(0);
        const Path radius = arm_path_objects(f->get_floor_radius_path(&list));
        const Path start = arm_path_objects(f->get_start_or_end_path(&list));
        const Path plane = arm_path_objects(c.object->arm_get_path(floor, &list));
        ASSERT_EQ(radius.size(), 5u);
        ASSERT_EQ(plane.size(), 5u);
        EXPECT_EQ(Path(radius.begin(), radius.end() - 1), Path(start.begin(), start.end() - 1));
        EXPECT_NE(plane[1], radius[1]);
        EXPECT_EQ(arm_test_text(radius[1], "description"), c.kind);
        EXPECT_EQ(arm_test_text(plane[1], "description"), c.kind);
        EXPECT_EQ(className(radius[2]), "shape_definition_representation");
        EXPECT_EQ(className(plane[2]), "property_definition_representation");
        EXPECT_EQ(className(plane[3]), c.floor_rep);
        EXPECT_EQ(arm_test_text(plane[3], "name"), "floor");
        EXPECT_EQ(className(plane[4]), c.floor);
        EXPECT_EQ(arm_test_text(plane[4], "name"), "");
        EXPECT_EQ(arm_test_text(start[4], "name"), "shape profile floor orientation");
        EXPECT_EQ(arm_test_text(radius[4], "name"), "radius");

        // Any text is stored, but only the start and end texts are found.
        f->put_start_or_end("shape profile middle");
        EXPECT_TRUE(f->isset_start_or_end());
        EXPECT_EQ(std::string(f->get_start_or_end()), "shape profile middle");
        ArmPathObject* fresh = c.object->info()->def->create_for_root(c.object->root(), false);
        fresh->populate(false);
        EXPECT_FALSE(dynamic_cast<Profile_floor_IF*>(fresh)->isset_start_or_end()) << c.kind;
        EXPECT_TRUE(dynamic_cast<Profile_floor_IF*>(fresh)->isset_floor_radius()) << c.kind;
        EXPECT_TRUE(fresh->arm_isset(floor)) << c.kind;

        // The floor's unset cuts its property from the root; the plane
        // stays in its representation.
        c.object->arm_unset(floor);
        EXPECT_FALSE(c.object->info()->def->create_for_root(c.object->root(), false)->arm_find(floor, false));
        EXPECT_TRUE(arm_path_reaches(arm_view_as<stp_representation>(plane[3])->items(), plane[4], 1));
    }
}

// With all three set, the planar floor claims its floor chain, then the
// shared chain once, under start_or_end, and last the radius item.
TEST_F(ArmProfileFloors, ThePlanarFloorsClaimsTakeTheSharedChainOnce) {
    auto* f = Planar_profile_floor::create_for_root(make<stp_profile_floor>(), false);
    f->put_floor_radius(nullptr, false);
    f->put_start_or_end("shape profile end");
    f->put_floor(nullptr, false);
    ListOfVeskObject list(0);
    const Path start = arm_path_objects(f->get_start_or_end_path(&list));
    const Path floor = arm_path_objects(f->get_floor_path(&list));
    ASSERT_EQ(start.size(), 5u);
    ASSERT_EQ(floor.size(), 5u);
    f->claim_objects();
    const Path owned = arm_test_owned(f);
    EXPECT_EQ(owned, (Path{floor[3], floor[1], floor[4], floor[2], start[2], start[1], start[4], start[3],
                           f->get_floor_radius()}));
}

// The report shows at most 50 bytes of the orientation text, a control
// byte as "-"; the display shows it whole.
TEST_F(ArmProfileFloors, TheOrientationReportCutsItsText) {
    auto* f = Planar_profile_floor::create_for_root(make<stp_profile_floor>(), false);
    const std::string long_text = std::string("shape\tprofile ") + std::string(46, 'x');
    f->put_start_or_end(long_text.c_str());
    const std::string report = f->start_or_end_report().text();
    EXPECT_NE(report.find(", ['shape-profile " + std::string(36, 'x') + "']"), std::string::npos) << report;
    testing::internal::CaptureStdout();
    f->display_start_or_end();
    EXPECT_NE(testing::internal::GetCapturedStdout().find(" ['" + long_text + "']\n"), std::string::npos);
}

TEST_F(ArmProfileFloors, TheFloorsFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Planar_profile_floor, &arm_engine_def_General_profile_floor,
                                   &arm_engine_def_Through_profile_floor})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "profile_floors.stp", "profile_floors.stp", roots, &back_);
}

}  // namespace
