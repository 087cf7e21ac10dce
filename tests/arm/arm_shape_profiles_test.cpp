// The shape profiles and the general outside profile: profiles written by
// another system read by every class (the boundary occurrence's text tells
// the kinds apart), the nodes the puts share and the texts they write, the
// unsets, the claims made before any attribute, and the golden file of
// what these classes write.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/shape_profiles/shape_profile.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

int32_t number(VeskObject* o) { return arm_test_number(o); }
Numbers numbers(VeskPtrList* list) { return arm_test_numbers(list); }
std::string text(VeskObject* o, const char* attr) { return arm_test_text(o, attr); }

class ArmShapeProfiles : public ArmDesignSuite {
protected:
    ArmShapeProfiles() : ArmDesignSuite("shape_profiles.stp") {}
    VeskObject* root() { return make<stp_instanced_feature_and_outside_profile>(); }
    std::map<int32_t, VeskObject*> fixture() {
        back_ = arm_read_fixture("shape_profiles_from_elsewhere.stp");
        return back_ ? arm_generic::by_number(back_) : std::map<int32_t, VeskObject*>{};
    }
};

// ---- Profiles written elsewhere ----------------------------------------------------------------

TEST_F(ArmShapeProfiles, APartialCircularProfileWrittenElsewhereIsReadAsItsMappingSays) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* p = arm_attach<Partial_circular_shape_profile>(n[1]);
    ASSERT_NE(p, nullptr);
    p->populate(false);
    EXPECT_EQ(std::string(p->get_its_id()), "SP1");
    // The usage's name is not read.
    EXPECT_EQ(numbers(p->get_open_boundary_path(&list)), (Numbers{1, 2, 3, 4, 5}));
    // The relationship with the two texts exchanged is none.
    EXPECT_EQ(numbers(p->get_profile_swept_shape_path(&list)), (Numbers{1, 2, 3, 6, 7}));
    // A floor described "Planar" is none; "through" is one.
    EXPECT_EQ(numbers(p->get_floor_condition_path(&list)), (Numbers{1, 2, 3, 10, 11}));
    EXPECT_EQ(numbers(p->get_removal_direction_path(&list)), (Numbers{1, 2, 12, 13, 14}));
    EXPECT_EQ(numbers(p->get_depth_path(&list)), (Numbers{1, 2, 17, 18, 19}));

    // Another class reads what does not pass the boundary occurrence and
    // nothing that does.
    struct Case {
        ArmPathObject* object;
        const char* name;
    };
    for (const Case& c :
         {Case{arm_attach<Circular_closed_shape_profile>(n[1]), "circular closed"},
          Case{arm_attach<Rectangular_closed_shape_profile>(n[1]), "rectangular closed"},
          Case{arm_attach<Rectangular_open_shape_profile>(n[1]), "rectangular open"},
          Case{arm_attach<General_shape_profile>(n[1]), "general"}}) {
        auto* s = dynamic_cast<Shape_profile_IF*>(c.object);
        ASSERT_NE(s, nullptr) << c.name;
        c.object->populate(false);
        EXPECT_FALSE(s->isset_profile_swept_shape()) << c.name;
        EXPECT_FALSE(s->isset_floor_condition()) << c.name;
        EXPECT_EQ(numbers(s->get_removal_direction_path(&list)), (Numbers{1, 2, 12, 13, 14})) << c.name;
        EXPECT_EQ(numbers(s->get_depth_path(&list)), (Numbers{1, 2, 17, 18, 19})) << c.name;
    }
    // The outside profile's swept shape hangs under "outside boundary" only.
    auto* outside = arm_attach<General_outside_profile>(n[1]);
    ASSERT_NE(outside, nullptr);
    outside->populate(false);
    EXPECT_FALSE(outside->isset_profile_swept_shape());
    EXPECT_TRUE(outside->isset_depth());
}

