// The dimension classes: a file written by hand read as the searches say
// (every class on the roots it accepts), the words their puts write, the
// identifier's assignment and role, the exclusive value and tolerance
// forms, the back pointers of applied, origin and target shape aspects,
// the texts a find accepts, the orientation's placements, the value range
// told apart from the other groups' representations, the major angle, and
// the golden files of the size and location groups read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arm/dimensions/angular_location_dimension.h"
#include "arm/dimensions/angular_size_dimension.h"
#include "arm/dimensions/curved_distance_dimension.h"
#include "arm/dimensions/curved_size_dimension.h"
#include "arm/dimensions/diameter_size_dimension.h"
#include "arm/dimensions/directed_angular_location_dimension.h"
#include "arm/dimensions/directed_curved_distance_dimension.h"
#include "arm/dimensions/directed_linear_distance_dimension.h"
#include "arm/dimensions/height_size_dimension.h"
#include "arm/dimensions/length_size_dimension.h"
#include "arm/dimensions/linear_distance_dimension.h"
#include "arm/dimensions/radial_size_dimension.h"
#include "arm/dimensions/thickness_size_dimension.h"
#include "arm/dimensions/width_size_dimension.h"
#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/arm_save.h"
#include "arm/properties/properties.h"
#include "arm_golden.h"
#include "vesk/cursor.h"
#include "vesk/formats/format_registry.h"

namespace {

using Find = ARMObject* (*)(VeskObject*);

class ArmDimensions : public ArmClassTest {
protected:
    ArmDimensions() : ArmClassTest("dimensions.stp") {}

    // The engine object behind an ARM object, and an attribute's value by name.
    static ArmPathObject* engine(ARMObject* o) { return dynamic_cast<ArmPathObject*>(o); }
    static VeskObject* get(ARMObject* o, const char* attr) {
        ArmPathObject* e = engine(o);
        return e->arm_get(e->info()->attribute(attr));
    }
    static bool isset(ARMObject* o, const char* attr) {
        ArmPathObject* e = engine(o);
        return e->arm_isset(e->info()->attribute(attr));
    }
    // The texts of a dimension's notes, sorted.
    static std::vector<std::string> notes(Geometric_dimension_IF* g) {
        std::vector<std::string> out;
        for (uint32_t i = 0; i < g->size_notes(); ++i)
            if (ArmPathElement* e = g->get_notes_element(i); e->isset()) out.push_back(text(e->value(), "description"));
        std::sort(out.begin(), out.end());
        return out;
    }
    static uint32_t back_pointers(const char* cls, VeskObject* target) {
        ArmBackPtr* b = arm_back_pointers(arm_back_pointer_code(cls), target);
        return b ? b->count() : 0;
    }
    std::map<int32_t, VeskObject*> read_fixture(const char* name) {
        captureMessages([&] { read_ = vesk_read_file((std::string(VESK_TEST_FIXTURES) + "/" + name).c_str()); });
        std::map<int32_t, VeskObject*> out;
        if (!read_) return out;
        VeskCursor cursor;
        cursor.traverse(read_);
        while (VeskObject* o = cursor.next()) out[static_cast<int32_t>(o->entityNumber())] = o;
        return out;
    }
    ArmPathObject* fresh(const ArmClassDef* def) {
        return def->create_for_root(arm_engine_new_root(def, design_), false);
    }
    void TearDown() override {
        delete read_;
        ArmClassTest::TearDown();
    }

    // Saves the design, compares it with the golden file, reads it back and
    // populates a fresh object of each class over its root: every attribute
    // set as on the object written, every text the same; gives the fresh
    // objects (the read design lives until the test ends).
    std::vector<ArmPathObject*> save_and_recognise(const std::vector<ArmPathObject*>& made, const char* golden) {
        return arm_save_and_recognise(design_, dir_ / "dimensions.stp", golden, made, &read_);
    }

