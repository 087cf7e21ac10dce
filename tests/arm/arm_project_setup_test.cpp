// Project and Setup through the path engine: what create and the puts
// build, the roles of the project's assignments, formations found beside
// the held one, what find recognises (whole texts only), binds, the
// mended faults, and the exchange file of a project as the exporter makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/milling/milling_machine_functions.h"
#include "arm/milling/milling_technology.h"
#include "arm/program/project.h"
#include "arm/program/setup.h"
#include "arm/program/workplan.h"
#include "arm_fixture.h"
#include "arm_test_support.h"
#include "vesk/design.h"
#include "vesk/trash.h"

namespace {

// Fixture over ArmClassTest, given "project.stp", the same name the exchange-file test at the end
// compares against; owned() lets tests compare what a module claimed as an ordered Path.
class ArmProjectSetup : public ArmClassTest {
protected:
    ArmProjectSetup() : ArmClassTest("project.stp") {}
    // Reads the owned list by index from 0 to count-1 and casts each raw entry to VeskObject*, so
    // the Path keeps claim order and EXPECT_EQ against a Path literal also checks order.
    static Path owned(KVModule* m) {
        Path out;
        for (uint32_t i = 0; i < m->owned.count(); ++i) out.push_back(static_cast<VeskObject*>(m->owned.getRaw(i)));
        return out;
    }
};

// Identity helper whose parameter converts typed views such as stp_person* to plain VeskObject*,
// so EXPECT_EQ and Path literals compare object pointers of one type.
VeskObject* obj(VeskObject* o) { return o; }

// ---- Project ----------------------------------------------------------------------------------

TEST_F(ArmProjectSetup, ANewProjectHoldsItsProductChainAndNothingIsSet) {
    // create builds the whole chain at once: product definition root, its formation, and a
    // machining project product. The checks below show every text starting empty rather than null.
    Project* p = Project::create(design_);
    auto* root = arm_view_as<stp_product_definition>(p->root());
    EXPECT_STREQ(root->id(), "");
    EXPECT_STREQ(root->description(), "");
    stp_product_definition_formation* f = root->formation();
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->id(), "");
    EXPECT_STREQ(f->description(), "");
    auto* product = arm_view_as<stp_machining_project>(f->of_product());
    ASSERT_NE(product, nullptr);
    EXPECT_STREQ(product->name(), "");
    // The product's id is null while its name is "", and isset_its_id below follows that null, so
    // an empty string and no value stay distinct.
    EXPECT_EQ(product->id(), nullptr);
    EXPECT_FALSE(p->isset_its_id());
    EXPECT_EQ(p->get_its_id(), nullptr);
    // With nothing set, the report is exactly the shared header followed by a single space, with
    // no attribute lines.
    EXPECT_EQ(std::string(p->report().text()), std::string(arm_report_header(p).text()) + " ");
    p->claim_objects();
    // Claiming lists the product before the formation, and the root is not among the owned
    // objects.
    EXPECT_EQ(owned(p), (Path{obj(product), obj(f)}));
}

TEST_F(ArmProjectSetup, TheIdIsTheProductsAndTheReportCutsItAtFiftyCharacters) {
    Project* p = Project::create(design_);
    p->put_its_id("part.stp");
    ASSERT_TRUE(p->isset_its_id());
    EXPECT_STREQ(p->get_its_id(), "part.stp");
    // its_id lives on the product, not on the root product definition, whose own id stays "".
    EXPECT_STREQ(arm_view_as<stp_product_definition>(p->root())->id(), "");
    ListOfVeskObject list(0);
    // The id path has three nodes. The report prints each node as '#' plus its entity number, in
    // path order, before the quoted value.
    const Path ids = path(p->get_its_id_path(&list));
    ASSERT_EQ(ids.size(), 3u);
    const std::string line = "ITS_ID: #" + std::to_string(ids[0]->entityNumber()) + ", #" +
                             std::to_string(ids[1]->entityNumber()) + ", #" + std::to_string(ids[2]->entityNumber());
    EXPECT_EQ(std::string(p->its_id_report().text()), line + ", ['part.stp']");

    const std::string long_id(60, 'x');
    p->put_its_id((long_id + "\t").c_str());
    // Sixty x's plus a tab are put, but the report quotes only the first 50 characters, so the tab
    // and ten x's never appear.
    EXPECT_EQ(std::string(p->its_id_report().text()), line + ", ['" + std::string(50, 'x') + "']");
    p->put_its_id("");
    // An empty string still counts as set; only a null id reads as unset.
    EXPECT_TRUE(p->isset_its_id());
}

