// The datums, datum targets and tolerance values: a file written by another
// system read as the mappings say (each class takes every root of its
// entity, so the classes of a family read each other's roots), what the
// puts write and share, the limit condition's report, and the golden file
// of what these classes write.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "arm/datums/datum_feature_face.h"
#include "arm/datums/datum_reference.h"
#include "arm/datums/datum_targets.h"
#include "arm/datums/plus_minus_values.h"
#include "arm/datums/single_datums.h"
#include "arm/datums/tolerance_zone.h"
#include "arm/framework/arm_back_pointer.h"
#include "arm/framework/plax_measures.h"
#include "arm/workpiece/workpiece.h"
#include "arm_class_files.h"
#include "arm_golden.h"
#include "arm_test_support.h"

namespace {

using Numbers = std::vector<int32_t>;
using Path = std::vector<VeskObject*>;

int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }

Numbers numbers(VeskPtrList* list) {
    Numbers out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(number(o));
    return out;
}

Numbers element_numbers(ArmPathElement* e) {
    ListOfVeskObject list(0);
    if (e) e->get_path(list);
    return numbers(&list);
}

std::string text(VeskObject* o, const char* attr) {
    const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
    return s ? s : "<null>";
}

std::string report_of(ARMObject* o) {
    VeskRefString r = o->report();
    return r.text() ? r.text() : "";
}

template <class F>
std::string printed(F f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

class ArmDatums : public ArmDesignSuite {
protected:
    ArmDatums() : ArmDesignSuite("datums.stp") {}
    void SetUp() override {
        ArmDesignSuite::SetUp();
        back_ = arm_read_fixture("datums_from_elsewhere.stp");
        ASSERT_NE(back_, nullptr);
        n_ = arm_generic::by_number(back_);
    }
    std::map<int32_t, VeskObject*> n_;
};

// ---- Written elsewhere --------------------------------------------------------------------------

// The zone's interface declares form_type, then zone_for.
TEST_F(ArmDatums, TheToleranceZonesGroupsStandInDeclarationOrder) {
    EXPECT_LT(arm_virtual_slot(&Tolerance_zone_IF::unset_form_type),
              arm_virtual_slot(&Tolerance_zone_IF::find_all_zone_for));
    EXPECT_LT(arm_virtual_slot(&Tolerance_zone_IF::find_form_type),
              arm_virtual_slot(&Tolerance_zone_IF::clear_zone_for));
}

TEST_F(ArmDatums, TheSingleDatumsReadEveryDatumAsTheirMappingsSay) {
    ListOfVeskObject list(0);
    auto* feature = arm_attach<Datum_defined_by_feature>(n_[1]);
    ASSERT_NE(feature, nullptr);
    feature->populate(false);
    EXPECT_STREQ(feature->get_datum_name(), "A");
    EXPECT_EQ(feature->get_modification(), 1);
    EXPECT_EQ(numbers(feature->get_modification_path(&list)), (Numbers{1, 4}));
    // Of the three relationships to the datum, only the one from a datum
    // feature is its feature.
    EXPECT_EQ(numbers(feature->get_defined_by_path(&list)), (Numbers{1, 5, 6}));
    EXPECT_EQ(numbers(feature->get_its_workpiece_path(&list)), (Numbers{1, 2, 3}));
    EXPECT_NE(report_of(feature).find(" * MODIFICATION: #1, #4, ['least_material_condition']\n"), std::string::npos)
        << report_of(feature);

    // The same datum as defined by targets: the placed and the plain
    // target, not the feature; its description is the rule.
    auto* targets = arm_attach<Datum_defined_by_targets>(n_[1]);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->find_all_defined_by(false), 2);
    EXPECT_EQ(element_numbers(targets->get_defined_by_element(0)), (Numbers{1, 7, 70}));
    EXPECT_EQ(element_numbers(targets->get_defined_by_element(1)), (Numbers{1, 9, 95}));
    EXPECT_TRUE(targets->find_rule_description(false));
    EXPECT_STREQ(targets->get_rule_description(), "rule by targets");
    // A second find all appends the same targets again.
    EXPECT_EQ(targets->find_all_defined_by(false), 2);
    EXPECT_EQ(targets->size_defined_by(), 4u);

    // A limit condition without a value is found but is no modification.
    auto* bare = arm_attach<Datum_defined_by_feature>(n_[11]);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->find_modification(false));
    EXPECT_FALSE(bare->isset_modification());
    EXPECT_EQ(bare->get_modification(), -1);
    EXPECT_FALSE(bare->find_defined_by(false));
    EXPECT_EQ(printed([&] { bare->display_modification(); }), "    modification: <UNSET>\n");

    // The derived datum: only the relationships whose relating side is the
    // datum; its root is a datum for the other two classes as well.
    auto* derived = arm_attach<Datum_defined_by_derived_shape>(n_[20]);
    ASSERT_NE(derived, nullptr);
    derived->populate(false);
    ASSERT_EQ(derived->size_derived_from(), 1u);
    EXPECT_EQ(element_numbers(derived->get_derived_from_element(0)), (Numbers{20, 21, 22}));
    EXPECT_STREQ(derived->get_datum_name(), "D");
    EXPECT_EQ(numbers(derived->get_its_workpiece_path(&list)), (Numbers{20, 2, 3}));
    auto* as_feature = arm_attach<Datum_defined_by_feature>(n_[20]);
    ASSERT_NE(as_feature, nullptr);
    as_feature->populate(false);
    EXPECT_STREQ(as_feature->get_datum_name(), "D");
    EXPECT_EQ(Datum_defined_by_derived_shape::find(n_[1]), nullptr);
    EXPECT_EQ(Datum_defined_by_feature::find(n_[6]), nullptr);
    EXPECT_EQ(Datum_defined_by_targets::find(nullptr), nullptr);
}

