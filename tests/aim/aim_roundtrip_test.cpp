// AIM data through the ISO 10303-21 writer and reader: a design built with
// the early-bound classes (simple and complex instances, selects nested in
// selects, enumerations, booleans and logicals, nested aggregates,
// aggregates of selects, non-ASCII strings, unset OPTIONAL attributes and
// derived redeclarations) is written, read back into objects of the same
// classes, and written again to the same bytes; golden lines pin the forms
// a reader elsewhere depends on. A sweep does the same for one instance of
// every instantiable entity class, bare and with every attribute filled,
// and for every alternative of every select an attribute holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "../vesk/stream_fixtures.h"
#include "aim_counts.h"
#include "aim_designs.h"
#include "aim_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/interface.h"

namespace {

// The instances of a design (objects with an entity number) by number.
std::map<int32_t, VeskObject*> instancesOf(VeskDesign* design) {
    std::map<int32_t, VeskObject*> out;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next())
        if (o->entityNumber() > 0) out[o->entityNumber()] = o;
    return out;
}

class AimRoundTrip : public testing::Test {
protected:
    static void SetUpTestSuite() { aim_schema_setup(); }
    void SetUp() override {
        schema_ = aim_schema_design();
        ASSERT_NE(schema_, nullptr);
        design_ = new VeskDesign("aim_roundtrip", schema_);
        ASSERT_NE(design_, nullptr);
    }
    void TearDown() override {
        vesk_keep_header = false;
        for (VeskDesign* d : read_) delete d;
        delete design_;
    }

    // The design as an exchange file; no messages.
    static std::string write(VeskDesign* d) {
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(d, &out), 0);
        EXPECT_EQ(capture.text(), "");
        return out.all();
    }
    // The text read into a new design (kept to the end of the test); no
    // messages.
    VeskDesign* read(const std::string& text) {
        MessageCapture capture;
        const std::string name = "read_back_" + std::to_string(read_.size());
        MemoryInput in(text, VeskInputStream::kBlockSize, name.c_str());
        VeskDesign* d = vesk_p21_read(&in);
        EXPECT_EQ(capture.text(), "");
        if (d) read_.push_back(d);
        return d;
    }
    // Write, read, write: the second text is the first byte for byte (the
    // header read is kept, time stamp included), and every instance read
    // is an object of the written instance's class. Returns the design read.
    VeskDesign* roundTrip(std::string* first) {
        *first = write(design_);
        VeskDesign* back = read(*first);
        if (!back) {
            ADD_FAILURE() << "nothing read back from\n" << *first;
            return nullptr;
        }
        vesk_keep_header = true;
        EXPECT_EQ(write(back), *first);
        vesk_keep_header = false;
        expectSameClasses(design_, back);
        return back;
    }
    static void expectSameClasses(VeskDesign* written, VeskDesign* back) {
        const auto want = instancesOf(written), got = instancesOf(back);
        EXPECT_EQ(got.size(), want.size());
        for (const auto& [number, o] : want) {
            auto it = got.find(number);
            if (it == got.end()) {
                ADD_FAILURE() << "#" << number << " (" << o->typeName() << ") not read back";
                continue;
            }
            VeskObject* r = it->second;
            EXPECT_EQ(r->getTypePtr(), o->getTypePtr())
                << "#" << number << " written as " << o->typeName() << ", read as " << r->typeName();
            EXPECT_EQ(vesk_object_domain(r), vesk_object_domain(o)) << "#" << number;
        }
    }
    // The instance read under that number, as an object of class T (null,
    // with a failure, when it is not one).
    template <class T>
    static T* as(VeskDesign* back, VeskObject* written) {
        for (const auto& [number, o] : instancesOf(back)) {
            if (number != written->entityNumber()) continue;
            T* t = dynamic_cast<T*>(o);
            EXPECT_NE(t, nullptr) << "#" << number << " is a " << o->typeName();
            EXPECT_TRUE(o->isaType(&T::typePtr));
            EXPECT_EQ(vesk_cast(o, &T::typePtr), static_cast<void*>(t));
            return t;
        }
        ADD_FAILURE() << "#" << written->entityNumber() << " not read back";
        return nullptr;
    }

    VeskDesign* schema_ = nullptr;
    VeskDesign* design_ = nullptr;
    std::vector<VeskDesign*> read_;
};

