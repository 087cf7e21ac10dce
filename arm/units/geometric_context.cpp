// Geometric_context's table: each unit is the value of a `unit` select
// ("_named_unit") in the context's units, told apart by its entity (the
// last one of the entity in the set wins); the dimension is the context's
// coordinate_space_dimension. A put without a unit makes a blank unit of
// the entity. The object is made by code when a complete context is
// entered as a design's shared geometric context (arm_shared_hooks()).
#include "arm/units/units.h"

#include "arm/framework/arm_save.h"
#include "arm/framework/arm_shared.h"

namespace {

#define ARM_CONTEXT_UNIT_NODE(name_arg, entity_arg)                                                    \
    {.name = name_arg, .entity = entity_arg, .link = ArmLink::kForwardAggregate, .attribute = "units", \
     .selects = "_named_unit"}

constexpr ArmNodeRow kNodes[] = {
    ARM_CONTEXT_UNIT_NODE("length_unit", "length_unit"),
    ARM_CONTEXT_UNIT_NODE("plane_angle_unit", "plane_angle_unit"),
    ARM_CONTEXT_UNIT_NODE("solid_angle_unit", "solid_angle_unit"),
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "length_unit", .kind = ArmKind::kSingle, .leaf = "length_unit", .claim = "length_unit"},
    {.name = "dimensions", .kind = ArmKind::kInteger,
     .value = "geometric_representation_context.coordinate_space_dimension"},
    {.name = "plane_angle_unit", .kind = ArmKind::kSingle, .leaf = "plane_angle_unit", .claim = "plane_angle_unit"},
    {.name = "solid_angle_unit", .kind = ArmKind::kSingle, .leaf = "solid_angle_unit", .claim = "solid_angle_unit"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Geometric_context(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Geometric_context = {
    .name = "Geometric_context",
    .root = "geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context",
    .kind_text = "",
    .fragments = kFragments,
    .create_for_root = &Geometric_context::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Geometric_context, kBinds)
ARM_ENGINE_FIND_ATTACHED_DEF(Geometric_context)

Geometric_context* Geometric_context::make(VeskObject* root, bool strict) {
    VeskObject* context = arm_engine_root_of(&arm_engine_def_Geometric_context, root);
    if (!context) return nullptr;
    auto* g = new Geometric_context(context);
    g->populate(strict);
    arm_mark_path_node(context);
    for (const char* unit : {"length_unit", "plane_angle_unit", "solid_angle_unit"})
        arm_mark_path_node(g->slot(g->info()->node(unit)));
    g->arm_attach(false);
    return g;
}

void Geometric_context::append_report_value(int a, VeskRefString& line) {
    ListOfVeskObject path(0);
    if (!arm_get_path(a, &path)) return;
    VeskRefString label(" ");
    unit_label(label, this, path);
    arm_print_string_value(line, label.text());
}

void arm_geometric_context_install_shared_hooks() {
    ArmSharedHooks& hooks = arm_shared_hooks();
    hooks.has_geometric_context = [](VeskObject* context) {
        return Geometric_context::find_attached(context) != nullptr;
    };
    hooks.make_geometric_context = [](VeskObject* context) { Geometric_context::make(context, true); };
}

#undef ARM_CONTEXT_UNIT_NODE
