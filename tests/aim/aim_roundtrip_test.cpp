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

// ---- A design with every kind of value -----------------------------------------

struct Spread {
    stp_length_unit_and_si_unit* millimetre;
    stp_si_unit* newton;
    stp_conversion_based_unit_and_plane_angle_unit* degree;
    stp_product_definition_shape* shape;
    stp_product_definition* definition;
    stp_polyline* path;
    stp_b_spline_curve_with_knots* curve;
    stp_b_spline_surface_with_knots_and_rational_b_spline_surface* surface;
    stp_trimmed_curve* trimmed;
    stp_oriented_edge* edge;
    stp_measure_with_unit* roughness;
    stp_person* person;
};

// Non-ASCII text: Latin-1 letters (\X\ escapes) and characters beyond
// (\X2\ runs), with the quote and backslash that need doubling.
const char kName[] = "Bahn \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x86\x92 \xE2\x82\xAC 'x' \\ \xCE\xA9";

// Instances and aggregates made in one design.
struct Maker {
    VeskDesign* design;
    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design, nullptr);
    }
    template <class T>
    T* list() {
        return vesk_make_in_design<T>(design, nullptr, 0u);
    }
};

Spread buildSpread(VeskDesign* d) {
    Maker m{d};
    Spread s{};
    auto point = [&](const char* name, double x, double y, double z) {
        auto* p = m.make<stp_cartesian_point>();
        p->name(name);
        for (double v : {x, y, z}) p->coordinates()->add(v);
        return p;
    };
    auto ints = [&](std::initializer_list<int32_t> values) {
        auto* l = m.list<ListOfInteger>();
        for (int32_t v : values) l->add(v);
        return l;
    };
    auto reals = [&](std::initializer_list<double> values) {
        auto* l = m.list<ListOfDouble>();
        for (double v : values) l->add(v);
        return l;
    };
    auto direction = [&](double x, double y, double z) {
        auto* p = m.make<stp_direction>();
        p->name("");
        for (double v : {x, y, z}) p->direction_ratios()->add(v);
        return p;
    };

    // Product structure; the shape's definition is a select holding a select
    // holding an entity.
    auto* app = m.make<stp_application_context>();
    app->application("mechanical design");
    auto* pc = m.make<stp_product_context>();
    pc->name("");
    pc->frame_of_reference(app);
    pc->discipline_type("mechanical");
    auto* product = m.make<stp_product>();
    product->id("P-1");
    product->name(kName);
    auto* contexts = m.list<SetOfstp_product_context>();
    contexts->add(pc);
    product->frame_of_reference(contexts);
    auto* formation = m.make<stp_product_definition_formation>();
    formation->id("A");
    formation->of_product(product);  // description OPTIONAL, unset
    auto* pdc = m.make<stp_product_definition_context>();
    pdc->name("part definition");
    pdc->frame_of_reference(app);
    pdc->life_cycle_stage("design");
    s.definition = m.make<stp_product_definition>();
    s.definition->id("D1");
    s.definition->description("");
    s.definition->formation(formation);
    s.definition->frame_of_reference(pdc);
    auto* cpd = m.make<stp_characterized_product_definition>();
    cpd->_product_definition(s.definition);
    auto* cd = m.make<stp_characterized_definition>();
    cd->_characterized_product_definition(cpd);
    s.shape = m.make<stp_product_definition_shape>();
    s.shape->name("shape");
    s.shape->definition(cd);  // description OPTIONAL, unset

    // Units: complex SI units (their dimensions derived), a conversion-based
    // unit whose factor is a measure select.
    auto* exponents = m.make<stp_dimensional_exponents>();
    s.millimetre = m.make<stp_length_unit_and_si_unit>();
    s.millimetre->prefix(stp_si_prefix::Value::milli);
    s.millimetre->name(stp_si_unit_name::Value::metre);
    auto* radian = m.make<stp_plane_angle_unit_and_si_unit>();
    radian->name(stp_si_unit_name::Value::radian);  // prefix OPTIONAL, unset
    s.newton = m.make<stp_si_unit>();
    s.newton->name(stp_si_unit_name::Value::newton);
    auto* steradian = m.make<stp_si_unit_and_solid_angle_unit>();
    steradian->name(stp_si_unit_name::Value::steradian);
    auto unit = [&](stp_named_unit* u) {
        auto* sel = m.make<stp_unit>();
        sel->_named_unit(u);
        return sel;
    };
    auto* factor = m.make<stp_plane_angle_measure_with_unit>();
    auto* angle = m.make<stp_measure_value>();
    angle->_plane_angle_measure(0.0174532925199433);
    factor->value_component(angle);
    factor->unit_component(unit(radian));
    s.degree = m.make<stp_conversion_based_unit_and_plane_angle_unit>();
    s.degree->stp_conversion_based_unit::name("degree");
    s.degree->dimensions(exponents);
    s.degree->conversion_factor(factor);
    auto* accuracy = m.make<stp_uncertainty_measure_with_unit>();
    auto* distance = m.make<stp_measure_value>();
    distance->_length_measure(1e-7);
    accuracy->value_component(distance);
    accuracy->unit_component(unit(s.millimetre));
    accuracy->name("distance_accuracy_value");
    accuracy->description("confusion accuracy");
    s.roughness = m.make<stp_measure_with_unit>();
    auto* text = m.make<stp_measure_value>();
    text->_descriptive_measure("Ra 0,8 \xC2\xB5m");
    s.roughness->value_component(text);
    s.roughness->unit_component(unit(s.millimetre));

    // The context: a three-part complex instance with a set of unit selects.
    auto* context = m.make<
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context>();
    context->context_identifier("");
    context->context_type("3D");
    context->coordinate_space_dimension(3);
    for (stp_named_unit* u : std::initializer_list<stp_named_unit*>{s.millimetre, s.degree, steradian, s.newton})
        context->units()->add(unit(u));
    context->uncertainty()->add(accuracy);

    // Geometry.
    auto* origin = point("origin", 0, 0, 0);
    auto* axes = m.make<stp_axis2_placement_3d>();
    axes->name("");
    axes->location(origin);
    axes->axis(direction(0, 0, 1));  // ref_direction OPTIONAL, unset

    s.path = m.make<stp_polyline>();
    s.path->name(kName);
    for (int i = 0; i < 3; ++i) s.path->points()->add(point("", i * 0.1, -2.5e-9, 123456789.125));

    s.curve = m.make<stp_b_spline_curve_with_knots>();
    s.curve->name("curve");
    s.curve->degree(2);
    auto* cps = m.list<ListOfstp_cartesian_point>();
    for (int i = 0; i < 3; ++i) cps->add(point("", i, i * i, 0));
    s.curve->control_points_list(cps);
    s.curve->curve_form(stp_b_spline_curve_form::Value::unspecified);
    s.curve->closed_curve(kVeskFalse);
    s.curve->self_intersect(kVeskUnknown);
    s.curve->knot_multiplicities(ints({3, 3}));
    s.curve->knots(reals({0.0, 1.0}));
    s.curve->knot_spec(stp_knot_type::Value::piecewise_bezier_knots);

    // A complex surface with a LIST OF LIST of points and of weights.
    s.surface = m.make<stp_b_spline_surface_with_knots_and_rational_b_spline_surface>();
    s.surface->name("patch");
    s.surface->u_degree(1);
    s.surface->v_degree(1);
    auto* grid = m.list<ListOfListOfstp_cartesian_point>();
    auto* weights = m.list<ListOfListOfDouble>();
    for (int u = 0; u < 2; ++u) {
        auto* row = m.list<ListOfstp_cartesian_point>();
        auto* w = m.list<ListOfDouble>();
        for (int v = 0; v < 2; ++v) {
            row->add(point("", u, v, u + v));
            w->add(1.0 + 0.5 * (u + v));
        }
        grid->add(row);
        weights->add(w);
    }
    s.surface->control_points_list(grid);
    s.surface->weights_data(weights);
    s.surface->surface_form(stp_b_spline_surface_form::Value::plane_surf);
    s.surface->u_closed(kVeskFalse);
    s.surface->v_closed(kVeskTrue);
    s.surface->self_intersect(kVeskUnknown);
    s.surface->u_multiplicities(ints({2, 2}));
    s.surface->v_multiplicities(ints({2, 2}));
    s.surface->u_knots(reals({0.0, 1.0}));
    s.surface->v_knots(reals({0.0, 1.0}));
    s.surface->knot_spec(stp_knot_type::Value::unspecified);

    // A trimmed line: sets of selects holding an entity and a typed real.
    auto* vec = m.make<stp_vector>();
    vec->name("");
    vec->orientation(direction(1, 0, 0));
    vec->magnitude(10.0);
    auto* line = m.make<stp_line>();
    line->name("");
    line->pnt(origin);
    line->dir(vec);
    s.trimmed = m.make<stp_trimmed_curve>();
    s.trimmed->name("trimmed");
    s.trimmed->basis_curve(line);
    auto trims = [&](stp_cartesian_point* p, double t) {
        auto* set = m.list<SetOfstp_trimming_select>();
        auto* a = m.make<stp_trimming_select>();
        a->_cartesian_point(p);
        set->add(a);
        auto* b = m.make<stp_trimming_select>();
        b->_parameter_value(t);
        set->add(b);
        return set;
    };
    s.trimmed->trim_1(trims(origin, 0.0));
    s.trimmed->trim_2(trims(point("end", 10, 0, 0), 1.0));
    s.trimmed->sense_agreement(kVeskTrue);
    s.trimmed->master_representation(stp_trimming_preference::Value::cartesian);

    // Topology: an oriented edge, whose start and end are derived.
    auto vertex = [&](stp_point* p) {
        auto* v = m.make<stp_vertex_point>();
        v->name("");
        v->vertex_geometry(p);
        return v;
    };
    auto* edge = m.make<stp_edge_curve>();
    edge->name("");
    edge->edge_start(vertex(origin));
    edge->edge_end(vertex(origin));
    edge->edge_geometry(line);
    edge->same_sense(kVeskTrue);
    s.edge = m.make<stp_oriented_edge>();
    s.edge->name("reversed");
    s.edge->edge_element(edge);
    s.edge->orientation(kVeskFalse);

    auto* rep = m.make<stp_shape_representation>();
    rep->name("part");
    for (stp_representation_item* item :
         std::initializer_list<stp_representation_item*>{axes, s.path, s.curve, s.surface, s.trimmed, s.edge})
        rep->items()->add(item);
    rep->context_of_items(context);
    auto* sdr = m.make<stp_shape_definition_representation>();
    auto* rd = m.make<stp_represented_definition>();
    rd->_property_definition(s.shape);
    sdr->definition(rd);
    sdr->used_representation(rep);

    // A measure item: a representation item that is also a measure.
    auto* mri = m.make<stp_measure_representation_item>();
    mri->name("depth");
    auto* depth = m.make<stp_measure_value>();
    depth->_length_measure(-12.5);
    mri->value_component(depth);
    mri->unit_component(unit(s.millimetre));

    // A list of strings; the OPTIONAL lists unset.
    s.person = m.make<stp_person>();
    s.person->id("");
    s.person->last_name("M\xC3\xBCller");
    auto* titles = m.list<ListOfString>();
    titles->add("Dr.");
    titles->add("");
    s.person->prefix_titles(titles);
    return s;
}