TEST_F(ArmProjectSetup, AnOwnerIsAPersonInARoleNamedOwnerOnTheFormation) {
    Project* p = Project::create(design_);
    // A null person makes the put create a fresh one. The owner path then runs root, formation,
    // assignment, person_and_organization, person (indices 0 to 4).
    p->put_its_owner(nullptr, false);
    ASSERT_TRUE(p->isset_its_owner());
    ListOfVeskObject list(0);
    const Path owner = path(p->get_its_owner_path(&list));
    ASSERT_EQ(owner.size(), 5u);
    auto* person = arm_view_as<stp_person>(owner[4]);
    EXPECT_STREQ(person->id(), "");
    EXPECT_STREQ(person->last_name(), "");
    EXPECT_STREQ(person->first_name(), "");
    auto* assignment = arm_view_as<stp_applied_person_and_organization_assignment>(owner[2]);
    EXPECT_EQ(assignment->items()->count(), 1u);
    // The assignment carries one item and a role whose name is exactly "owner"; that name is how a
    // later find tells this role apart.
    EXPECT_STREQ(arm_view_as<stp_person_and_organization_role>(obj(assignment->role()))->name(), "owner");
    EXPECT_EQ(obj(arm_view_as<stp_person_and_organization>(owner[3])->the_person()), obj(person));

    // Without unset first: one assignment, one item, the new person.
    auto* second = make<stp_person>();
    // With the flag false, the put reuses the existing assignment and its single item and only
    // points it at the new person. The design still holds just one role.
    p->put_its_owner(second, false);
    EXPECT_EQ(path(p->get_its_owner_path(&list))[2], obj(assignment));
    EXPECT_EQ(assignment->items()->count(), 1u);
    EXPECT_EQ(obj(p->get_its_owner()), obj(second));
    EXPECT_EQ(countExact<stp_person_and_organization_role>(design_), 1);

    // With unset first: a new assignment in the same role; the old one
    // loses its item.
    VeskObject* role = obj(assignment->role());
    // The replace form unsets first. A new assignment appears in the same role object, and the old
    // assignment keeps no items, so only the new one links to the formation.
    p->put_its_owner_replace(nullptr);
    const Path again = path(p->get_its_owner_path(&list));
    EXPECT_NE(again[2], obj(assignment));
    EXPECT_EQ(assignment->items()->count(), 0u);
    EXPECT_EQ(obj(arm_view_as<stp_applied_person_and_organization_assignment>(again[2])->role()), role);
    EXPECT_EQ(countExact<stp_person_and_organization_role>(design_), 1);
}

TEST_F(ArmProjectSetup, OwnerAndManufacturerOfOnePersonAreTwoAssignments) {
    Project* p = Project::create(design_);
    auto* person = make<stp_person>();
    p->put_its_owner(person, false);
    p->put_its_manufacturer(person, false);
    // One person in two roles still gets two assignments and two person_and_organization objects,
    // one pair per attribute.
    EXPECT_EQ(countExact<stp_applied_person_and_organization_assignment>(design_), 2);
    EXPECT_EQ(countExact<stp_person_and_organization>(design_), 2);
    EXPECT_STREQ(arm_view_as<stp_person_and_organization_role>(p->role_of("its_manufacturer"))->name(),
                 "manufacturer");
    // A fresh project tells them apart by the role names.
    Project* fresh = Project::create_for_root(p->root(), false);
    fresh->populate(false);
    ListOfVeskObject a(0), b(0);
    EXPECT_EQ(path(fresh->get_its_owner_path(&a)), path(p->get_its_owner_path(&b)));
    EXPECT_EQ(path(fresh->get_its_manufacturer_path(&a)), path(p->get_its_manufacturer_path(&b)));
}

