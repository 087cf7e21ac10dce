// The spherical cap, rounded end, step and planar face: features written by
// another system read as their mappings say, the items that share the
// placement's chain, the feature shape that the own attributes share with
// depth, the texts the puts write, the removes, and the golden file of
// what these classes write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/caps_steps_faces/caps_steps_faces.h"
#include "arm/framework/plax_measures.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

Numbers numbers(VeskPtrList* list) { return arm_test_numbers(list); }
std::string text(VeskObject* o, const char* attr) { return arm_test_text(o, attr); }

class ArmCapsStepsFaces : public ArmDesignSuite {
protected:
    ArmCapsStepsFaces() : ArmDesignSuite("caps_steps_faces.stp") {}
    std::map<int32_t, VeskObject*> fixture() {
        back_ = arm_read_fixture("caps_steps_faces_from_elsewhere.stp");
        return back_ ? arm_generic::by_number(back_) : std::map<int32_t, VeskObject*>{};
    }
};

// ---- Features written elsewhere ----------------------------------------------------------------

TEST_F(ArmCapsStepsFaces, ACapWrittenElsewhereIsReadAsItsMappingSays) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* cap = arm_attach<Spherical_cap>(n[1]);
    ASSERT_NE(cap, nullptr);
    cap->populate(false);
    EXPECT_EQ(std::string(cap->get_its_id()), "C1");
    // "Radius" and "internal_angle" are not the items' names.
    EXPECT_EQ(numbers(cap->get_radius_path(&list)), (Numbers{1, 2, 3, 4, 6}));
    EXPECT_EQ(numbers(cap->get_internal_angle_path(&list)), (Numbers{1, 2, 3, 4, 8}));
    EXPECT_EQ(numbers(cap->get_feature_placement_path(&list)), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbers(cap->get_feature_placement_rep_path(&list)), (Numbers{1, 2, 3, 4}));
    // The depth has a chain of its own.
    EXPECT_EQ(numbers(cap->get_depth_path(&list)), (Numbers{1, 10, 11, 12, 13}));
    // Each face relationship is found in its own direction only.
    EXPECT_EQ(numbers(cap->get_scra_applied_to_face_path(&list)), (Numbers{1, 14, 15}));
    EXPECT_EQ(numbers(cap->get_scra_applied_to_face_224e1_path(&list)), (Numbers{1, 16, 17}));
    // Only the own root entity is a root.
    EXPECT_EQ(Spherical_cap::find(n[20]), nullptr);
    EXPECT_EQ(Rounded_end::find(n[1]), nullptr);
}

TEST_F(ArmCapsStepsFaces, ARoundedEndsValuesUnderAnotherShapeThanDepthsAreKeptAsTheirOwn) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* end = arm_attach<Rounded_end>(n[20]);
    ASSERT_NE(end, nullptr);
    // depth comes first in the walks and takes #32 as the feature shape;
    // the two values hang under #21, which each keeps as its own.
    end->populate(false);
    EXPECT_EQ(numbers(end->get_depth_path(&list)), (Numbers{20, 32, 33, 34, 35}));
    // "Linear" is not linear; a plain shape aspect relationship is no usage.
    EXPECT_EQ(numbers(end->get_course_of_travel_path(&list)), (Numbers{20, 21, 22, 25, 26}));
    EXPECT_EQ(numbers(end->get_partial_circular_boundary_path(&list)), (Numbers{20, 21, 27, 30, 31}));
    // Searched from the held feature shape alone, nothing is found.
    auto* bound = arm_attach<Rounded_end>(n[20]);
    ASSERT_NE(bound, nullptr);
    ASSERT_TRUE(bound->find_depth(true));
    EXPECT_FALSE(bound->find_course_of_travel(true));
}

