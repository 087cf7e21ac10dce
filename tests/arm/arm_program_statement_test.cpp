// The program statements (assignment, while, if, non-sequential,
// parallel): expression values in named properties, bodies and branches
// joined by relationships, element groups told apart by their relationship
// type, a hand-written file recognised, and the group's exchange file
// written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arm/framework/arm_save.h"
#include "arm/nc/program_stop.h"
#include "arm/program/assignment.h"
#include "arm/program/if_statement.h"
#include "arm/program/machining_workingstep.h"
#include "arm/program/non_sequential.h"
#include "arm/program/parallel.h"
#include "arm/program/while_statement.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/design.h"

namespace {

class ArmProgramStatement : public ArmClassTest {
protected:
    ArmProgramStatement() : ArmClassTest("statements.stp") {}

    // Upcasts to VeskObject* so that EXPECT_EQ compares two pointers of the same type, whichever
    // ARM or STEP type the argument has.
    static VeskObject* obj(VeskObject* o) { return o; }
    // Each call makes a new executable. A test that calls root() for every attach gives each
    // statement its own root, while the group test keeps one in r so several statements share it.
    VeskObject* root() { return make<stp_machining_process_executable>(); }
    // A named executable used as a body, branch or element target, so that later checks can pick
    // it out by its name.
    stp_machining_process_executable* executable(const char* name) {
        auto* e = make<stp_machining_process_executable>();
        e->name(name);
        return e;
    }
};

// ---- Expressions ------------------------------------------------------------------------------

// Every expression attribute: its property's name, and which of several
// items a search takes.
struct ExpressionAttribute {
    // Class name of the statement. Failure messages use the attribute name instead.
    const char* name;
    // Static finder of the statement class. It searches from a root and returns the ARM object,
    // which the test casts to ArmPathObject.
    ARMObject* (*find)(VeskObject*);
    // Attribute name looked up through info()->attribute to get the index that arm_put, arm_get
    // and arm_unset take.
    const char* attribute;
    // Expected name of the stp_action_property that the put creates, at path index 1.
    const char* property;
    // Expected description of that same property.
    const char* kind;
};

// Assignment has two rows, one for each of its expression attributes. While and if each have one
// condition.
const ExpressionAttribute kExpressions[] = {
    {"Assignment", &Assignment::find, "its_lvalue", "lvalue", "assignment"},
    {"Assignment", &Assignment::find, "its_rvalue", "rvalue", "assignment"},
    {"While_statement", &While_statement::find, "condition", "condition", "while statement"},
    {"If_statement", &If_statement::find, "condition", "condition", "if statement"},
};

TEST_F(ArmProgramStatement, AnExpressionJoinsTheItemsOfItsPropertyAndTheLaterOneIsFound) {
    for (const ExpressionAttribute& c : kExpressions) {
        // Each row gets a new root, so the chains of different rows never meet.
        auto* o = dynamic_cast<ArmPathObject*>(c.find(root()));
        const int a = o->info()->attribute(c.attribute);
        ASSERT_GE(a, 0) << c.attribute;
        // Putting nullptr builds the whole chain with a placeholder item, which is the empty-named
        // item checked at p[4].
        o->arm_put(a, nullptr, false);
        ListOfVeskObject list(0);
        const Path p = path(o->arm_get_path(a, &list));
        // Five instances: the root at 0, the property at 1, the representation at 3 and the
        // expression item at 4.
        ASSERT_EQ(p.size(), 5u) << c.attribute;
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->name(), c.property) << c.attribute;
        EXPECT_STREQ(arm_view_as<stp_action_property>(p[1])->description(), c.kind) << c.attribute;
        auto* made = arm_view_as<stp_expression_representation_item>(p[4]);
        ASSERT_NE(made, nullptr) << c.attribute;
        EXPECT_STREQ(made->name(), "") << c.attribute;

        auto* second = make<stp_expression_representation_item>();
        second->name("x + 1");
        // The put with replace false keeps the existing chain and adds the new item beside the
        // placeholder rather than swapping it in.
        o->arm_put(a, second, false);
        EXPECT_EQ(o->arm_get(a), obj(second)) << c.attribute;
        // The old placeholder stays in the representation's items, so there are two: the
        // placeholder and "x + 1".
        EXPECT_EQ(arm_view_as<stp_representation>(p[3])->items()->count(), 2u) << c.attribute;
        // A fresh object found from the root must pick the later item, second, not the placeholder
        // that was added first.
        auto* fresh = dynamic_cast<ArmPathObject*>(c.find(o->root()));
        ASSERT_TRUE(fresh->arm_find(a, false)) << c.attribute;
        EXPECT_EQ(fresh->arm_get(a), obj(second)) << c.attribute;

        // After an unset the property is cut from the root: no search
        // reaches it, and a put builds a new chain.
        o->arm_unset(a);
        EXPECT_EQ(arm_view_as<stp_action_property>(p[1])->definition(), nullptr) << c.attribute;
        EXPECT_FALSE(dynamic_cast<ArmPathObject*>(c.find(o->root()))->arm_find(a, false)) << c.attribute;
        o->arm_put(a, second, false);
        // The put after the unset cannot reuse the cut property, so index 1 of the new path is a
        // new instance.
        EXPECT_NE(path(o->arm_get_path(a, &list))[1], p[1]) << c.attribute;
    }
}

