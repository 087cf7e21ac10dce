// The geometric tolerances: a file written by hand read as the searches
// say (the roots each find accepts, the qualifiers and datum systems that
// are no values, the aspect and placement an affected plane is known by,
// the runout angle through its zone), the measure that tolerance value
// and significant digits share, the applied shape aspect's select, the
// datum references in the root's datum system, the affected plane's chain,
// the runout angle's zone, the order of the owned instances, and the
// golden file of all fifteen classes read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/arm_save.h"
#include "arm/tolerances_and_approvals/tolerance_attributes.h"
#include "arm_golden.h"
#include "vesk/cursor.h"
#include "vesk/formats/format_registry.h"

namespace {

using Find = ARMObject* (*)(VeskObject*);

class ArmTolerances : public ArmClassTest {
protected:
    ArmTolerances() : ArmClassTest("tolerances.stp") {}

    static std::vector<int32_t> numbers(const Path& p) {
        std::vector<int32_t> out;
        for (VeskObject* o : p) out.push_back(number(o));
        return out;
    }
    static ArmPathObject* engine(ARMObject* o) { return dynamic_cast<ArmPathObject*>(o); }
    static int index(ARMObject* o, const char* attr) { return engine(o)->info()->attribute(attr); }
    static VeskObject* get(ARMObject* o, const char* attr) {
        return engine(o)->arm_get(index(o, attr));
    }
    static bool isset(ARMObject* o, const char* attr) {
        return engine(o)->arm_isset(index(o, attr));
    }
    static Path path_of(ARMObject* o, const char* attr) {
        ListOfVeskObject list(0);
        return path(engine(o)->arm_get_path(index(o, attr), &list));
    }
    static std::string report_of(ARMObject* o, const char* attr) {
        VeskRefString r = engine(o)->arm_report(index(o, attr));
        return r.text() ? r.text() : "";
    }
    // The datum references of an object's elements, as entity numbers.
    static std::vector<int32_t> datums(ARMObject* o) {
        ArmPathObject* e = engine(o);
        const int a = index(o, "reference_datum");
        std::vector<int32_t> out;
        for (uint32_t i = 0; i < e->arm_size(a); ++i)
            out.push_back(number(e->arm_element(a, i)->value()));
        return out;
    }
    static uint32_t back_pointers(VeskObject* target) {
        ArmBackPtr* b =
            arm_back_pointers(arm_back_pointer_code(kArmInverseToleranceAppliedTo), target);
        return b ? b->count() : 0;
    }
    static std::string displayed(ARMObject* o) {
        testing::internal::CaptureStdout();
        o->display();
        return testing::internal::GetCapturedStdout();
    }
    std::map<int32_t, VeskObject*> read_fixture(const char* name) {
        read_ = arm_read_fixture(name);
        return arm_by_number(read_);
    }
    ArmPathObject* fresh(const ArmClassDef* def) {
        return def->create_for_root(arm_engine_new_root(def, design_), false);
    }
    void TearDown() override {
        delete read_;
        ArmClassTest::TearDown();
    }

