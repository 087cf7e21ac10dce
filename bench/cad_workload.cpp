// The CAD-like workload generator (cad_workload.h): builds the parts of the
// design instance by instance through the early-bound AIM classes, in the
// order a CAD system's exporter would meet them (per part: units and
// context, product structure, then face by face its vertices, edges,
// surface, loop and style, the layers as they fill, the solid last). The
// values follow from the indices alone, so a size always gives the same
// design and the same file.
#include "bench/cad_workload.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "aim_classes.h"
#include "vesk/design.h"

namespace vesk_bench {

// Fills a VeskDesign with a synthetic CAD model whose size follows a requested instance count.
// cadLayout splits that count into faces and parts, and buildCadDesign walks the parts: one shared
// context block first, then per part its units context and a PartBuilder. Every creation goes
// through one Builder, which counts counted instances and keeps a failure flag that, once set, is
// never cleared; the loops check it and stop, and the final count turns to 0. PartBuilder caches
// vertices, edges and colours per part, so neighbouring faces reuse the same instances instead of
// making copies. facesOfPart gives every part kCadFacesPerPart faces except the last, which takes
// the remainder.
uint32_t CadLayout::facesOfPart(uint32_t part) const {
    return part + 1 < parts ? kCadFacesPerPart : uint32_t(faces - uint64_t(part) * kCadFacesPerPart);
}

// Derives the layout from the target alone. Faces are the target divided by kCadInstancesPerFace,
// and parts are that count rounded up to whole parts.
CadLayout cadLayout(uint64_t target) {
    CadLayout l;
    l.faces = target / kCadInstancesPerFace;
    // Integer division truncates, so any target below kCadInstancesPerFace gives 0 faces; raising
    // it to 1 means a design always has at least one part with one face.
    if (l.faces < 1) l.faces = 1;
    // Ceiling division: if kCadFacesPerPart were 1000, then 2500 faces would give 3 parts, and
    // facesOfPart(2) would return the remaining 500.
    l.parts = uint32_t((l.faces + kCadFacesPerPart - 1) / kCadFacesPerPart);
    return l;
}

namespace {

// Text as CAD systems write it: non-ASCII letters and signs (UTF-8 here,
// escapes in the file), quotes and a backslash.
const char* const kPartNames[] = {
    "Tr\xC3\xA4ger \xC2\xAB" "S\xC3\xBC" "d\xC2\xBB \xE2\x80\x93 \xC3\x98 12 mm",
    "Geh\xC3\xA4use 'B' \\ Rev. 3",
    "Bride \xC3\xA0 l'\xC3\xA9querre \xE2\x84\x96 7",
    "\xE6\x94\xAF\xE6\x9E\xB6 bracket",
};
// Indexed by layer number modulo the array length, so layer names repeat after four layers.
const char* const kLayerNames[] = {"Fl\xC3\xA4" "chen", "Surfaces 'A'", "\xCE\xB1-Layer", "Konstruktion\\Hilfe"};

// Vertex (i, j) lies at x = 12.5 i and y = 12.5 j; for example, (3, 2) sits at (37.5, 25).
constexpr double kPitch = 12.5;  // grid spacing, mm

struct Colour {
    double r, g, b;
};
// Picked by (face number / 9) modulo kCadColours, so each run of nine consecutive faces shares one
// entry.
constexpr Colour kColours[kCadColours] = {
    {0.792156862745098, 0.819607843137255, 0.933333333333333}, {0.627450980392157, 0.627450980392157, 0.627450980392157},
    {0.898039215686275, 0.380392156862745, 0.0901960784313725}, {0.180392156862745, 0.545098039215686, 0.341176470588235},
    {1.0, 0.843137254901961, 0.0},                            {0.250980392156863, 0.250980392156863, 0.8},
};

// One design's maker: every instance through make<T>() so that they are
// counted; aggregates and selects through list<T>() and sel<T>().
class Builder {
public:
    explicit Builder(VeskDesign* design) : design_(design) {}