TEST_F(ArmCapsStepsFaces, AStepsBoundariesAndBossesAreReadFromItsFeatureShape) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* step = arm_attach<Step>(n[40]);
    ASSERT_NE(step, nullptr);
    step->populate(false);
    EXPECT_EQ(numbers(step->get_open_boundary_path(&list)), (Numbers{40, 41, 42, 43, 44}));
    EXPECT_EQ(numbers(step->get_wall_boundary_path(&list)), (Numbers{40, 41, 45, 46, 47}));
    // The composite's texts are not read; "uncut volume " is no usage.
    ASSERT_EQ(step->size_its_boss(), 2u);
    EXPECT_EQ(arm_test_element_numbers(step->get_its_boss_element(0)), (Numbers{40, 41, 48, 49, 50}));
    EXPECT_EQ(arm_test_element_numbers(step->get_its_boss_element(1)), (Numbers{40, 41, 48, 53, 54}));
}

TEST_F(ArmCapsStepsFaces, APlanarFaceWrittenElsewhereIsReadAsItsMappingSays) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* face = arm_attach<Planar_face>(n[60]);
    ASSERT_NE(face, nullptr);
    face->populate(false);
    EXPECT_EQ(numbers(face->get_removal_boundary_path(&list)), (Numbers{60, 61, 62, 63, 64}));
    // A vee profile is no enclosed boundary; an n-gon is.
    EXPECT_EQ(numbers(face->get_face_boundary_path(&list)), (Numbers{60, 61, 65, 66, 67}));
    // The course of travel's usage must be named so.
    EXPECT_EQ(numbers(face->get_course_of_travel_path(&list)), (Numbers{60, 61, 70, 73, 74}));
    EXPECT_EQ(numbers(face->get_removal_depth_path(&list)), (Numbers{60, 75, 76, 77, 79}));
    EXPECT_EQ(numbers(face->get_feature_placement_path(&list)), (Numbers{60, 75, 76, 77, 78}));
    EXPECT_EQ(numbers(face->get_removal_direction_path(&list)), (Numbers{60, 82, 83, 84, 85}));
    EXPECT_EQ(face->size_its_boss(), 0u);
    EXPECT_FALSE(face->isset_depth());
}

// ---- What the puts write ---------------------------------------------------------------------

TEST_F(ArmCapsStepsFaces, TheCapsMeasuresAreItemsOfThePlacementsRepresentation) {
    auto* cap = Spherical_cap::create(design_);
    cap->put_radius(nullptr, false);
    stp_measure_representation_item* angle = plax_measure(design_, 0.5, kPlaxRadian);
    angle->name("something");
    cap->put_internal_angle(angle, false);
    cap->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path radius = arm_path_objects(cap->get_radius_path(&list));
    const Path internal = arm_path_objects(cap->get_internal_angle_path(&list));
    const Path depth = arm_path_objects(cap->get_depth_path(&list));
    ASSERT_EQ(radius.size(), 5u);
    ASSERT_EQ(internal.size(), 5u);
    ASSERT_EQ(depth.size(), 5u);
    EXPECT_EQ(Path(radius.begin(), radius.end() - 1), Path(internal.begin(), internal.end() - 1));
    EXPECT_NE(depth[1], radius[1]);
    EXPECT_EQ(className(radius[1]), "product_definition_shape");
    EXPECT_EQ(text(radius[1], "name"), "");
    EXPECT_EQ(className(radius[4]), "length_measure_with_unit_and_measure_representation_item");
    EXPECT_EQ(text(radius[4], "name"), "radius");
    EXPECT_EQ(text(angle, "name"), "internal angle");
    EXPECT_TRUE(cap->isset_feature_placement_rep());
    EXPECT_FALSE(cap->isset_feature_placement());
    // The placement joins the same representation; its unset takes it out
    // of the items and leaves the measures.
    cap->put_feature_placement(nullptr, false);
    auto* rep = arm_view_as<stp_representation>(radius[3]);
    EXPECT_EQ(rep->items()->count(), 3u);
    cap->unset_feature_placement();
    EXPECT_EQ(rep->items()->count(), 2u);
    EXPECT_TRUE(cap->isset_radius());
    EXPECT_TRUE(cap->isset_internal_angle());
    // The report names both measures and no placement representation.
    const std::string report = cap->report().text();
    EXPECT_NE(report.find("RADIUS"), std::string::npos);
    EXPECT_NE(report.find("INTERNAL_ANGLE"), std::string::npos);
    EXPECT_EQ(report.find("FEATURE_PLACEMENT_REP"), std::string::npos);
    // A new placement representation takes the old one's place on the
    // chain and forgets both measures; nothing finds them there any more.
    cap->put_feature_placement_rep(nullptr, false);
    EXPECT_EQ(cap->get_radius(), nullptr);
    EXPECT_EQ(cap->get_internal_angle(), nullptr);
    EXPECT_NE(cap->get_feature_placement_rep(), radius[3]);
    auto* as_spherical_cap = arm_attach<Spherical_cap>(cap->root());
    ASSERT_NE(as_spherical_cap, nullptr);
    EXPECT_FALSE(as_spherical_cap->find_radius(false));
}