TEST_F(AimRoundTrip, ManyKindsOfValuesReadBackIntoTheirClasses) {
    const AimSpread s = aim_build_spread(design_);
    std::string text;
    VeskDesign* back = roundTrip(&text);
    ASSERT_NE(back, nullptr);

    // Values through the typed accessors of the classes read.
    auto* mm = as<stp_length_unit_and_si_unit>(back, s.millimetre);
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->prefix(), stp_si_prefix::Value::milli);
    EXPECT_EQ(mm->name(), stp_si_unit_name::Value::metre);
    EXPECT_EQ(mm->dimensions(), nullptr);
    auto* newton = as<stp_si_unit>(back, s.newton);
    ASSERT_NE(newton, nullptr);
    EXPECT_EQ(static_cast<int32_t>(newton->prefix()), kVeskUnsetEnum);

    auto* degree = as<stp_conversion_based_unit_and_plane_angle_unit>(back, s.degree);
    ASSERT_NE(degree, nullptr);
    EXPECT_STREQ(degree->stp_conversion_based_unit::name(), "degree");
    ASSERT_NE(degree->dimensions(), nullptr);
    ASSERT_NE(degree->conversion_factor(), nullptr);
    stp_measure_value* factor = degree->conversion_factor()->value_component();
    ASSERT_NE(factor, nullptr);
    EXPECT_STREQ(factor->chosenName(), "_plane_angle_measure");
    EXPECT_EQ(factor->valueAs<double>(), 0.0174532925199433);
    auto* roughness = as<stp_measure_with_unit>(back, s.roughness);
    ASSERT_NE(roughness, nullptr);
    ASSERT_NE(roughness->value_component(), nullptr);
    EXPECT_STREQ(roughness->value_component()->chosenName(), "_descriptive_measure");
    EXPECT_STREQ(roughness->value_component()->valueAs<const char*>(), "Ra 0,8 \xC2\xB5m");

    // A select in a select in an attribute, down to the entity read.
    auto* shape = as<stp_product_definition_shape>(back, s.shape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->description(), nullptr);
    stp_characterized_definition* cd = shape->definition();
    ASSERT_NE(cd, nullptr);
    EXPECT_STREQ(cd->chosenName(), "_characterized_product_definition");
    auto* cpd = static_cast<stp_characterized_product_definition*>(cd->valueAs<void*>());
    ASSERT_NE(cpd, nullptr);
    EXPECT_STREQ(cpd->chosenName(), "_product_definition");
    EXPECT_EQ(static_cast<stp_product_definition*>(cpd->valueAs<void*>()),
              as<stp_product_definition>(back, s.definition));

    auto* path = as<stp_polyline>(back, s.path);
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path->name(), kAimSpreadName);
    ASSERT_EQ(path->points()->count(), 3u);
    auto* second = static_cast<stp_cartesian_point*>(path->points()->get(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->coordinates()->get(0), 0.1);
    EXPECT_EQ(second->coordinates()->get(1), -2.5e-9);

    auto* curve = as<stp_b_spline_curve_with_knots>(back, s.curve);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->degree(), 2);
    EXPECT_EQ(curve->curve_form(), stp_b_spline_curve_form::Value::unspecified);
    EXPECT_EQ(curve->closed_curve(), kVeskFalse);
    EXPECT_EQ(curve->self_intersect(), kVeskUnknown);
    EXPECT_EQ(curve->knot_spec(), stp_knot_type::Value::piecewise_bezier_knots);
    ASSERT_NE(curve->knot_multiplicities(), nullptr);
    EXPECT_EQ(curve->knot_multiplicities()->get(1), 3);

    // Nested aggregates of a complex instance.
    auto* surface = as<stp_b_spline_surface_with_knots_and_rational_b_spline_surface>(back, s.surface);
    ASSERT_NE(surface, nullptr);
    ListOfListOfstp_cartesian_point* grid = surface->control_points_list();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->count(), 2u);
    auto* row = static_cast<ListOfstp_cartesian_point*>(grid->get(1));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 2u);
    auto* corner = static_cast<stp_cartesian_point*>(row->get(1));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->coordinates()->get(2), 2.0);
    ASSERT_NE(surface->weights_data(), nullptr);
    auto* weights = static_cast<ListOfDouble*>(surface->weights_data()->get(1));
    ASSERT_NE(weights, nullptr);
    EXPECT_EQ(weights->get(1), 2.0);
    EXPECT_EQ(surface->v_closed(), kVeskTrue);
    EXPECT_EQ(surface->surface_form(), stp_b_spline_surface_form::Value::plane_surf);

    // A set of selects: an entity and a typed number.
    auto* trimmed = as<stp_trimmed_curve>(back, s.trimmed);
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->sense_agreement(), kVeskTrue);
    EXPECT_EQ(trimmed->master_representation(), stp_trimming_preference::Value::cartesian);
    ASSERT_NE(trimmed->trim_2(), nullptr);
    ASSERT_EQ(trimmed->trim_2()->count(), 2u);
    auto* trim = static_cast<stp_trimming_select*>(trimmed->trim_2()->get(1));
    ASSERT_NE(trim, nullptr);
    EXPECT_STREQ(trim->chosenName(), "_parameter_value");
    EXPECT_EQ(trim->valueAs<double>(), 1.0);

    auto* edge = as<stp_oriented_edge>(back, s.edge);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->orientation(), kVeskFalse);
    EXPECT_EQ(edge->edge_start(), nullptr);
    EXPECT_NE(dynamic_cast<stp_edge_curve*>(edge->edge_element()), nullptr);

    auto* person = as<stp_person>(back, s.person);
    ASSERT_NE(person, nullptr);
    EXPECT_STREQ(person->last_name(), "M\xC3\xBCller");
    EXPECT_EQ(person->middle_names(), nullptr);
    ASSERT_NE(person->prefix_titles(), nullptr);
    ASSERT_EQ(person->prefix_titles()->count(), 2u);
    EXPECT_STREQ(person->prefix_titles()->at(0), "Dr.");
}