TEST_F(ArmShapeProfiles, EachClassTakesItsOwnBoundaryKind) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    // A square U profile is no rectangular closed boundary, and an
    // occurrence text with a trailing blank is none.
    auto* closed = arm_attach<Rectangular_closed_shape_profile>(n[20]);
    ASSERT_NE(closed, nullptr);
    closed->populate(false);
    EXPECT_EQ(numbers(closed->get_closed_boundary_path(&list)), (Numbers{20, 21, 22, 23, 24}));
    auto* as_rectangular_open_shape_profile = arm_attach<Rectangular_open_shape_profile>(n[20]);
    ASSERT_NE(as_rectangular_open_shape_profile, nullptr);
    EXPECT_FALSE(as_rectangular_open_shape_profile->find_open_boundary(false));
    auto* as_partial_circular_shape_profile = arm_attach<Partial_circular_shape_profile>(n[20]);
    ASSERT_NE(as_partial_circular_shape_profile, nullptr);
    EXPECT_FALSE(as_partial_circular_shape_profile->find_open_boundary(false));

    // Of the general profile's boundaries a linear profile is none of the
    // ten kinds and a closed path profile without "boundary" is refused.
    auto* general = arm_attach<General_shape_profile>(n[30]);
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(general->find_profile_boundary(false));
    EXPECT_EQ(numbers(general->get_profile_boundary_path(&list)), (Numbers{30, 31, 32, 35, 36}));

    // The outside profile takes a linear profile, but not a plain aspect.
    auto* outside = arm_attach<General_outside_profile>(n[40]);
    ASSERT_NE(outside, nullptr);
    outside->populate(false);
    EXPECT_EQ(numbers(outside->get_profile_swept_shape_path(&list)), (Numbers{40, 41, 42, 43, 44}));
    EXPECT_EQ(numbers(outside->get_feature_boundary_path(&list)), (Numbers{40, 41, 45, 46, 47}));

    // The find callbacks take the root entity only.
    EXPECT_EQ(General_shape_profile::find(n[31]), nullptr);
    EXPECT_EQ(General_outside_profile::find(nullptr), nullptr);
}

TEST_F(ArmShapeProfiles, ABoundaryUnderAnotherFeatureShapeIsKeptAsTheAttributesOwn) {
    std::map<int32_t, VeskObject*> n = fixture();
    ListOfVeskObject list(0);
    auto* p = arm_attach<Circular_closed_shape_profile>(n[50]);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->find_depth(false));
    // Bound to the held feature shape, the search finds nothing.
    EXPECT_FALSE(p->find_closed_boundary(true));
    ASSERT_TRUE(p->find_closed_boundary(false));
    EXPECT_EQ(numbers(p->get_closed_boundary_path(&list)), (Numbers{50, 52, 56, 57, 58}));
    EXPECT_EQ(numbers(p->get_depth_path(&list)), (Numbers{50, 51, 53, 54, 55}));
    // A put with unset-first forgets the own feature shape and builds on
    // the held one.
    p->put_closed_boundary(p->get_closed_boundary(), true);
    ASSERT_TRUE(p->isset_closed_boundary());
    EXPECT_EQ(number(arm_path_objects(p->get_closed_boundary_path(&list))[1]), 51);
}

// ---- What the puts write ---------------------------------------------------------------------