    VeskDesign* read_ = nullptr;
};

TEST_F(ArmDimensions, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    std::map<int32_t, VeskObject*> n = read_fixture("dimensions_elsewhere.stp");
    ASSERT_FALSE(n.empty());

    // One dimensional_size_with_path read by each class on that root: the
    // words are never tested. The identifier whose role is "Size id" is no
    // identifier; "Dimensional note" is no note; the range is the one
    // representation that is no other group's (not the envelope marker, not
    // a note's, not the measure item's).
    for (Find find : {&Thickness_size_dimension::find, &Width_size_dimension::find, &Length_size_dimension::find,
                      &Height_size_dimension::find}) {
        ARMObject* o = find(n[1]);
        ASSERT_NE(o, nullptr);
        o->populate();
        Geometric_dimension_IF* g = o->cast_to_Geometric_dimension_IF();
        Size_dimension_IF* s = o->cast_to_Size_dimension_IF();
        ASSERT_TRUE(g && s);
        EXPECT_STREQ(g->get_id(), "W-1") << o->type_name();
        EXPECT_EQ(number(s->get_applied_to()), 2) << o->type_name();
        EXPECT_EQ(number(get(o, "used_path")), 6) << o->type_name();
        EXPECT_EQ(number(g->get_dimension_value_tolerance()), 13) << o->type_name();
        EXPECT_EQ(number(g->get_dimension_value_range()), 17) << o->type_name();
        EXPECT_TRUE(s->isset_envelope_principle()) << o->type_name();
        EXPECT_EQ(notes(g), (std::vector<std::string>{"first note", "second note"})) << o->type_name();
        EXPECT_EQ(number(g->get_plus_minus_limitation()), 24) << o->type_name();
        EXPECT_EQ(number(g->get_limits_and_fits_limitation()), 28) << o->type_name();
        EXPECT_EQ(text(n[1], "name"), "wall");  // find writes nothing
    }
    // Every size dimension on a dimensional_size takes the radius type's
    // representation for no range; the radial one reads the lower-case type.
    for (Find find : {&Radial_size_dimension::find, &Diameter_size_dimension::find, &Curved_size_dimension::find}) {
        ARMObject* o = find(n[30]);
        ASSERT_NE(o, nullptr);
        o->populate();
        EXPECT_FALSE(o->cast_to_Geometric_dimension_IF()->isset_dimension_value_range()) << o->type_name();
        EXPECT_FALSE(o->cast_to_Size_dimension_IF()->isset_applied_to()) << o->type_name();
        EXPECT_EQ(text(n[30], "name"), "r");
    }
    ARMObject* radial = Radial_size_dimension::find(n[30]);
    radial->populate();
    EXPECT_STREQ(radial->cast_to_Radial_size_dimension_IF()->get_radius_type(), "adjoining");

    ARMObject* angular = Angular_size_dimension::find(n[40]);
    ASSERT_NE(angular, nullptr);
    angular->populate();
    Angular_size_dimension_IF* a = angular->cast_to_Angular_size_dimension_IF();
    EXPECT_EQ(a->get_major_angle(), 1);  // .LARGE.
    EXPECT_STREQ(a->get_full(), "half angle");  // "angle_type" names no angle type
    ARMObject* b_found = Angular_size_dimension::find(n[45]);
    ASSERT_NE(b_found, nullptr);
    Angular_size_dimension_IF* b = b_found->cast_to_Angular_size_dimension_IF();
    b->populate();
    EXPECT_FALSE(b->isset_major_angle());
    EXPECT_EQ(b->get_major_angle(), -1);
    EXPECT_FALSE(b->isset_full());

    // The location dimensions: identifier and description on the root, the
    // axis placement named exactly "orientation" (not the axis1 placement,
    // not "Orientation"), whatever the property's name.
    for (Find find : {&Angular_location_dimension::find, &Directed_angular_location_dimension::find}) {
        ARMObject* o = find(n[50]);
        ASSERT_NE(o, nullptr);
        o->populate();
        Location_dimension_IF* l = o->cast_to_Location_dimension_IF();
        EXPECT_STREQ(o->cast_to_Geometric_dimension_IF()->get_id(), "A-1");
        EXPECT_STREQ(l->get_description(), "between faces");
        EXPECT_EQ(number(l->get_origin()), 51);
        EXPECT_EQ(number(l->get_target()), 52);
        EXPECT_EQ(number(o->cast_to_Angular_location_dimension_IF()->get_orientation()), 57) << o->type_name();
        EXPECT_EQ(number(o->cast_to_Geometric_dimension_IF()->get_dimension_value_tolerance()), 62);
        EXPECT_FALSE(o->cast_to_Geometric_dimension_IF()->isset_dimension_value_range());
    }
    for (Find find : {&Linear_distance_dimension::find, &Directed_linear_distance_dimension::find}) {
        ARMObject* o = find(n[70]);
        ASSERT_NE(o, nullptr);
        o->populate();
        EXPECT_STREQ(o->cast_to_Geometric_dimension_IF()->get_id(), "L-1");
        EXPECT_FALSE(o->cast_to_Location_dimension_IF()->isset_description());
        EXPECT_EQ(number(o->cast_to_Location_dimension_IF()->get_target()), 71);
        EXPECT_EQ(number(o->cast_to_Linear_distance_dimension_IF()->get_orientation()), 75) << o->type_name();
    }
    for (Find find : {&Curved_distance_dimension::find, &Directed_curved_distance_dimension::find}) {
        ARMObject* o = find(n[80]);
        ASSERT_NE(o, nullptr);
        o->populate();
        EXPECT_EQ(number(o->cast_to_Curved_distance_dimension_IF()->get_used_path()), 84) << o->type_name();
        EXPECT_STREQ(o->cast_to_Geometric_dimension_IF()->get_id(), "C-1");
    }
    // Origin #51 is the origin of the three location roots; each object
    // found over them is listed on it once.
    EXPECT_EQ(back_pointers(kArmInverseOrigin, n[51]), 6u);
    EXPECT_EQ(back_pointers(kArmInverseTarget, n[52]), 4u);
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, n[2]), 4u);
}