// The forms a reader elsewhere depends on: a derived redeclaration is "*"
// (in a simple instance and in the part of a complex one that declares the
// attribute), never "$"; a complex instance lists its parts in alphabetical
// order; unset OPTIONAL attributes are "$"; text beyond ASCII is escaped.
TEST_F(AimRoundTrip, GoldenForms) {
    aim_build_spread(design_);
    const std::string text = write(design_);
    for (const char* part : {
             "=(\nLENGTH_UNIT()\nNAMED_UNIT(*)\nSI_UNIT(.MILLI.,.METRE.)\n);\n",
             "=(\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\nSI_UNIT($,.RADIAN.)\n);\n",
             "=(\nNAMED_UNIT(*)\nSI_UNIT($,.STERADIAN.)\nSOLID_ANGLE_UNIT()\n);\n",
             "=SI_UNIT(*,$,.NEWTON.);\n",
             "=ORIENTED_EDGE('reversed',*,*,#",
             "=(\nBOUNDED_SURFACE()\nB_SPLINE_SURFACE(1,1,((#",
             "\nB_SPLINE_SURFACE_WITH_KNOTS((2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.)\n"
             "GEOMETRIC_REPRESENTATION_ITEM()\nRATIONAL_B_SPLINE_SURFACE(((1.,1.5),(1.5,2.)))\n"
             "REPRESENTATION_ITEM('patch')\nSURFACE()\n);\n",
             "=(\nGEOMETRIC_REPRESENTATION_CONTEXT(3)\nGLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#",
             "\nREPRESENTATION_CONTEXT('','3D')\n);\n",
             "=(\nCONVERSION_BASED_UNIT('degree',#",
             "=PRODUCT_DEFINITION_SHAPE('shape',$,#",
             "=PRODUCT_DEFINITION_FORMATION('A',$,#",
             "=PERSON('','M\\X\\FCller',$,$,('Dr.',''),$);",
             "PLANE_ANGLE_MEASURE(0.0174532925199433)",
             "=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-7),#",
             "=MEASURE_WITH_UNIT(DESCRIPTIVE_MEASURE('Ra 0,8 \\X\\B5m'),#",
             "=MEASURE_REPRESENTATION_ITEM('depth',LENGTH_MEASURE(-12.5),#",
             ",PARAMETER_VALUE(0.)),(#",
             "'Bahn \\X\\E4\\X\\F6\\X\\FC \\X2\\2192\\X0\\ \\X2\\20AC\\X0\\ ''x''",
         })
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
    // The degree's dimensions are its own, not derived.
    EXPECT_NE(text.find(")\nNAMED_UNIT(#"), std::string::npos);
}