TEST_F(ArmCapsStepsFaces, TheOwnValuesAndDepthShareOneFeatureShape) {
    auto* end = Rounded_end::create(design_);
    stp_path_feature_component* path = make<stp_path_feature_component>();
    path->description("circular");
    end->put_course_of_travel(path, false);
    auto* profile = make<stp_partial_circular_profile>();
    profile->description("kept");
    end->put_partial_circular_boundary(profile, false);
    end->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path course = arm_path_objects(end->get_course_of_travel_path(&list));
    const Path boundary = arm_path_objects(end->get_partial_circular_boundary_path(&list));
    const Path depth = arm_path_objects(end->get_depth_path(&list));
    ASSERT_EQ(course.size(), 5u);
    ASSERT_EQ(boundary.size(), 5u);
    ASSERT_EQ(depth.size(), 5u);
    EXPECT_EQ(course[1], boundary[1]);
    EXPECT_EQ(course[1], depth[1]);
    EXPECT_EQ(text(course[2], "description"), "course of travel occurrence");
    EXPECT_EQ(text(course[3], "description"), "path feature component usage");
    EXPECT_EQ(text(boundary[2], "description"), "partial circular boundary occurrence");
    EXPECT_EQ(text(boundary[3], "description"), "profile usage");
    EXPECT_EQ(text(course[3], "name"), "");
    // The path is made linear; the profile keeps its texts.
    EXPECT_EQ(text(path, "description"), "linear");
    EXPECT_EQ(text(profile, "description"), "kept");
    // Unset of depth cuts its link, not the shared feature shape.
    end->unset_depth();
    EXPECT_TRUE(end->isset_partial_circular_boundary());
    EXPECT_EQ(depth[2]->getObject(depth[2]->getAttribute("definition"), 0), nullptr);
    // Unset of the course cuts the occurrence from the feature shape.
    end->unset_course_of_travel();
    EXPECT_EQ(course[2]->getObject(course[2]->getAttribute("of_shape"), 0), nullptr);
    EXPECT_TRUE(end->isset_partial_circular_boundary());
}