TEST_F(AimRoundTrip, ManyKindsOfValuesReadBackIntoTheirClasses) {
    const Spread s = buildSpread(design_);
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
    EXPECT_STREQ(path->name(), kName);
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
    buildSpread(design_);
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
    buildSpread(design_);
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

// ---- Every instantiable entity class ---------------------------------------------

// One instance of every entity class that is not abstract, made through
// its create callback; `fill` puts a test value into every attribute that
// is not derived. Gives the number of classes.
uint32_t makeEveryClass(VeskDesign* schema, VeskDesign* design, bool fill) {
    uint32_t classes = 0;
    AimValueCounts counts;
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        if (!t || t->nodeType != kVeskNodeEntity) continue;
        VeskDomain* d = vesk_find_domain(schema, t->name.text());
        if (!d || d->isAbstract()) continue;
        SCOPED_TRACE(t->name.text());
        VeskObject* o = t->newInstanceIn(design->dflt_section(), nullptr, 0);
        if (!o) {
            ADD_FAILURE() << "not made";
            continue;
        }
        ++classes;
        if (!fill) continue;
        ListOfVeskAttribute* all = o->allAttributes();
        for (uint32_t i = 0; all && i < all->count(); ++i) {
            VeskAttribute* a = all->at(static_cast<int32_t>(i));
            if (a->isDerived()) continue;
            EXPECT_EQ(aim_put_test_value(design, o, a, 0, static_cast<int>(i), &counts), "") << a->name();
        }
    }
    return classes;
}