TEST_F(ArmDatums, ReferencesFacesZonesAndQualifiedValuesAreReadAsTheirMappingsSay) {
    ListOfVeskObject list(0);
    auto* reference = arm_attach<Datum_reference>(n_[30]);
    ASSERT_NE(reference, nullptr);
    reference->populate(false);
    EXPECT_EQ(reference->get_precedence(), 2);
    EXPECT_EQ(numbers(reference->get_referenced_datum_path(&list)), (Numbers{30, 1}));
    // No precedence in the file reads as the smallest integer: unset.
    auto* unranked = arm_attach<Datum_reference>(n_[31]);
    ASSERT_NE(unranked, nullptr);
    unranked->populate(false);
    EXPECT_FALSE(unranked->isset_precedence());
    EXPECT_EQ(printed([&] { unranked->display_precedence(); }), "    precedence: <UNSET>\n");
    EXPECT_EQ(report_of(unranked).find("PRECEDENCE"), std::string::npos);
    // The smallest integer given in the file is that marker too; one above
    // it is a precedence.
    auto* marker = arm_attach<Datum_reference>(n_[32]);
    ASSERT_NE(marker, nullptr);
    marker->populate(false);
    EXPECT_FALSE(marker->isset_precedence());
    auto* lowest = arm_attach<Datum_reference>(n_[33]);
    ASSERT_NE(lowest, nullptr);
    lowest->populate(false);
    EXPECT_TRUE(lowest->isset_precedence());
    EXPECT_EQ(lowest->get_precedence(), -2147483647);
    EXPECT_EQ(Datum_reference::find(n_[1]), nullptr);

    // The faces of the shape representation; the point is no face and the
    // plain representation is passed over while a shape representation
    // holds faces.
    auto* face = arm_attach<Datum_feature_face>(n_[6]);
    ASSERT_NE(face, nullptr);
    face->populate(false);
    ASSERT_EQ(face->size_its_face(), 2u);
    EXPECT_EQ(element_numbers(face->get_its_face_element(0)), (Numbers{6, 40, 41, 42, 43}));
    EXPECT_EQ(element_numbers(face->get_its_face_element(1)), (Numbers{6, 40, 41, 42, 44}));
    EXPECT_EQ(numbers(face->get_its_workpiece_path(&list)), (Numbers{6, 2, 3}));
    ArmBackPtr* back = arm_back_pointers(arm_back_pointer_code(kArmInverseItsFace), n_[43]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->count(), 1u);

    // The zone: the tolerance, not the dimensional location; the form's name.
    auto* zone = arm_attach<Tolerance_zone>(n_[50]);
    ASSERT_NE(zone, nullptr);
    zone->populate(false);
    ASSERT_EQ(zone->size_zone_for(), 1u);
    EXPECT_EQ(element_numbers(zone->get_zone_for_element(0)), (Numbers{50, 51}));
    EXPECT_STREQ(zone->get_form_type(), "cylindrical");
    EXPECT_EQ(numbers(zone->get_form_type_path(&list)), (Numbers{50, 53}));

    // The limits by their whole names among standard uncertainties, the
    // later of two "upper limit"s; the digits.
    auto* qualified = arm_attach<Qualified_plus_minus_value>(n_[60]);
    ASSERT_NE(qualified, nullptr);
    qualified->populate(false);
    EXPECT_EQ(qualified->get_upper_limit(), 0.07);
    EXPECT_EQ(numbers(qualified->get_upper_limit_path(&list)), (Numbers{60, 66}));
    EXPECT_EQ(qualified->get_lower_limit(), -0.02);
    EXPECT_EQ(qualified->get_significant_digits(), 3);
    EXPECT_EQ(numbers(qualified->get_significant_digits_path(&list)), (Numbers{60, 63}));
    EXPECT_EQ(Qualified_plus_minus_value::find(n_[50]), nullptr);
    EXPECT_EQ(Qualified_plus_minus_value::find(n_[100]), nullptr);

    // The digits of a tolerance value: one precision qualifier qualifying
    // both bounds; two equal ones are no digits.
    auto* tolerance = arm_attach<Tolerance_plus_minus_value>(n_[100]);
    ASSERT_NE(tolerance, nullptr);
    tolerance->populate(false);
    EXPECT_EQ(tolerance->get_significant_digits(), 2);
    EXPECT_EQ(numbers(tolerance->get_significant_digits_path(&list)), (Numbers{100, 102, 103, 101, 104, 105}));
    EXPECT_EQ(numbers(tolerance->get_upper_limit_path(&list)), (Numbers{100, 102}));
    EXPECT_EQ(numbers(tolerance->get_lower_limit_path(&list)), (Numbers{100, 101}));
    auto* two = arm_attach<Tolerance_plus_minus_value>(n_[110]);
    ASSERT_NE(two, nullptr);
    two->populate(false);
    EXPECT_FALSE(two->isset_significant_digits());
    EXPECT_TRUE(two->isset_upper_limit());
    EXPECT_EQ(Tolerance_plus_minus_value::find(n_[60]), nullptr);
}

