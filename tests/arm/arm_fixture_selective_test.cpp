// Fixture_usage and Selective, the classes whose objects come from find
// over an existing root: the paths their puts build, whole-text
// recognition, elements, and their exchange file read back and recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/program/fixture_usage.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/selective.h"
#include "arm/program/setup.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/formats/p21_reader.h"

namespace {

// Each test works on a design saved as fixture.stp. The tests use design_, make, path and
// countExact, all of which come from ArmClassTest.
class ArmFixtureSelective : public ArmClassTest {
protected:
    ArmFixtureSelective() : ArmClassTest("fixture.stp") {}

    // A fixture usage as a setup's path makes it, found as its own object.
    Fixture_usage* usage() {
        ::Setup* s = ::Setup::create(design_);
        // A null value makes the setup build a new fixture usage of its own. Its getter then
        // yields that object, and arm_attach wraps it as a Fixture_usage.
        s->put_its_fixture_usage(nullptr, false);
        return arm_attach<Fixture_usage>(obj(s->get_its_fixture_usage()));
    }
    // An identity cast to VeskObject*. It lets pointers of different AIM types be compared with
    // EXPECT_EQ, and it gives arm_attach and find the base pointer type they take.
    static VeskObject* obj(VeskObject* o) { return o; }
};

// ---- Fixture_usage ----------------------------------------------------------------------------

TEST_F(ArmFixtureSelective, AFixtureUsageOfASetupIsFoundAndNamedByItsId) {
    Fixture_usage* f = usage();
    ASSERT_NE(f, nullptr);
    // This is true only when the id is both set and non-empty, so the check accepts an id that
    // starts out unset or empty.
    EXPECT_FALSE(f->isset_its_id() && *f->get_its_id());
    f->put_its_id("vise");
    // The id is stored in the name attribute of the root machining fixture usage.
    EXPECT_STREQ(arm_view_as<stp_machining_fixture_usage>(f->root())->name(), "vise");
    // The setup's process "fixture usage" is no fixture workpiece.
    EXPECT_FALSE(f->find_its_product(false));
    // An action method that is no fixture usage is refused.
    EXPECT_EQ(Fixture_usage::find(obj(make<stp_action_method>())), nullptr);
    f->detach();
    // After detach the object has no root, so the view is taken over null and must give null.
    EXPECT_EQ(arm_view_as<stp_machining_fixture_usage>(obj(f->root() ? f->root() : nullptr)), nullptr);
}

TEST_F(ArmFixtureSelective, ReferencesArePlacementsInRepresentationsOfNamedProperties) {
    Fixture_usage* f = usage();
    // A null value makes the put build the whole chain, ending in a new placement.
    f->put_mount_reference(nullptr, false);
    ASSERT_TRUE(f->isset_mount_reference());
    ListOfVeskObject list(0);
    const Path mount = path(f->get_mount_reference_path(&list));
    // The chain is root, action property, two linking objects, representation at index 3 and
    // placement at index 4. The property carries the attribute's name, "mount reference", with an
    // empty description.
    ASSERT_EQ(mount.size(), 5u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(mount[1])->name(), "mount reference");
    EXPECT_STREQ(arm_view_as<stp_action_property>(mount[1])->description(), "");
    EXPECT_STREQ(arm_view_as<stp_axis2_placement_3d>(mount[4])->name(), "");

    // A second placement without unset first joins the first.
    auto* second = make<stp_axis2_placement_3d>();
    // The second put does not unset first, so no new chain is made. The placement is added to the
    // same representation, whose items go from 1 to 2.
    f->put_mount_reference(second, false);
    EXPECT_EQ(arm_view_as<stp_representation>(mount[3])->items()->count(), 2u);
    // The later member wins the search.
    Fixture_usage* fresh = arm_attach<Fixture_usage>(f->root());
    ASSERT_TRUE(fresh->find_mount_reference(false));
    EXPECT_EQ(obj(fresh->get_mount_reference()), obj(second));
    // No workpiece reference has been put yet, so none is found.
    EXPECT_FALSE(fresh->find_workpiece_reference(false));

    f->put_workpiece_reference_replace(nullptr);
    // With a null product the put makes a process named "fixture workpiece", as index 1 of its
    // path shows.
    f->put_its_product(nullptr, false);
    const Path product = path(f->get_its_product_path(&list));
    EXPECT_STREQ(arm_view_as<stp_product_definition_process>(product[1])->name(), "fixture workpiece");
    Fixture_usage* again = arm_attach<Fixture_usage>(f->root());
    ASSERT_NE(again, nullptr);
    // Populating from the root recognises what f wrote. The product path and the workpiece
    // reference must therefore equal f's own.
    again->populate(false);
    EXPECT_EQ(path(again->get_its_product_path(&list)), product);
    EXPECT_EQ(obj(again->get_workpiece_reference()), obj(f->get_workpiece_reference()));

    // With unset first the old path is cut from the root.
    f->put_mount_reference_replace(nullptr);
    // The replace put unsets first, so the old property loses its definition and the mount path no
    // longer hangs from the root.
    EXPECT_EQ(arm_view_as<stp_action_property>(mount[1])->definition(), nullptr);
}

// ---- Selective --------------------------------------------------------------------------------

TEST_F(ArmFixtureSelective, ASelectiveIsFoundOverAnyExecutable) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* s = arm_attach<Selective>(ws->root());
    ASSERT_NE(s, nullptr);
    // The workingstep's root is an executable, so a Selective can be found over it, and it answers
    // the Executable_IF cast.
    EXPECT_NE(s->cast_to_Executable_IF(), nullptr);
    EXPECT_EQ(Selective::find(obj(make<stp_action_method>())), nullptr);
}