// The first line where two texts differ, with its number, for a failure
// message that does not print a megabyte.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t line = 1, start = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            auto lineAt = [&](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
            return "line " + std::to_string(line) + ":\n  " + lineAt(a) + "\n  " + lineAt(b);
        }
        if (a[i] == '\n') ++line, start = i + 1;
    }
    return a.size() == b.size() ? "" : "one text is a prefix of the other";
}

// The attributes redeclared as derived of every instance of the design.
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
        const uint32_t classes = makeEveryClass(schema_, design_, fill);
        EXPECT_EQ(classes, kAimEntityCount - kAimAbstractEntityCount);
        const std::string first = write(design_);
        VeskDesign* back = read(first);
        ASSERT_NE(back, nullptr);
        vesk_keep_header = true;
        const std::string second = write(back);
        vesk_keep_header = false;
        EXPECT_EQ(firstDifference(first, second), "");
        expectSameClasses(design_, back);
        // Every derived redeclaration of every instance, and nothing else,
        // is written "*" (no test text holds one).
        EXPECT_EQ(std::count(first.begin(), first.end(), '*') - headerStars, derivedSlots(design_));
    }
}

// Where a select's value can stand in a file: an attribute of an
// instantiable entity class whose domain is the select, or an aggregate of
// it.
struct SelectCarrier {
    VeskDomain* entity = nullptr;
    VeskAttribute* attribute = nullptr;
    bool inAggregate = false;
};

