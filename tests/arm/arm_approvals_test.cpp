// The approval and assignment classes: a file written by hand read as the
// searches say, the status and purpose of an approval and its elements
// (the instances that name it), the date and date-time choices of one
// select, the role association of an approval date and time, the sign-off
// assignment of an approving person and organization, the assigned
// values and roles, and the golden file of the group read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/tolerances_and_approvals/assignments.h"
#include "arm_golden.h"
#include "vesk/cursor.h"
#include "vesk/formats/format_registry.h"

namespace {

// Fixture for the approval classes on the golden file "approvals.stp"; it adds small helpers for
// reading ARM values and owns one design read back from disk, kept in read_ until TearDown.
class ArmApprovals : public ArmClassTest {
protected:
    ArmApprovals() : ArmClassTest("approvals.stp") {}

    // Maps a null C string to "<null>" so optional texts compare as std::string; an empty role
    // stays "" and an unset one becomes "<null>", so the two cases stay apart.
    static std::string str(const char* s) { return s ? s : "<null>"; }
    // The values of an aggregate's elements, as sorted entity numbers.
    static std::vector<int32_t> values(ArmPathObject* o, const char* attr) {
        // The attribute is looked up by name in the class info, and that index is used for both
        // the element count and each element.
        const int a = o->info()->attribute(attr);
        std::vector<int32_t> out;
        for (uint32_t i = 0; i < o->arm_size(a); ++i) out.push_back(number(o->arm_element(a, i)->value()));
        // Sorting makes the comparison independent of the order in which the elements were found;
        // for example, elements found as #7, #3, #5 compare equal to {3, 5, 7}.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Returns null when the object is not an ArmPathObject, because the cast is dynamic.
    static ArmPathObject* engine(ARMObject* o) { return dynamic_cast<ArmPathObject*>(o); }
    template <class T>
    T* found(ARMObject* (*find)(VeskObject*), VeskObject* root, T* (ARMObject::*cast)()) {
        // A root that the class's find rejects gives nullptr here, which is why callers assert on
        // the result before using it.
        ARMObject* o = find(root);
        if (!o) return nullptr;
        // Populate runs before the cast so the getters that follow read values already found from
        // the root.
        o->populate();
        return (o->*cast)();
    }
    // The read-back design is deleted before the base teardown; tests that never read anything
    // leave read_ null, and deleting null does nothing.
    void TearDown() override {
        delete read_;
        ArmClassTest::TearDown();
    }

    // Filled either by reading a fixture or through the out parameter of arm_save_and_recognise.
    VeskDesign* read_ = nullptr;
};

// Reads a fixture file and indexes its instances by entity number, so each check names the
// instance it expects.
TEST_F(ArmApprovals, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    read_ = arm_read_fixture("approvals_elsewhere.stp");
    std::map<int32_t, VeskObject*> n = arm_by_number(read_);
    // Without this guard, every n[...] below would insert and return a null object instead of
    // failing clearly.
    ASSERT_FALSE(n.empty());

    // The approval's elements are the instances that name it, whatever they
    // hold; one naming another approval is that approval's.
    Approval_IF* a = found(&Approval::find, n[1], &ARMObject::cast_to_Approval_IF);
    ASSERT_NE(a, nullptr);
    // Approval #1 is named by the approving persons #3, #5 and #7 and by the date-times #20, #25
    // and #26.
    EXPECT_EQ(values(engine(a), "its_approving_person_organization"), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(values(engine(a), "date_time"), (std::vector<int32_t>{20, 25, 26}));
    EXPECT_EQ(number(a->get_status()), 2);
    EXPECT_STREQ(a->get_purpose(), "first release");
    // Approval #9 is named only by #8, and it has neither a status nor a purpose.
    Approval_IF* other = found(&Approval::find, n[9], &ARMObject::cast_to_Approval_IF);
    EXPECT_EQ(values(engine(other), "its_approving_person_organization"), (std::vector<int32_t>{8}));
    EXPECT_FALSE(other->isset_status());
    EXPECT_FALSE(other->isset_purpose());
    EXPECT_STREQ(found(&Approval_status::find, n[2], &ARMObject::cast_to_Approval_status_IF)->get_status_name(),
                 "approved");

    // Who: the organization or the person and organization of the select;
    // the approval date only through an assignment whose role is exactly
    // "sign off".
    struct Person {
        int32_t root;
        // Getters are called only when the attribute is set; otherwise nullptr reaches number,
        // which the -1 entries expect.
        int32_t organization, person_organization, date;  // -1: unset
        const char* role;                                  // null: unset
    } persons[] = {{3, 10, -1, 21, "checker"}, {5, -1, 11, -1, ""}, {7, -1, -1, -1, nullptr}};
    for (const Person& p : persons) {
        auto* o = found(&Approving_person_organization::find, n[p.root],
                        &ARMObject::cast_to_Approving_person_organization_IF);
        ASSERT_NE(o, nullptr);
        // The isset check comes first so that no getter is asked for an unset attribute.
        EXPECT_EQ(number(o->isset_its_organization() ? o->get_its_organization() : nullptr), p.organization) << p.root;
        EXPECT_EQ(number(o->isset_its_person_organization() ? o->get_its_person_organization() : nullptr),
                  p.person_organization)
            << p.root;
        EXPECT_EQ(number(o->isset_approval_date() ? o->get_approval_date() : nullptr), p.date) << p.root;
        EXPECT_EQ(str(o->isset_role() ? o->get_role() : nullptr), str(p.role)) << p.root;
    }
    // When: a date, a date and time, or a local time that is neither; the
    // role of the role association found last, none from one without role.
    Approval_date_time_IF* d20 = found(&Approval_date_time::find, n[20], &ARMObject::cast_to_Approval_date_time_IF);
    // #20 holds date-time #21 and no date, and its role is "witness".
    EXPECT_EQ(number(d20->get_date_time()), 21);
    EXPECT_FALSE(d20->isset_date());
    EXPECT_STREQ(d20->get_role(), "witness");
    Approval_date_time_IF* d25 = found(&Approval_date_time::find, n[25], &ARMObject::cast_to_Approval_date_time_IF);
    EXPECT_EQ(number(d25->get_date()), 22);
    EXPECT_FALSE(d25->isset_date_time());
    EXPECT_FALSE(d25->isset_role());
    Approval_date_time_IF* d26 = found(&Approval_date_time::find, n[26], &ARMObject::cast_to_Approval_date_time_IF);
    // #26 holds a local time, so neither choice of the select reads as set.
    EXPECT_FALSE(d26->isset_date() || d26->isset_date_time());

    // The assignments: value and role as the root holds them.
    Assigned_date_IF* ad = found(&Assigned_date::find, n[50], &ARMObject::cast_to_Assigned_date_IF);
    // Assignment #50 holds date #22, while #58 holds no date but still has the role "release
    // date".
    EXPECT_EQ(number(ad->get_date_value()), 22);
    EXPECT_STREQ(ad->get_role(), "release date");
    Assigned_date_IF* none = found(&Assigned_date::find, n[58], &ARMObject::cast_to_Assigned_date_IF);
    EXPECT_FALSE(none->isset_date_value());
    EXPECT_STREQ(none->get_role(), "release date");
    Assigned_time_IF* at = found(&Assigned_time::find, n[52], &ARMObject::cast_to_Assigned_time_IF);
    EXPECT_EQ(number(at->get_date_and_time_value()), 21);
    EXPECT_STREQ(at->get_role(), "created");
    Assigned_person_IF* ap = found(&Assigned_person::find, n[54], &ARMObject::cast_to_Assigned_person_IF);
    EXPECT_EQ(number(ap->get_person_and_organization_value()), 11);
    EXPECT_STREQ(ap->get_role(), "designer");
    Assigned_organization_IF* ao =
        found(&Assigned_organization::find, n[56], &ARMObject::cast_to_Assigned_organization_IF);
    EXPECT_EQ(number(ao->get_organization_value()), 10);
    EXPECT_STREQ(ao->get_role(), "supplier");
    // A sign-off assignment is an assigned time too.
    EXPECT_STREQ(found(&Assigned_time::find, n[40], &ARMObject::cast_to_Assigned_time_IF)->get_role(), "sign off");

    // Finds test the root's type only.
    struct Case {
        // One row per check: a class's find, the root it is given, and whether the root should be
        // accepted.
        ARMObject* (*find)(VeskObject*);
        int32_t root;
        bool accepted;
    } cases[] = {
        {&Approval::find, 2, false},          {&Approval_status::find, 1, false},
        {&Assigned_time::find, 50, false},    {&Assigned_date::find, 52, false},
        {&Assigned_person::find, 56, false},  {&Assigned_organization::find, 54, false},
        {&Approval_date_time::find, 3, false}, {&Approving_person_organization::find, 20, false},
    };
    // Every row pairs a find with a root of another class, so every case expects rejection; the
    // root number is streamed to identify a failing row.
    for (const Case& c : cases) EXPECT_EQ(c.find(n[c.root]) != nullptr, c.accepted) << "root #" << c.root;
    // A null root is rejected without being read.
    EXPECT_EQ(Approval::find(nullptr), nullptr);
    // find writes nothing.
    EXPECT_EQ(text(n[9], "level"), "<null>");
}

// Builds an approval in memory and checks how each put, bind, unset and remove changes the design.
TEST_F(ArmApprovals, AnApprovalsStatusPurposeAndElements) {
    auto* root = make<stp_approval>();
    ARMObject* a_found = Approval::find(root);
    ASSERT_NE(a_found, nullptr);
    Approval_IF* a = a_found->cast_to_Approval_IF();
    // The purpose lives in the root's "level" attribute, which find leaves unwritten.
    EXPECT_EQ(text(root, "level"), "<null>");
    // A null put makes a new status with an empty name; a second null put makes another rather
    // than reusing the first, so two statuses remain in the design.
    a->put_status(nullptr, false);
    VeskObject* first = a->get_status();
    EXPECT_EQ(text(first, "name"), "");
    a->put_status(nullptr, false);
    EXPECT_NE(a->get_status(), first);
    EXPECT_EQ(ref(root, "status"), a->get_status());
    EXPECT_EQ(countExact<stp_approval_status>(design_), 2);
    // A three-item path and a path whose second item is not a status are both refused.
    EXPECT_FALSE(a->bind_status(as_list({root, first, first})));
    EXPECT_FALSE(a->bind_status(as_list({root, root})));
    // An empty purpose counts as set, and a second unset leaves "level" null without failing.
    a->put_purpose("");
    EXPECT_TRUE(a->isset_purpose());
    a->unset_purpose();
    EXPECT_FALSE(a->isset_purpose());
    a->unset_purpose();
    EXPECT_EQ(text(root, "level"), "<null>");

    // An element moves an existing approving person from another approval;
    // a removed one stays in the design, naming no approval.
    auto* elsewhere = make<stp_approval>();
    auto* person = make<stp_approval_person_organization>();
    // The person starts out naming another approval, and the new element relinks its
    // "authorized_approval" to this root.
    person->putObjectAttr(person->getAttribute("authorized_approval"), 0, elsewhere);
    ArmPathElement* e = a->new_its_approving_person_organization_element(person);
    EXPECT_EQ(ref(person, "authorized_approval"), static_cast<VeskObject*>(root));
    // Given nullptr, a new approving person is made and linked to the root.
    ArmPathElement* made = a->new_its_approving_person_organization_element(nullptr);
    EXPECT_EQ(ref(made->value(), "authorized_approval"), static_cast<VeskObject*>(root));
    a->new_date_time_element(nullptr);
    ARMObject* f_found = Approval::find(root);
    ASSERT_NE(f_found, nullptr);
    Approval_IF* f = f_found->cast_to_Approval_IF();
    // A fresh find over the same root counts 2 persons and 1 date-time, so the links are held in
    // the design itself.
    EXPECT_EQ(f->find_all_its_approving_person_organization(false), 2);
    EXPECT_EQ(f->find_all_date_time(false), 1);
    EXPECT_FALSE(a->remove_its_approving_person_organization_element(e));  // removed: no longer there
    EXPECT_TRUE(a->remove_its_approving_person_organization_element(nullptr));
    // After the removes, the moved person names no approval, one element remains, and both persons
    // are still counted in the design.
    EXPECT_EQ(ref(person, "authorized_approval"), nullptr);
    EXPECT_EQ(a->size_its_approving_person_organization(), 1u);
    EXPECT_EQ(countExact<stp_approval_person_organization>(design_), 2);
    // Bind takes a longer path and links nothing.
    auto* loose = make<stp_approval_date_time>();
    // Element 0 is the one made by new_date_time_element, so index 1 is the bound element; a
    // one-item path is refused.
    EXPECT_TRUE(a->bind_date_time_element(as_list({root, loose, loose})));
    EXPECT_FALSE(a->bind_date_time_element(as_list({root})));
    EXPECT_FALSE(a->get_date_time_element(1)->isset());

    // create_for_root with init writes the empty purpose and status name.
    EXPECT_EQ(text(Approval::create(design_)->root(), "level"), "");
    EXPECT_EQ(text(Approval_status::create(design_)->root(), "name"), "");
}

// Date and date-time are two choices of the root's one select.
TEST_F(ArmApprovals, DateAndDateTimeShareTheRootsSelect) {
    // Builds an approval date-time and switches its select between the date and date-time choices.
    auto* root = make<stp_approval_date_time>();
    ARMObject* d_found = Approval_date_time::find(root);
    ASSERT_NE(d_found, nullptr);
    Approval_date_time_IF* d = d_found->cast_to_Approval_date_time_IF();
    // A null put creates the select on the root's "date_time" attribute, which the next put
    // reuses.
    d->put_date_time(nullptr, false);
    VeskObject* select = ref(root, "date_time");
    ASSERT_NE(select, nullptr);
    auto* date = make<stp_calendar_date>();
    d->put_date(date, false);
    EXPECT_EQ(ref(root, "date_time"), select);  // reused and switched
    EXPECT_TRUE(d->isset_date());
    EXPECT_FALSE(d->isset_date_time());
    // With the second argument true, the select is replaced rather than reused, as the following
    // checks show, and the date then reads null.
    d->put_date_time(nullptr, true);
    EXPECT_NE(ref(root, "date_time"), select);  // the date cut first, a new select made
    EXPECT_FALSE(d->isset_date());
    EXPECT_EQ(d->get_date(), nullptr);
    EXPECT_TRUE(d->isset_date_time());

    // The role: a role association naming the root and its object role.
    d->put_role("signing");
    d->put_role("witness");
    // The second put renames the existing object role instead of adding another, so one
    // association and one object role remain.
    EXPECT_EQ(countExact<stp_role_association>(design_), 1);
    EXPECT_EQ(countExact<stp_object_role>(design_), 1);
    ListOfVeskObject list(0);
    // The path runs from the root through the role association to the object role.
    const Path p = path(d->get_role_path(&list));
    ASSERT_EQ(p.size(), 3u);
    // "item_with_role" holds a select whose value is the root.
    EXPECT_EQ(arm_select_value(ref(p[1], "item_with_role")), static_cast<VeskObject*>(root));
    EXPECT_EQ(text(p[2], "name"), "witness");
    EXPECT_EQ(text(p[2], "description"), "");
    // Unset cuts the association's "item_with_role", and a fresh find then finds no role.
    d->unset_role();
    EXPECT_EQ(ref(p[1], "item_with_role"), nullptr);
    ARMObject* found_approval_date_time = Approval_date_time::find(root);
    ASSERT_NE(found_approval_date_time, nullptr);
    EXPECT_FALSE(found_approval_date_time->cast_to_Approval_date_time_IF()->find_role(false));
}

// Builds an approving person and follows its approval date through a date and time assignment.
TEST_F(ArmApprovals, TheApprovalDateIsASignOffAssignment) {
    auto* root = make<stp_approval_person_organization>();
    ARMObject* o_found = Approving_person_organization::find(root);
    ASSERT_NE(o_found, nullptr);
    Approving_person_organization_IF* o = o_found->cast_to_Approving_person_organization_IF();
    // A null put makes a date and time, plus an assignment whose items hold only the root and
    // whose role is named "sign off".
    o->put_approval_date(nullptr, false);
    ListOfVeskObject list(0);
    const Path p = path(o->get_approval_date_path(&list));
    ASSERT_EQ(p.size(), 3u);  // root, assignment, date and time: the role is off the path
    auto* assignment = arm_view_as<stp_applied_date_and_time_assignment>(p[1]);
    ASSERT_NE(assignment, nullptr);
    ASSERT_EQ(assignment->items()->count(), 1u);
    EXPECT_TRUE(arm_path_reaches(assignment->items(), root, 1));
    VeskObject* role = ref(assignment, "role");
    EXPECT_EQ(text(role, "name"), "sign off");

    // Another date: the same assignment and role, relinked.
    auto* later = make<stp_date_and_time>();
    // Putting another date relinks the same assignment, so its item count and the number of
    // assignments both stay at 1.
    o->put_approval_date(later, false);
    EXPECT_EQ(ref(assignment, "assigned_date_and_time"), static_cast<VeskObject*>(later));
    EXPECT_EQ(assignment->items()->count(), 1u);
    EXPECT_EQ(countExact<stp_applied_date_and_time_assignment>(design_), 1);

    // Unset: the assignment stays without the root; the role is kept and
    // named again by the next put, on a new assignment.
    o->unset_approval_date();
    EXPECT_EQ(assignment->items()->count(), 0u);
    // The rename shows that the next put writes "sign off" again on the same role object, and only
    // one date_time_role exists.
    role->putStringAttr(role->getAttribute("name"), 0, "renamed");
    o->put_approval_date(nullptr, false);
    const Path q = path(o->get_approval_date_path(&list));
    ASSERT_EQ(q.size(), 3u);
    // The next put builds a new assignment rather than reviving the one emptied by unset.
    EXPECT_NE(q[1], p[1]);
    EXPECT_EQ(ref(q[1], "role"), role);
    EXPECT_EQ(text(role, "name"), "sign off");
    EXPECT_EQ(countExact<stp_date_time_role>(design_), 1);
    ARMObject* f_found = Approving_person_organization::find(root);
    ASSERT_NE(f_found, nullptr);
    Approving_person_organization_IF* f = f_found->cast_to_Approving_person_organization_IF();
    // A fresh find reaches the same date and time as the path's last item.
    EXPECT_TRUE(f->find_approval_date(false));
    EXPECT_EQ(f->get_approval_date(), q[2]);

    // Organization and person-and-organization share the root's select.
    o->put_its_person_organization(nullptr, false);
    o->put_its_organization(nullptr, false);
    EXPECT_TRUE(o->isset_its_organization());
    EXPECT_FALSE(o->isset_its_person_organization());
    VeskObject* org = o->get_its_organization();
    EXPECT_EQ(text(org, "id"), "");
    EXPECT_EQ(text(org, "name"), "");
    EXPECT_EQ(text(org, "description"), "");
    // The role is written as the "role" text of the object held in the root's "role" attribute.
    o->put_role("approver");
    EXPECT_EQ(text(ref(root, "role"), "role"), "approver");
}

// Checks value puts and role handling on the assigned organization, date and person classes.
TEST_F(ArmApprovals, AssignedValuesAndRoles) {
    auto* root = make<stp_applied_organization_assignment>();
    ARMObject* o_found = Assigned_organization::find(root);
    ASSERT_NE(o_found, nullptr);
    Assigned_organization_IF* o = o_found->cast_to_Assigned_organization_IF();
    // Each null put makes a new organization, and the root holds the latest one.
    o->put_organization_value(nullptr, false);
    VeskObject* first = o->get_organization_value();
    EXPECT_EQ(text(first, "id"), "");
    EXPECT_EQ(text(first, "name"), "");
    o->put_organization_value(nullptr, false);
    EXPECT_NE(o->get_organization_value(), first);
    EXPECT_EQ(ref(root, "assigned_organization"), o->get_organization_value());
    EXPECT_EQ(ref(root, "items"), nullptr);  // never touched

    ARMObject* d_found = Assigned_date::find(make<stp_applied_date_assignment>());
    ASSERT_NE(d_found, nullptr);
    auto* d = d_found->cast_to_Assigned_date_IF();
    // Two role puts leave one date_role that carries the last name written.
    d->put_role("release");
    d->put_role("review");
    EXPECT_EQ(countExact<stp_date_role>(design_), 1);
    EXPECT_STREQ(d->get_role(), "review");
    // No date value was ever put, so the getter returns null.
    EXPECT_EQ(d->get_date_value(), nullptr);

    auto* proot = make<stp_applied_person_and_organization_assignment>();
    ARMObject* p_found = Assigned_person::find(proot);
    ASSERT_NE(p_found, nullptr);
    Assigned_person_IF* p = p_found->cast_to_Assigned_person_IF();
    // An empty role is set; the role object is kept so it can be checked after the unset.
    p->put_role("");
    EXPECT_TRUE(p->isset_role());
    VeskObject* role = ref(proot, "role");
    // A path ending in an organization_role is refused for a person assignment.
    EXPECT_FALSE(p->bind_role(as_list({proot, make<stp_organization_role>()})));
    // Unset clears only the root's link, and the role object stays in the design with its empty
    // name.
    p->unset_role();
    EXPECT_EQ(ref(proot, "role"), nullptr);
    EXPECT_EQ(text(role, "name"), "");  // stays in the design
    EXPECT_EQ(p->get_role(), nullptr);
}

// Builds one object of each class, saves the design, reads it back, and compares each recognised
// object's report with the report of the object it came from.
TEST_F(ArmApprovals, TheGroupFileIsWrittenReadBackAndRecognised) {
    std::vector<ArmPathObject*> made;
    Approval* approval = Approval::create(design_);
    approval->put_purpose("release");
    approval->put_status(nullptr, false);
    ArmPathElement* who = approval->new_its_approving_person_organization_element(nullptr);
    ArmPathElement* when = approval->new_date_time_element(nullptr);
    made.push_back(approval);
    // The status object is found from the instance that the approval's status now points to.
    auto* status = engine(Approval_status::find(approval->get_status()));
    status->cast_to_Approval_status_IF()->put_status_name("approved");
    made.push_back(status);
    // The new element's value is the approving person just made, which the following puts fill in.
    auto* approving = engine(Approving_person_organization::find(who->value()));
    Approving_person_organization_IF* a = approving->cast_to_Approving_person_organization_IF();
    a->put_its_organization(nullptr, false);
    a->put_role("checker");
    a->put_approval_date(nullptr, false);
    made.push_back(approving);
    auto* dated = engine(Approval_date_time::find(when->value()));
    dated->cast_to_Approval_date_time_IF()->put_role("signing");
    dated->cast_to_Approval_date_time_IF()->put_date_time(nullptr, false);
    made.push_back(dated);
    for (const ArmClassDef* def : {&arm_engine_def_Assigned_date, &arm_engine_def_Assigned_time,
                                   &arm_engine_def_Assigned_person, &arm_engine_def_Assigned_organization}) {
        // Each assignment class is built from its definition with the init flag true; its role is
        // set to the class name, so the four reports differ.
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        o->arm_put_text(o->info()->attribute("role"), def->name);
        // Only single-valued attributes receive a null put; other kinds are skipped.
        for (const ArmAttrInfo& at : o->info()->attributes)
            if (at.row->kind == ArmKind::kSingle) o->arm_put(at.index, nullptr, false);
        made.push_back(o);
    }

    // Returns the recognised objects in the same order as made, and leaves the read-back design in
    // read_ for TearDown.
    std::vector<ArmPathObject*> found =
        arm_save_and_recognise(design_, dir_ / "approvals.stp", "approvals.stp", made, &read_);
    ASSERT_EQ(found.size(), made.size());
    // Reports are compared as text, and the class name is streamed when a comparison fails.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(std::string(found[i]->report().text()), std::string(made[i]->report().text()))
            << found[i]->info()->def->name;
}

}  // namespace