TEST_F(ArmProjectSetup, RoleNamesAreComparedWholeAndStatusTakesAnyAssignment) {
    // Each round renames the owner role: a capital letter, a trailing space, or another role's
    // name. In every case find_its_owner fails, so the name must match "owner" character for
    // character.
    for (const char* name : {"Owner", "owner ", "manufacturer"}) {
        Project* p = Project::create(design_);
        p->put_its_owner(nullptr, false);
        arm_view_as<stp_person_and_organization_role>(p->role_of("its_owner"))->name(name);
        Project* fresh = Project::create_for_root(p->root(), false);
        EXPECT_FALSE(fresh->find_its_owner(false)) << name;
    }
    Project* p = Project::create(design_);
    p->put_its_status(nullptr, false);
    auto* approval = arm_view_as<stp_approval>(obj(p->get_its_status()));
    EXPECT_STREQ(approval->level(), "");
    // Status is an approval with an empty level, and the put creates no approval role. The find
    // below still accepts the assignment.
    EXPECT_EQ(countExact<stp_approval_role>(design_), 0);
    Project* fresh = Project::create_for_root(p->root(), false);
    EXPECT_TRUE(fresh->find_its_status(false));
    EXPECT_EQ(obj(fresh->get_its_status()), obj(approval));
}

TEST_F(ArmProjectSetup, MainWorkplanIsFoundOnlyThroughAProcessNamedMachining) {
    Project* p = Project::create(design_);
    Workplan* w = Workplan::create(design_);
    p->put_main_workplan_replace(arm_view_as<stp_machining_workplan>(w->root()));
    ASSERT_TRUE(p->isset_main_workplan());
    ListOfVeskObject list(0);
    const Path put = path(p->get_main_workplan_path(&list));
    // The workplan path has four nodes. Index 1 is the process-product association, index 2 a
    // process whose name must be "machining", and index 3 its chosen method.
    ASSERT_EQ(put.size(), 4u);
    EXPECT_STREQ(arm_view_as<stp_product_definition_process>(put[2])->name(), "machining");
    Project* fresh = Project::create_for_root(p->root(), false);
    ASSERT_TRUE(fresh->find_main_workplan(false));
    EXPECT_EQ(path(fresh->get_main_workplan_path(&list)), put);

    // Only the capital letter changes, and the find already fails.
    arm_view_as<stp_product_definition_process>(put[2])->name("Machining");
    EXPECT_FALSE(Project::create_for_root(p->root(), false)->find_main_workplan(false));

    // A chosen method that is no workplan.
    arm_view_as<stp_product_definition_process>(put[2])->name("machining");
    // Restoring the name is not enough once the process's chosen method is a plain action method
    // instead of the workplan.
    arm_view_as<stp_product_definition_process>(put[2])->chosen_method(make<stp_action_method>());
    EXPECT_FALSE(Project::create_for_root(p->root(), false)->find_main_workplan(false));

    // A second put with unset first cuts the first association.
    arm_view_as<stp_product_definition_process>(put[2])->chosen_method(arm_view_as<stp_action_method>(put[3]));
    ASSERT_TRUE(p->isset_main_workplan());
    p->put_main_workplan_replace(nullptr);
    // Unsetting first detaches the old association from the root (defined_product becomes null).
    // The new put then builds a fresh association and process rather than reusing nodes 1 and 2.
    EXPECT_EQ(arm_view_as<stp_process_product_association>(put[1])->defined_product(), nullptr);
    const Path again = path(p->get_main_workplan_path(&list));
    EXPECT_NE(again[1], put[1]);
    EXPECT_NE(again[2], put[2]);

}