TEST_F(ArmDatums, TargetsAreFoundByTheirLeavesWhateverTheirKindText) {
    ListOfVeskObject list(0);
    // The line's chain holds its length, placement and context; the item
    // whose name has a trailing blank is none.
    auto* line = arm_attach<Target_straight_line>(n_[70]);
    ASSERT_NE(line, nullptr);
    line->populate(false);
    EXPECT_STREQ(line->get_id(), "T1");
    EXPECT_EQ(numbers(line->get_target_length_path(&list)), (Numbers{70, 71, 72, 73, 74}));
    EXPECT_EQ(numbers(line->get_parameter_reference_path(&list)), (Numbers{70, 71, 72, 73, 75}));
    EXPECT_EQ(numbers(line->get_defined_in_path(&list)), (Numbers{70, 71, 72, 73, 76}));
    EXPECT_EQ(numbers(line->get_its_workpiece_path(&list)), (Numbers{70, 2, 3}));

    // A rectangle over the same root reads the line's length; a circle
    // finds no diameter (its item is in a plain shape representation).
    auto* rectangle = arm_attach<Target_rectangle>(n_[70]);
    ASSERT_NE(rectangle, nullptr);
    rectangle->populate(false);
    EXPECT_EQ(number(rectangle->get_target_length()), 74);
    EXPECT_FALSE(rectangle->isset_target_width());
    auto* circle = arm_attach<Target_circle>(n_[70]);
    ASSERT_NE(circle, nullptr);
    circle->populate(false);
    EXPECT_FALSE(circle->isset_diameter());
    EXPECT_EQ(number(circle->get_parameter_reference()), 75);

    // The area target takes placed and plain roots and reads id and
    // workpiece only; the placed classes refuse a plain target.
    auto* area = arm_attach<Target_area>(n_[70]);
    ASSERT_NE(area, nullptr);
    area->populate(false);
    EXPECT_STREQ(area->get_id(), "T1");
    // No Workpiece stands over this product definition: both nodes are
    // the area's, none of the chains.
    area->claim_objects();
    Numbers owned;
    for (uint32_t i = 0; i < area->owned.count(); ++i)
        owned.push_back(number(static_cast<VeskObject*>(area->owned.getRaw(i))));
    EXPECT_EQ(owned, (Numbers{3, 2}));
    auto* plain = arm_attach<Target_area>(n_[95]);
    ASSERT_NE(plain, nullptr);
    plain->populate(false);
    EXPECT_STREQ(plain->get_id(), "area1");
    EXPECT_EQ(Target_point::find(n_[95]), nullptr);
    EXPECT_EQ(Target_rectangle::find(n_[1]), nullptr);
}