TEST_F(ArmShapeProfiles, TheBoundaryTheSweptShapeAndTheFloorShareOneOccurrence) {
    struct Case {
        ArmPathObject* object;
        const char* boundary;
        const char* occurrence;
        const char* boundary_entity;
    };
    for (const Case& c :
         {Case{Partial_circular_shape_profile::create_for_root(root(), false), "open_boundary",
               "partial circular boundary occurrence",
               "partial_circular_profile"},
          Case{Circular_closed_shape_profile::create_for_root(root(), false), "closed_boundary",
               "closed circular boundary occurrence",
               "circular_closed_profile"},
          Case{General_shape_profile::create_for_root(root(), false), "profile_boundary", "complex boundary occurrence",
               "closed_path_profile"},
          Case{Rectangular_closed_shape_profile::create_for_root(root(), false), "closed_boundary",
               "closed rectangular boundary occurrence", "rectangular_closed_profile"},
          Case{Rectangular_open_shape_profile::create_for_root(root(), false), "open_boundary",
               "open rectangular boundary occurrence",
               "square_u_profile"}}) {
        auto* s = dynamic_cast<Shape_profile_IF*>(c.object);
        const int boundary = c.object->info()->attribute(c.boundary);
        ASSERT_GE(boundary, 0) << c.occurrence;
        c.object->arm_put(boundary, nullptr, false);
        stp_path_feature_component* path = make<stp_path_feature_component>();
        path->description("circular");
        s->put_profile_swept_shape(path, false);
        stp_profile_floor* floor = make<stp_profile_floor>();
        floor->description("Planar");
        s->put_floor_condition(floor, false);
        s->put_removal_direction(nullptr, false);
        s->put_removal_direction(s->get_removal_direction(), false);

        ListOfVeskObject list(0);
        const Path b = arm_path_objects(c.object->arm_get_path(boundary, &list));
        const Path swept = arm_path_objects(s->get_profile_swept_shape_path(&list));
        const Path fl = arm_path_objects(s->get_floor_condition_path(&list));
        const Path dir = arm_path_objects(s->get_removal_direction_path(&list));
        ASSERT_EQ(b.size(), 5u) << c.occurrence;
        ASSERT_EQ(swept.size(), 5u);
        ASSERT_EQ(fl.size(), 5u);
        ASSERT_EQ(dir.size(), 5u);
        EXPECT_EQ(Path(b.begin(), b.begin() + 3), Path(swept.begin(), swept.begin() + 3));
        EXPECT_EQ(Path(b.begin(), b.begin() + 3), Path(fl.begin(), fl.begin() + 3));
        EXPECT_EQ(dir[1], b[1]);
        EXPECT_EQ(text(b[2], "description"), c.occurrence);
        EXPECT_EQ(text(b[1], "name"), "");
        EXPECT_EQ(text(b[1], "description"), "");
        EXPECT_EQ(text(b[3], "description"), "profile usage");
        EXPECT_EQ(className(b[4]), c.boundary_entity);
        EXPECT_EQ(text(swept[3], "name"), "profile swept shape");
        EXPECT_EQ(text(swept[3], "description"), "path feature component usage");
        // A given path component is made linear; a given floor keeps its
        // description, so a fresh object does not find it.
        EXPECT_EQ(text(path, "description"), "linear");
        EXPECT_EQ(text(floor, "description"), "Planar");
        EXPECT_EQ(text(fl[3], "description"), "profile floor usage");
        EXPECT_TRUE(s->isset_floor_condition());
        auto* fresh = dynamic_cast<Shape_profile_IF*>(arm_found_object(c.object->info()->def, c.object->root()));
        EXPECT_FALSE(fresh->find_floor_condition(false));
        EXPECT_TRUE(fresh->find_profile_swept_shape(false));
        // The direction stands once in its representation, named so.
        EXPECT_EQ(className(dir[2]), "property_definition_representation");
        EXPECT_EQ(className(dir[3]), "direction_shape_representation");
        EXPECT_EQ(text(dir[3], "name"), "removal direction");
        EXPECT_EQ(arm_view_as<stp_representation>(dir[3])->items()->count(), 1u);

        // Unset of the floor cuts its relationship only.
        s->unset_floor_condition();
        EXPECT_FALSE(s->isset_floor_condition());
        EXPECT_TRUE(s->isset_profile_swept_shape());
        EXPECT_TRUE(c.object->arm_isset(boundary));
        EXPECT_EQ(fl[3]->getObject(fl[3]->getAttribute("related_shape_aspect"), 0), nullptr);
    }
}

TEST_F(ArmShapeProfiles, AFloorMadeWithoutAValueIsAGeneralFloorFoundAgain) {
    auto* p = Rectangular_closed_shape_profile::create_for_root(root(), false);
    p->put_floor_condition(nullptr, false);
    EXPECT_EQ(text(p->get_floor_condition(), "description"), "complex");
    EXPECT_EQ(text(p->get_floor_condition(), "name"), "");
    auto* as_rectangular_closed_shape_profile =
        arm_attach<Rectangular_closed_shape_profile>(p->root());
    ASSERT_NE(as_rectangular_closed_shape_profile, nullptr);
    EXPECT_TRUE(as_rectangular_closed_shape_profile->find_floor_condition(false));
}