TEST_F(ArmFixtureSelective, ElementsAreBranchesToExecutables) {
    auto* root = make<stp_machining_process_executable>();
    auto* s = arm_attach<Selective>(obj(root));
    ASSERT_NE(s, nullptr);
    // A null value makes a new executable described "selective", reached through a branch
    // relationship.
    ArmPathElement* placeholder = s->new_its_elements_element(nullptr);
    auto* made = arm_view_as<stp_machining_process_executable>(placeholder->value());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->description(), "selective");
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    auto* exe = arm_view_as<stp_machining_process_executable>(ws->root());
    s->new_its_elements_element(exe);
    s->new_its_elements_element(exe);
    // Adding the same executable twice still makes a relationship each time. Counting the
    // placeholder, that gives 1 + 2 = 3 branches.
    EXPECT_EQ(countExact<stp_machining_process_branch_relationship>(design_), 3);

    auto* fresh = arm_attach<Selective>(obj(root));
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(fresh->size_its_elements(), 3u);
    fresh->populate(false);
    // A second populate appends the found elements again rather than replacing them, so 3 becomes
    // 6.
    EXPECT_EQ(fresh->size_its_elements(), 6u);

    // The shape names are compared, not the descriptions.
    s->put_as_is_geometry(nullptr, false);
    ListOfVeskObject list(0);
    const Path as_is = path(s->get_as_is_geometry_path(&list));
    // Only the process description is changed to "other". Its name still matches, so the as-is
    // geometry is found.
    arm_view_as<stp_product_definition_process>(as_is[1])->description("other");
    auto* other = arm_attach<Selective>(obj(root));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->find_as_is_geometry(false));
    // No to-be geometry was put, so none is found.
    EXPECT_FALSE(other->find_to_be_geometry(false));
}

