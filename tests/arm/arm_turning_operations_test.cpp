// The turning operations (threading, facing, grooving, cutting in,
// contouring, knurling): the kind words their puts write, the roots they
// take, the grooving dwells as alternatives told apart by their
// representations' names, a hand-written file recognised by every class
// of a root, and the group's exchange file written and read back.
#include <gtest/gtest.h>

#include <string>

#include "arm/framework/arm_save.h"
#include "arm/turning_operations/contouring.h"
#include "arm/turning_operations/facing.h"
#include "arm/turning_operations/grooving.h"
#include "arm/turning_operations/knurling.h"
#include "arm/turning_operations/threading.h"
#include "arm_golden.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/types.h"

namespace {

class ArmTurningOperations : public ArmClassTest {
protected:
    ArmTurningOperations() : ArmClassTest("turning_ops.stp") {}
    // obj passes any typed object pointer on as a plain VeskObject pointer, so EXPECT_EQ compares
    // two pointers of one type whichever class a getter returns.
    static VeskObject* obj(VeskObject* o) { return o; }
    // root_of looks the entity type up by name and makes a bare instance in the design's default
    // section; an unknown name yields nullptr, which the tests then hand to find.
    VeskObject* root_of(const char* entity) {
        VeskType* t = vesk_type_find(entity);
        return t ? t->newInstanceIn(design_->dflt_section(), nullptr, 0) : nullptr;
    }
};

// One row per operation class: its find function, the root entity name it accepts and the kind
// word its puts write into descriptions.
struct OperationClass {
    const char* name;
    ARMObject* (*find)(VeskObject*);
    const char* root;
    const char* kind;
};

// Ten rows, which the read-back count at the end of the last test relies on; Cutting_in shares the
// grooving root with both grooving classes, and Knurling writes an empty kind word.
const OperationClass kClasses[] = {
    {"Threading_finish", &Threading_finish::find, "threading_turning_operation", "finishing"},
    {"Threading_rough", &Threading_rough::find, "threading_turning_operation", "roughing"},
    {"Facing_finish", &Facing_finish::find, "facing_turning_operation", "finishing"},
    {"Facing_rough", &Facing_rough::find, "facing_turning_operation", "roughing"},
    {"Grooving_finish", &Grooving_finish::find, "grooving_turning_operation", "finishing"},
    {"Grooving_rough", &Grooving_rough::find, "grooving_turning_operation", "roughing"},
    {"Cutting_in", &Cutting_in::find, "grooving_turning_operation", "cutting in"},
    {"Contouring_finish", &Contouring_finish::find, "contouring_turning_operation", "finishing"},
    {"Contouring_rough", &Contouring_rough::find, "contouring_turning_operation", "roughing"},
    {"Knurling", &Knurling::find, "knurling_turning_operation", ""},
};

// The kind word lands in the relationship and the value a put makes, and
// in the property and its representation; the fixed names on every put.
TEST_F(ArmTurningOperations, EachClassWritesItsKindWordIntoTheNodesItMakes) {
    // Each row works on a fresh root of its own, so one class's puts never meet another's nodes
    // here.
    for (const OperationClass& c : kClasses) {
        ARMObject* o = c.find(root_of(c.root));
        ASSERT_NE(o, nullptr) << c.name;
        Turning_machining_operation_IF* t = o->cast_to_Turning_machining_operation_IF();
        ASSERT_NE(t, nullptr) << c.name;
        // A null target with false asks each put to make its own node, so every node checked below
        // was made by the class itself.
        t->put_its_machining_strategy(nullptr, false);
        t->put_retract_plane(nullptr, false);
        t->put_its_tool(nullptr, false);
        ListOfVeskObject list(0);
        // The strategy path holds three nodes: the root, the action_method_relationship named
        // "machining" and the turning_type_strategy, the last two both carrying the kind word.
        const Path strategy = path(t->get_its_machining_strategy_path(&list));
        ASSERT_EQ(strategy.size(), 3u) << c.name;
        auto* relationship = arm_view_as<stp_action_method_relationship>(strategy[1]);
        EXPECT_STREQ(relationship->name(), "machining") << c.name;
        EXPECT_STREQ(relationship->description(), c.kind) << c.name;
        ASSERT_NE(arm_view_as<stp_turning_type_strategy>(strategy[2]), nullptr) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_method>(strategy[2])->description(), c.kind) << c.name;
        // The retract plane path holds five nodes ending in a length measure; the action property
        // at index 1 and its representation at index 2 carry the kind word, the property also the
        // fixed name.
        const Path plane = path(t->get_retract_plane_path(&list));
        ASSERT_EQ(plane.size(), 5u) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(plane[1])->name(), "retract plane") << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property>(plane[1])->description(), c.kind) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_property_representation>(plane[2])->description(), c.kind) << c.name;
        EXPECT_NE(arm_view_as<stp_length_measure_with_unit>(plane[4]), nullptr) << c.name;
        EXPECT_STREQ(arm_view_as<stp_action_resource>(t->get_its_tool())->description(), c.kind) << c.name;
        // A second put of the same strategy keeps the relationship.
        t->put_its_machining_strategy(t->get_its_machining_strategy(), false);
        // Putting back the strategy already held must reuse the relationship at index 1 rather
        // than make a second one.
        EXPECT_EQ(path(t->get_its_machining_strategy_path(&list))[1], strategy[1]) << c.name;
    }
}