    // Only make() adds to the count; aggregates and selects are not counted. After any failure
    // this returns 0, so a partial build never looks like a real size.
    uint64_t made() const { return failed_ ? 0 : made_; }

    template <class T>
    T* make() {
        T* t = vesk_make_in_design<T>(design_, nullptr);
        if (!t) failed_ = true;
        // The count grows even when creation fails, but made() hides it behind failed_.
        ++made_;
        return t;
    }
    template <class T>
    T* list() {
        // Aggregates are created with an extra 0u argument, unlike entities and selects.
        T* t = vesk_make_in_design<T>(design_, nullptr, 0u);
        if (!t) failed_ = true;
        return t;
    }
    template <class T>
    T* sel() {
        T* t = vesk_make_in_design<T>(design_, nullptr);
        if (!t) failed_ = true;
        return t;
    }
    bool failed() const { return failed_; }

    stp_cartesian_point* point(double x, double y, double z) {
        auto* p = make<stp_cartesian_point>();
        if (!p) return nullptr;
        p->name("");
        auto* c = p->coordinates();
        c->add(x);
        c->add(y);
        c->add(z);
        return p;
    }
    stp_direction* direction(double x, double y, double z) {
        auto* d = make<stp_direction>();
        if (!d) return nullptr;
        // Normalises the ratios to a unit vector, so (3, 0, 4) is stored as (0.6, 0, 0.8).
        const double n = std::sqrt(x * x + y * y + z * z);
        d->name("");
        auto* c = d->direction_ratios();
        c->add(x / n);
        c->add(y / n);
        c->add(z / n);
        return d;
    }
    stp_axis2_placement_3d* placement(double x, double y, double z, double ax, double ay, double az) {
        auto* a = make<stp_axis2_placement_3d>();
        if (!a) return nullptr;
        a->name("");
        a->location(point(x, y, z));
        // The ref direction is always perpendicular to the axis. The dot product of (ax, ay, az)
        // with (-ay, ax, 0) is zero, and so is its dot product with (az, 0, -ax). The second
        // choice is used when the axis is close to z, where (-ay, ax, 0) would be nearly zero.
        a->axis(direction(ax, ay, az));
        // Any direction across the axis.
        if (std::fabs(az) < 0.9)
            a->ref_direction(direction(-ay, ax, 0.0));
        else
            a->ref_direction(direction(az, 0.0, -ax));
        return a;
    }
    // If the list cannot be made, this returns null and the failure stays recorded in failed_.
    ListOfInteger* ints(std::initializer_list<int32_t> values) {
        auto* l = list<ListOfInteger>();
        if (l)
            for (int32_t v : values) l->add(v);
        return l;
    }
    ListOfDouble* reals(std::initializer_list<double> values) {
        auto* l = list<ListOfDouble>();
        if (l)
            for (double v : values) l->add(v);
        return l;
    }
    // Wraps a named unit in a new stp_unit select. Each call makes a fresh select, even for the
    // same unit.
    stp_unit* unit(stp_named_unit* u) {
        auto* s = sel<stp_unit>();
        if (s) s->_named_unit(u);
        return s;
    }

private:
    VeskDesign* design_;
    // Counts only make() calls, including ones that failed.
    uint64_t made_ = 0;
    // Sticky: set by any null creation and never reset, so every later failed() check sees it.
    bool failed_ = false;
};

// The height of the part's sheet at grid point (i, j): a gentle wave, so
// every coordinate needs its 15 digits.
double height(uint32_t part, double i, double j) {
    // A smooth height field used for vertices, edges and surface control points. For example, part
    // 0 with i = 1 and j = 0 gives 3 sin(0.37) ≈ 1.085, and any point with i = 0 in part 0 has
    // height 0.
    return 3.0 * std::sin(0.37 * i + 0.11 * part) * std::cos(0.29 * j) + 0.001 * i * j;
}

// Context and units of one part, in the order exporters write them.
stp_representation_context* makeContext(Builder& m, uint32_t part) {
    // Creates all six instances first and checks for failure once, so the fields are filled only
    // after every instance exists.
    auto* mm = m.make<stp_length_unit_and_si_unit>();
    auto* radian = m.make<stp_plane_angle_unit_and_si_unit>();
    auto* steradian = m.make<stp_si_unit_and_solid_angle_unit>();
    auto* accuracy = m.make<stp_uncertainty_measure_with_unit>();
    auto* context = m.make<
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context>();
    auto* distance = m.sel<stp_measure_value>();
    // A null return here ends buildCadDesign's part loop. Because the flag is sticky, a failure in
    // an earlier part also lands here.
    if (m.failed()) return nullptr;
    mm->prefix(stp_si_prefix::Value::milli);
    mm->name(stp_si_unit_name::Value::metre);
    radian->name(stp_si_unit_name::Value::radian);
    steradian->name(stp_si_unit_name::Value::steradian);
    // The accuracy changes with the part: parts 0, 1 and 2 get 1e-7, 2e-7 and 3e-7, and part 3
    // starts over at 1e-7.
    distance->_length_measure(1e-7 * (1 + part % 3));
    accuracy->value_component(distance);
    // mm is wrapped again in the units loop below, which gives it a second, separate select
    // instance.
    accuracy->unit_component(m.unit(mm));
    accuracy->name("distance_accuracy_value");
    accuracy->description("confusion accuracy");
    // The identifier is 1-based: part 0 is named "Part 1".
    context->context_identifier(("Part " + std::to_string(part + 1)).c_str());
    context->context_type("3D");
    context->coordinate_space_dimension(3);
    for (stp_named_unit* u : std::initializer_list<stp_named_unit*>{mm, radian, steradian})
        context->units()->add(m.unit(u));
    context->uncertainty()->add(accuracy);
    return context;
}

// What the whole design shares: the application context, protocol,
// product context and category.
struct Shared {
    // Made once per design by makeShared and read by every part; nothing changes these pointers
    // afterwards.
    stp_application_context* app = nullptr;
    stp_product_context* productContext = nullptr;
    stp_product_definition_context* definitionContext = nullptr;
    // Each part's product is appended to this category's products, so one category ends up holding
    // every product.
    stp_product_related_product_category* category = nullptr;
};

// The protocol instance is linked to the application context but not kept in Shared.
Shared makeShared(Builder& m) {
    Shared s;
    s.app = m.make<stp_application_context>();
    auto* protocol = m.make<stp_application_protocol_definition>();
    s.productContext = m.make<stp_product_context>();
    s.definitionContext = m.make<stp_product_definition_context>();
    s.category = m.make<stp_product_related_product_category>();
    // On failure the fields may be null. buildCadDesign's loop then never starts, because failed()
    // is already true.
    if (m.failed()) return s;
    s.app->application("core data for automotive mechanical design processes");
    protocol->status("international standard");
    protocol->application_interpreted_model_schema_name("automotive_design");
    protocol->application_protocol_year(2000);
    protocol->application(s.app);
    s.productContext->name("");
    s.productContext->frame_of_reference(s.app);
    s.productContext->discipline_type("mechanical");
    s.definitionContext->name("part definition");
    s.definitionContext->frame_of_reference(s.app);
    s.definitionContext->life_cycle_stage("design");
    s.category->name("part");
    s.category->description("");
    return s;
}

// The product structure of one part, tied to its shape representation.
void makeProduct(Builder& m, const Shared& s, uint32_t part, stp_representation* shape) {
    // Builds the chain product → formation → definition → characterized-definition selects →
    // product_definition_shape → represented_definition → shape_definition_representation. The
    // last link ties the chain to the part's B-rep shape.
    auto* product = m.make<stp_product>();
    auto* formation = m.make<stp_product_definition_formation>();
    auto* definition = m.make<stp_product_definition>();
    auto* pds = m.make<stp_product_definition_shape>();
    auto* sdr = m.make<stp_shape_definition_representation>();
    auto* contexts = m.list<SetOfstp_product_context>();
    auto* cpd = m.sel<stp_characterized_product_definition>();
    auto* cd = m.sel<stp_characterized_definition>();
    auto* rd = m.sel<stp_represented_definition>();
    if (m.failed()) return;
    char id[32];
    // The id is 1-based and zero-padded to five digits, so part 0 becomes TEIL-00001. Larger
    // numbers simply widen the id, and 32 bytes holds any uint32_t.
    std::snprintf(id, sizeof id, "TEIL-%05u", part + 1);
    product->id(id);
    // Product names repeat every four parts.
    product->name(kPartNames[part % std::size(kPartNames)]);
    product->description("Halter f\xC3\xBCr 'Welle' \\ \xC2\xB1" "0,05 mm");
    contexts->add(s.productContext);
    product->frame_of_reference(contexts);
    s.category->products()->add(product);
    formation->id("A.1");
    formation->description("");
    formation->of_product(product);
    definition->id("design");
    definition->description("");
    definition->formation(formation);
    definition->frame_of_reference(s.definitionContext);
    cpd->_product_definition(definition);
    cd->_characterized_product_definition(cpd);
    pds->name("");
    pds->description("");
    pds->definition(cd);
    rd->_property_definition(pds);
    sdr->definition(rd);
    sdr->used_representation(shape);
}

// One part's B-rep: a grid of faces sharing vertices and edges.
class PartBuilder {
public:
    // The caches cover full grid rows, rows = ceil(faces / kCadColumns). A partial last row leaves
    // its unused slots null.
    PartBuilder(Builder& m, uint32_t part, uint32_t faces, stp_representation_context* context,
                const Shared& shared)
        : m_(m), part_(part), faces_(faces), context_(context), shared_(shared) {
        rows_ = (faces + kCadColumns - 1) / kCadColumns;
        // Vertices form a (kCadColumns + 1) × (rows + 1) grid in row-major order, indexed as j ×
        // (kCadColumns + 1) + i.
        vertices_.assign(size_t(kCadColumns + 1) * (rows_ + 1), nullptr);
        // Horizontal edges: kCadColumns per vertex row, one row per vertex row.
        across_.assign(size_t(kCadColumns) * (rows_ + 1), nullptr);
        // Vertical edges: kCadColumns + 1 per face row.
        up_.assign(size_t(kCadColumns + 1) * rows_, nullptr);
    }

