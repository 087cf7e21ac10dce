// Our side of the benchmark: the toolpath workload built through the
// early-bound AIM classes in a design of "step_manufacturing_schema", saved
// with the library's ISO 10303-21 writer, and read back with its reader.
#include <cstdio>
#include <numbers>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "aim/registration/schema_start.h"
#include "aim_classes.h"
#include "bench/cad_workload.h"
#include "bench/ours.h"
#include "bench/toolpath_workload.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/interface.h"
#include "vesk/library.h"

namespace vesk_bench {

// The wrapper owns the design; oursFree deletes both.
struct OursDesign {
    VeskDesign* design = nullptr;
};

namespace {

// oursStart sets this; oursBuild and oursBuildCad return null while it is null, so they fail if
// called before a successful oursStart.
VeskDesign* aimSchema = nullptr;

// The writer's progress callback, called for every data instance: the last
// count is the number of instances written.
uint32_t writtenCount = 0;
// The writer passes a running count, so the value left after saveAs is the count of its last call;
// oursWrite resets it first.
int countWritten(VeskP21Writer*, uint32_t count) {
    writtenCount = count;
    return 0;
}

// A named unit is wrapped in the unit select because the context's unit set and the conversion
// factor hold stp_unit values.
stp_unit* unitOf(VeskDesign* design, stp_named_unit* unit) {
    auto* u = vesk_make_in_design<stp_unit>(design, nullptr);
    u->_named_unit(unit);
    return u;
}

// The context and its units, in the workload's creation order: context,
// millimetre, degree, its exponents, its conversion factor, radian,
// steradian.
stp_geometric_representation_context_and_global_unit_assigned_context* makeContext(VeskDesign* design) {
    auto* context =
        vesk_make_in_design<stp_geometric_representation_context_and_global_unit_assigned_context>(design, nullptr);
    context->coordinate_space_dimension(3);
    context->context_identifier("");
    context->context_type("3D");

    auto* millimetre = vesk_make_in_design<stp_length_unit_and_si_unit>(design, nullptr);
    millimetre->prefix(stp_si_prefix::Value::milli);
    millimetre->name(stp_si_unit_name::Value::metre);

    auto* degree = vesk_make_in_design<stp_conversion_based_unit_and_plane_angle_unit>(design, nullptr);
    // The qualification picks conversion_based_unit's name member in the combined class.
    degree->stp_conversion_based_unit::name("DEGREE");
    auto* exponents = vesk_make_in_design<stp_dimensional_exponents>(design, nullptr);
    degree->dimensions(exponents);
    // The factor is made here but filled only after the radian exists, so the objects are created
    // in the order listed above.
    auto* factor = vesk_make_in_design<stp_plane_angle_measure_with_unit>(design, nullptr);
    degree->conversion_factor(factor);

    auto* radian = vesk_make_in_design<stp_plane_angle_unit_and_si_unit>(design, nullptr);
    radian->name(stp_si_unit_name::Value::radian);
    auto* value = vesk_make_in_design<stp_measure_value>(design, nullptr);
    // A degree is pi / 180 radians, about 0.0174533.
    value->_plane_angle_measure(std::numbers::pi / 180.0);
    factor->value_component(value);
    // The radian is reached only through the degree's factor; it is not added to the context's
    // units.
    factor->unit_component(unitOf(design, radian));

    auto* steradian = vesk_make_in_design<stp_si_unit_and_solid_angle_unit>(design, nullptr);
    steradian->name(stp_si_unit_name::Value::steradian);

    // The units set gets three entries: millimetre, degree and steradian.
    SetOfstp_unit* units = context->units();
    units->add(unitOf(design, millimetre));
    units->add(unitOf(design, degree));
    units->add(unitOf(design, steradian));
    return context;
}

}  // namespace

bool oursAvailable() { return true; }
const char* oursUnavailableReason() { return ""; }

bool oursStart() {
    aim_register_types();
    vesk_register_library_types();
    vesk_interface().quiet(true);
    vesk_embedded_schemas_load();
    corrix_schema_start();
    // The schema is looked up by name once everything is loaded; null here makes oursStart report
    // failure.
    aimSchema = vesk_interface().findLoadedDesign("step_manufacturing_schema");
    return aimSchema != nullptr;
}

OursDesign* oursBuildCad(uint64_t target, uint64_t* instances) {
    if (instances) *instances = 0;
    // The AP214 record is looked up before any design is made, so a missing record fails without
    // anything to clean up.
    VeskSchemaNameRecord* ap214 = vesk_schema_name_find_id(kCadSchemaId);
    if (!aimSchema || !ap214) return nullptr;
    VeskDesign* design = vesk_interface().newDesign("cad_part", aimSchema);
    if (!design) return nullptr;
    // The objects use the AIM schema while the saved file names AP214 through this record.
    design->setSchemaNameRecord(ap214);
    const uint64_t n = buildCadDesign(design, target);
    // Zero instances counts as failure; the design is deleted here because no OursDesign owns it
    // yet.
    if (n == 0) {
        delete design;
        return nullptr;
    }
    if (instances) *instances = n;
    return new OursDesign{design};
}

OursDesign* oursBuild(uint64_t points) {
    if (!aimSchema) return nullptr;
    VeskDesign* design = vesk_interface().newDesign("toolpath", aimSchema);
    if (!design) return nullptr;
    // The layout supplies the number of polylines and each polyline's first global point index and
    // size.
    const ToolpathLayout l = toolpathLayout(points);

    auto* context = makeContext(design);
    auto* shape = vesk_make_in_design<stp_shape_representation>(design, nullptr);
    shape->name("toolpath");
    shape->context_of_items(context);
    double xyz[3];
    for (uint64_t j = 0; j < l.polylines; ++j) {
        auto* polyline = vesk_make_in_design<stp_polyline>(design, nullptr);
        polyline->name("");
        ListOfstp_cartesian_point* list = polyline->points();
        const uint64_t first = l.polylineStart(j);
        const uint64_t end = first + l.polylineSize(j);
        for (uint64_t k = first; k < end; ++k) {
            auto* p = vesk_make_in_design<stp_cartesian_point>(design, nullptr);
            p->name("");
            // The point index k runs across all polylines, so toolpathPoint gets the global
            // position and the shared xyz buffer is refilled for each point.
            toolpathPoint(k, xyz);
            auto* c = p->coordinates();
            c->add(xyz[0]);
            c->add(xyz[1]);
            c->add(xyz[2]);
            list->add(p);
        }
        // Each polyline goes into the shape's items only after all its points are in it.
        shape->items()->add(polyline);
    }
    return new OursDesign{design};
}

int64_t oursWrite(OursDesign* d, const char* path) {
    if (!d || !d->design) return -1;
    // The count is reset so a failed save cannot report a count left from an earlier one.
    writtenCount = 0;
    vesk_p21_progress_fn = countWritten;
    // An interval of 1 calls countWritten for every data instance, which is what makes its last
    // count the total.
    vesk_p21_progress_interval = 1;
    bool ok = d->design->saveAs(path);
    // The callback and interval are cleared after the save, so later saves such as oursWriteAs run
    // without them.
    vesk_p21_progress_fn = nullptr;
    vesk_p21_progress_interval = 0;
    return ok ? int64_t(writtenCount) : -1;
}

int64_t oursWriteAs(OursDesign* d, const char* path, const char* format) {
    if (!d || !d->design) return -1;
    // Unlike oursWrite this returns 0 rather than an instance count, since no progress callback is
    // installed here.
    return vesk_save_design(d->design, path, format) == 0 ? 0 : -1;
}

OursDesign* oursRead(const char* path, uint64_t* instances) {
    if (instances) *instances = 0;
    // The step format must have a reader registered; otherwise a message goes to standard error
    // and nothing is read.
    const VeskFormat* step = vesk_format_find("step");
    if (!step || !step->reader) {
        std::fprintf(stderr, "vesk_bench: no ISO 10303-21 reader is installed yet\n");
        return nullptr;
    }
    VeskDesign* design = vesk_read_file(path);
    if (!design) return nullptr;
    // The instances of the file's data section are the objects there with
    // an entity number; aggregates and select values are objects too but
    // not instances. A cursor counts them without building an index (which
    // would cost a heap entry per instance inside the measured call), and
    // passes over extents of aggregates without touching their objects.
    if (instances) {
        VeskCursor cursor;
        cursor.traverse(design);
        uint64_t n = 0;
        while (VeskObject* o = cursor.next()) {
            // Objects with no extent or no domain are not skipped; they count when they carry an
            // entity number.
            VeskDomain* d = o->extent() ? o->extent()->domain : nullptr;
            if (d && vesk_domain_node_type(d) == kVeskNodeAggregate) {
                cursor.skipExtent();
                continue;
            }
            n += o->entityNumber() != 0;
        }
        *instances = n;
    }
    return new OursDesign{design};
}

bool oursWriteNative(OursDesign* d, const char* path, const char* format) {
    return d && d->design && vesk_save_design(d->design, path, format) == 0;
}

OursDesign* oursReadNative(const char* path) {
    VeskDesign* design = vesk_read_file(path);
    return design ? new OursDesign{design} : nullptr;
}

uint64_t oursCountEntities(OursDesign* d) {
    if (!d || !d->design) return 0;
    VeskCursor cursor;
    cursor.traverse(d->design);
    uint64_t n = 0;
    while (VeskObject* o = cursor.next()) {
        VeskDomain* domain = o->extent() ? o->extent()->domain : nullptr;
        // Every object outside a non-entity extent counts, including objects without an extent or
        // domain; no entity number is needed, since the native formats carry none.
        if (domain && vesk_domain_node_type(domain) != kVeskNodeEntity) {
            cursor.skipExtent();
            continue;
        }
        ++n;
    }
    return n;
}

void oursFree(OursDesign* d) {
    if (!d) return;
    // The design is deleted before the wrapper that points to it.
    delete d->design;
    delete d;
}

}  // namespace vesk_bench