// ---- What the puts write ------------------------------------------------------------------------

TEST_F(ArmDatums, AModificationIsOneInstanceShownByCodeAndReportedByName) {
    auto* d = Datum_defined_by_feature::create(design_);
    d->put_modification(2);
    ListOfVeskObject list(0);
    const Path first = arm_path_objects(d->get_modification_path(&list));
    ASSERT_EQ(first.size(), 2u);
    auto* modified = arm_view_as<stp_referenced_modified_datum>(first[1]);
    ASSERT_NE(modified, nullptr);
    EXPECT_EQ(modified->precedence(), 0);
    EXPECT_EQ(modified->referenced_datum(), d->root());
    d->put_modification(0);
    EXPECT_EQ(arm_path_objects(d->get_modification_path(&list)), first);
    EXPECT_EQ(d->get_modification(), 0);
    EXPECT_NE(printed([&] { d->display_modification(); }).find(" ['0']\n"), std::string::npos);
    VeskRefString r = d->modification_report();
    EXPECT_NE(std::string(r.text()).find(", ['maximum_material_condition']"), std::string::npos) << r.text();
    // The name is the root's identification; unset leaves no text.
    d->put_datum_name("A");
    EXPECT_EQ(text(d->root(), "identification"), "A");
    d->unset_datum_name();
    EXPECT_EQ(text(d->root(), "identification"), "<null>");
    EXPECT_TRUE(d->find_datum_name(false));
}

TEST_F(ArmDatums, DefinedByAndDerivedFromBuildTheirRelationshipsFromTheDatumsSide) {
    auto* d = Datum_defined_by_feature::create(design_);
    d->put_defined_by(nullptr, false);
    ListOfVeskObject list(0);
    const Path feature = arm_path_objects(d->get_defined_by_path(&list));
    ASSERT_EQ(feature.size(), 3u);
    EXPECT_EQ(className(feature[1]), "shape_aspect_relationship");
    EXPECT_EQ(text(feature[2], "name"), "");
    EXPECT_EQ(className(feature[2]), "datum_feature");
    // Unset and put again: the old relationship stays, detached from the
    // datum, and a new one is made.
    d->unset_defined_by();
    d->put_defined_by(nullptr, false);
    EXPECT_EQ(arm_view_as<stp_shape_aspect_relationship>(feature[1])->related_shape_aspect(), nullptr);
    EXPECT_NE(arm_path_objects(d->get_defined_by_path(&list))[1], feature[1]);

    auto* t = Datum_defined_by_targets::create(design_);
    ArmPathElement* e = t->new_defined_by_element(nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isset());
    EXPECT_EQ(text(e->value(), "target_id"), "");
    t->new_defined_by_element(nullptr);
    e->get_path(list);
    auto* relationship = arm_view_as<stp_shape_aspect_relationship>(arm_path_objects(&list)[1]);
    t->clear_defined_by();
    EXPECT_EQ(relationship->related_shape_aspect(), nullptr);
    EXPECT_NE(relationship->design(), nullptr);

    auto* s = Datum_defined_by_derived_shape::create(design_);
    ArmPathElement* derived = s->new_derived_from_element(nullptr);
    derived->get_path(list);
    const Path path = arm_path_objects(&list);
    ASSERT_EQ(path.size(), 3u);
    auto* deriving = arm_view_as<stp_shape_aspect_relationship>(path[1]);
    EXPECT_EQ(deriving->relating_shape_aspect(), s->root());
    EXPECT_EQ(deriving->related_shape_aspect(), path[2]);
    EXPECT_EQ(className(path[2]), "shape_aspect");
}