TEST_F(ArmProjectSetup, FindTakesProductDefinitionsOnly) {
    Project* p = Project::create(design_);
    EXPECT_NE(Project::find(p->root()), nullptr);
    // find accepts only the product definition root: the formation under it and a null pointer
    // both give null.
    EXPECT_EQ(Project::find(obj(arm_view_as<stp_product_definition>(p->root())->formation())), nullptr);
    EXPECT_EQ(Project::find(nullptr), nullptr);
}

TEST_F(ArmProjectSetup, AReleaseOnAnotherFormationIsKeptBesideTheHeldOne) {
    Project* p = Project::create(design_);
    p->put_its_owner(nullptr, false);
    // A release built on another project's formation.
    Project* q = Project::create(design_);
    q->put_its_release(nullptr, false);
    ListOfVeskObject list(0);
    Path release = path(q->get_its_release_path(&list));
    ASSERT_EQ(release.size(), 4u);
    // Index 1 of q's release path is q's formation. Swapping index 0 for p's root yields a path
    // that crosses from p's root into another project's formation.
    const VeskObject* second = release[1];
    release[0] = p->root();

    Project* fresh = Project::create_for_root(p->root(), false);
    EXPECT_TRUE(fresh->find_its_owner(false));
    // The owner hangs on p's own formation and is found; the release hangs on q's formation, so
    // find_its_release sees nothing.
    EXPECT_FALSE(fresh->find_its_release(false));
    // Bound, the release keeps its own formation beside the held one.
    EXPECT_TRUE(fresh->bind_its_release(as_list(release)));
    ListOfVeskObject other(0);
    fresh->get_its_release_path(&other);
    EXPECT_EQ(fresh->get_its_release(), q->get_its_release());
    const Path owner = path(fresh->get_its_owner_path(&list));
    ASSERT_EQ(owner.size(), 5u);
    // After the bind, the owner path still passes p's own formation at index 1, not q's formation
    // from the bound release.
    EXPECT_EQ(owner[1], obj(arm_view_as<stp_product_definition>(p->root())->formation()));
    EXPECT_NE(owner[1], second);
}

// Of two owners on the formation, a project that holds no formation yet
// takes the one delivered last; one that holds it takes the first.
TEST_F(ArmProjectSetup, TheHeldFormationDecidesBetweenTwoOwners) {
    Project* p = Project::create(design_);
    p->put_its_owner(nullptr, false);
    p->put_its_id("x");
    // q first finds the id, which makes it hold p's formation, and then puts a second owner. The
    // assertions confirm both owners sit on the same formation but are different objects.
    Project* q = Project::create_for_root(p->root(), false);
    ASSERT_TRUE(q->find_its_id(false));
    q->put_its_owner(nullptr, false);
    ASSERT_NE(p->get_its_owner(), q->get_its_owner());
    ListOfVeskObject a(0), b(0);
    ASSERT_EQ(path(p->get_its_owner_path(&a))[1], path(q->get_its_owner_path(&b))[1]);

    Project* fresh = Project::create_for_root(p->root(), false);
    ASSERT_TRUE(fresh->find_its_owner(false));
    Project* holding = Project::create_for_root(p->root(), false);
    // Finding the id first is what makes this project hold the formation before its owner search.
    // The fresh one holds nothing, and the two pick different owners.
    ASSERT_TRUE(holding->find_its_id(false));
    ASSERT_TRUE(holding->find_its_owner(false));
    EXPECT_NE(fresh->get_its_owner(), holding->get_its_owner());
}