TEST_F(ArmProgramStatement, TheLvalueAndTheRvalueShareNoNode) {
    auto* s = arm_attach<Assignment>(root());
    ASSERT_NE(s, nullptr);
    // Both puts use nullptr, so each attribute builds its own five-instance chain from the same
    // root.
    s->put_its_lvalue(nullptr, false);
    s->put_its_rvalue(nullptr, false);
    ListOfVeskObject l(0), r(0);
    const Path lv = path(s->get_its_lvalue_path(&l));
    const Path rv = path(s->get_its_rvalue_path(&r));
    ASSERT_EQ(lv.size(), 5u);
    ASSERT_EQ(rv.size(), 5u);
    // Index 0 is the shared root and is skipped. Every other node of the two chains must be
    // distinct.
    for (size_t k = 1; k < 5; ++k) EXPECT_NE(lv[k], rv[k]) << k;
    // An rvalue's property is no lvalue.
    auto* fresh = arm_attach<Assignment>(s->root());
    ASSERT_NE(fresh, nullptr);
    s->unset_its_lvalue();
    EXPECT_FALSE(fresh->find_its_lvalue(false));
    // The rvalue survives the lvalue's unset, so the search tells the two apart by property name,
    // not by position.
    EXPECT_TRUE(fresh->find_its_rvalue(false));
}

// ---- Bodies and branches ----------------------------------------------------------------------

TEST_F(ArmProgramStatement, ABodyPutReusesItsRelationshipUnlessToldToReplaceIt) {
    auto* w = arm_attach<While_statement>(root());
    ASSERT_NE(w, nullptr);
    // A nullptr body builds a three-instance path: the root, a body relationship and a placeholder
    // executable, all described "while statement".
    w->put_body(nullptr, false);
    ListOfVeskObject list(0);
    const Path first = path(w->get_body_path(&list));
    ASSERT_EQ(first.size(), 3u);
    auto* placeholder = arm_view_as<stp_machining_process_executable>(first[2]);
    EXPECT_STREQ(placeholder->description(), "while statement");
    EXPECT_STREQ(placeholder->name(), "");
    auto* relationship = arm_view_as<stp_machining_process_body_relationship>(first[1]);
    EXPECT_STREQ(relationship->description(), "while statement");

    auto* other = executable("other");
    // With replace false the existing relationship at index 1 is kept and only its related method
    // is pointed at other.
    w->put_body(other, false);
    EXPECT_EQ(path(w->get_body_path(&list))[1], first[1]);
    EXPECT_EQ(relationship->related_method(), other);

    // Replacing cuts the old relationship from the root by nulling its relating method and makes a
    // new one. The design then holds two body relationships.
    w->put_body_replace(executable("third"));
    EXPECT_EQ(relationship->relating_method(), nullptr);
    EXPECT_NE(path(w->get_body_path(&list))[1], first[1]);
    EXPECT_EQ(countExact<stp_machining_process_body_relationship>(design_), 2);
}