TEST_F(ArmDimensions, FindCallbacksTestTheRootTypeOnly) {
    std::map<int32_t, VeskObject*> n = read_fixture("dimensions_elsewhere.stp");
    ASSERT_FALSE(n.empty());
    struct Case {
        Find find;
        int32_t root;
        bool accepted;
    } cases[] = {
        {&Diameter_size_dimension::find, 1, true},          {&Height_size_dimension::find, 30, false},
        {&Radial_size_dimension::find, 40, true},           {&Angular_size_dimension::find, 30, false},
        {&Angular_location_dimension::find, 50, true},      {&Angular_location_dimension::find, 70, false},
        {&Directed_angular_location_dimension::find, 85, false}, {&Linear_distance_dimension::find, 85, true},
        {&Linear_distance_dimension::find, 80, true},       {&Directed_linear_distance_dimension::find, 80, true},
        {&Directed_linear_distance_dimension::find, 85, false}, {&Curved_distance_dimension::find, 85, false},
        {&Curved_distance_dimension::find, 80, true},       {&Directed_curved_distance_dimension::find, 70, false},
        {&Thickness_size_dimension::find, 50, false},       {&Width_size_dimension::find, 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.find(n[c.root]) != nullptr, c.accepted) << "root #" << c.root;
    EXPECT_EQ(Linear_distance_dimension::find(nullptr), nullptr);
}

// The words each class writes into what its puts make, and the root texts
// create_for_root writes when asked.
TEST_F(ArmDimensions, PutsNameWhatTheyMakeWithTheClassWord) {
    struct Case {
        const ArmClassDef* def;
        const char* word;
        const char* root_name;  // written by create_for_root(root, true); null: none
    } cases[] = {
        {&arm_engine_def_Thickness_size_dimension, "thickness size", nullptr},
        {&arm_engine_def_Width_size_dimension, "width", nullptr},
        {&arm_engine_def_Length_size_dimension, "length", nullptr},
        {&arm_engine_def_Height_size_dimension, "height", nullptr},
        {&arm_engine_def_Radial_size_dimension, "radius", "radius"},
        {&arm_engine_def_Diameter_size_dimension, "diameter", "diameter"},
        {&arm_engine_def_Curved_size_dimension, "curve length", "curve length"},
        {&arm_engine_def_Angular_size_dimension, "", nullptr},
        {&arm_engine_def_Angular_location_dimension, "", nullptr},
        {&arm_engine_def_Directed_angular_location_dimension, "", nullptr},
        {&arm_engine_def_Linear_distance_dimension, "linear distance", nullptr},
        {&arm_engine_def_Directed_linear_distance_dimension, "linear distance", nullptr},
        {&arm_engine_def_Curved_distance_dimension, "curved distance", nullptr},
        {&arm_engine_def_Directed_curved_distance_dimension, "curved distance", nullptr},
    };
    for (const Case& c : cases) {
        ArmPathObject* o = c.def->create_for_root(arm_engine_new_root(c.def, design_), true);
        EXPECT_EQ(text(o->root(), "name"), c.root_name ? c.root_name : "<null>") << c.def->name;
        const ArmClassInfo* info = o->info();
        const int value = info->attribute("dimension_value_tolerance");
        o->arm_put(value, nullptr, false);
        EXPECT_EQ(text(o->arm_get(value), "name"), c.word) << c.def->name;
        for (const char* aspect : {"applied_to", "origin", "target"}) {
            const int a = info->attribute(aspect);
            if (a < 0) continue;
            o->arm_put(a, nullptr, false);
            EXPECT_EQ(text(o->arm_get(a), "name"), c.word) << c.def->name << "." << aspect;
            EXPECT_EQ(text(o->arm_get(a), "description"), "") << c.def->name << "." << aspect;
        }
        if (const int p = info->attribute("used_path"); p >= 0) {
            o->arm_put(p, nullptr, false);
            ListOfVeskObject list(0);
            std::vector<VeskObject*> nodes = path(o->arm_get_path(p, &list));
            ASSERT_EQ(nodes.size(), 5u) << c.def->name;
            EXPECT_EQ(text(nodes[1], "name"), c.word) << c.def->name;  // the path's shape aspect
            EXPECT_EQ(text(nodes[2], "name"), c.word) << c.def->name;  // its property
            EXPECT_EQ(ref(o->root(), "path"), nodes[1]);
        }
        // A given value keeps its own name.
        auto* item = make<stp_measure_representation_item>();
        item->putStringAttr(item->getAttribute("name"), 0, "mine");
        o->arm_put(value, item, true);
        EXPECT_EQ(text(o->arm_get(value), "name"), "mine") << c.def->name;
    }
}

TEST_F(ArmDimensions, TheSizeIdentifierIsAnAssignmentWhoseRoleStaysKnown) {
    ARMObject* d_found = Diameter_size_dimension::find(make<stp_dimensional_size>());
    ASSERT_NE(d_found, nullptr);
    auto* d = d_found->cast_to_Geometric_dimension_IF();
    d->put_id("D-1");
    d->put_id("D-2");
    EXPECT_EQ(countExact<stp_applied_identification_assignment>(design_), 1);
    EXPECT_EQ(countExact<stp_identification_role>(design_), 1);
    EXPECT_STREQ(d->get_id(), "D-2");
    ListOfVeskObject list(0);
    std::vector<VeskObject*> first = path(d->get_id_path(&list));
    ASSERT_EQ(first.size(), 2u);  // the root and the assignment: the role is off the path
    VeskObject* role = ref(first[1], "role");
    EXPECT_EQ(text(role, "name"), "size id");

    // After an unset the assignment no longer holds the root; a new put makes
    // a second assignment on the kept role.
    d->unset_id();
    EXPECT_FALSE(d->isset_id());
    d->put_id("D-3");
    EXPECT_EQ(countExact<stp_applied_identification_assignment>(design_), 2);
    EXPECT_EQ(countExact<stp_identification_role>(design_), 1);
    std::vector<VeskObject*> second = path(d->get_id_path(&list));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[1], first[1]);
    EXPECT_EQ(ref(second[1], "role"), role);
    ARMObject* fresh_found = Diameter_size_dimension::find(second[0]);
    ASSERT_NE(fresh_found, nullptr);
    auto* fresh = fresh_found->cast_to_Geometric_dimension_IF();
    EXPECT_TRUE(fresh->find_id(false));
    EXPECT_STREQ(fresh->get_id(), "D-3");

    // A location dimension's identifier is the root's name: no assignment.
    auto* root = make<stp_dimensional_location>();
    ARMObject* l_found = Linear_distance_dimension::find(root);
    ASSERT_NE(l_found, nullptr);
    auto* l = l_found->cast_to_Geometric_dimension_IF();
    l->put_id("L-9");
    EXPECT_EQ(text(root, "name"), "L-9");
    EXPECT_EQ(countExact<stp_applied_identification_assignment>(design_), 2);
    EXPECT_EQ(path(l->get_id_path(&list)), (std::vector<VeskObject*>{root}));
    l->unset_id();
    EXPECT_EQ(text(root, "name"), "<null>");
}