TEST_F(ArmShapeProfiles, TheOutsideProfilesSweptShapeHasItsOwnAspect) {
    auto* p = General_outside_profile::create_for_root(root(), false);
    p->put_profile_swept_shape(nullptr, false);
    auto* tee = make<stp_tee_profile>();
    tee->description("anything");
    p->put_feature_boundary(tee, false);
    ListOfVeskObject list(0);
    const Path swept = arm_path_objects(p->get_profile_swept_shape_path(&list));
    const Path boundary = arm_path_objects(p->get_feature_boundary_path(&list));
    ASSERT_EQ(swept.size(), 5u);
    ASSERT_EQ(boundary.size(), 5u);
    EXPECT_EQ(swept[1], boundary[1]);
    EXPECT_NE(swept[2], boundary[2]);
    EXPECT_EQ(text(swept[2], "description"), "outside boundary");
    EXPECT_EQ(text(boundary[2], "description"), "boundary occurrence");
    EXPECT_EQ(text(tee, "description"), "outside boundary");
    // Unset cuts the aspect from the feature shape; the boundary stays.
    p->unset_profile_swept_shape();
    EXPECT_EQ(swept[2]->getObject(swept[2]->getAttribute("of_shape"), 0), nullptr);
    EXPECT_TRUE(p->isset_feature_boundary());
    auto* as_general_outside_profile = arm_attach<General_outside_profile>(p->root());
    ASSERT_NE(as_general_outside_profile, nullptr);
    EXPECT_FALSE(as_general_outside_profile->find_profile_swept_shape(false));
    // Without a value the boundary is a general closed profile, found again.
    auto* q = General_outside_profile::create_for_root(root(), false);
    q->put_feature_boundary(nullptr, false);
    EXPECT_EQ(className(q->get_feature_boundary()), "closed_path_profile");
    auto* as_general_outside_profile2 = arm_attach<General_outside_profile>(q->root());
    ASSERT_NE(as_general_outside_profile2, nullptr);
    EXPECT_TRUE(as_general_outside_profile2->find_feature_boundary(false));
}

// The occurrence and the feature shape are claimed before any attribute, in
// each class's order.
TEST_F(ArmShapeProfiles, TheSharedNodesAreClaimedFirstInTheClasssOrder) {
    struct Case {
        ArmPathObject* object;
        bool occurrence_first;
    };
    for (const Case& c : {Case{Partial_circular_shape_profile::create_for_root(root(), false), true},
                          Case{Circular_closed_shape_profile::create_for_root(root(), false), false},
                          Case{General_shape_profile::create_for_root(root(), false), false},
                          Case{Rectangular_closed_shape_profile::create_for_root(root(), false), true},
                          Case{Rectangular_open_shape_profile::create_for_root(root(), false), true}}) {
        auto* s = dynamic_cast<Shape_profile_IF*>(c.object);
        s->put_floor_condition(nullptr, false);
        s->put_depth(nullptr, false);
        c.object->claim_objects();
        ASSERT_GE(c.object->owned.count(), 2u);
        const std::string first = static_cast<VeskObject*>(c.object->owned.getRaw(0))->typeName();
        const std::string second = static_cast<VeskObject*>(c.object->owned.getRaw(1))->typeName();
        EXPECT_EQ(first, c.occurrence_first ? "shape_aspect" : "product_definition_shape") << c.object->type_name();
        EXPECT_EQ(second, c.occurrence_first ? "product_definition_shape" : "shape_aspect") << c.object->type_name();
    }
}

// ---- Golden file ------------------------------------------------------------------------------

TEST_F(ArmShapeProfiles, TheShapeProfilesFileIsGoldenAndRecognised) {
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Partial_circular_shape_profile, &arm_engine_def_Circular_closed_shape_profile,
          &arm_engine_def_General_shape_profile, &arm_engine_def_Rectangular_closed_shape_profile,
          &arm_engine_def_Rectangular_open_shape_profile, &arm_engine_def_General_outside_profile})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "shape_profiles.stp", "shape_profiles.stp", roots, &back_);
}

}  // namespace