    void build();

private:
    stp_vertex_point* vertex(uint32_t i, uint32_t j);
    stp_edge_curve* edge(bool along, uint32_t i, uint32_t j);
    stp_curve* edgeGeometry(uint32_t kind, double x0, double y0, double z0, double x1, double y1, double z1);
    stp_surface* surface(uint32_t face, uint32_t i, uint32_t j);
    stp_advanced_face* face(uint32_t n, uint32_t i, uint32_t j);
    stp_styled_item* style(stp_advanced_face* face, uint32_t n);

    Builder& m_;
    uint32_t part_, faces_, rows_;
    stp_representation_context* context_;
    // Held by reference, so the Shared it refers to must outlive build().
    const Shared& shared_;
    std::vector<stp_vertex_point*> vertices_;
    std::vector<stp_edge_curve*> across_;  // edge from (i, j) to (i+1, j)
    std::vector<stp_edge_curve*> up_;      // edge from (i, j) to (i, j+1)
    // One colour instance per palette slot per part, created the first time a face needs that
    // slot.
    stp_colour_rgb* colours_[kCadColours] = {};
};

stp_vertex_point* PartBuilder::vertex(uint32_t i, uint32_t j) {
    // The slot is a reference into the cache, so the new instance is stored there and shared by up
    // to four faces that meet at this grid point.
    stp_vertex_point*& v = vertices_[size_t(j) * (kCadColumns + 1) + i];
    if (v) return v;
    v = m_.make<stp_vertex_point>();
    if (!v) return nullptr;
    v->name("");
    v->vertex_geometry(m_.point(kPitch * i, kPitch * j, height(part_, i, j)));
    return v;
}

// kind % 3 chooses the curve type: 0 is a line, 1 is a circle and 2 is a B-spline. edge() passes
// i·7 + j·3 + along, so the horizontal edge at (0, 0) gets a circle, the vertical one a line, and
// the horizontal edge at (1, 0) (kind 8) a spline.
stp_curve* PartBuilder::edgeGeometry(uint32_t kind, double x0, double y0, double z0, double x1, double y1,
                                     double z1) {
    const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    switch (kind % 3) {
        case 0: {
            auto* line = m_.make<stp_line>();
            auto* vector = m_.make<stp_vector>();
            if (!line || !vector) return nullptr;
            line->name("");
            line->pnt(m_.point(x0, y0, z0));
            vector->name("");
            vector->orientation(m_.direction(dx, dy, dz));
            vector->magnitude(length);
            line->dir(vector);
            return line;
        }
        case 1: {
            auto* circle = m_.make<stp_circle>();
            auto* position = m_.sel<stp_axis2_placement>();
            if (!circle || !position) return nullptr;
            circle->name("");
            // The centre sits 40 below the chord's midpoint, and the axis (dy, -dx, 0) is
            // horizontal and perpendicular to the chord. The chord ends therefore lie in the
            // circle's plane.
            position->_axis2_placement_3d(m_.placement((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2 - 40.0, dy, -dx, 0.0));
            circle->position(position);
            // 1600 is 40², the centre's drop, and length²/4 is half the chord squared. A flat
            // chord of 12.5 gives sqrt(1639.0625) ≈ 40.49, the distance from the centre to each
            // end.
            circle->radius(std::sqrt(1600.0 + length * length / 4));
            return circle;
        }
        default: {
            auto* curve = m_.make<stp_b_spline_curve_with_knots>();
            auto* points = m_.list<ListOfstp_cartesian_point>();
            if (!curve || !points) return nullptr;
            curve->name("");
            curve->degree(3);
            constexpr int kPoints = 8;
            for (int k = 0; k < kPoints; ++k) {
                const double t = double(k) / (kPoints - 1);
                // sin(πt) is zero at t = 0 and t = 1, so the first and last control points sit on
                // the edge's vertices. Odd kinds double the bump: kind 5 gives 0.7, kind 2 gives
                // 0.35.
                const double bump = 0.35 * std::sin(3.14159265358979 * t) * (1 + (kind & 1));
                points->add(m_.point(x0 + t * dx, y0 + t * dy + bump, z0 + t * dz + bump * 0.5));
            }
            curve->control_points_list(points);
            curve->curve_form(stp_b_spline_curve_form::Value::unspecified);
            curve->closed_curve(kVeskFalse);
            curve->self_intersect(kVeskFalse);
            // Clamped cubic: the multiplicities sum to 12, which equals 8 control points + degree
            // 3 + 1, and the end multiplicity of 4 is degree + 1.
            curve->knot_multiplicities(m_.ints({4, 1, 1, 1, 1, 4}));
            curve->knots(m_.reals({0.0, 0.2, 0.4, 0.6, 0.8, 1.0}));
            curve->knot_spec(stp_knot_type::Value::unspecified);
            return curve;
        }
    }
}

stp_edge_curve* PartBuilder::edge(bool along, uint32_t i, uint32_t j) {
    // along selects the horizontal cache, indexed j·kCadColumns + i; otherwise the vertical cache,
    // indexed j·(kCadColumns + 1) + i. This memoisation makes the side shared by two faces a
    // single edge.
    stp_edge_curve*& e = along ? across_[size_t(j) * kCadColumns + i] : up_[size_t(j) * (kCadColumns + 1) + i];
    if (e) return e;
    const uint32_t i1 = along ? i + 1 : i, j1 = along ? j : j + 1;
    // Both vertices are fetched before the edge is made, so any new vertex instances are created
    // ahead of it.
    stp_vertex_point* start = vertex(i, j);
    stp_vertex_point* end = vertex(i1, j1);
    e = m_.make<stp_edge_curve>();
    if (!e) return nullptr;
    e->name("");
    e->edge_start(start);
    e->edge_end(end);
    e->edge_geometry(edgeGeometry(i * 7 + j * 3 + along, kPitch * i, kPitch * j, height(part_, i, j), kPitch * i1,
                                  kPitch * j1, height(part_, i1, j1)));
    e->same_sense(kVeskTrue);
    return e;
}

stp_surface* PartBuilder::surface(uint32_t n, uint32_t i, uint32_t j) {
    const double x = kPitch * i, y = kPitch * j, z = height(part_, i, j);
    // n % 10 gives the mix of surfaces: residues 0–3 are planes, 4–6 cylinders and 7–9 B-spline
    // patches.
    switch (n % 10) {
        case 0:
        case 1:
        case 2:
        case 3: {
            auto* plane = m_.make<stp_plane>();
            if (!plane) return nullptr;
            plane->name("");
            // The plane's normal tilts slightly more with each column and row. At (0, 0) it is
            // exactly +z.
            plane->position(m_.placement(x, y, z, 0.01 * i, -0.02 * j, 1.0));
            return plane;
        }
        case 4:
        case 5:
        case 6: {
            auto* cylinder = m_.make<stp_cylindrical_surface>();
            if (!cylinder) return nullptr;
            cylinder->name("");
            cylinder->position(m_.placement(x, y, z - 50.0, 1.0, 0.0, 0.0));
            // The radius varies with n % 7: face 4 gets 50.5, and face 14 gets 50.
            cylinder->radius(50.0 + 0.125 * (n % 7));
            return cylinder;
        }
        default: {
            auto* patch = m_.make<stp_b_spline_surface_with_knots>();
            auto* grid = m_.list<ListOfListOfstp_cartesian_point>();
            if (!patch || !grid) return nullptr;
            patch->name("");
            patch->u_degree(3);
            patch->v_degree(3);
            // A 5×5 net spread over the face's square from (i, j) to (i+1, j+1). The
            // multiplicities 4 + 1 + 4 = 9 match 5 points + degree 3 + 1 in each direction.
            constexpr int kSide = 5;
            for (int u = 0; u < kSide; ++u) {
                auto* row = m_.list<ListOfstp_cartesian_point>();
                if (!row) return nullptr;
                for (int v = 0; v < kSide; ++v) {
                    const double a = i + double(u) / (kSide - 1), b = j + double(v) / (kSide - 1);
                    row->add(m_.point(kPitch * a, kPitch * b, height(part_, a, b) + 0.05 * u * v));
                }
                grid->add(row);
            }
            patch->control_points_list(grid);
            patch->surface_form(stp_b_spline_surface_form::Value::unspecified);
            patch->u_closed(kVeskFalse);
            patch->v_closed(kVeskFalse);
            patch->self_intersect(kVeskFalse);
            patch->u_multiplicities(m_.ints({4, 1, 4}));
            patch->v_multiplicities(m_.ints({4, 1, 4}));
            patch->u_knots(m_.reals({0.0, 0.5, 1.0}));
            patch->v_knots(m_.reals({0.0, 0.5, 1.0}));
            patch->knot_spec(stp_knot_type::Value::unspecified);
            return patch;
        }
    }
}

stp_advanced_face* PartBuilder::face(uint32_t n, uint32_t i, uint32_t j) {
    // The loop runs bottom, right, top, left: the top and left edges against
    // their curves.
    stp_edge_curve* sides[4] = {edge(true, i, j), edge(false, i + 1, j), edge(true, i, j + 1), edge(false, i, j)};
    // The four edges, and their vertices, are gathered before the loop is made, so they precede it
    // in creation order.
    auto* loop = m_.make<stp_edge_loop>();
    auto* edges = m_.list<ListOfstp_oriented_edge>();
    if (!loop || !edges) return nullptr;
    for (int k = 0; k < 4; ++k) {
        auto* oriented = m_.make<stp_oriented_edge>();
        if (!oriented) return nullptr;
        oriented->name("");
        oriented->edge_element(sides[k]);
        // The first two sides run forward and the last two reversed, matching the loop order
        // described above.
        oriented->orientation(k < 2 ? kVeskTrue : kVeskFalse);
        edges->add(oriented);
    }
    loop->name("");
    loop->edge_list(edges);
    auto* bound = m_.make<stp_face_outer_bound>();
    auto* face = m_.make<stp_advanced_face>();
    auto* bounds = m_.list<SetOfstp_face_bound>();
    if (!bound || !face || !bounds) return nullptr;
    bound->name("");
    bound->bound(loop);
    bound->orientation(kVeskTrue);
    bounds->add(bound);
    // Only faces with n % 8 == 5 get a name, which includes the number and a letter: face 5 gets
    // 'F' and face 13 gets 'N'.
    if (n % 8 == 5) {
        char name[48];
        std::snprintf(name, sizeof name, "Fl\xC3\xA4" "che %u '%c'", n, char('A' + n % 26));
        face->name(name);
    } else {
        face->name("");
    }
    face->bounds(bounds);
    face->face_geometry(surface(n, i, j));
    // The surface sense is reversed for faces where n % 5 == 3, such as faces 3, 8 and 13.
    face->same_sense(n % 5 != 3 ? kVeskTrue : kVeskFalse);
    return face;
}

// The chain of style instances exporters write for each face's colour; the
// colour itself is shared.
stp_styled_item* PartBuilder::style(stp_advanced_face* face, uint32_t n) {
    // The slot is (n / 9) % kCadColours: faces 0–8 use slot 0 and faces 9–17 use slot 1. Only the
    // first face of a slot in this part creates the colour; later faces reuse it.
    stp_colour_rgb*& colour = colours_[(n / 9) % kCadColours];
    if (!colour) {
        colour = m_.make<stp_colour_rgb>();
        if (!colour) return nullptr;
        const Colour& c = kColours[(n / 9) % kCadColours];
        colour->name("");
        colour->red(c.r);
        colour->green(c.g);
        colour->blue(c.b);
    }
    auto* fillColour = m_.make<stp_fill_area_style_colour>();
    auto* fill = m_.make<stp_fill_area_style>();
    auto* fillArea = m_.make<stp_surface_style_fill_area>();
    auto* side = m_.make<stp_surface_side_style>();
    auto* usage = m_.make<stp_surface_style_usage>();
    auto* assignment = m_.make<stp_presentation_style_assignment>();
    auto* styled = m_.make<stp_styled_item>();
    auto* fillSelect = m_.sel<stp_fill_style_select>();
    auto* elementSelect = m_.sel<stp_surface_style_element_select>();
    auto* sideSelect = m_.sel<stp_surface_side_style_select>();
    auto* styleSelect = m_.sel<stp_presentation_style_select>();
    auto* target = m_.sel<stp_styled_item_target>();
    auto* fills = m_.list<SetOfstp_fill_style_select>();
    auto* elements = m_.list<SetOfstp_surface_style_element_select>();
    auto* styles = m_.list<SetOfstp_presentation_style_select>();
    auto* assignments = m_.list<SetOfstp_presentation_style_assignment>();
    // One check covers all fifteen creations, because the flag also records any earlier failure.
    if (m_.failed()) return nullptr;
    fillColour->name("");
    fillColour->fill_colour(colour);
    fillSelect->_fill_area_style_colour(fillColour);
    fills->add(fillSelect);
    fill->name("");
    fill->fill_styles(fills);
    fillArea->fill_area(fill);
    elementSelect->_surface_style_fill_area(fillArea);
    elements->add(elementSelect);
    side->name("");
    side->styles(elements);
    sideSelect->_surface_side_style(side);
    usage->side(stp_surface_side::Value::both);
    usage->style(sideSelect);
    styleSelect->_surface_style_usage(usage);
    styles->add(styleSelect);
    assignment->styles(styles);
    assignments->add(assignment);
    styled->name("color");
    styled->styles(assignments);
    target->_representation_item(face);
    styled->item(target);
    return styled;
}

// Creates the shape and presentation first, then the product structure, then the faces, and
// finally the shell and solid.
void PartBuilder::build() {
    auto* shape = m_.make<stp_advanced_brep_shape_representation>();
    auto* presentation = m_.make<stp_mechanical_design_geometric_presentation_representation>();
    if (!shape || !presentation) return;
    makeProduct(m_, shared_, part_, shape);
    auto* faces = m_.list<SetOfstp_face>();
    auto* layer = static_cast<stp_presentation_layer_assignment*>(nullptr);
    auto* layerItems = static_cast<SetOfstp_layered_item*>(nullptr);
    // Ends early on the first failure anywhere in the design.
    for (uint32_t n = 0; n < faces_ && !m_.failed(); ++n) {
        // Faces fill the grid row by row: n = j·kCadColumns + i.
        const uint32_t i = n % kCadColumns, j = n / kCadColumns;
        stp_advanced_face* f = face(n, i, j);
        if (!f) return;
        faces->add(f);
        presentation->items()->add(style(f, n));
        // Face 0 always opens a layer, so layerItems is set before the first add. A new layer
        // starts every kCadFacesPerLayer faces, and the faces in between join the current one.
        if (n % kCadFacesPerLayer == 0) {
            layer = m_.make<stp_presentation_layer_assignment>();
            layerItems = m_.list<SetOfstp_layered_item>();
            if (!layer || !layerItems) return;
            const uint32_t number = n / kCadFacesPerLayer;
            layer->name(kLayerNames[number % std::size(kLayerNames)]);
            // Layer descriptions are 1-based, while names repeat every four layers.
            layer->description(("Ebene " + std::to_string(number + 1)).c_str());
            layer->assigned_items(layerItems);
        }
        auto* item = m_.sel<stp_layered_item>();
        if (!item) return;
        item->_representation_item(f);
        layerItems->add(item);
    }
    // Created only after every face is in the set, so the shell and solid come last for the part.
    auto* shell = m_.make<stp_closed_shell>();
    auto* solid = m_.make<stp_manifold_solid_brep>();
    if (!shell || !solid) return;
    shell->name("");
    shell->cfs_faces(faces);
    solid->name(kPartNames[part_ % std::size(kPartNames)]);
    solid->outer(shell);
    shape->name(("Part " + std::to_string(part_ + 1)).c_str());
    // The shape holds a placement at the origin with its axis along z, followed by the solid.
    shape->items()->add(m_.placement(0.0, 0.0, 0.0, 0.0, 0.0, 1.0));
    shape->items()->add(solid);
    shape->context_of_items(context_);
    presentation->name("");
    presentation->context_of_items(context_);
}

}  // namespace

// Returns 0 for a null design, and also whenever any creation failed. Otherwise it returns the
// number of instances made through make().
uint64_t buildCadDesign(VeskDesign* design, uint64_t target) {
    if (!design) return 0;
    const CadLayout layout = cadLayout(target);
    Builder m(design);
    const Shared shared = makeShared(m);
    // Each part needs its context before its PartBuilder. The loop stops at the first part whose
    // build fails.
    for (uint32_t part = 0; part < layout.parts && !m.failed(); ++part) {
        stp_representation_context* context = makeContext(m, part);
        if (!context) break;
        // The temporary PartBuilder keeps a reference to shared, which stays alive until the
        // function returns.
        PartBuilder(m, part, layout.facesOfPart(part), context, shared).build();
    }
    return m.made();
}

}  // namespace vesk_bench