TEST_F(ArmDatums, DatumsAndTargetsShareTheWorkpiecesOwnShape) {
    stp_product_definition* wp = arm_new_product_definition(design_);
    auto* d = Datum_defined_by_feature::create(design_);
    auto* t = Target_point::create(design_);
    d->put_its_workpiece(wp, false);
    t->put_its_workpiece(wp, false);
    Workpiece_IF* w = Workpiece::find_attached(wp);
    ASSERT_NE(w, nullptr);
    ListOfVeskObject list(0);
    const Path dp = arm_path_objects(d->get_its_workpiece_path(&list));
    const Path tp = arm_path_objects(t->get_its_workpiece_path(&list));
    ASSERT_EQ(dp.size(), 3u);
    ASSERT_EQ(tp.size(), 3u);
    EXPECT_EQ(dp[1], tp[1]);
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(d->root())->of_shape(), dp[1]);
    // No kind text of the target reaches the shape.
    EXPECT_EQ(text(dp[1], "description"), "");
    // Without a workpiece the datum gets one of its own rather than a shape
    // without product.
    auto* lone = Datum_defined_by_targets::create(design_);
    lone->put_its_workpiece(nullptr, false);
    EXPECT_TRUE(lone->isset_its_workpiece());
    EXPECT_NE(lone->get_its_workpiece(), wp);
}

TEST_F(ArmDatums, AReferenceMakesOneDatumWithEmptyTextsForNoValue) {
    auto* r = Datum_reference::create(design_);
    r->put_referenced_datum(nullptr, false);
    stp_datum* made = r->get_referenced_datum();
    ASSERT_NE(made, nullptr);
    for (const char* attr : {"name", "identification", "description"}) EXPECT_EQ(text(made, attr), "") << attr;
    // A put without a value makes a new datum each time, like every put
    // of the engine; the first stays in the design, no longer referred to.
    r->put_referenced_datum(nullptr, false);
    EXPECT_NE(r->get_referenced_datum(), made);
    EXPECT_NE(made->design(), nullptr);
    // Another datum with unset first: the first stays in the design.
    auto* other = make<stp_datum>();
    r->put_referenced_datum(other, true);
    EXPECT_EQ(arm_view_as<stp_datum_reference>(r->root())->referenced_datum(), other);
    EXPECT_NE(made->design(), nullptr);
    // Precedences are stored as given.
    for (int32_t p : {0, -3, 7}) {
        r->put_precedence(p);
        EXPECT_EQ(r->get_precedence(), p);
        EXPECT_TRUE(r->isset_precedence());
    }
    r->put_precedence(kArmUnsetInteger);
    EXPECT_FALSE(r->isset_precedence());
    // A bind wants the root and a datum.
    ListOfVeskObject path(0);
    path.addTransient(r->root());
    EXPECT_FALSE(r->bind_referenced_datum(&path));
    path.addTransient(r->root());
    EXPECT_FALSE(r->bind_referenced_datum(&path));
}