TEST_F(ArmFixtureSelective, EnabledSharesTheConstantAndOnlyItsWordsAreFound) {
    auto* s1 = arm_attach<Selective>(obj(make<stp_machining_process_executable>()));
    ASSERT_NE(s1, nullptr);
    auto* s2 = arm_attach<Selective>(obj(make<stp_machining_process_executable>()));
    ASSERT_NE(s2, nullptr);
    s1->put_enabled("disabled");
    s2->put_enabled("disabled");
    // Two selectives given the same word share one descriptive item rather than getting one each.
    EXPECT_EQ(countExact<stp_descriptive_representation_item>(design_), 1);
    s1->put_enabled("maybe");
    EXPECT_STREQ(s1->get_enabled(), "maybe");
    EXPECT_FALSE(arm_attach<Selective>(s1->root())->find_enabled(false));
    // s2 still finds "disabled", so putting a new word on s1 did not rewrite the shared item.
    EXPECT_TRUE(arm_attach<Selective>(s2->root())->find_enabled(false));
}

// ---- The exchange file ------------------------------------------------------------------------

// A setup's fixture usage with its references and a selective of two
// workingsteps, written, compared, read back and recognised.
TEST_F(ArmFixtureSelective, TheFileIsWrittenAndRecognisedWhenReadBack) {
    Fixture_usage* f = usage();
    f->put_its_id("vise");
    f->put_mount_reference(nullptr, false);
    f->put_its_product(nullptr, false);
    auto* s = arm_attach<Selective>(obj(make<stp_machining_process_executable>()));
    ASSERT_NE(s, nullptr);
    s->put_its_id("either");
    s->put_enabled("enabled");
    for (const char* id : {"WS 1", "WS 2"}) {
        Machining_workingstep* ws = Machining_workingstep::create(design_);
        ws->put_its_id(id);
        // Each workingstep's root becomes one element, so the selective holds two, in loop order.
        s->new_its_elements_element(arm_view_as<stp_machining_process_executable>(ws->root()));
    }
    bool ok = false;
    // arm_save writes dir_/fixture.stp. Its messages are captured so they do not reach the test
    // output.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // The saved file must match the golden file fixture_selective.stp.
    expect_golden(dir_ / "fixture.stp", "fixture_selective.stp");

    // The golden copy in the fixture directory is read back, not the file just written. Any reader
    // messages are printed if no design comes back.
    const std::string text = readFile(std::string(VESK_TEST_FIXTURES) + "/fixture_selective.stp");
    MemoryInput in(text, VeskInputStream::kBlockSize, "fixture_selective");
    VeskDesign* back = nullptr;
    const std::string messages = captureMessages([&] { back = vesk_p21_read(&in); });
    ASSERT_NE(back, nullptr) << messages;
    int usages = 0, selectives = 0;
    VeskCursor cursor;
    cursor.traverse(back);
    while (VeskObject* o = cursor.next()) {
        if (arm_view_as<stp_machining_fixture_usage>(o)) {
            auto* found = arm_attach<Fixture_usage>(o);
            ASSERT_NE(found, nullptr);
            found->populate(false);
            EXPECT_STREQ(found->get_its_id(), "vise");
            EXPECT_TRUE(found->isset_mount_reference());
            EXPECT_TRUE(found->isset_its_product());
            EXPECT_FALSE(found->isset_workpiece_reference());
            ++usages;
        } else if (o->entityNumber() > 0 && std::string(o->typeName()) == "machining_process_executable") {
            auto* found = arm_attach<Selective>(o);
            ASSERT_NE(found, nullptr);
            found->populate(false);
            EXPECT_STREQ(found->get_enabled(), "enabled");
            ASSERT_EQ(found->size_its_elements(), 2u);
            // The elements read back are the workingsteps themselves.
            auto* first = arm_view_as<stp_machining_workingstep>(found->get_its_elements_element(0)->value());
            ASSERT_NE(first, nullptr);
            ++selectives;
        }
    }
    EXPECT_EQ(usages, 1);
    EXPECT_EQ(selectives, 1);
    // The design read back belongs to this test and is deleted here.
    delete back;
}

}  // namespace