std::map<VeskDomain*, SelectCarrier> selectCarriers(VeskDesign* schema) {
    std::map<VeskDomain*, SelectCarrier> out;
    AimScratch scratch(schema);
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        if (!t || t->nodeType != kVeskNodeEntity) continue;
        VeskDomain* d = vesk_find_domain(schema, t->name.text());
        if (!d || d->isAbstract() || !d->allAttributes()) continue;
        for (uint32_t i = 0; i < d->allAttributes()->count(); ++i) {
            VeskAttribute* a = d->allAttributes()->at(static_cast<int32_t>(i));
            if (a->isDerived() || !a->domain()) continue;
            const VeskNodeType node = vesk_attribute_node_type(a);
            if (node == kVeskNodeSelect) {
                out.try_emplace(a->domain(), SelectCarrier{d, a, false});
            } else if (node == kVeskNodeAggregate) {
                VeskObject* agg = scratch.make(a->domain()->type());
                VeskAttribute* element = agg ? agg->getAttribute(nullptr) : nullptr;
                if (element && element->domain() && vesk_attribute_node_type(element) == kVeskNodeSelect)
                    out.try_emplace(element->domain(), SelectCarrier{d, a, true});
            }
        }
    }
    return out;
}

// Every alternative of every select that an attribute holds, directly or as
// an aggregate's element: one instance per alternative, its value filled,
// through writer and reader. The reader must find the alternative from the
// written form alone (an instance's type, or the typed value's name).
TEST_F(AimRoundTrip, EverySelectAlternativeReadsBack) {
    const auto carriers = selectCarriers(schema_);
    AimValueCounts counts;
    uint32_t selects = 0, alternatives = 0, seed = 0;
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        if (!t || t->nodeType != kVeskNodeSelect) continue;
        VeskDomain* sd = vesk_find_domain(schema_, t->name.text());
        auto it = sd ? carriers.find(sd) : carriers.end();
        if (it == carriers.end()) continue;
        const SelectCarrier& c = it->second;
        SCOPED_TRACE(std::string(sd->name()) + " in " + c.entity->name() + "." + c.attribute->name());
        ++selects;
        ListOfVeskAttribute* alts = sd->allAttributes();
        for (uint32_t k = 0; alts && k < alts->count(); ++k) {
            VeskAttribute* alt = alts->at(static_cast<int32_t>(k));
            VeskObject* sel = sd->newObject(design_);
            ASSERT_NE(sel, nullptr);
            ASSERT_EQ(aim_put_test_value(design_, sel, alt, 0, static_cast<int>(seed++ % 50), &counts), "")
                << alt->name();
            VeskObject* holder = c.entity->newObject(design_);
            VeskObject* value = sel;
            if (c.inAggregate) {
                value = c.attribute->domain()->newObject(design_);
                ASSERT_TRUE(value->putObjectAttr(value->getAttribute(nullptr), 0, sel));
            }
            ASSERT_TRUE(holder->putObjectAttr(c.attribute, 0, value));
            ++alternatives;
        }
    }
    // Most selects are held by some attribute; the others are met only
    // inside other selects.
    EXPECT_GT(selects, kAimSelectCount * 7 / 10);
    EXPECT_GT(alternatives, kAimAlternativeCount * 8 / 10);

    const std::string first = write(design_);
    VeskDesign* back = read(first);
    ASSERT_NE(back, nullptr);
    vesk_keep_header = true;
    EXPECT_EQ(firstDifference(first, write(back)), "");
    vesk_keep_header = false;
    expectSameClasses(design_, back);
}

}  // namespace