// Value and range, and the two limitations, are forms of one value: a put
// that replaces cuts the other form; one that keeps leaves both.
TEST_F(ArmDimensions, ThePutsThatReplaceCutTheOtherForm) {
    for (const ArmClassDef* def : {&arm_engine_def_Height_size_dimension, &arm_engine_def_Curved_distance_dimension}) {
        ArmPathObject* o = fresh(def);
        const ArmClassInfo* i = o->info();
        struct Pair {
            const char* a;
            const char* b;
        } pairs[] = {{"dimension_value_tolerance", "dimension_value_range"},
                     {"limits_and_fits_limitation", "plus_minus_limitation"}};
        for (const Pair& p : pairs) {
            const int a = i->attribute(p.a), b = i->attribute(p.b);
            o->arm_put(a, nullptr, true);
            o->arm_put(b, nullptr, false);
            EXPECT_TRUE(o->arm_isset(a) && o->arm_isset(b)) << def->name << " " << p.b;
            ListOfVeskObject list(0);
            VeskObject* cut = path(o->arm_get_path(a, &list))[1];  // the characteristic or tolerance of a
            o->arm_put(b, nullptr, true);
            EXPECT_FALSE(o->arm_isset(a)) << def->name << " " << p.a;
            EXPECT_TRUE(o->arm_isset(b)) << def->name << " " << p.b;
            EXPECT_EQ(ref(cut, std::string(p.a) == "dimension_value_tolerance" ? "dimension" : "toleranced_dimension"),
                      nullptr)
                << def->name;
            o->arm_put(a, nullptr, true);
            EXPECT_FALSE(o->arm_isset(b)) << def->name << " " << p.b;
        }
        // Each form has a characteristic or tolerance of its own.
        EXPECT_EQ(countExact<stp_plus_minus_tolerance>(design_) % 2, 0);
    }
}