TEST_F(ArmProjectSetup, BindsCheckLengthAndTypes) {
    Project* p = Project::create(design_);
    p->put_its_owner(nullptr, false);
    ListOfVeskObject list(0);
    Path owner = path(p->get_its_owner_path(&list));
    Project* b = Project::create_for_root(p->root(), false);
    // A four-node path, a six-node path with the person repeated, and a path with an assignment
    // where the person_and_organization belongs all fail, and none of the failures fills the
    // attribute.
    Path shorter(owner.begin(), owner.end() - 1);
    EXPECT_FALSE(b->bind_its_owner(as_list(shorter)));
    Path longer = owner;
    longer.push_back(owner[4]);
    EXPECT_FALSE(b->bind_its_owner(as_list(longer)));
    Path wrong = owner;
    wrong[3] = owner[2];
    EXPECT_FALSE(b->bind_its_owner(as_list(wrong)));
    EXPECT_EQ(b->get_its_owner(), nullptr);
    EXPECT_TRUE(b->bind_its_owner(as_list(owner)));
    // A path of the right length and node types binds, and get_its_owner_path returns exactly
    // those nodes.
    EXPECT_EQ(path(b->get_its_owner_path(&list)), owner);
}

TEST_F(ArmProjectSetup, WorkpiecesAndClassificationsAreElements) {
    Project* p = Project::create(design_);
    ArmPathElement* w = p->new_its_workpieces_element(nullptr);
    ASSERT_NE(w, nullptr);
    ListOfVeskObject list(0);
    w->get_path(list);
    const Path wp = path(&list);
    // A workpiece element spans three nodes: root, a workpiece relationship with empty id and
    // name, and a new product definition with an empty id.
    ASSERT_EQ(wp.size(), 3u);
    auto* rel = arm_view_as<stp_machining_project_workpiece_relationship>(wp[1]);
    EXPECT_STREQ(rel->id(), "");
    EXPECT_STREQ(rel->name(), "");
    EXPECT_STREQ(arm_view_as<stp_product_definition>(wp[2])->id(), "");
    p->new_its_security_classification_element(nullptr);
    EXPECT_EQ(p->size_its_security_classification(), 1u);

    Project* fresh = Project::create_for_root(p->root(), false);
    EXPECT_EQ(fresh->find_all_its_workpieces(false), 1);
    // Each call reports one found, yet the list grows by one per call, so two calls leave two
    // elements.
    EXPECT_EQ(fresh->find_all_its_workpieces(false), 1);
    EXPECT_EQ(fresh->size_its_workpieces(), 2u);
    EXPECT_EQ(fresh->find_all_its_security_classification(false), 1);
    // A relationship whose related product definition is another
    // alternative gives no element.
    auto* select = arm_view_as<stp_product_definition_or_reference>(obj(rel->related_product_definition()));
    ASSERT_NE(select, nullptr);
    // Switching the relationship's select to the generic reference alternative makes the related
    // product definition of another kind, so a fresh search yields zero workpieces.
    select->_generic_product_definition_reference(nullptr);
    EXPECT_EQ(Project::create_for_root(p->root(), false)->find_all_its_workpieces(false), 0);
}

// Mended: removing the last security classification no longer forgets the
// formation, which left every attribute built before failing its test once
// a later build made a second formation.
TEST_F(ArmProjectSetup, RemovingTheLastClassificationKeepsTheFormation) {
    Project* p = Project::create(design_);
    p->put_its_id("a");
    ArmPathElement* e = p->new_its_security_classification_element(nullptr);
    p->put_its_owner(nullptr, false);
    // Id and owner are built on the formation before the removal, and the release after it. The
    // checks that follow cover attributes from both sides of the removal and count formations in
    // the design.
    EXPECT_FALSE(p->remove_its_security_classification_element(e));  // removed
    p->put_its_release(nullptr, false);
    EXPECT_TRUE(p->isset_its_owner());
    EXPECT_TRUE(p->isset_its_id());
    EXPECT_TRUE(p->isset_its_release());
    EXPECT_EQ(countExact<stp_product_definition_formation>(design_), 1);
}