// The whole road: saved to a file through the format registry, read back by
// detection and the file reader, saved again to the same bytes.
TEST_F(AimRoundTrip, SavedFileReadsBackTheSame) {
    aim_build_spread(design_);
    ScratchDir dir;
    // A save reports its progress, nothing else.
    auto quietSave = [](const std::string& messages) {
        return messages.find("warning") == std::string::npos && messages.find("error") == std::string::npos;
    };
    std::string messages =
        captureMessages([&] { EXPECT_EQ(vesk_save_design(design_, (dir / "first.stp").c_str(), nullptr), 0); });
    EXPECT_PRED1(quietSave, messages);
    VeskDesign* back = nullptr;
    messages = captureMessages([&] { back = vesk_read_file((dir / "first.stp").c_str()); });
    ASSERT_NE(back, nullptr) << messages;
    read_.push_back(back);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(back->schemas()->at(0), schema_);
    expectSameClasses(design_, back);
    vesk_keep_header = true;
    messages = captureMessages([&] { EXPECT_EQ(vesk_save_design(back, (dir / "second.stp").c_str(), nullptr), 0); });
    EXPECT_PRED1(quietSave, messages);
    const std::string first = readFile(dir / "first.stp");
    EXPECT_NE(first.find("FILE_SCHEMA (('STEP_MANUFACTURING_SCHEMA'));"), std::string::npos);
    EXPECT_EQ(readFile(dir / "second.stp"), first);
}

ptrdiff_t derivedSlots(VeskDesign* design) {
    ptrdiff_t n = 0;
    for (const auto& [number, o] : instancesOf(design)) {
        ListOfVeskAttribute* all = o->allAttributes();
        for (uint32_t i = 0; all && i < all->count(); ++i) n += all->at(static_cast<int32_t>(i))->isDerived();
    }
    return n;
}

TEST_F(AimRoundTrip, EveryInstantiableClassBareAndFilled) {
    // The stars of the header's comments.
    const std::string empty = write(design_);
    const ptrdiff_t headerStars = std::count(empty.begin(), empty.end(), '*');
    for (bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "filled" : "bare");
        delete design_;
        design_ = new VeskDesign("aim_sweep", schema_);
        const uint32_t classes = aim_make_every_class(schema_, design_, fill);
        EXPECT_EQ(classes, kAimEntityCount - kAimAbstractEntityCount);
        const std::string first = write(design_);
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        vesk_keep_header = true;
        const std::string second = write(back);
        vesk_keep_header = false;
        EXPECT_EQ(aim_first_difference(first, second), "");
        expectSameClasses(design_, back);
        // Every derived redeclaration of every instance, and nothing else,
        // is written "*" (no test text holds one).
        EXPECT_EQ(std::count(first.begin(), first.end(), '*') - headerStars, derivedSlots(design_));
    }
}

TEST_F(AimRoundTrip, EverySelectAlternativeReadsBack) {
    uint32_t selects = 0;
    const uint32_t alternatives = aim_fill_every_select_alternative(schema_, design_, &selects);
    // Most selects are held by some attribute; the others are met only
    // inside other selects.
    EXPECT_GT(selects, kAimSelectCount * 7 / 10);
    EXPECT_GT(alternatives, kAimAlternativeCount * 8 / 10);

    const std::string first = write(design_);
    VeskDesign* back = read(first);
    ASSERT_NE(back, nullptr);
    vesk_keep_header = true;
    EXPECT_EQ(aim_first_difference(first, write(back)), "");
    vesk_keep_header = false;
    expectSameClasses(design_, back);
}

}  // namespace