// A shape aspect that a size dimension and a surface texture parameter
// both apply to keeps one record of each class, apart.
TEST_F(ArmDimensions, EachAppliedToKeepsItsOwnBackPointerClass) {
    ASSERT_STRNE(kArmInverseSizeAppliedTo, kArmInverseSurfaceTextureAppliedTo);
    auto* sa = make<stp_shape_aspect>();
    ARMObject* s_found = Width_size_dimension::find(make<stp_dimensional_size_with_path>());
    ASSERT_NE(s_found, nullptr);
    auto* s = s_found->cast_to_Size_dimension_IF();
    auto* t = Surface_texture_parameter::find(make<stp_surface_texture_representation>())
                  ->cast_to_class_Surface_texture_parameter();
    s->put_applied_to(sa, false);
    t->put_applied_to(sa, false);
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, sa), 1u);
    EXPECT_EQ(back_pointers(kArmInverseSurfaceTextureAppliedTo, sa), 1u);
    t->unset_applied_to();
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, sa), 1u);
    EXPECT_EQ(back_pointers(kArmInverseSurfaceTextureAppliedTo, sa), 0u);
}

TEST_F(ArmDimensions, BackPointersFollowTheAppliedOriginAndTargetShapeAspects) {
    auto* sa = make<stp_shape_aspect>();
    auto* sb = make<stp_shape_aspect>();
    ARMObject* s_found = Width_size_dimension::find(make<stp_dimensional_size_with_path>());
    ASSERT_NE(s_found, nullptr);
    auto* s = s_found->cast_to_Size_dimension_IF();
    s->put_applied_to(sa, false);
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, sa), 1u);
    s->put_applied_to(sb, false);
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, sa), 0u);
    EXPECT_EQ(back_pointers(kArmInverseSizeAppliedTo, sb), 1u);
    EXPECT_EQ(ref(s->root(), "applies_to"), sb);

    auto* l = Directed_curved_distance_dimension::find(
                  make<stp_dimensional_location_with_path_and_directed_dimensional_location>())
                  ->cast_to_Location_dimension_IF();
    l->put_origin(sa, false);
    l->put_target(sa, false);
    EXPECT_EQ(back_pointers(kArmInverseOrigin, sa), 1u);
    EXPECT_EQ(back_pointers(kArmInverseTarget, sa), 1u);
    l->put_origin(sb, false);
    EXPECT_EQ(back_pointers(kArmInverseOrigin, sa), 0u);
    EXPECT_EQ(back_pointers(kArmInverseOrigin, sb), 1u);
    EXPECT_EQ(ref(l->root(), "relating_shape_aspect"), sb);
    // A path of three instances, or of another type, binds nothing.
    EXPECT_FALSE(l->bind_target(as_list({l->root(), sb, sb})));
    EXPECT_FALSE(l->bind_target(as_list({l->root(), make<stp_representation>()})));
    EXPECT_EQ(l->get_target(), sa);
    l->unset_origin();
    EXPECT_EQ(back_pointers(kArmInverseOrigin, sb), 0u);
    EXPECT_EQ(ref(l->root(), "relating_shape_aspect"), nullptr);
    EXPECT_EQ(text(sb, "name"), "<null>");  // the shape aspect stays as it was
}