TEST_F(ArmProjectSetup, TheRolesAreClaimedWithTheirAssignments) {
    Project* p = Project::create(design_);
    p->put_its_owner(nullptr, false);
    p->put_its_status(nullptr, false);
    p->claim_objects();
    const Path o = owned(p);
    // The owner role is among the claimed objects. Status builds no role (see the approval test),
    // so role_of answers null for it.
    EXPECT_NE(std::find(o.begin(), o.end(), p->role_of("its_owner")), o.end());
    EXPECT_EQ(p->role_of("its_status"), nullptr);
}

TEST_F(ArmProjectSetup, RefreshForgetsAPersonInTheTrashAndKeepsTheRole) {
    Project* p = Project::create(design_);
    p->put_its_owner(nullptr, false);
    VeskObject* role = p->role_of("its_owner");
    // Moving the person into the trash design makes isset false at once, even before any refresh.
    obj(p->get_its_owner())->moveToDesign(vesk_trash(), 0, false);
    EXPECT_FALSE(p->isset_its_owner());
    p->refresh();
    EXPECT_EQ(p->get_its_owner(), nullptr);
    // Refresh clears the dangling person but keeps the role. The next put reuses that role, so the
    // design still holds exactly one.
    EXPECT_EQ(p->role_of("its_owner"), role);
    p->put_its_owner(nullptr, false);
    EXPECT_TRUE(p->isset_its_owner());
    EXPECT_EQ(countExact<stp_person_and_organization_role>(design_), 1);
}

// ---- Setup ------------------------------------------------------------------------------------

TEST_F(ArmProjectSetup, ANewSetupHoldsItsProductAndNothingIsSet) {
    ::Setup* s = ::Setup::create(design_);
    // A Setup's root is a formation, not a product definition. Its product is a machining setup
    // that starts with one frame of reference.
    auto* root = arm_view_as<stp_product_definition_formation>(s->root());
    EXPECT_STREQ(root->id(), "");
    EXPECT_STREQ(root->description(), "");
    auto* product = arm_view_as<stp_machining_setup>(obj(root->of_product()));
    ASSERT_NE(product, nullptr);
    EXPECT_STREQ(product->name(), "");
    EXPECT_EQ(product->frame_of_reference()->count(), 1u);
    EXPECT_FALSE(s->isset_its_id());
    EXPECT_EQ(s->get_its_id(), nullptr);
    EXPECT_EQ(s->size_its_workpiece_setup(), 0u);
    // find_attached answers the setup for its own root and null for the product, so the lookup is
    // keyed on the root object alone.
    EXPECT_EQ(::Setup::find_attached(s->root()), static_cast<Setup_IF*>(s));
    EXPECT_EQ(::Setup::find_attached(obj(product)), nullptr);
    s->put_its_id("Setup 1");
    EXPECT_STREQ(s->get_its_id(), "Setup 1");
    // Setup's its_id, like Project's, is not stored on the root formation, whose id stays "".
    EXPECT_STREQ(root->id(), "");
}

TEST_F(ArmProjectSetup, DisplaysFollowTheDescriptorOrder) {
    Project* p = Project::create(design_);
    ::Setup* s = ::Setup::create(design_);
    testing::internal::CaptureStdout();
    p->display();
    s->display();
    // Attributes print in the order of their class descriptor, not alphabetically. Each reads
    // <UNSET> because nothing was put.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Project: #0 (product_definition)\n"
              "    its_owner: <UNSET>\n"
              "    its_manufacturer: <UNSET>\n"
              "    its_owner_organization: <UNSET>\n"
              "    its_release: <UNSET>\n"
              "    its_id: <UNSET>\n"
              "    its_manufacturer_organization: <UNSET>\n"
              "    its_status: <UNSET>\n"
              "    main_workplan: <UNSET>\n"
              "Setup: #0 (product_definition_formation)\n"
              "    its_fixture_usage: <UNSET>\n"
              "    its_origin: <UNSET>\n"
              "    its_id: <UNSET>\n"
              "    its_secplane: <UNSET>\n");
}