// Each class takes its root entity alone; classes of one root read the
// same values whichever wrote them.
TEST_F(ArmTurningOperations, ClassesOfOneRootReadEachOthersPaths) {
    for (const OperationClass& c : kClasses) {
        // Each class must accept exactly the roots whose entity name matches its row; for example
        // Cutting_in accepts a grooving_turning_operation root but refuses a
        // facing_turning_operation root.
        for (const OperationClass& other : kClasses)
            EXPECT_EQ(other.find(root_of(c.root)) != nullptr, std::string(other.root) == c.root)
                << other.name << " on " << c.root;
        // A root of the entity turning_type_operation itself is refused by every class, as is a
        // null root.
        EXPECT_EQ(c.find(root_of("turning_type_operation")), nullptr) << c.name;
        EXPECT_EQ(c.find(nullptr), nullptr) << c.name;
        // A new root, separate from those the inner loop made, receives an id, a technology and an
        // approach through class c.
        ARMObject* o = c.find(root_of(c.root));
        Machining_operation_IF* m = o->cast_to_Machining_operation_IF();
        m->put_its_id("OP");
        m->put_its_technology(nullptr, false);
        o->cast_to_Turning_machining_operation_IF()->put_approach(nullptr, false);
        for (const OperationClass& other : kClasses) {
            if (std::string(other.root) != c.root) continue;
            // twin is a separate object found on the same root and populated, so its values are
            // read back from the design's nodes; every class of the root must see what c wrote.
            ARMObject* twin = other.find(o->root());
            twin->populate(false);
            EXPECT_STREQ(twin->cast_to_Machining_operation_IF()->get_its_id(), "OP") << other.name;
            EXPECT_EQ(obj(twin->cast_to_Machining_operation_IF()->get_its_technology()),
                      obj(m->get_its_technology()))
                << other.name << " reading " << c.name;
            EXPECT_TRUE(twin->cast_to_Turning_machining_operation_IF()->isset_approach()) << other.name;
        }
    }
}

TEST_F(ArmTurningOperations, ADwellPutMakesItsPathNamedDwellAndItsRepresentationsName) {
    // A Grooving_finish is attached to a fresh grooving root, so its dwell puts write "finishing"
    // as the kind word.
    auto* g = arm_attach<Grooving_finish>(root_of("grooving_turning_operation"));
    ASSERT_NE(g, nullptr);
    g->put_dwell_time(nullptr, false);
    ListOfVeskObject list(0);
    // The dwell time path holds four nodes: the root, the action property named "dwell", its
    // representation named "dwell time" and the representation also named "dwell time".
    const Path time = path(g->get_dwell_time_path(&list));
    ASSERT_EQ(time.size(), 4u);
    EXPECT_STREQ(arm_view_as<stp_action_property>(time[1])->name(), "dwell");
    EXPECT_STREQ(arm_view_as<stp_action_property>(time[1])->description(), "finishing");
    EXPECT_STREQ(arm_view_as<stp_action_property_representation>(time[2])->name(), "dwell time");
    EXPECT_STREQ(arm_view_as<stp_action_property_representation>(time[2])->description(), "finishing");
    EXPECT_STREQ(arm_view_as<stp_representation>(time[3])->name(), "dwell time");
    // A given representation is renamed.
    auto* given = make<stp_machining_dwell_time_representation>();
    given->putStringAttr(given->getAttribute("name"), 0, "anything");
    g->put_dwell_revolution(given, false);
    EXPECT_STREQ(given->name(), "dwell revolution");
    // Without unset first both hold; a fresh object finds both.
    EXPECT_TRUE(g->isset_dwell_time());
    // Cutting_in shares the grooving root, so it must find both dwells the Grooving_finish wrote.
    auto* fresh = arm_attach<Cutting_in>(g->root());
    ASSERT_NE(fresh, nullptr);
    fresh->populate(false);
    EXPECT_EQ(obj(fresh->get_dwell_time()), time[3]);
    EXPECT_EQ(obj(fresh->get_dwell_revolution()), obj(given));
    // With unset first the other dwell is cut from the root and forgotten.
    g->put_dwell_time_replace(nullptr);
    EXPECT_FALSE(g->isset_dwell_revolution());
    EXPECT_EQ(g->get_dwell_revolution(), nullptr);
    EXPECT_TRUE(g->isset_dwell_time());
    EXPECT_NE(obj(g->get_dwell_time()), time[3]);
    // A Grooving_rough attached afterwards also reads the revolution as unset, so the cut is in
    // the design and not only in g's state.
    auto* after = arm_attach<Grooving_rough>(g->root());
    ASSERT_NE(after, nullptr);
    after->populate(false);
    EXPECT_FALSE(after->isset_dwell_revolution());
}