// Texts the puts store whatever they are, and the finds accept only whole,
// case-sensitive known values.
TEST_F(ArmDimensions, TheTypeTextsAreFoundOnlyWhenKnown) {
    struct Case {
        const char* text;
        bool radius;  // found as a radius type
        bool angle;   // found as an angle type
    } cases[] = {{"centred", true, false},    {"adjoining", true, false},  {"Centred", false, false},
                 {"centred ", false, false},  {"full angle", false, true}, {"half angle", false, true},
                 {"Half angle", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        ARMObject* r_found = Radial_size_dimension::find(make<stp_dimensional_size>());
        ASSERT_NE(r_found, nullptr);
        auto* r = r_found->cast_to_Radial_size_dimension_IF();
        r->put_radius_type(c.text);
        EXPECT_TRUE(r->isset_radius_type()) << c.text;
        ARMObject* r2_found = Radial_size_dimension::find(r->root());
        ASSERT_NE(r2_found, nullptr);
        auto* r2 = r2_found->cast_to_Radial_size_dimension_IF();
        EXPECT_EQ(r2->find_radius_type(false), c.radius) << c.text;

        ARMObject* a_found = Angular_size_dimension::find(make<stp_angular_size>());
        ASSERT_NE(a_found, nullptr);
        auto* a = a_found->cast_to_Angular_size_dimension_IF();
        a->put_full(c.text);
        EXPECT_STREQ(a->get_full(), c.text);
        ARMObject* a2_found = Angular_size_dimension::find(a->root());
        ASSERT_NE(a2_found, nullptr);
        auto* a2 = a2_found->cast_to_Angular_size_dimension_IF();
        EXPECT_EQ(a2->find_full(false), c.angle) << c.text;
    }
    // A second put reuses the three instances.
    ARMObject* r_found = Radial_size_dimension::find(make<stp_dimensional_size>());
    ASSERT_NE(r_found, nullptr);
    auto* r = r_found->cast_to_Radial_size_dimension_IF();
    const int items = countExact<stp_descriptive_representation_item>(design_);
    r->put_radius_type("centred");
    r->put_radius_type("adjoining");
    EXPECT_EQ(countExact<stp_descriptive_representation_item>(design_), items + 1);
    ListOfVeskObject list(0);
    std::vector<VeskObject*> p = path(r->get_radius_type_path(&list));
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(text(p[3], "name"), "radius type");
    EXPECT_EQ(text(p[3], "description"), "adjoining");
}

TEST_F(ArmDimensions, TheOrientationIsAnAxisPlacementNamedOrientation) {
    auto* root = make<stp_directed_dimensional_location>();
    ARMObject* l_found = Directed_linear_distance_dimension::find(root);
    ASSERT_NE(l_found, nullptr);
    auto* l = l_found->cast_to_Linear_distance_dimension_IF();
    // Without a placement the put makes an axis placement, which a fresh
    // object finds again.
    l->put_orientation(nullptr, false);
    ASSERT_TRUE(l->isset_orientation());
    EXPECT_EQ(className(l->get_orientation()), "axis2_placement_3d");
    EXPECT_EQ(text(l->get_orientation(), "name"), "orientation");
    ARMObject* again_found = Linear_distance_dimension::find(root);
    ASSERT_NE(again_found, nullptr);
    auto* again = again_found->cast_to_Linear_distance_dimension_IF();
    EXPECT_TRUE(again->find_orientation(false));
    EXPECT_EQ(again->get_orientation(), l->get_orientation());
    ListOfVeskObject list(0);
    std::vector<VeskObject*> p = path(l->get_orientation_path(&list));
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(text(p[1], "name"), "orientation");
    EXPECT_EQ(text(p[1], "description"), "");

    // A given 2D placement is renamed and found; a bare placement is set
    // but not found again, though bind takes it.
    auto* p2 = make<stp_axis2_placement_2d>();
    p2->putStringAttr(p2->getAttribute("name"), 0, "mine");
    ARMObject* a_found = Angular_location_dimension::find(make<stp_angular_location>());
    ASSERT_NE(a_found, nullptr);
    auto* a = a_found->cast_to_Angular_location_dimension_IF();
    a->put_orientation(p2, false);
    EXPECT_EQ(text(p2, "name"), "orientation");
    ARMObject* found_angular_location_dimension = Angular_location_dimension::find(a->root());
    ASSERT_NE(found_angular_location_dimension, nullptr);
    EXPECT_TRUE(
        found_angular_location_dimension->cast_to_Angular_location_dimension_IF()->find_orientation(
            false));
    auto* bare = make<stp_placement>();
    ARMObject* b_found = Angular_location_dimension::find(make<stp_angular_location>());
    ASSERT_NE(b_found, nullptr);
    auto* b = b_found->cast_to_Angular_location_dimension_IF();
    b->put_orientation(bare, false);
    EXPECT_TRUE(b->isset_orientation());
    ARMObject* b2_found = Angular_location_dimension::find(b->root());
    ASSERT_NE(b2_found, nullptr);
    auto* b2 = b2_found->cast_to_Angular_location_dimension_IF();
    EXPECT_FALSE(b2->find_orientation(false));
    EXPECT_TRUE(b2->bind_orientation(as_list(path(b->get_orientation_path(&list)))));
    EXPECT_EQ(b2->get_orientation(), bare);
    // After an unset the property no longer names the root.
    b->unset_orientation();
    ARMObject* found_angular_location_dimension2 = Angular_location_dimension::find(b->root());
    ASSERT_NE(found_angular_location_dimension2, nullptr);
    EXPECT_FALSE(found_angular_location_dimension2->cast_to_Angular_location_dimension_IF()
                     ->isset_orientation());
}

// The envelope marker, a note or a radius type hangs in a representation
// that holds no measure item: none of them is read back as a value range.
TEST_F(ArmDimensions, TheRangeIsNoOtherGroupsRepresentation) {
    auto* r = Radial_size_dimension::find(make<stp_dimensional_size>());
    r->cast_to_Size_dimension_IF()->set_envelope_principle();
    r->cast_to_Size_dimension_IF()->set_envelope_principle();
    EXPECT_EQ(countExact<stp_dimensional_characteristic_representation>(design_), 1);
    r->cast_to_Geometric_dimension_IF()->new_notes_element("see drawing");
    r->cast_to_Radial_size_dimension_IF()->put_radius_type("centred");
    ARMObject* f_found = Radial_size_dimension::find(r->root());
    ASSERT_NE(f_found, nullptr);
    auto* f = f_found->cast_to_Geometric_dimension_IF();
    EXPECT_FALSE(f->find_dimension_value_range(false));
    // A range of its own is found beside them.
    r->cast_to_Geometric_dimension_IF()->put_dimension_value_range(nullptr, false);
    EXPECT_TRUE(f->find_dimension_value_range(false));
    EXPECT_EQ(f->get_dimension_value_range(), r->cast_to_Geometric_dimension_IF()->get_dimension_value_range());
    EXPECT_TRUE(f->cast_to_Size_dimension_IF()->find_envelope_principle(false));
    EXPECT_EQ(f->find_all_notes(false), 1);
    EXPECT_EQ(notes(f), (std::vector<std::string>{"see drawing"}));
}

TEST_F(ArmDimensions, NotesHaveTheirOwnInstancesAndTheirTexts) {
    auto* g = Curved_distance_dimension::find(make<stp_dimensional_location_with_path>())
                  ->cast_to_Geometric_dimension_IF();
    ArmPathElement* e1 = g->new_notes_element("first");
    ArmPathElement* e2 = g->new_notes_element("second");
    ASSERT_TRUE(e1 && e2 && e1->isset() && e2->isset());
    EXPECT_EQ(text(e1->value(), "name"), "dimensional note");
    EXPECT_EQ(text(e2->value(), "description"), "second");
    EXPECT_EQ(countExact<stp_dimensional_characteristic_representation>(design_), 2);
    EXPECT_EQ(countExact<stp_shape_dimension_representation>(design_), 2);
    ListOfVeskObject list(0);
    e1->get_path(list);
    ASSERT_EQ(list.count(), 4u);
    EXPECT_EQ(text(static_cast<VeskObject*>(list.getRaw(2)), "name"), "");
    EXPECT_NE(g->notes_report().text(), nullptr);
    EXPECT_NE(std::string(g->notes_report().text()).find("NOTES [*]"), std::string::npos) << g->notes_report().text();
    g->remove_notes_element(e1);
    EXPECT_EQ(notes(g), (std::vector<std::string>{"second"}));
}

// A note is its text: one whose item holds no text is not set, so it is
// neither claimed nor kept by refresh, and it displays as unset.
TEST_F(ArmDimensions, ANoteWithoutTextIsNotSet) {
    ARMObject* w_found = Width_size_dimension::find(make<stp_dimensional_size_with_path>());
    ASSERT_NE(w_found, nullptr);
    auto* w = w_found->cast_to_class_Width_size_dimension();
    ArmPathElement* kept = w->new_notes_element("kept");
    ArmPathElement* blank = w->new_notes_element(nullptr);
    ASSERT_TRUE(kept && blank);
    EXPECT_TRUE(blank->isset());  // made with the empty text
    arm_view_as<stp_descriptive_representation_item>(blank->value())->description(nullptr);
    EXPECT_FALSE(blank->isset());
    testing::internal::CaptureStdout();
    blank->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "    Notes: [*] <UNSET>\n");
    w->claim_objects();
    auto owns = [&](VeskObject* o) {
        for (uint32_t i = 0; i < w->owned.count(); ++i)
            if (w->owned.getRaw(i) == o) return true;
        return false;
    };
    EXPECT_TRUE(owns(kept->value()));
    EXPECT_FALSE(owns(blank->value()));
    w->refresh();
    ASSERT_EQ(w->size_notes(), 1u);
    EXPECT_EQ(w->get_notes_element(0), kept);
}