TEST_F(ArmProgramStatement, BranchesAreToldApartByTheirRelationshipsNames) {
    auto* s = arm_attach<If_statement>(root());
    ASSERT_NE(s, nullptr);
    // The true branch uses a branch relationship whose name, "true branch", is what the searches
    // match on.
    s->put_true_branch(nullptr, false);
    ListOfVeskObject list(0);
    const Path t = path(s->get_true_branch_path(&list));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_STREQ(arm_view_as<stp_machining_process_branch_relationship>(t[1])->name(), "true branch");
    EXPECT_STREQ(arm_view_as<stp_machining_process_executable>(t[2])->description(), "if statement");

    auto* fresh = arm_attach<If_statement>(s->root());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->find_true_branch(false));
    // Only the true branch was put, so the false branch search must fail even though a branch
    // relationship exists on this root.
    EXPECT_FALSE(fresh->find_false_branch(false));
    testing::internal::CaptureStdout();
    fresh->display_false_branch();
    // An unset attribute prints its name followed by <UNSET>.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    false_branch: <UNSET>\n");

    // Bind tests the types only: the true branch's path binds as the false
    // branch; paths of 2 or 4 instances do not bind.
    EXPECT_FALSE(fresh->bind_false_branch(as_list({t[0], t[1]})));
    EXPECT_FALSE(fresh->bind_false_branch(as_list({t[0], t[1], t[2], t[2]})));
    // Here a placeholder executable stands where the relationship belongs, so a three-element list
    // with the wrong type at index 1 does not bind either.
    EXPECT_FALSE(fresh->bind_false_branch(as_list({t[0], t[2], t[2]})));
    EXPECT_TRUE(fresh->bind_false_branch(as_list(t)));
    // After the bind, the false branch's value is the last instance of the bound path.
    EXPECT_EQ(obj(fresh->get_false_branch()), t[2]);

    // A name that differs by case is no branch of either kind.
    arm_view_as<stp_machining_process_branch_relationship>(t[1])->name("True branch");
    auto* other = arm_attach<If_statement>(s->root());
    ASSERT_NE(other, nullptr);
    // The name match is case-sensitive, so "True branch" no longer counts as a true branch.
    EXPECT_FALSE(other->find_true_branch(false));
}

// ---- Element groups -------------------------------------------------------------------------------

// A plain body relationship makes an element of a non-sequential group but
// no branch of a parallel one; a concurrent relationship makes both.
TEST_F(ArmProgramStatement, ParallelBranchesAreOnlyTheConcurrentRelationships) {
    VeskObject* r = root();
    auto* n = arm_attach<Non_sequential>(r);
    ASSERT_NE(n, nullptr);
    auto* p = arm_attach<Parallel>(r);
    ASSERT_NE(p, nullptr);
    // A nullptr element makes a placeholder executable described "non-sequential", joined by a
    // plain body relationship.
    ArmPathElement* element = n->new_its_elements_element(nullptr);
    // A parallel branch is joined by a concurrent relationship instead, so each kind is counted
    // once below.
    ArmPathElement* branch = p->new_branches_element(executable("two"));
    auto* made = arm_view_as<stp_machining_process_executable>(element->value());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->description(), "non-sequential");
    EXPECT_EQ(countExact<stp_machining_process_body_relationship>(design_), 1);
    EXPECT_EQ(countExact<stp_machining_process_concurrent_relationship>(design_), 1);
    EXPECT_EQ(countExact<stp_machining_process_executable>(design_), 3);  // root, made, "two"
    ListOfVeskObject list(0);
    // get_path fills the list with the branch's chain. Index 1 is the concurrent relationship,
    // described "parallel".
    branch->get_path(list);
    EXPECT_STREQ(arm_view_as<stp_machining_process_concurrent_relationship>(path(&list)[1])->description(),
                 "parallel");

    auto* n2 = arm_attach<Non_sequential>(r);
    ASSERT_NE(n2, nullptr);
    // The body relationship and the concurrent relationship on the shared root both count as
    // non-sequential elements.
    EXPECT_EQ(n2->find_all_its_elements(false), 2);
    EXPECT_EQ(n2->find_all_its_elements(false), 2);  // found again, held twice
    // Two searches of two elements each leave four held, since the second search adds again rather
    // than deduplicating.
    EXPECT_EQ(n2->size_its_elements(), 4u);
    auto* p2 = arm_attach<Parallel>(r);
    ASSERT_NE(p2, nullptr);
    // Only the concurrent relationship qualifies, so the parallel finds one branch: the one made
    // for "two".
    EXPECT_EQ(p2->find_all_branches(false), 1);
    EXPECT_EQ(p2->get_branches_element(0)->value(), branch->value());
    EXPECT_EQ(p2->find_branches_element(0), nullptr);

    // Each element shows the no-key text.
    testing::internal::CaptureStdout();
    p2->display_branches();
    n->display_its_elements();
    const std::string shown = testing::internal::GetCapturedStdout();
    // rfind at position 0 checks that the output starts with the branches line, because p2 is
    // displayed before n.
    EXPECT_EQ(shown.rfind("    Branches: [*] #0, #0, #0 #0 (machining_process_executable) \n", 0), 0u) << shown;
    // The elements line follows a newline, so it is searched anywhere after the branches output.
    EXPECT_NE(shown.find("\n    Its_elements: [*] #0, #0, #0 #0 (machining_process_executable) \n"),
              std::string::npos)
        << shown;

    // Removing an element cuts its relationship from the root.
    EXPECT_FALSE(n->remove_its_elements_element(element));  // removed: no longer there
    EXPECT_TRUE(n->remove_its_elements_element(n2->get_its_elements_element(0)));  // not its own
    auto* n3 = arm_attach<Non_sequential>(r);
    ASSERT_NE(n3, nullptr);
    // A new search from the root now finds one element where n2 found two.
    EXPECT_EQ(n3->find_all_its_elements(false), 1);
}