TEST_F(ArmDatums, AZoneLinksEachToleranceOnceAndRemovingItUnlinksOnly) {
    auto* z = Tolerance_zone::create(design_);
    auto* set = arm_view_as<stp_tolerance_zone>(z->root());
    // A geometric tolerance is abstract: a null value is refused, no
    // element and nothing made (a saved file would hold no valid tolerance).
    auto instances = [&] {
        size_t n = 0;
        VeskCursor cursor;
        cursor.traverse(design_);
        while (cursor.next()) ++n;
        return n;
    };
    const size_t before = instances();
    EXPECT_EQ(z->new_zone_for_element(nullptr), nullptr);
    EXPECT_EQ(z->size_zone_for(), 0u);
    EXPECT_EQ(instances(), before);
    VeskObject* tolerance = vesk_make_in_design<stp_flatness_tolerance>(design_, nullptr);
    ArmPathElement* e = z->new_zone_for_element(arm_view_as<stp_geometric_tolerance>(tolerance));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value(), tolerance);
    EXPECT_EQ(set->defining_tolerance()->count(), 1u);
    z->new_zone_for_element(arm_view_as<stp_geometric_tolerance>(tolerance));
    EXPECT_EQ(set->defining_tolerance()->count(), 1u);
    EXPECT_EQ(z->size_zone_for(), 2u);
    z->remove_zone_for_element(z->get_zone_for_element(1));
    EXPECT_EQ(set->defining_tolerance()->count(), 0u);
    EXPECT_NE(tolerance->design(), nullptr);
    // The form: its name, cut to 50 bytes with "-" for control bytes in the
    // report, whole in the display.
    const std::string long_name = std::string("a\tb") + std::string(60, 'x');
    z->put_form_type(long_name.c_str());
    VeskRefString r = z->form_type_report();
    const std::string shown = std::string("a-b") + std::string(47, 'x');
    EXPECT_NE(std::string(r.text()).find("['" + shown + "']"), std::string::npos) << r.text();
    EXPECT_NE(printed([&] { z->display_form_type(); }).find(long_name), std::string::npos);
}

TEST_F(ArmDatums, QualifiedLimitsAreNamedUncertaintiesInTheRootsQualifiers) {
    auto* q = Qualified_plus_minus_value::create(design_);
    auto* root = arm_view_as<stp_qualified_representation_item>(q->root());
    q->put_upper_limit(0.05);
    ListOfVeskObject list(0);
    const Path upper = arm_path_objects(q->get_upper_limit_path(&list));
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_EQ(text(upper[1], "measure_name"), "upper limit");
    EXPECT_EQ(text(upper[1], "description"), "");
    EXPECT_EQ(printed([&] { q->display_upper_limit(); }),
              "    upper_limit: #" + std::to_string(number(q->root())) + ", #" + std::to_string(number(upper[1])) +
                  " [0.05]\n");
    q->put_upper_limit(0.06);
    EXPECT_EQ(arm_path_objects(q->get_upper_limit_path(&list)), upper);
    q->put_lower_limit(-0.01);
    q->put_significant_digits(2);
    EXPECT_EQ(root->qualifiers()->count(), 3u);
    // Unset takes the select out; the others stay and a put makes anew.
    q->unset_upper_limit();
    EXPECT_EQ(root->qualifiers()->count(), 2u);
    EXPECT_TRUE(q->isset_lower_limit());
    EXPECT_TRUE(q->isset_significant_digits());
    q->put_upper_limit(std::nan(""));
    EXPECT_TRUE(q->isset_upper_limit());
    EXPECT_NE(arm_path_objects(q->get_upper_limit_path(&list))[1], upper[1]);
    q->put_lower_limit(kArmUnsetReal);
    EXPECT_FALSE(q->isset_lower_limit());
}