TEST_F(ArmTurningOperations, AHandWrittenFileIsRecognised) {
    VeskDesign* back = arm_read_fixture("turning_operations_hand.stp");
    ASSERT_NE(back, nullptr);
    // Entity #1 of the hand-written file is the grooving root; every expected value below is an
    // entity number of that file.
    VeskObject* root = arm_numbered(back, 1);
    // All three grooving classes must read the same nodes from this one root.
    for (ARMObject* o : {Grooving_finish::find(root), Grooving_rough::find(root), Cutting_in::find(root)}) {
        ASSERT_NE(o, nullptr);
        o->populate(false);
        Grooving_IF* g = o->cast_to_Grooving_IF();
        const std::string name = o->type_name();
        EXPECT_STREQ(g->get_its_id(), "G10") << name;
        EXPECT_EQ(obj(g->get_its_tool()), arm_numbered(back, 10)) << name;
        EXPECT_EQ(obj(g->get_its_technology()), arm_numbered(back, 12)) << name;
        EXPECT_EQ(obj(g->get_its_machine_functions()), arm_numbered(back, 14)) << name;
        EXPECT_EQ(obj(g->get_approach()), arm_numbered(back, 21)) << name;
        EXPECT_EQ(obj(g->get_retract()), arm_numbered(back, 27)) << name;
        EXPECT_EQ(obj(g->get_its_machining_strategy()), arm_numbered(back, 29)) << name;
        EXPECT_EQ(obj(g->get_start_point()), arm_numbered(back, 43)) << name;
        EXPECT_EQ(obj(g->get_retract_plane()), arm_numbered(back, 47)) << name;
        EXPECT_EQ(obj(g->get_allowance()), arm_numbered(back, 53)) << name;
        EXPECT_EQ(obj(g->get_dwell_time()), arm_numbered(back, 62)) << name;
        EXPECT_EQ(obj(g->get_dwell_revolution()), arm_numbered(back, 64)) << name;
        EXPECT_EQ(obj(g->get_its_tool_direction()), arm_numbered(back, 72)) << name;
        ASSERT_EQ(g->size_its_toolpath(), 3u) << name;
        // The toolpath elements come back ordered by key, 1 to 3, whatever order the file lists
        // them in; the first holds #83.
        for (uint32_t i = 0; i < 3; ++i)  // in key order
            EXPECT_EQ(g->get_its_toolpath_element(i)->key(), i + 1.0) << name;
        EXPECT_EQ(g->get_its_toolpath_element(0)->value(), arm_numbered(back, 83)) << name;
        EXPECT_EQ(g->size_its_op_security_classification(), 1u) << name;
    }
    // One dwell property holds both representations: unsetting one cuts
    // the other's path too.
    auto* g = arm_attach<Grooving_finish>(root);
    ASSERT_NE(g, nullptr);
    g->populate(false);
    // Both representations hang under one dwell property, so unsetting the time also leaves the
    // revolution unset.
    g->unset_dwell_time();
    EXPECT_FALSE(g->isset_dwell_revolution());

    // Each case gives a root's entity number, the class finder and the entity number of its
    // allowance item.
    struct Allowance {
        int root;
        ARMObject* (*find)(VeskObject*);
        int item;
    };
    for (const Allowance& a : {Allowance{200, &Threading_finish::find, 204}, Allowance{200, &Threading_rough::find, 204},
                               Allowance{300, &Facing_finish::find, 304}, Allowance{300, &Facing_rough::find, 304},
                               Allowance{400, &Contouring_finish::find, 404},
                               Allowance{400, &Contouring_rough::find, 404}}) {
        ARMObject* o = a.find(arm_numbered(back, a.root));
        ASSERT_NE(o, nullptr) << a.root;
        o->populate(false);
        ArmPathObject* e = dynamic_cast<ArmPathObject*>(o);
        // The allowance is reached by attribute name through the class info and arm_get, so one
        // loop covers threading, facing and contouring alike.
        EXPECT_EQ(e->arm_get(e->info()->attribute("allowance")), arm_numbered(back, a.item)) << o->type_name();
    }
    // The knurling root #500 shares its approach #21 with the grooving root and has no retract.
    auto* k = arm_attach<Knurling>(arm_numbered(back, 500));
    ASSERT_NE(k, nullptr);
    k->populate(false);
    EXPECT_STREQ(k->get_its_id(), "K10");
    EXPECT_EQ(obj(k->get_its_tool()), arm_numbered(back, 501));
    EXPECT_EQ(obj(k->get_approach()), arm_numbered(back, 21));
    EXPECT_FALSE(k->isset_retract());
    delete back;
}