// ---- A file written by hand -----------------------------------------------------------------------

TEST_F(ArmProgramStatement, AHandWrittenFileIsRecognised) {
    // arm_numbered picks an instance of the read design by its entity number in the fixture.
    VeskDesign* back = arm_read_fixture("program_statements_hand.stp");
    ASSERT_NE(back, nullptr);
    auto* a = arm_attach<Assignment>(arm_numbered(back, 1));
    ASSERT_NE(a, nullptr);
    // populate(false) runs the searches for every attribute, after which the getters return what
    // was found.
    a->populate(false);
    EXPECT_EQ(obj(a->get_its_lvalue()), arm_numbered(back, 14));
    EXPECT_EQ(obj(a->get_its_rvalue()), arm_numbered(back, 18));  // the descriptive item is no value
    EXPECT_STREQ(a->get_its_id(), "assign");

    auto* w = arm_attach<While_statement>(arm_numbered(back, 30));
    ASSERT_NE(w, nullptr);
    w->populate(false);
    EXPECT_EQ(obj(w->get_condition()), arm_numbered(back, 34));
    EXPECT_EQ(obj(w->get_body()), arm_numbered(back, 36));

    auto* i = arm_attach<If_statement>(arm_numbered(back, 40));
    ASSERT_NE(i, nullptr);
    i->populate(false);
    EXPECT_EQ(obj(i->get_true_branch()), arm_numbered(back, 43));
    EXPECT_EQ(obj(i->get_false_branch()), arm_numbered(back, 44));
    EXPECT_EQ(obj(i->get_condition()), arm_numbered(back, 50));

    // The group: a body and a concurrent relationship give two elements, a
    // relationship without related method none; only the concurrent one is
    // a branch, and no branch relationship is named for an if statement.
    VeskObject* group = arm_numbered(back, 60);
    auto* n = arm_attach<Non_sequential>(group);
    ASSERT_NE(n, nullptr);
    n->populate(false);
    // The fixture's three relationships give two elements, since the one without a related method
    // is skipped.
    ASSERT_EQ(n->size_its_elements(), 2u);
    std::vector<VeskObject*> values = {n->get_its_elements_element(0)->value(),
                                       n->get_its_elements_element(1)->value()};
    // The order of the two elements is not fixed, so each expected instance is looked up in the
    // pair.
    EXPECT_NE(std::find(values.begin(), values.end(), arm_numbered(back, 63)), values.end());
    EXPECT_NE(std::find(values.begin(), values.end(), arm_numbered(back, 64)), values.end());
    auto* p = arm_attach<Parallel>(group);
    ASSERT_NE(p, nullptr);
    p->populate(false);
    ASSERT_EQ(p->size_branches(), 1u);
    EXPECT_EQ(p->get_branches_element(0)->value(), arm_numbered(back, 64));
    // The same group instance is attached as an if statement to show that neither branch is taken
    // from body or concurrent relationships.
    auto* none = arm_attach<If_statement>(group);
    ASSERT_NE(none, nullptr);
    none->populate(false);
    EXPECT_FALSE(none->isset_true_branch());
    EXPECT_FALSE(none->isset_false_branch());
    // The design read from the fixture is owned by the test and freed here.
    delete back;
}

// ---- The exchange file ------------------------------------------------------------------------