TEST_F(ArmDimensions, TheMajorAngleIsTheRootsAngleSelection) {
    auto* root = make<stp_angular_size>();
    ARMObject* a_found = Angular_size_dimension::find(root);
    ASSERT_NE(a_found, nullptr);
    auto* a = a_found->cast_to_Angular_size_dimension_IF();
    EXPECT_FALSE(a->isset_major_angle());
    EXPECT_EQ(a->get_major_angle(), -1);
    EXPECT_EQ(std::string(a->major_angle_report().text() ? a->major_angle_report().text() : ""), "");
    a->put_major_angle(2);
    EXPECT_TRUE(a->isset_major_angle());
    EXPECT_EQ(root->getIntegerAttr(root->getAttribute("angle_selection"), 0), 2);
    ListOfVeskObject list(0);
    EXPECT_EQ(path(a->get_major_angle_path(&list)), (std::vector<VeskObject*>{root}));
    a->unset_major_angle();
    EXPECT_FALSE(a->isset_major_angle());
    EXPECT_EQ(root->getIntegerAttr(root->getAttribute("angle_selection"), 0), -1);
}

// One golden file per group: every class with every attribute put, saved,
// compared, read back and recognised on a fresh object.

TEST_F(ArmDimensions, TheSizeGroupFileIsWrittenReadBackAndRecognised) {
    std::vector<ArmPathObject*> made;
    for (const ArmClassDef* def :
         {&arm_engine_def_Thickness_size_dimension, &arm_engine_def_Width_size_dimension,
          &arm_engine_def_Length_size_dimension, &arm_engine_def_Height_size_dimension,
          &arm_engine_def_Radial_size_dimension, &arm_engine_def_Diameter_size_dimension,
          &arm_engine_def_Curved_size_dimension, &arm_engine_def_Angular_size_dimension}) {
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        ARMObject* a = o;
        Geometric_dimension_IF* g = a->cast_to_Geometric_dimension_IF();
        Size_dimension_IF* s = a->cast_to_Size_dimension_IF();
        g->put_id((std::string(def->name) + " id").c_str());
        g->put_dimension_value_tolerance(nullptr, false);
        g->put_plus_minus_limitation(nullptr, false);
        g->new_notes_element("a note");
        s->set_envelope_principle();
        s->put_applied_to(nullptr, false);
        if (const int p = o->info()->attribute("used_path"); p >= 0) o->arm_put(p, nullptr, false);
        made.push_back(o);
    }
    ARMObject* diameter = made[5];
    ARMObject* curved = made[6];
    ARMObject* radial = made[4];
    ARMObject* angular = made[7];
    diameter->cast_to_Geometric_dimension_IF()->put_dimension_value_range(nullptr, false);
    curved->cast_to_Geometric_dimension_IF()->put_limits_and_fits_limitation(nullptr, true);
    radial->cast_to_Radial_size_dimension_IF()->put_radius_type("centred");
    angular->cast_to_Angular_size_dimension_IF()->put_full("full angle");
    angular->cast_to_Angular_size_dimension_IF()->put_major_angle(0);
    ASSERT_EQ(save_and_recognise(made, "dimensions_size.stp").size(), made.size());
}

