// The designs of aim_designs.h.
#include "aim_designs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "aim_counts.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/interface.h"

// Used as both the product's name and the polyline's name in the spread design.
const char kAimSpreadName[] = "Bahn \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x86\x92 \xE2\x82\xAC 'x' \\ \xCE\xA9";


namespace {

// Instances and aggregates made in one design.
struct Maker {
    VeskDesign* design;
    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design, nullptr);
    }
    template <class T>
    T* list() {
        // Aggregate types are made with an extra 0u argument that make leaves out; every list made
        // here starts empty and is filled afterwards through add.
        return vesk_make_in_design<T>(design, nullptr, 0u);
    }
};

// Where a select's value can stand in a file: an attribute of an
// instantiable entity class whose domain is the select, or an aggregate of
// it.
struct SelectCarrier {
    // The concrete entity domain whose attribute holds the select.
    VeskDomain* entity = nullptr;
    VeskAttribute* attribute = nullptr;
    // True when the attribute's value is an aggregate whose element is the select, so a holder
    // needs an aggregate instance between it and the select.
    bool inAggregate = false;
};

// Walks the registered entity types in registration order and maps each select domain to the first
// concrete entity attribute found holding it; try_emplace keeps that first carrier when later
// attributes hold the same select. Abstract classes, classes without attributes, derived
// attributes and attributes without a domain are passed over.
std::map<VeskDomain*, SelectCarrier> selectCarriers(VeskDesign* schema) {
    std::map<VeskDomain*, SelectCarrier> out;
    // The scratch makes throwaway aggregate instances whose element attribute tells the element's
    // kind; they are deleted when the function returns, and the map keeps no pointer to any of
    // them.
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
                // When the aggregate's type cannot be made, agg is null and the attribute is
                // passed over.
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
}  // namespace