TEST_F(ArmProjectSetup, TheOriginIsAPlacementNamedOrientation) {
    ::Setup* s = ::Setup::create(design_);
    auto* placement = make<stp_axis2_placement_3d>();
    placement->name("wcs");
    s->put_its_origin_replace(placement);
    // The put renames the given placement from "wcs" to "orientation", since find later matches
    // that exact name.
    EXPECT_STREQ(placement->name(), "orientation");
    ListOfVeskObject list(0);
    const Path first = path(s->get_its_origin_path(&list));
    // The origin path has six nodes: root, a product definition whose formation is the setup root,
    // a shape named "orientation", a node at index 3, a one-item representation, and the
    // placement.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(obj(arm_view_as<stp_product_definition>(first[1])->formation()), s->root());
    auto* shape = arm_view_as<stp_product_definition_shape>(first[2]);
    EXPECT_STREQ(shape->name(), "orientation");
    EXPECT_STREQ(shape->description(), "");
    EXPECT_EQ(arm_view_as<stp_representation>(first[4])->items()->count(), 1u);
    EXPECT_EQ(first[5], obj(placement));

    // A second put with unset first cuts the first definition off.
    s->put_its_origin_replace(make<stp_axis2_placement_3d>());
    // The replace nulls the old definition's formation, so the first path no longer reaches the
    // setup and a fresh find sees only the second.
    EXPECT_EQ(arm_view_as<stp_product_definition>(first[1])->formation(), nullptr);
    const Path second = path(s->get_its_origin_path(&list));
    ::Setup* fresh = ::Setup::create_for_root(s->root(), false);
    ASSERT_TRUE(fresh->find_its_origin(false));
    EXPECT_EQ(path(fresh->get_its_origin_path(&list)), second);

    // The placement's name is compared whole, the shape's never.
    shape = arm_view_as<stp_product_definition_shape>(second[2]);
    // Renaming the shape leaves find working, while either variant of the placement's name below
    // breaks it.
    shape->name("anything");
    EXPECT_TRUE(::Setup::create_for_root(s->root(), false)->find_its_origin(false));
    for (const char* name : {"Orientation", "orientation "}) {
        arm_view_as<stp_axis2_placement_3d>(second[5])->name(name);
        EXPECT_FALSE(::Setup::create_for_root(s->root(), false)->find_its_origin(false)) << name;
    }
}

TEST_F(ArmProjectSetup, APlaneRepresentationPutForgetsTheSurface) {
    ::Setup* s = ::Setup::create(design_);
    s->put_its_secplane(nullptr, false);
    ASSERT_TRUE(s->isset_its_secplane());
    auto* old_rep = arm_view_as<stp_representation>(obj(s->get_its_secplane_rep()));
    auto* rep = arm_new_context_representation(design_);
    // Putting a representation directly clears the secplane surface. The old representation still
    // has its one item, but the report no longer lists ITS_SECPLANE.
    s->put_its_secplane_rep_replace(rep);
    EXPECT_TRUE(s->isset_its_secplane_rep());
    EXPECT_FALSE(s->isset_its_secplane());
    EXPECT_EQ(old_rep->items()->count(), 1u);
    const std::string report = s->report().text();
    EXPECT_EQ(report.find("ITS_SECPLANE"), std::string::npos);
}