TEST_F(ArmDatums, TheDigitsQualifyBothBoundsWithOnePrecisionQualifier) {
    auto* t = Tolerance_plus_minus_value::create(design_);
    auto* value = arm_view_as<stp_tolerance_value>(t->root());
    const int before = countAll(design_);
    t->put_significant_digits(3);
    // Two bounds, two qualifications with their qualifier sets, the
    // qualifier and its two selects.
    EXPECT_EQ(countAll(design_), before + 9);
    EXPECT_TRUE(t->isset_upper_limit());
    EXPECT_TRUE(t->isset_lower_limit());
    EXPECT_TRUE(t->isset_significant_digits());
    ListOfVeskObject list(0);
    const Path digits = arm_path_objects(t->get_significant_digits_path(&list));
    ASSERT_EQ(digits.size(), 6u);
    EXPECT_EQ(digits[1], value->upper_bound());
    EXPECT_EQ(digits[3], value->lower_bound());
    for (size_t k : {2u, 4u}) {
        auto* q = arm_view_as<stp_measure_qualification>(digits[k]);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(text(q, "name"), "");
        EXPECT_EQ(q->qualified_measure(), digits[k - 1]);
        EXPECT_TRUE(arm_path_reaches(q->qualifiers(), digits[5], 1));
    }
    t->put_significant_digits(4);
    EXPECT_EQ(countAll(design_), before + 9);
    EXPECT_EQ(t->get_significant_digits(), 4);

    // Another lower bound: the lower qualification still qualifies the old
    // one, until the digits are put again (nothing new made).
    auto* other = make<stp_length_measure_with_unit>();
    t->put_lower_limit(other, true);
    EXPECT_FALSE(t->isset_significant_digits());
    const int now = countAll(design_);
    t->put_significant_digits(4);
    EXPECT_TRUE(t->isset_significant_digits());
    EXPECT_EQ(countAll(design_), now);
    EXPECT_EQ(arm_path_objects(t->get_significant_digits_path(&list))[3], other);

    // Unset of the upper limit cuts the root's link but keeps the node.
    t->unset_upper_limit();
    EXPECT_FALSE(t->isset_upper_limit());
    VeskRefString r = t->upper_limit_report();
    EXPECT_TRUE(r.isNull() || !*r.text());
    EXPECT_EQ(t->get_upper_limit(), digits[1]);
    EXPECT_NE(printed([&] { t->display_upper_limit(); }), "    upper_limit: <UNSET>\n");

    // Unset of the digits cuts the upper qualification: a fresh object finds
    // none although the lower qualification keeps the qualifier.
    auto* fresh = Tolerance_plus_minus_value::create(design_);
    fresh->put_significant_digits(5);
    fresh->unset_significant_digits();
    auto* as_tolerance_plus_minus_value = arm_attach<Tolerance_plus_minus_value>(fresh->root());
    ASSERT_NE(as_tolerance_plus_minus_value, nullptr);
    EXPECT_FALSE(as_tolerance_plus_minus_value->find_significant_digits(false));
    t->put_significant_digits(kArmUnsetInteger);
    EXPECT_FALSE(t->isset_significant_digits());
}

TEST_F(ArmDatums, TheDigitsBindWantsSixElementsOfTheirEntities) {
    auto* t = Tolerance_plus_minus_value::create(design_);
    auto* upper = make<stp_measure_with_unit>();
    auto* lower = make<stp_measure_with_unit>();
    auto* uq = make<stp_measure_qualification>();
    auto* lq = make<stp_measure_qualification>();
    auto* p = make<stp_precision_qualifier>();
    auto bind = [&](std::vector<VeskObject*> path) {
        ListOfVeskObject list(0);
        for (VeskObject* o : path) list.addTransient(o);
        return t->bind_significant_digits(&list);
    };
    EXPECT_FALSE(bind({t->root(), upper, uq, lower, lq}));
    EXPECT_FALSE(bind({t->root(), upper, uq, lower, lq, p, p}));
    EXPECT_FALSE(bind({t->root(), upper, uq, lower, p, p}));
    EXPECT_TRUE(bind({t->root(), upper, uq, lower, lq, p}));
    EXPECT_EQ(t->get_upper_limit(), upper);
    EXPECT_EQ(t->get_lower_limit(), lower);
}

TEST_F(ArmDatums, PlacedTargetPutsNameTheirLeavesAndKeepOneChainPerAttribute) {
    auto* r = Target_rectangle::create(design_);
    auto* given = make<stp_placement>();
    given->name("somewhere");
    r->put_parameter_reference(given, false);
    EXPECT_EQ(text(given, "name"), "orientation");
    r->put_defined_in(nullptr, false);
    r->put_target_length(nullptr, false);
    r->put_target_width(nullptr, false);
    ListOfVeskObject list(0);
    std::vector<std::string> names;
    for (auto get : {&Target_rectangle::get_defined_in_path, &Target_rectangle::get_parameter_reference_path,
                     &Target_rectangle::get_target_length_path, &Target_rectangle::get_target_width_path}) {
        const Path path = arm_path_objects((r->*get)(&list));
        ASSERT_EQ(path.size(), 5u);
        names.push_back(text(path[1], "name"));
        EXPECT_EQ(text(path[1], "description"), "rectangle");
        EXPECT_EQ(className(path[2]), "shape_definition_representation");
        EXPECT_EQ(className(path[3]), "shape_representation_with_parameters");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "orientation", "target length", "target width"}));
    // The context made for defined_in is its own chain's only.
    auto* context = r->get_defined_in();
    EXPECT_EQ(text(context, "context_identifier"), "");
    const Path length = arm_path_objects(r->get_target_length_path(&list));
    EXPECT_NE(arm_view_as<stp_representation>(length[3])->context_of_items(), context);
    EXPECT_EQ(text(length[4], "name"), "target length");
    // Unset of the width and a new put: a new chain, the old property
    // detached.
    const Path width = arm_path_objects(r->get_target_width_path(&list));
    r->unset_target_width();
    r->put_target_width(nullptr, false);
    EXPECT_NE(arm_path_objects(r->get_target_width_path(&list))[1], width[1]);
    auto* as_target_circle = arm_attach<Target_circle>(r->root());
    ASSERT_NE(as_target_circle, nullptr);
    EXPECT_FALSE(as_target_circle->find_diameter(false));
}