TEST_F(ArmTurningOperations, TheFileIsWrittenAndRecognisedWhenReadBack) {
    // n counts grooving classes in table order, so Grooving_finish and Cutting_in get a dwell time
    // and Grooving_rough a dwell revolution.
    int n = 0;
    for (const OperationClass& c : kClasses) {
        ARMObject* o = c.find(root_of(c.root));
        Turning_machining_operation_IF* t = o->cast_to_Turning_machining_operation_IF();
        t->put_its_id(c.name);
        t->put_retract(nullptr, false);
        t->put_start_point(nullptr, false);
        // kArmNoKey leaves the key to the put; the read-back below expects it to be 1.
        t->new_its_toolpath_element(nullptr, kArmNoKey);
        ArmPathObject* e = dynamic_cast<ArmPathObject*>(o);
        // attribute gives a negative index for a class without an allowance, so only classes that
        // have one get it.
        if (const int a = e->info()->attribute("allowance"); a >= 0) e->arm_put(a, nullptr, false);
        if (Grooving_IF* g = o->cast_to_Grooving_IF()) {
            if (++n % 2) g->put_dwell_time(nullptr, false);
            else g->put_dwell_revolution(nullptr, false);
        }
    }
    bool ok = false;
    // captureMessages keeps the save's messages out of the test output while the result is kept
    // for the assertion.
    captureMessages([&] { ok = arm_save(design_); });
    ASSERT_TRUE(ok);
    // p21_check returns an empty string when the written file conforms to the schema.
    EXPECT_EQ(p21_check(readFile(dir_ / file_), aim_schema_design()), "");
    expect_golden(dir_ / file_, "turning_operations.stp");

    VeskDesign* back = arm_read_fixture("turning_operations.stp");
    ASSERT_NE(back, nullptr);
    int seen = 0;
    VeskCursor cursor;
    cursor.traverse(back);
    // Each turning_type_operation read back is matched to its row through its name, which
    // put_its_id set to the class name.
    while (VeskObject* o = cursor.next()) {
        if (!arm_view_as<stp_turning_type_operation>(o)) continue;
        const std::string id = arm_view_as<stp_action_method>(o)->name();
        for (const OperationClass& c : kClasses) {
            if (id != c.name) continue;
            ++seen;
            ARMObject* a = c.find(o);
            ASSERT_NE(a, nullptr) << c.name;
            a->populate(false);
            Turning_machining_operation_IF* t = a->cast_to_Turning_machining_operation_IF();
            EXPECT_TRUE(t->isset_retract()) << c.name;
            EXPECT_TRUE(t->isset_start_point()) << c.name;
            EXPECT_EQ(t->size_its_toolpath(), 1u) << c.name;
            EXPECT_EQ(t->get_its_toolpath_element(0)->key(), 1.0) << c.name;
            if (Grooving_IF* g = a->cast_to_Grooving_IF()) {
                // Each grooving operation was given exactly one of the two dwells, so exactly one
                // must read as set.
                EXPECT_NE(g->isset_dwell_time(), g->isset_dwell_revolution()) << c.name;
            }
        }
    }
    // Ten means every row's operation was written, read back and recognised once.
    EXPECT_EQ(seen, 10);
    delete back;
}

}  // namespace