// Statements whose bodies, branches and elements are other ARM objects'
// roots (a workingstep, a stop) or placeholders they make.
TEST_F(ArmProgramStatement, TheFileIsWrittenAndRecognisedWhenReadBack) {
    Machining_workingstep* ws = Machining_workingstep::create(design_);
    ws->put_its_id("WS 1");
    auto* ws_root = arm_view_as<stp_machining_process_executable>(ws->root());
    // The stop is attached to a new nc function instance. Its root, viewed as an executable,
    // becomes the true branch below.
    auto* stop = arm_attach<Program_stop>(obj(make<stp_machining_nc_function>()));
    ASSERT_NE(stop, nullptr);
    stop->put_its_id("M00");
    auto* stop_root = arm_view_as<stp_machining_process_executable>(stop->root());

    auto* a = arm_attach<Assignment>(root());
    ASSERT_NE(a, nullptr);
    a->put_its_id("x = x + 1");
    a->put_its_lvalue(nullptr, false);
    a->put_its_rvalue(nullptr, false);
    auto* w = arm_attach<While_statement>(root());
    ASSERT_NE(w, nullptr);
    w->put_its_id("loop");
    w->put_condition(nullptr, false);
    // The workingstep's root is the loop body, so the read-back body carries its id "WS 1" as its
    // name.
    w->put_body(ws_root, false);
    auto* i = arm_attach<If_statement>(root());
    ASSERT_NE(i, nullptr);
    i->put_its_id("choice");
    i->put_true_branch(stop_root, false);
    i->put_false_branch(nullptr, false);
    i->put_condition(nullptr, false);
    auto* n = arm_attach<Non_sequential>(root());
    ASSERT_NE(n, nullptr);
    n->put_its_id("group");
    n->new_its_elements_element(nullptr);
    // The second element is the while statement's own root, so one statement nests inside another.
    n->new_its_elements_element(arm_view_as<stp_machining_process_executable>(w->root()));
    auto* p = arm_attach<Parallel>(root());
    ASSERT_NE(p, nullptr);
    p->put_its_id("together");
    p->put_enabled("enabled");
    p->new_branches_element(nullptr);
    // The same workingstep root serves as a parallel branch as well as the loop body.
    p->new_branches_element(ws_root);
    bool ok = false;
    // Messages printed during the save are captured so they stay out of the test output. ok takes
    // the result of arm_save.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // An empty string from p21_check means the written file shows no problems against the AIM
    // schema.
    EXPECT_EQ(p21_check(readFile(dir_ / file_), aim_schema_design()), "");
    expect_golden(dir_ / file_, "program_statements.stp");

    // The golden fixture of the same name is read back and searched for the five statements by
    // their ids.
    VeskDesign* back = arm_read_fixture("program_statements.stp");
    ASSERT_NE(back, nullptr);
    int seen = 0;
    VeskCursor cursor;
    cursor.traverse(back);
    while (VeskObject* o = cursor.next()) {
        auto* method = arm_view_as<stp_action_method>(o);
        const char* id = method ? method->name() : nullptr;
        // Skips instances that are not action methods, that have no name, or that have no positive
        // entity number.
        if (!id || o->entityNumber() <= 0) continue;
        const std::string name = id;
        if (name == "x = x + 1") {
            auto* x = arm_attach<Assignment>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            EXPECT_TRUE(x->isset_its_lvalue());
            EXPECT_TRUE(x->isset_its_rvalue());
        } else if (name == "loop") {
            auto* x = arm_attach<While_statement>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            EXPECT_TRUE(x->isset_condition());
            ASSERT_NE(x->get_body(), nullptr);
            EXPECT_STREQ(x->get_body()->name(), "WS 1");
        } else if (name == "choice") {
            auto* x = arm_attach<If_statement>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            ASSERT_NE(x->get_true_branch(), nullptr);
            EXPECT_STREQ(x->get_true_branch()->name(), "M00");
            ASSERT_NE(x->get_false_branch(), nullptr);
            // The false branch was put as nullptr, so what comes back is the placeholder described
            // "if statement".
            EXPECT_STREQ(x->get_false_branch()->description(), "if statement");
            EXPECT_TRUE(x->isset_condition());
        } else if (name == "group") {
            auto* x = arm_attach<Non_sequential>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            // The placeholder element and the nested while statement's root.
            EXPECT_EQ(x->size_its_elements(), 2u);
        } else if (name == "together") {
            auto* x = arm_attach<Parallel>(o);
            ASSERT_NE(x, nullptr);
            x->populate(false);
            // The placeholder branch and the workingstep root.
            EXPECT_EQ(x->size_branches(), 2u);
            EXPECT_STREQ(x->get_enabled(), "enabled");
        } else {
            // Other methods, such as the workingstep, the stop and the placeholders, are passed
            // over without being counted.
            continue;
        }
        ++seen;
    }
    // Exactly five counted instances means each id matched and its checks ran, with none missing
    // and no extra statement carrying one of these ids.
    EXPECT_EQ(seen, 5);
    delete back;
}

}  // namespace