// Every instance is made in d through Maker; s keeps only the ones the tests look at again, and
// the rest are reached from those or, like the measure item, only through the design.
AimSpread aim_build_spread(VeskDesign* d) {
    Maker m{d};
    AimSpread s{};
    // Each call makes a new point with its three coordinates added in order, so equal coordinates
    // still give distinct instances.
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
    product->name(kAimSpreadName);
    // The product's frame_of_reference is a set of product contexts, here holding the one context
    // pc.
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
    // cpd and cd form the select in a select: the characterized definition holds a characterized
    // product definition, which holds the product definition.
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
    // Wraps a named unit in a new unit select on every call, so the millimetre ends up in four
    // distinct select instances: in the accuracy, the roughness, the context and the measure item.
    auto unit = [&](stp_named_unit* u) {
        auto* sel = m.make<stp_unit>();
        sel->_named_unit(u);
        return sel;
    };
    auto* factor = m.make<stp_plane_angle_measure_with_unit>();
    auto* angle = m.make<stp_measure_value>();
    // The degree's conversion factor is a plane-angle measure given with the radian unit.
    angle->_plane_angle_measure(0.0174532925199433);
    factor->value_component(angle);
    factor->unit_component(unit(radian));
    s.degree = m.make<stp_conversion_based_unit_and_plane_angle_unit>();
    // The qualified call picks the name declared by stp_conversion_based_unit within the complex
    // class.
    s.degree->stp_conversion_based_unit::name("degree");
    s.degree->dimensions(exponents);
    s.degree->conversion_factor(factor);
    auto* accuracy = m.make<stp_uncertainty_measure_with_unit>();
    auto* distance = m.make<stp_measure_value>();
    // The distance accuracy, 1e-7, is given in millimetres.
    distance->_length_measure(1e-7);
    accuracy->value_component(distance);
    accuracy->unit_component(unit(s.millimetre));
    accuracy->name("distance_accuracy_value");
    accuracy->description("confusion accuracy");
    s.roughness = m.make<stp_measure_with_unit>();
    auto* text = m.make<stp_measure_value>();
    // A descriptive measure puts text with bytes beyond ASCII into the measure select in place of
    // a number.
    text->_descriptive_measure("Ra 0,8 \xC2\xB5m");
    s.roughness->value_component(text);
    s.roughness->unit_component(unit(s.millimetre));

    // The context: a three-part complex instance with a set of unit selects.
    auto* context = m.make<
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context>();
    context->context_identifier("");
    context->context_type("3D");
    context->coordinate_space_dimension(3);
    // The four units enter the context's unit set in this order, each in its own unit select.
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
    s.path->name(kAimSpreadName);
    // For i = 0, 1, 2 the x values are 0, 0.1 and 0.2, and every point has y = -2.5e-9 and z =
    // 123456789.125, so the reals need an exponent or twelve significant digits.
    for (int i = 0; i < 3; ++i) s.path->points()->add(point("", i * 0.1, -2.5e-9, 123456789.125));

    s.curve = m.make<stp_b_spline_curve_with_knots>();
    s.curve->name("curve");
    s.curve->degree(2);
    auto* cps = m.list<ListOfstp_cartesian_point>();
    // Control points (0,0,0), (1,1,0) and (2,4,0).
    for (int i = 0; i < 3; ++i) cps->add(point("", i, i * i, 0));
    s.curve->control_points_list(cps);
    s.curve->curve_form(stp_b_spline_curve_form::Value::unspecified);
    s.curve->closed_curve(kVeskFalse);
    s.curve->self_intersect(kVeskUnknown);
    // Multiplicities 3 and 3 sum to 6, which equals 3 control points plus degree 2 plus 1, the
    // knot count a B-spline of this size needs.
    s.curve->knot_multiplicities(ints({3, 3}));
    s.curve->knots(reals({0.0, 1.0}));
    s.curve->knot_spec(stp_knot_type::Value::piecewise_bezier_knots);

    // A complex surface with a LIST OF LIST of points and of weights.
    s.surface = m.make<stp_b_spline_surface_with_knots_and_rational_b_spline_surface>();
    s.surface->name("patch");
    s.surface->u_degree(1);
    s.surface->v_degree(1);
    // For u, v in 0..1, grid row u holds the points (u, v, u+v) and weight row u holds 1 +
    // 0.5(u+v), giving weights 1.0, 1.5 in the first row and 1.5, 2.0 in the second.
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
    // With degree 1 and two control points in each direction, multiplicities 2 and 2 sum to 4 = 2
    // + 1 + 1, in u as in v.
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
    // Each trim set holds two trimming selects: one holding a point and one holding a typed
    // parameter value.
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
    // The end point (10, 0, 0) is where the line lies at parameter 1: the origin plus one times
    // the x vector of magnitude 10.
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
    // Start and end are separate vertex instances on the same origin point.
    edge->edge_start(vertex(origin));
    edge->edge_end(vertex(origin));
    edge->edge_geometry(line);
    edge->same_sense(kVeskTrue);
    s.edge = m.make<stp_oriented_edge>();
    s.edge->name("reversed");
    s.edge->edge_element(edge);
    // An orientation of false makes the oriented edge run against its edge curve.
    s.edge->orientation(kVeskFalse);

    auto* rep = m.make<stp_shape_representation>();
    rep->name("part");
    // The shape representation lists these six items; the other geometry made above is reached
    // through them.
    for (stp_representation_item* item :
         std::initializer_list<stp_representation_item*>{axes, s.path, s.curve, s.surface, s.trimmed, s.edge})
        rep->items()->add(item);
    rep->context_of_items(context);
    auto* sdr = m.make<stp_shape_definition_representation>();
    // The represented_definition select holding the shape ties the representation to the product
    // definition shape.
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
    // The second title is an empty string, kept as a list element of its own.
    titles->add("");
    s.person->prefix_titles(titles);
    // Returned by value; the instances themselves stay in d.
    return s;
}