    VeskDesign* read_ = nullptr;
};

// The classes with their own groups.
const ArmClassDef* const kAllTolerances[] = {
    &arm_engine_def_Cylindricity_tolerance,     &arm_engine_def_Flatness_tolerance,
    &arm_engine_def_Roundness_tolerance,        &arm_engine_def_Angularity_tolerance,
    &arm_engine_def_Coaxiality_tolerance,       &arm_engine_def_Concentricity_tolerance,
    &arm_engine_def_Surface_profile_tolerance,  &arm_engine_def_Parallelism_tolerance,
    &arm_engine_def_Perpendicularity_tolerance, &arm_engine_def_Symmetry_tolerance,
    &arm_engine_def_Position_tolerance,         &arm_engine_def_Line_profile_tolerance,
    &arm_engine_def_Circular_runout_tolerance,  &arm_engine_def_Total_runout_tolerance,
    &arm_engine_def_Straightness_tolerance,
};

// get_tolerance_value is the magnitude node also after a bind onto another
// measure, which the path shows.
TEST_F(ArmTolerances, TheToleranceValueIsTheMagnitudeAfterABindElsewhere) {
    ArmPathObject* p = fresh(&arm_engine_def_Position_tolerance);
    const int a = p->info()->attribute("tolerance_value");
    p->arm_put(a, nullptr, false);
    VeskObject* magnitude = p->arm_get(a);
    ASSERT_NE(magnitude, nullptr);
    auto* other = make<stp_length_measure_with_unit>();
    ASSERT_TRUE(p->arm_bind(a, as_list({p->root(), other})));
    EXPECT_EQ(p->arm_get(a), magnitude);
    EXPECT_EQ(p->node_of(a, 0), static_cast<VeskObject*>(other));
    EXPECT_FALSE(p->arm_isset(a));  // the root's magnitude is not the bound measure
}

TEST_F(ArmTolerances, AFileWrittenElsewhereIsReadAsTheSearchesSay) {
    std::map<int32_t, VeskObject*> n = read_fixture("tolerances_elsewhere.stp");
    ASSERT_FALSE(n.empty());

    // The precision is the one qualifier of the magnitude's qualification
    // that is a precision qualifier; the other qualification qualifies
    // another measure.
    ARMObject* flat = Flatness_tolerance::find(n[1]);
    ASSERT_NE(flat, nullptr);
    flat->populate();
    Geometric_tolerance_IF* g = flat->cast_to_Geometric_tolerance_IF();
    EXPECT_STREQ(g->get_name(), "flat top");
    EXPECT_STREQ(g->get_qualifying_note(), "within the frame");
    EXPECT_EQ(number(g->get_tolerance_value()), 2);
    EXPECT_EQ(g->get_significant_digits(), 3);
    EXPECT_EQ(numbers(path_of(flat, "significant_digits")), (std::vector<int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(number(g->get_applied_to()), 3);
    EXPECT_EQ(back_pointers(n[3]), 1u);

    // A dimensional size as the toleranced aspect is no applied_to; the
    // datum system in the datum system set is no datum reference; a null
    // description is no note, though its find succeeds.
    for (Find find : {&Angularity_tolerance::find, &Surface_profile_tolerance::find,
                      &Position_tolerance::find}) {
        ARMObject* o = find(n[10]);
        ASSERT_NE(o, nullptr);
        o->populate();
        Geometric_tolerance_IF* t = o->cast_to_Geometric_tolerance_IF();
        EXPECT_STREQ(t->get_name(), "angle to A") << o->type_name();
        EXPECT_TRUE(t->find_qualifying_note(false));
        EXPECT_FALSE(t->isset_qualifying_note());
        EXPECT_FALSE(t->find_applied_to(false));
        EXPECT_EQ(number(t->get_tolerance_value()), 11);
        EXPECT_FALSE(t->isset_significant_digits());
        EXPECT_EQ(t->get_significant_digits(), kArmUnsetInteger);
        EXPECT_EQ(datums(o), (std::vector<int32_t>{13, 15})) << o->type_name();
        // The header names the class and the instance's own type.
        EXPECT_EQ(displayed(o).rfind(std::string(engine(o)->info()->def->name) + ": #10 (angularity_tolerance)\n", 0),
                  0u);
    }

    // The affected plane: of the two relationships on the zone only one
    // leads to an aspect described "affected plane", and of its placements
    // only one is named so; the names of zone, relationship and property
    // are not tested.
    ARMObject* par = Parallelism_tolerance::find(n[20]);
    ASSERT_NE(par, nullptr);
    par->populate();
    EXPECT_EQ(numbers(path_of(par, "affected_plane")),
              (std::vector<int32_t>{20, 23, 24, 25, 26, 27, 28, 30}));
    EXPECT_EQ(datums(par), (std::vector<int32_t>{13}));
    EXPECT_EQ(number(get(par, "applied_to")), 22);
    // Position and line profile tolerances on the same root read the same
    // chains, each object attached under its own code.
    ARMObject* pos = Position_tolerance::find(n[20]);
    ARMObject* line = Line_profile_tolerance::find(n[20]);
    ASSERT_TRUE(pos && line);
    pos->populate();
    line->populate();
    for (const char* attr : {"affected_plane", "applied_to", "tolerance_value", "name"})
        EXPECT_EQ(path_of(pos, attr), path_of(par, attr)) << attr;
    EXPECT_EQ(path_of(line, "affected_plane"), path_of(par, "affected_plane"));
    EXPECT_EQ(datums(line), datums(par));

    // The runout angle through the zone that defines the tolerance; a zone
    // of the other runout tolerance that no definition uses gives none.
    ARMObject* run = Circular_runout_tolerance::find(n[40]);
    ASSERT_NE(run, nullptr);
    run->populate();
    EXPECT_EQ(numbers(path_of(run, "angle")), (std::vector<int32_t>{40, 42, 43, 44, 45}));
    EXPECT_EQ(datums(run), (std::vector<int32_t>{15}));
    ARMObject* total = Total_runout_tolerance::find(n[50]);
    ASSERT_NE(total, nullptr);
    total->populate();
    EXPECT_FALSE(isset(total, "angle"));
    EXPECT_EQ(get(total, "angle"), nullptr);
    EXPECT_TRUE(datums(total).empty());

    // A complex flatness tolerance with datums: read as a flatness and as a
    // surface profile tolerance alike.
    ARMObject* cf = Flatness_tolerance::find(n[60]);
    ARMObject* cs = Surface_profile_tolerance::find(n[60]);
    ASSERT_TRUE(cf && cs);
    cf->populate();
    cs->populate();
    for (ARMObject* o : {cf, cs}) {
        EXPECT_STREQ(o->cast_to_Geometric_tolerance_IF()->get_name(), "complex flat");
        EXPECT_EQ(o->cast_to_Geometric_tolerance_IF()->get_significant_digits(), 3);
        EXPECT_EQ(number(o->cast_to_Geometric_tolerance_IF()->get_applied_to()), 22);
    }
    EXPECT_EQ(datums(cs), (std::vector<int32_t>{15}));
    // find writes nothing.
    EXPECT_EQ(text(n[10], "description"), "<null>");
}

TEST_F(ArmTolerances, FindCallbacksTestTheRootTypeOnly) {
    std::map<int32_t, VeskObject*> n = read_fixture("tolerances_elsewhere.stp");
    ASSERT_FALSE(n.empty());
    struct Case {
        Find find;
        int32_t root;
        bool accepted;
    } cases[] = {
        {&Flatness_tolerance::find, 1, true},
        {&Cylindricity_tolerance::find, 1, false},
        {&Roundness_tolerance::find, 1, false},
        {&Straightness_tolerance::find, 1, false},
        {&Angularity_tolerance::find, 10, true},
        {&Coaxiality_tolerance::find, 10, false},
        {&Concentricity_tolerance::find, 10, false},
        {&Surface_profile_tolerance::find, 10, true},
        {&Line_profile_tolerance::find, 20, true},
        {&Parallelism_tolerance::find, 20, true},
        {&Perpendicularity_tolerance::find, 20, false},
        {&Symmetry_tolerance::find, 20, false},
        {&Circular_runout_tolerance::find, 40, true},
        {&Total_runout_tolerance::find, 40, false},
        {&Circular_runout_tolerance::find, 50, false},
        {&Total_runout_tolerance::find, 50, true},
        {&Flatness_tolerance::find, 60, true},
        {&Angularity_tolerance::find, 60, false},
        {&Position_tolerance::find, 60, true},
        {&Position_tolerance::find, 61, true},
        {&Line_profile_tolerance::find, 61, true},
        {&Parallelism_tolerance::find, 61, false},
        {&Flatness_tolerance::find, 61, false},
        {&Surface_profile_tolerance::find, 62, false},
        {&Position_tolerance::find, 62, false},
        {&Position_tolerance::find, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.find(n[c.root]) != nullptr, c.accepted) << "root #" << c.root;
    EXPECT_EQ(Surface_profile_tolerance::find(nullptr), nullptr);
}

// The tolerance value is the magnitude the significant digits qualify:
// a put of the digits makes it, a later value put moves the root's
// magnitude and leaves the digits on the former measure until they are
// put again.
TEST_F(ArmTolerances, TheDigitsQualifyTheToleranceValuesMeasure) {
    ArmPathObject* o = fresh(&arm_engine_def_Roundness_tolerance);
    Geometric_tolerance_IF* g = static_cast<ARMObject*>(o)->cast_to_Geometric_tolerance_IF();
    g->put_significant_digits(4);
    ASSERT_TRUE(g->isset_significant_digits());
    ASSERT_TRUE(g->isset_tolerance_value());
    VeskObject* measure = g->get_tolerance_value();
    EXPECT_EQ(ref(o->root(), "magnitude"), measure);
    const Path digits = path_of(o, "significant_digits");
    ASSERT_EQ(digits.size(), 4u);
    EXPECT_EQ(ref(digits[2], "qualified_measure"), measure);
    EXPECT_EQ(text(digits[2], "name"), "");
    EXPECT_EQ(countExact<stp_length_measure_with_unit>(design_), 1);

    auto* other = make<stp_length_measure_with_unit>();
    g->put_tolerance_value(other, false);
    EXPECT_EQ(ref(o->root(), "magnitude"), other);
    EXPECT_FALSE(g->isset_significant_digits());
    EXPECT_EQ(report_of(o, "significant_digits"), "");
    EXPECT_EQ(std::string(o->report().text()).find("SIGNIFICANT_DIGITS"), std::string::npos);
    EXPECT_NE(displayed(o).find("    significant_digits: #"), std::string::npos);  // still printed
    g->put_significant_digits(5);
    EXPECT_TRUE(g->isset_significant_digits());
    EXPECT_EQ(ref(digits[2], "qualified_measure"), other);
    EXPECT_EQ(countExact<stp_measure_qualification>(design_), 1);
    EXPECT_EQ(report_of(o, "significant_digits"),
              "SIGNIFICANT_DIGITS: #" + std::to_string(number(o->root())) + ", #" +
                  std::to_string(number(other)) + ", #" + std::to_string(number(digits[2])) +
                  ", #" + std::to_string(number(digits[3])) + ", [5]");

    // Unset of the value cuts the root's magnitude and keeps the measure;
    // unset of the digits cuts the qualification and keeps the value.
    g->unset_tolerance_value();
    EXPECT_EQ(ref(o->root(), "magnitude"), nullptr);
    EXPECT_FALSE(g->isset_tolerance_value());
    EXPECT_EQ(g->get_tolerance_value(), other);
    g->put_tolerance_value(other, false);
    g->unset_significant_digits();
    EXPECT_TRUE(g->isset_tolerance_value());
    EXPECT_EQ(ref(digits[2], "qualified_measure"), nullptr);
    EXPECT_EQ(g->get_significant_digits(), kArmUnsetInteger);

    // The unset marker as a value reads as unset.
    g->put_significant_digits(kArmUnsetInteger);
    EXPECT_FALSE(g->isset_significant_digits());
    EXPECT_NE(displayed(o).find("    significant_digits: <UNSET>\n"), std::string::npos);
}

TEST_F(ArmTolerances, AFreshObjectDisplaysItsAttributesInItsOrder) {
    ArmPathObject* o = fresh(&arm_engine_def_Perpendicularity_tolerance);
    const std::string root = "#" + std::to_string(number(o->root()));
    EXPECT_EQ(displayed(o),
              "Perpendicularity_tolerance: " + root +
                  " (perpendicularity_tolerance)\n"
                  "    applied_to: <UNSET>\n    tolerance_value: <UNSET>\n"
                  "    affected_plane: <UNSET>\n    name: <UNSET>\n    qualifying_note: <UNSET>\n"
                  "    significant_digits: <UNSET>\n");
    EXPECT_EQ(std::string(o->report().text()),
              "***********************************************\n * Application object: "
              "PERPENDICULARITY_TOLERANCE (" +
                  root + ")\n ");
    // A datum reference element prints its key "*" and its value twice.
    static_cast<ARMObject*>(o)
        ->cast_to_Perpendicularity_tolerance_IF()
        ->new_reference_datum_element(nullptr);
    VeskObject* d = o->arm_element(index(o, "reference_datum"), 0)->value();
    const std::string dr = "#" + std::to_string(number(d));
    EXPECT_NE(displayed(o).find("    Reference_datum: [*] " + root + ", " + dr + " " + dr +
                                " (datum_reference) \n"),
              std::string::npos);
}

TEST_F(ArmTolerances, TheAppliedShapeAspectIsTheTolerancedSelectsAlternative) {
    auto* root = make<stp_symmetry_tolerance>();
    auto* size = make<stp_dimensional_size>();
    auto* target = make<stp_geometric_tolerance_target>();
    target->setAttribute("_dimensional_size");
    target->putObjectAttr(target->getAttribute("_dimensional_size"), 0, size);
    root->putObjectAttr(root->getAttribute("toleranced_shape_aspect"), 0, target);
    ARMObject* g_found = Symmetry_tolerance::find(root);
    ASSERT_NE(g_found, nullptr);
    Geometric_tolerance_IF* g = g_found->cast_to_Geometric_tolerance_IF();
    EXPECT_FALSE(g->find_applied_to(false));

    // Kept: the held select switches to the shape aspect, made with empty
    // texts.
    g->put_applied_to(nullptr, false);
    EXPECT_EQ(ref(root, "toleranced_shape_aspect"), static_cast<VeskObject*>(target));
    VeskObject* aspect = g->get_applied_to();
    EXPECT_EQ(arm_select_value(target), aspect);
    EXPECT_EQ(text(aspect, "name"), "");
    EXPECT_EQ(text(aspect, "description"), "");
    EXPECT_EQ(back_pointers(aspect), 1u);
    // Replaced: the root's select is cleared and a new one made.
    auto* other = make<stp_shape_aspect>();
    g->put_applied_to(other, true);
    EXPECT_NE(ref(root, "toleranced_shape_aspect"), static_cast<VeskObject*>(target));
    EXPECT_EQ(arm_select_value(ref(root, "toleranced_shape_aspect")),
              static_cast<VeskObject*>(other));
    EXPECT_EQ(back_pointers(aspect), 0u);
    EXPECT_EQ(back_pointers(other), 1u);
    EXPECT_FALSE(g->bind_applied_to(as_list({root, other, other})));
    EXPECT_FALSE(g->bind_applied_to(as_list({root, size})));
    g->unset_applied_to();
    EXPECT_EQ(ref(root, "toleranced_shape_aspect"), nullptr);
    EXPECT_EQ(back_pointers(other), 0u);
}

TEST_F(ArmTolerances, DatumReferencesAreTheRootsDatumSystemSelects) {
    auto* root = make<stp_concentricity_tolerance>();
    ARMObject* o = Concentricity_tolerance::find(root);
    Concentricity_tolerance_IF* c = o->cast_to_Concentricity_tolerance_IF();
    // A new element without a value makes a datum reference of precedence 0
    // in a set on the root.
    ArmPathElement* e = c->new_reference_datum_element(nullptr);
    ASSERT_TRUE(e && e->isset());
    auto* d = arm_view_as<stp_datum_reference>(e->value());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->precedence(), 0);
    ASSERT_EQ(root->datum_system()->count(), 1u);
    const std::string refs = "#" + std::to_string(number(root)) + ", #" + std::to_string(number(d));
    EXPECT_EQ(std::string(c->reference_datum_report().text()), "REFERENCE_DATUM [*]: " + refs);
    // An existing reference already in the set is not added twice.
    c->new_reference_datum_element(d);
    EXPECT_EQ(root->datum_system()->count(), 1u);

    // Each populate appends what it finds.
    ARMObject* f = Concentricity_tolerance::find(root);
    EXPECT_EQ(f->cast_to_Concentricity_tolerance_IF()->find_all_reference_datum(false), 1);
    f->populate();
    EXPECT_EQ(datums(f), (std::vector<int32_t>{number(d), number(d)}));

    // A bound reference the root does not hold is displayed, but not set:
    // the next refresh removes it.
    auto* stranger = make<stp_datum_reference>();
    EXPECT_TRUE(c->bind_reference_datum_element(as_list({root, stranger})));
    EXPECT_FALSE(c->bind_reference_datum_element(as_list({root, make<stp_datum>()})));
    EXPECT_FALSE(c->bind_reference_datum_element(as_list({root})));
    EXPECT_EQ(c->size_reference_datum(), 3u);
    EXPECT_FALSE(c->get_reference_datum_element(2)->isset());
    o->refresh();
    EXPECT_EQ(c->size_reference_datum(), 2u);
    // Remove unlinks the reference from the root; the instance stays.
    // (Remove answers whether the element is still there.)
    EXPECT_TRUE(c->remove_reference_datum_element(nullptr));
    EXPECT_FALSE(c->remove_reference_datum_element(c->get_reference_datum_element(0)));
    EXPECT_EQ(root->datum_system()->count(), 0u);
    EXPECT_FALSE(c->get_reference_datum_element(0)->isset());
    EXPECT_EQ(countExact<stp_datum_reference>(design_), 2);
}

TEST_F(ArmTolerances, TheAffectedPlaneHangsOnAZoneOfTheTolerance) {
    auto* root = make<stp_straightness_tolerance>();
    ARMObject* s_found = Straightness_tolerance::find(root);
    ASSERT_NE(s_found, nullptr);
    Straightness_tolerance_IF* s = s_found->cast_to_Straightness_tolerance_IF();
    s->put_affected_plane(nullptr, false);
    ASSERT_TRUE(s->isset_affected_plane());
    ListOfVeskObject list(0);
    const Path p = path(s->get_affected_plane_path(&list));
    ASSERT_EQ(p.size(), 8u);
    const char* types[] = {"straightness_tolerance",
                           "tolerance_zone",
                           "shape_aspect_relationship",
                           "shape_aspect",
                           "property_definition",
                           "property_definition_representation",
                           "representation",
                           "placement"};
    for (size_t k = 0; k < p.size(); ++k) EXPECT_EQ(className(p[k]), types[k]) << k;
    for (size_t k : {1u, 2u, 3u, 4u}) EXPECT_EQ(text(p[k], "name"), "affected plane") << k;
    EXPECT_EQ(text(p[1], "description"), "");
    EXPECT_EQ(text(p[3], "description"), "affected plane");
    EXPECT_EQ(text(p[7], "name"), "affected plane");
    EXPECT_EQ(ref(p[2], "relating_shape_aspect"), p[1]);
    EXPECT_EQ(ref(p[2], "related_shape_aspect"), p[3]);
    EXPECT_TRUE(
        arm_path_reaches(arm_view_as<stp_tolerance_zone>(p[1])->defining_tolerance(), root, 1));
    std::string refs;
    for (VeskObject* n : p) refs += (refs.empty() ? "#" : ", #") + std::to_string(number(n));
    EXPECT_EQ(std::string(s->affected_plane_report().text()), "AFFECTED_PLANE: " + refs);

    // Another placement, kept: renamed, both in the items; the aspect's
    // description written again.
    auto* mine = make<stp_axis2_placement_3d>();
    mine->putStringAttr(mine->getAttribute("name"), 0, "mine");
    p[3]->putStringAttr(p[3]->getAttribute("description"), 0, "changed");
    s->put_affected_plane(mine, false);
    EXPECT_EQ(text(mine, "name"), "affected plane");
    EXPECT_EQ(arm_view_as<stp_representation>(p[6])->items()->count(), 2u);
    EXPECT_EQ(text(p[3], "description"), "affected plane");
    EXPECT_EQ(countExact<stp_tolerance_zone>(design_), 1);

    // A fresh object finds it; after an unset the chain stays, unreached.
    ARMObject* f_found = Straightness_tolerance::find(root);
    ASSERT_NE(f_found, nullptr);
    Straightness_tolerance_IF* f = f_found->cast_to_Straightness_tolerance_IF();
    EXPECT_TRUE(f->find_affected_plane(false));
    EXPECT_EQ(f->get_affected_plane(), static_cast<VeskObject*>(mine));
    s->unset_affected_plane();
    EXPECT_FALSE(
        arm_path_reaches(arm_view_as<stp_tolerance_zone>(p[1])->defining_tolerance(), root, 1));
    EXPECT_EQ(ref(p[2], "relating_shape_aspect"), p[1]);
    EXPECT_FALSE(Straightness_tolerance::find(root)
                     ->cast_to_Straightness_tolerance_IF()
                     ->find_affected_plane(false));

    // Bind takes the types, not the names or links.
    ARMObject* b_found = Straightness_tolerance::find(root);
    ASSERT_NE(b_found, nullptr);
    Straightness_tolerance_IF* b = b_found->cast_to_Straightness_tolerance_IF();
    Path wrong = p;
    wrong[4] = make<stp_shape_aspect>();
    EXPECT_FALSE(b->bind_affected_plane(as_list(wrong)));
    EXPECT_EQ(b->get_affected_plane(), nullptr);
    EXPECT_TRUE(b->bind_affected_plane(as_list(p)));
    EXPECT_EQ(b->get_affected_plane(), p[7]);
}

TEST_F(ArmTolerances, TheRunoutAngleIsTheOrientationOfTheZonesDefinition) {
    auto* root = make<stp_total_runout_tolerance>();
    ARMObject* t_found = Total_runout_tolerance::find(root);
    ASSERT_NE(t_found, nullptr);
    Total_runout_tolerance_IF* t = t_found->cast_to_Total_runout_tolerance_IF();
    t->put_angle(nullptr, false);
    ASSERT_TRUE(t->isset_angle());
    ListOfVeskObject list(0);
    const Path p = path(t->get_angle_path(&list));
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(className(p[4]), "plane_angle_measure_with_unit");
    EXPECT_EQ(text(p[1], "name"), "");
    EXPECT_EQ(ref(p[2], "zone"), p[1]);
    EXPECT_EQ(ref(p[3], "angle"), p[4]);

    // Kept: only the orientation's angle moves, and the zone holds the
    // tolerance once.
    auto* other = make<stp_plane_angle_measure_with_unit>();
    t->put_angle(other, false);
    EXPECT_EQ(ref(p[3], "angle"), static_cast<VeskObject*>(other));
    EXPECT_EQ(arm_view_as<stp_tolerance_zone>(p[1])->defining_tolerance()->count(), 1u);
    EXPECT_EQ(countExact<stp_tolerance_zone>(design_), 1);
    // Replaced: the old zone is unlinked and a new chain made.
    t->put_angle(other, true);
    const Path q = path(t->get_angle_path(&list));
    ASSERT_EQ(q.size(), 5u);
    EXPECT_NE(q[1], p[1]);
    EXPECT_NE(q[3], p[3]);
    EXPECT_EQ(arm_view_as<stp_tolerance_zone>(p[1])->defining_tolerance()->count(), 0u);

    // Two definitions on the zone: the one found last.
    auto* definition = make<stp_runout_zone_definition>();
    auto* orientation = make<stp_runout_zone_orientation>();
    auto* angle = make<stp_plane_angle_measure_with_unit>();
    definition->putObjectAttr(definition->getAttribute("zone"), 0, q[1]);
    definition->putObjectAttr(definition->getAttribute("orientation"), 0, orientation);
    orientation->putObjectAttr(orientation->getAttribute("angle"), 0, angle);
    ARMObject* f_found = Total_runout_tolerance::find(root);
    ASSERT_NE(f_found, nullptr);
    Total_runout_tolerance_IF* f = f_found->cast_to_Total_runout_tolerance_IF();
    EXPECT_TRUE(f->find_angle(false));
    EXPECT_EQ(f->get_angle(), static_cast<VeskObject*>(angle));

    // After an unset the chain stays, unreached; the display shows no angle.
    t->unset_angle();
    EXPECT_EQ(ref(q[2], "zone"), q[1]);
    EXPECT_EQ(t->get_angle_path(&list), nullptr);
    EXPECT_NE(displayed(t).find("    angle: <UNSET>\n"), std::string::npos);
    ARMObject* unbound = Total_runout_tolerance::find(root);
    ASSERT_NE(unbound, nullptr);
    EXPECT_FALSE(unbound->cast_to_Total_runout_tolerance_IF()->find_angle(false));
    // Bind: five elements of the right types, element 0 not examined.
    ARMObject* b_found = Total_runout_tolerance::find(root);
    ASSERT_NE(b_found, nullptr);
    Total_runout_tolerance_IF* b = b_found->cast_to_Total_runout_tolerance_IF();
    Path bad = q;
    bad[3] = make<stp_runout_zone_definition>();
    EXPECT_FALSE(b->bind_angle(as_list(bad)));
    EXPECT_EQ(b->get_angle(), nullptr);
    Path any = q;
    any[0] = make<stp_shape_aspect>();
    EXPECT_TRUE(b->bind_angle(as_list(any)));
    EXPECT_EQ(b->get_angle(), q[4]);
}

// The owned instances of a save follow each class's attribute order.
TEST_F(ArmTolerances, TheSaveOwnsThePathsInTheClassesOrder) {
    struct Case {
        const ArmClassDef* def;
        std::vector<std::string> owned;
    } cases[] = {
        {&arm_engine_def_Surface_profile_tolerance,
         {"datum_reference", "shape_aspect", "length_measure_with_unit", "measure_qualification",
          "precision_qualifier"}},
        {&arm_engine_def_Angularity_tolerance,
         {"length_measure_with_unit", "measure_qualification", "precision_qualifier",
          "shape_aspect", "datum_reference"}},
    };
    for (const Case& c : cases) {
        ArmPathObject* o = fresh(c.def);
        ARMObject* a = o;
        a->cast_to_Geometric_tolerance_IF()->put_applied_to(nullptr, false);
        a->cast_to_Geometric_tolerance_IF()->put_significant_digits(2);
        o->arm_new_element(index(a, "reference_datum"), nullptr);
        arm_prepare_save(design_);
        std::vector<std::string> owned;
        for (uint32_t i = 0; i < o->owned.count(); ++i)
            owned.push_back(className(static_cast<VeskObject*>(o->owned.getRaw(i))));
        EXPECT_EQ(owned, c.owned) << c.def->name;
        // Numbered after the root in that order.
        EXPECT_EQ(number(static_cast<VeskObject*>(o->owned.getRaw(0))), number(o->root()) + 1)
            << c.def->name;
        delete design_;
        design_ = arm_test_design((dir_ / file_).c_str());
    }
}

TEST_F(ArmTolerances, TheGroupFileIsWrittenReadBackAndRecognised) {
    std::vector<ArmPathObject*> made;
    for (const ArmClassDef* def : kAllTolerances) {
        ArmPathObject* o = fresh(def);
        ARMObject* a = o;
        Geometric_tolerance_IF* g = a->cast_to_Geometric_tolerance_IF();
        g->put_name(def->name);
        g->put_qualifying_note("see note 3");
        g->put_tolerance_value(nullptr, false);
        g->put_significant_digits(3);
        g->put_applied_to(nullptr, false);
        for (const char* own : {"affected_plane", "angle"})
            if (const int i = index(a, own); i >= 0) o->arm_put(i, nullptr, false);
        if (const int i = index(a, "reference_datum"); i >= 0) o->arm_new_element(i, nullptr);
        made.push_back(o);
    }
    std::vector<ArmPathObject*> found =
        arm_save_and_recognise(design_, dir_ / "tolerances.stp", "tolerances.stp", made, &read_);
    ASSERT_EQ(found.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        ArmPathObject* f = found[i];
        for (const ArmAttrInfo& at : f->info()->attributes) {
            const std::string where = std::string(f->info()->def->name) + "." + at.row->name;
            if (at.row->kind == ArmKind::kAggregate) EXPECT_EQ(f->arm_size(at.index), 1u) << where;
            else EXPECT_TRUE(f->arm_isset(at.index)) << where;
        }
        EXPECT_EQ(std::string(f->report().text()), std::string(made[i]->report().text())) << f->info()->def->name;
    }
}

}  // namespace