TEST_F(ArmCapsStepsFaces, AStepsBoundariesAndBossesHangOnOneShapeUntilTheLastBossGoes) {
    auto* step = Step::create(design_);
    step->put_open_boundary(nullptr, false);
    step->put_wall_boundary(nullptr, false);
    ArmPathElement* boss = step->new_its_boss_element(nullptr);
    ASSERT_NE(boss, nullptr);
    ListOfVeskObject list(0);
    const Path open = arm_path_objects(step->get_open_boundary_path(&list));
    const Path wall = arm_path_objects(step->get_wall_boundary_path(&list));
    boss->get_path(list);
    const Path bossed = arm_path_objects(&list);
    ASSERT_EQ(open.size(), 5u);
    ASSERT_EQ(wall.size(), 5u);
    ASSERT_EQ(bossed.size(), 5u);
    EXPECT_EQ(open[1], wall[1]);
    EXPECT_EQ(open[1], bossed[1]);
    EXPECT_EQ(text(wall[2], "description"), "removal boundary occurrence");
    EXPECT_EQ(className(wall[4]), "vee_profile");
    EXPECT_EQ(text(open[4], "description"), "linear");
    EXPECT_EQ(className(bossed[2]), "composite_shape_aspect");
    EXPECT_EQ(text(bossed[3], "description"), "uncut volume");
    EXPECT_EQ(className(bossed[4]), "boss_and_instanced_feature");
    // A remove answers whether the element is still there.
    EXPECT_FALSE(step->remove_its_boss_element(boss));
    EXPECT_TRUE(step->remove_its_boss_element(nullptr));
    // The last boss gone, the feature shape is forgotten and the
    // boundaries read as unset, though nothing was cut.
    EXPECT_FALSE(step->isset_open_boundary());
    auto* as_step = arm_attach<Step>(step->root());
    ASSERT_NE(as_step, nullptr);
    EXPECT_TRUE(as_step->find_open_boundary(false));
}

TEST_F(ArmCapsStepsFaces, APlanarFacesValuesWriteTheirTexts) {
    auto* face = Planar_face::create(design_);
    face->put_removal_boundary(nullptr, false);
    face->put_face_boundary(nullptr, false);
    face->put_course_of_travel(nullptr, false);
    face->put_removal_depth(nullptr, false);
    face->put_removal_direction(nullptr, false);
    face->put_depth(nullptr, false);
    ListOfVeskObject list(0);
    const Path removal = arm_path_objects(face->get_removal_boundary_path(&list));
    const Path enclosed = arm_path_objects(face->get_face_boundary_path(&list));
    const Path course = arm_path_objects(face->get_course_of_travel_path(&list));
    const Path depth = arm_path_objects(face->get_removal_depth_path(&list));
    const Path direction = arm_path_objects(face->get_removal_direction_path(&list));
    ASSERT_EQ(removal.size(), 5u);
    ASSERT_EQ(enclosed.size(), 5u);
    ASSERT_EQ(course.size(), 5u);
    ASSERT_EQ(depth.size(), 5u);
    ASSERT_EQ(direction.size(), 5u);
    EXPECT_EQ(text(removal[3], "name"), "removal boundary");
    EXPECT_EQ(text(removal[3], "description"), "profile usage");
    EXPECT_EQ(className(removal[4]), "linear_profile");
    EXPECT_EQ(text(enclosed[2], "description"), "enclosed boundary occurrence");
    EXPECT_EQ(text(enclosed[3], "name"), "boundary");
    // Made without a value, the enclosed boundary is a closed profile that
    // a fresh object finds.
    EXPECT_EQ(className(enclosed[4]), "closed_path_profile");
    auto* as_planar_face = arm_attach<Planar_face>(face->root());
    ASSERT_NE(as_planar_face, nullptr);
    EXPECT_TRUE(as_planar_face->find_face_boundary(false));
    EXPECT_EQ(text(course[3], "name"), "course of travel");
    EXPECT_EQ(text(depth[4], "name"), "removal depth");
    // The direction has a chain of its own: a second shape on the root.
    EXPECT_NE(direction[1], removal[1]);
    EXPECT_EQ(className(direction[1]), "product_definition_shape");
    EXPECT_EQ(className(direction[2]), "property_definition_representation");
    EXPECT_EQ(text(direction[3], "name"), "removal direction");
    EXPECT_EQ(arm_path_objects(face->get_depth_path(&list))[1], removal[1]);
}

// ---- Golden file ------------------------------------------------------------------------------

TEST_F(ArmCapsStepsFaces, TheCapsStepsFacesFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def : {&arm_engine_def_Spherical_cap, &arm_engine_def_Rounded_end, &arm_engine_def_Step,
                                   &arm_engine_def_Planar_face})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "caps_steps_faces.stp", "caps_steps_faces.stp", roots, &back_);
}

}  // namespace