TEST_F(ArmProjectSetup, AFixtureUsageIsTheChosenMethodOfAFixtureUsageProcess) {
    ::Setup* s = ::Setup::create(design_);
    s->put_its_fixture_usage(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(s->get_its_fixture_usage_path(&list));
    // Five nodes, ending in the association (index 2), a process named "fixture usage" (index 3),
    // and the usage itself as the process's chosen method, all of whose texts start empty.
    ASSERT_EQ(p.size(), 5u);
    auto* usage = arm_view_as<stp_machining_fixture_usage>(p[4]);
    for (const char* t : {usage->name(), usage->description(), usage->consequence(), usage->purpose()})
        EXPECT_STREQ(t, "");
    EXPECT_STREQ(arm_view_as<stp_product_definition_process>(p[3])->name(), "fixture usage");
    auto* association = arm_view_as<stp_process_product_association>(p[2]);
    EXPECT_STREQ(association->name(), "");
    ::Setup* fresh = ::Setup::create_for_root(s->root(), false);
    fresh->populate(false);
    // A populate from the root alone reproduces the exact path the put built.
    EXPECT_EQ(path(fresh->get_its_fixture_usage_path(&list)), p);
}

TEST_F(ArmProjectSetup, WorkpieceSetupsAreFoundInOrderAndBindTakesLongerPaths) {
    ::Setup* s = ::Setup::create(design_);
    s->new_its_workpiece_setup_element(nullptr);
    // One element gets a created relationship, the other a given one. A fresh find counts both.
    s->new_its_workpiece_setup_element(make<stp_machining_setup_workpiece_relationship>());
    ::Setup* fresh = ::Setup::create_for_root(s->root(), false);
    EXPECT_EQ(fresh->find_all_its_workpiece_setup(false), 2);
    ListOfVeskObject list(0);
    s->get_its_workpiece_setup_element(0)->get_path(list);
    Path element = path(&list);
    ASSERT_EQ(element.size(), 3u);
    ::Setup* b = ::Setup::create_for_root(s->root(), false);
    Path two(element.begin(), element.begin() + 2);
    // Only the first two of the element's three nodes are given, so the bind fails and no element
    // is added.
    EXPECT_FALSE(b->bind_its_workpiece_setup_element(as_list(two)));
    EXPECT_EQ(b->size_its_workpiece_setup(), 0u);
    // A wrong length for a single-valued attribute fills nothing.
    s->put_its_secplane(nullptr, false);
    const Path plane = path(s->get_its_secplane_path(&list));
    // The secplane path is handed to the rep binder; its length does not fit the rep, so nothing
    // is filled.
    EXPECT_FALSE(b->bind_its_secplane_rep(as_list(plane)));
    EXPECT_EQ(b->get_its_secplane_rep(), nullptr);
}

// ---- The exchange file ------------------------------------------------------------------------

// A project, its main workplan with a setup, and a technology and machine
// functions as the exporter builds them: every root with its report, its
// path nodes numbered after it in claim order.
TEST_F(ArmProjectSetup, TheFileListsProjectSetupTechnologyAndFunctions) {
    Project* p = Project::create(design_);
    p->put_its_id("project.stp");
    Workplan* w = Workplan::create(design_);
    w->put_its_id("Main workplan");
    p->put_main_workplan_replace(arm_view_as<stp_machining_workplan>(w->root()));
    ::Setup* s = ::Setup::create(design_);
    // The setup joins the workplan through its root formation. It reuses the workplan's id text,
    // which the golden file shows as two separate values.
    w->put_its_setup_replace(arm_view_as<stp_product_definition_formation>(s->root()));
    s->put_its_id("Main workplan");
    s->put_its_origin_replace(make<stp_axis2_placement_3d>());
    Milling_technology* t = Milling_technology::create(design_);
    t->put_spindle_replace(make<stp_measure_representation_item>());
    t->put_feedrate_replace(make<stp_measure_representation_item>());
    t->put_feedrate_reference("tool center point");
    Milling_machine_functions* f = Milling_machine_functions::create(design_);
    f->put_coolant("coolant on");
    f->put_mist("mist off");
    f->put_through_spindle_coolant("through spindle coolant off");
    f->put_chip_removal("chip removal on");
    bool ok = false;
    // Save messages are captured instead of printed. Only the returned flag is checked before the
    // written file is compared with the golden "project.stp".
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    expect_golden(dir_ / "project.stp", "project.stp");
}

}  // namespace