// One instance of every entity class that is not abstract, made through
// its create callback; `fill` puts a test value into every attribute that
// is not derived. Gives the number of classes.
uint32_t aim_make_every_class(VeskDesign* schema, VeskDesign* design, bool fill) {
    uint32_t classes = 0;
    // A sink for aim_put_test_value; its tallies are not returned.
    AimValueCounts counts;
    // A type counts as a class only when it is an entity, the schema has a domain of its name, and
    // that domain is not abstract.
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        if (!t || t->nodeType != kVeskNodeEntity) continue;
        VeskDomain* d = vesk_find_domain(schema, t->name.text());
        if (!d || d->isAbstract()) continue;
        SCOPED_TRACE(t->name.text());
        // Made in the design's default section with zero capacity; a null result is reported as a
        // failure and not counted.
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
            // The attribute's position i is the seed, so numbers differ between attributes of one
            // instance; a non-empty result says why the value did not come back.
            EXPECT_EQ(aim_put_test_value(design, o, a, 0, static_cast<int>(i), &counts), "") << a->name();
        }
    }
    return classes;
}

// The first line where two texts differ, with its number, for a failure
// message that does not print a megabyte.
std::string aim_first_difference(const std::string& a, const std::string& b) {
    // line counts from 1, and start is the offset where the current line begins, the same in both
    // texts since they are equal up to i.
    size_t line = 1, start = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            auto lineAt = [&](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
            return "line " + std::to_string(line) + ":\n  " + lineAt(a) + "\n  " + lineAt(b);
        }
        if (a[i] == '\n') ++line, start = i + 1;
    }
    // The texts agree up to the shorter length: equal sizes give "", otherwise one text is a
    // prefix of the other.
    return a.size() == b.size() ? "" : "one text is a prefix of the other";
}

// The attributes redeclared as derived of every instance of the design.
uint32_t aim_fill_every_select_alternative(VeskDesign* schema, VeskDesign* design, uint32_t* selects) {
    // Only selects that some attribute carries are handled; other registered selects are skipped
    // without being counted.
    const auto carriers = selectCarriers(schema);
    AimValueCounts counts;
    uint32_t alternatives = 0, seed = 0;
    *selects = 0;
    for (uint32_t pos = 0; pos < kAimRegistrationCount; ++pos) {
        VeskType* t = vesk_type_at(pos);
        if (!t || t->nodeType != kVeskNodeSelect) continue;
        VeskDomain* sd = vesk_find_domain(schema, t->name.text());
        auto it = sd ? carriers.find(sd) : carriers.end();
        if (it == carriers.end()) continue;
        const SelectCarrier& c = it->second;
        SCOPED_TRACE(std::string(sd->name()) + " in " + c.entity->name() + "." + c.attribute->name());
        ++*selects;
        ListOfVeskAttribute* alts = sd->allAttributes();
        for (uint32_t k = 0; alts && k < alts->count(); ++k) {
            VeskAttribute* alt = alts->at(static_cast<int32_t>(k));
            // One select instance per alternative, made in the design.
            VeskObject* sel = sd->newObject(design);
            if (!sel) {
                ADD_FAILURE() << "select not made";
                continue;
            }
            // seed runs across all alternatives of all selects and wraps at 50, so numeric values
            // repeat every 50 alternatives.
            EXPECT_EQ(aim_put_test_value(design, sel, alt, 0, static_cast<int>(seed++ % 50), &counts), "")
                << alt->name();
            VeskObject* holder = c.entity->newObject(design);
            VeskObject* value = sel;
            // When the carrier holds an aggregate of the select, a new aggregate takes the select
            // as its element 0 and the aggregate goes into the holder.
            if (c.inAggregate) {
                value = c.attribute->domain()->newObject(design);
                EXPECT_TRUE(value->putObjectAttr(value->getAttribute(nullptr), 0, sel));
            }
            EXPECT_TRUE(holder->putObjectAttr(c.attribute, 0, value));
            // Counted whether or not the puts above succeeded; failures show through the
            // expectations.
            ++alternatives;
        }
    }
    return alternatives;
}