TEST_F(ArmDimensions, TheLocationGroupFileIsWrittenReadBackAndRecognised) {
    std::vector<ArmPathObject*> made;
    auto* datum = make<stp_shape_aspect>();
    datum->putStringAttr(datum->getAttribute("name"), 0, "datum face");
    datum->putStringAttr(datum->getAttribute("description"), 0, "");
    for (const ArmClassDef* def :
         {&arm_engine_def_Angular_location_dimension, &arm_engine_def_Directed_angular_location_dimension,
          &arm_engine_def_Linear_distance_dimension, &arm_engine_def_Directed_linear_distance_dimension,
          &arm_engine_def_Curved_distance_dimension, &arm_engine_def_Directed_curved_distance_dimension}) {
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        ARMObject* a = o;
        Geometric_dimension_IF* g = a->cast_to_Geometric_dimension_IF();
        Location_dimension_IF* l = a->cast_to_Location_dimension_IF();
        g->put_id(def->name);
        l->put_description("from the datum face");
        l->put_origin(datum, false);
        l->put_target(nullptr, false);
        g->put_dimension_value_range(nullptr, false);
        g->put_limits_and_fits_limitation(nullptr, false);
        g->new_notes_element("a note");
        for (const char* own : {"orientation", "used_path"})
            if (const int p = o->info()->attribute(own); p >= 0) o->arm_put(p, nullptr, false);
        made.push_back(o);
    }
    std::vector<ArmPathObject*> found = save_and_recognise(made, "dimensions_location.stp");
    ASSERT_EQ(found.size(), made.size());
    for (ARMObject* f : found)
        EXPECT_EQ(text(f->cast_to_Location_dimension_IF()->get_origin(), "name"), "datum face");
}

}  // namespace