TEST_F(ArmDatums, RemovingTheLastFaceForgetsTheChainAndFacesPointBack) {
    auto* f = Datum_feature_face::create(design_);
    ArmPathElement* first = f->new_its_face_element(nullptr);
    ASSERT_NE(first, nullptr);
    ListOfVeskObject list(0);
    first->get_path(list);
    const Path path = arm_path_objects(&list);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(className(path[2]), "shape_definition_representation");
    EXPECT_EQ(className(path[3]), "shape_representation");
    VeskObject* face = first->value();
    const uint32_t code = arm_back_pointer_code(kArmInverseItsFace);
    ASSERT_NE(arm_back_pointers(code, face), nullptr);
    EXPECT_EQ(arm_back_pointers(code, face)->count(), 1u);
    // The same face again: one member of the items, two back pointers.
    f->new_its_face_element(arm_view_as<stp_advanced_face>(face));
    EXPECT_EQ(arm_view_as<stp_representation>(path[3])->items()->count(), 1u);
    EXPECT_EQ(arm_back_pointers(code, face)->count(), 2u);
    f->remove_its_face_element(f->get_its_face_element(1));
    f->remove_its_face_element(f->get_its_face_element(0));
    EXPECT_EQ(arm_back_pointers(code, face)->count(), 0u);
    ArmPathElement* next = f->new_its_face_element(nullptr);
    next->get_path(list);
    EXPECT_NE(arm_path_objects(&list)[1], path[1]);
}

// ---- Golden file --------------------------------------------------------------------------------

TEST_F(ArmDatums, TheDatumsFileIsGoldenAndRecognised) {
    delete back_;
    back_ = nullptr;
    std::vector<std::pair<const ArmClassDef*, VeskObject*>> roots;
    for (const ArmClassDef* def :
         {&arm_engine_def_Datum_defined_by_feature, &arm_engine_def_Datum_defined_by_targets,
          &arm_engine_def_Datum_defined_by_derived_shape, &arm_engine_def_Datum_reference,
          &arm_engine_def_Datum_feature_face, &arm_engine_def_Tolerance_zone,
          &arm_engine_def_Qualified_plus_minus_value, &arm_engine_def_Target_rectangle,
          &arm_engine_def_Target_circle, &arm_engine_def_Target_straight_line, &arm_engine_def_Target_point,
          &arm_engine_def_Target_area})
        roots.push_back({def, arm_generic::built(def, design_)->root()});
    // The limits first: a limit put after the digits replaces a bound the
    // digits' qualification still qualifies.
    auto* tolerance = Tolerance_plus_minus_value::create(design_);
    tolerance->put_upper_limit(arm_view_as<stp_measure_with_unit>(plax_measure(design_, 0.2, kPlaxMillimetre)), false);
    tolerance->put_lower_limit(arm_view_as<stp_measure_with_unit>(plax_measure(design_, -0.1, kPlaxMillimetre)), false);
    tolerance->put_significant_digits(2);
    roots.push_back({&arm_engine_def_Tolerance_plus_minus_value, tolerance->root()});
    arm_expect_golden_and_recognised(design_, dir_ / "datums.stp", "datums.stp", roots, &back_);
}

}  // namespace
