// Workpiece's table. Shared nodes: the formation and product (its_id,
// revision_id, categories and the revision and product level assignments),
// the shape, its shape definition representation and representation
// (shape_definition, its_geometry, its_related_geometry), and the shared
// property paths of the global tolerance and the clamping positions. The
// material, rawpiece and bounding geometry each hang on a make-from usage
// of their own whose relating product definition is the root.
#include "arm/workpiece/workpiece.h"

#include "arm/framework/arm_table_patterns.h"
#include "arm/workpiece/assignment_groups.h"
#include "vesk/design.h"
#include "arm/framework/arm_aim_view.h"
#include "vesk/aggregate.h"

namespace {

// Factory of the product row in kNodes; it returns what arm_new_ap238_product makes in design d,
// unchanged.
VeskObject* factory_product(VeskDesign* d) { return arm_new_ap238_product(d); }
// Factory of the clamping representation only. The tolerance, styled and shape representations
// take the framework factories instead, so the clamping positions sit in a representation built by
// arm_new_context_shape_representation.
VeskObject* factory_context_shape_representation(VeskDesign* d) {
    return arm_new_context_shape_representation(d);
}
// The rawpiece usage is made by arm_new_make_from_usage_option, unlike the material and bounding
// usages, which go through factory_plain_usage below.
VeskObject* factory_rawpiece_usage(VeskDesign* d) { return arm_new_make_from_usage_option(d); }
// The material and bounding usages: empty texts and ranking 0, no quantity.
VeskObject* factory_plain_usage(VeskDesign* d) {
    // The usage is built with arm_make in design d directly, not through
    // arm_new_make_from_usage_option.
    auto* u = arm_make<stp_make_from_usage_option>(d);
    // arm_make gives null when it cannot make the entity; the early return passes that null on as
    // the factory's result, so nothing is set on a missing object.
    if (!u) return nullptr;
    // The four texts and the ranking are each written here, so the usage comes back with all five
    // set rather than any being left for later.
    u->id("");
    u->name("");
    u->description("");
    u->ranking_rationale("");
    u->ranking(0);
    return u;
}

// Select path for the rows whose definition attribute reaches their parent product definition: the
// root for the shape and each property row from ARM_WORKPIECE_PROPERTY_NODES, the material's own
// definition for the material, and the bounding definition for the bounding shape.
#define ARM_PRODUCT_SELECT "_characterized_product_definition _product_definition"

// A property of `parent` named by `every` (a characterized product
// definition), its property representation and representation.
#define ARM_WORKPIECE_PROPERTY_NODES(prefix, parent_arg, entity_arg, created_arg, every, rep_entity, factory_arg,      \
                                     element_arg)                                                                      \
    {.name = prefix "_property", .parent = parent_arg, .entity = entity_arg, .link = ArmLink::kInverse,                \
     .attribute = "definition", .selects = ARM_PRODUCT_SELECT, .created = created_arg, .always = every,                \
     .tests = every, .element = element_arg},                                                                          \
    {.name = prefix "_pdr", .parent = prefix "_property", .entity = "property_definition_representation",              \
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition", .element = element_arg}, \
    {.name = prefix "_rep", .parent = prefix "_pdr", .entity = rep_entity, .factory = factory_arg,                     \
     .link = ArmLink::kForward, .attribute = "used_representation", .element = element_arg}

// Two rows per call. prefix_usage has no parent, so it hangs on the root and is found through its
// relating_product_definition; prefix_definition follows that usage's related_product_definition
// and is made by arm_factory_product_definition. For example, ARM_USAGE_NODES("rawpiece", ...)
// yields rawpiece_usage and rawpiece_definition, the two nodes its_rawpiece claims.
#define ARM_USAGE_NODES(prefix, usage_factory)                                                                        \
    {.name = prefix "_usage", .entity = "make_from_usage_option", .factory = usage_factory,                           \
     .link = ArmLink::kInverse, .attribute = "relating_product_definition", .selects = "_product_definition"},        \
    {.name = prefix "_definition", .parent = prefix "_usage", .entity = "product_definition",                         \
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "related_product_definition", \
     .selects = "_product_definition"}

// Every parent named in a row is a row defined earlier in this table, and a row with no parent
// hangs on the root. Names such as material_definition or tolerance_rep come from the macros'
// prefixes. The rows security and its_security differ only in name and element
// (security_classification and its_security_classification).
constexpr ArmNodeRow kNodes[] = {
    {.name = "formation", .entity = "product_definition_formation", .link = ArmLink::kForward,
     .attribute = "formation", .created = "id=;description="},
    {.name = "product", .parent = "formation", .entity = "product", .factory = factory_product,
     .link = ArmLink::kForward, .attribute = "of_product"},
    {.name = "shape", .entity = "product_definition_shape", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = ARM_PRODUCT_SELECT, .created = "name=;description="},
    {.name = "shape_sdr", .parent = "shape", .entity = "shape_definition_representation", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_property_definition"},
    {.name = "shape_rep", .parent = "shape_sdr", .entity = "shape_representation",
     .factory = arm_factory_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    // Material, rawpiece and bounding geometry.
    ARM_USAGE_NODES("material", factory_plain_usage),
    {.name = "material", .parent = "material_definition", .entity = "material_designation",
     .link = ArmLink::kInverseAggregate, .attribute = "definitions", .selects = ARM_PRODUCT_SELECT, .created = "name="},
    ARM_USAGE_NODES("rawpiece", factory_rawpiece_usage),
    ARM_USAGE_NODES("bounding", factory_plain_usage),
    {.name = "bounding_shape", .parent = "bounding_definition", .entity = "product_definition_shape",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = ARM_PRODUCT_SELECT,
     .created = "name=;description="},
    {.name = "bounding_sdr", .parent = "bounding_shape", .entity = "shape_definition_representation",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_property_definition"},
    {.name = "bounding_rep", .parent = "bounding_sdr", .entity = "shape_representation",
     .factory = arm_factory_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    // Global tolerance and the clamping positions' shared representation.
    ARM_WORKPIECE_PROPERTY_NODES("tolerance", nullptr, "property_definition", "description=",
                                 "name=global tolerance", "shape_representation", arm_factory_shape_representation,
                                 nullptr),
    {.name = "tolerance", .parent = "tolerance_rep", .entity = "measure_representation_item",
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .types = "length_measure_with_unit"},
    ARM_WORKPIECE_PROPERTY_NODES("clamping", nullptr, "property_definition", "description=",
                                 "name=clamping position", "shape_representation",
                                 factory_context_shape_representation, nullptr),
    {.name = "clamping_point", .parent = "clamping_rep", .entity = "cartesian_point",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .element = "clamping_positions"},
    // Geometry elements.
    {.name = "related_relationship", .parent = "shape_rep", .entity = "shape_representation_relationship",
     .link = ArmLink::kInverse, .attribute = "rep_1", .created = "name=;description=",
     .types = "!representation_relationship_with_transformation", .element = "its_related_geometry"},
    {.name = "related", .parent = "related_relationship", .entity = "shape_representation",
     .factory = arm_factory_shape_representation, .link = ArmLink::kForward, .attribute = "rep_2",
     .element = "its_related_geometry"},
    ARM_WORKPIECE_PROPERTY_NODES("styled", nullptr, "property_definition", "description=", "name=styled model",
                                 "representation", arm_factory_representation, "its_styled_models"),
    // Categories and components.
    {.name = "category", .parent = "product", .entity = "product_related_product_category",
     .link = ArmLink::kInverseAggregate, .attribute = "products", .created = "name=;description=",
     .element = "its_categories"},
    {.name = "component", .entity = "next_assembly_usage_occurrence", .link = ArmLink::kInverse,
     .attribute = "relating_product_definition", .selects = "_product_definition",
     .created = "id=;name=;description=;reference_designator=", .element = "its_components"},
    // Assignments on the three levels.
    ARM_ASSIGNMENT_NODE("its_people", nullptr, "applied_person_and_organization_assignment", "_product_definition",
                        "its_people"),
    ARM_ASSIGNMENT_NODE("revision_people", "formation", "applied_person_and_organization_assignment",
                        "_product_definition_formation", "revision_people"),
    ARM_ASSIGNMENT_NODE("product_people", "product", "applied_person_and_organization_assignment", "_product",
                        "product_people"),
    ARM_ASSIGNMENT_NODE("its_orgs", nullptr, "applied_organization_assignment", "_product_definition", "its_orgs"),
    ARM_ASSIGNMENT_NODE("revision_orgs", "formation", "applied_organization_assignment",
                        "_product_definition_formation", "revision_orgs"),
    ARM_ASSIGNMENT_NODE("product_orgs", "product", "applied_organization_assignment", "_product", "product_orgs"),
    ARM_ASSIGNMENT_NODE("its_datestamps", nullptr, "applied_date_assignment", "_product_definition",
                        "its_datestamps"),
    ARM_ASSIGNMENT_NODE("revision_datestamps", "formation", "applied_date_assignment",
                        "_product_definition_formation", "revision_datestamps"),
    ARM_ASSIGNMENT_NODE("product_datestamps", "product", "applied_date_assignment", "_product",
                        "product_datestamps"),
    ARM_ASSIGNMENT_NODE("its_timestamps", nullptr, "applied_date_and_time_assignment", "_product_definition",
                        "its_timestamps"),
    ARM_ASSIGNMENT_NODE("revision_timestamps", "formation", "applied_date_and_time_assignment",
                        "_product_definition_formation", "revision_timestamps"),
    ARM_ASSIGNMENT_NODE("product_timestamps", "product", "applied_date_and_time_assignment", "_product",
                        "product_timestamps"),
    ARM_APPROVAL_NODES("its_approval", nullptr, "_product_definition", "its_approvals"),
    ARM_APPROVAL_NODES("revision_approval", "formation", "_product_definition_formation", "revision_approvals"),
    ARM_APPROVAL_NODES("product_approval", "product", "_product", "product_approvals"),
    ARM_ASSIGNMENT_NODE("security", nullptr, "applied_security_classification_assignment", "_product_definition",
                        "security_classification"),
    ARM_ASSIGNMENT_NODE("its_security", nullptr, "applied_security_classification_assignment",
                        "_product_definition", "its_security_classification"),
    ARM_ASSIGNMENT_NODE("revision_security", "formation", "applied_security_classification_assignment",
                        "_product_definition_formation", "revision_security_classification"),
};

// Aggregate row with no flags, used for the root-level collections; their claims name only root
// and their own nodes, never formation, product or shape.
#define ARM_ELEMENT(attr, leaf_arg, claim_arg)                                        \
    {.name = attr, .kind = ArmKind::kAggregate, .leaf = leaf_arg, .claim = claim_arg}
// An element over the formation, product or shape nodes keeps its own copy
// of one it met that differs from the workpiece's; the remove that empties
// the collection forgets the workpiece's nodes the element had no copy of.
#define ARM_LEVEL_ELEMENT(attr, leaf_arg, claim_arg)                                  \
    {.name = attr, .kind = ArmKind::kAggregate, .leaf = leaf_arg, .claim = claim_arg, \
     .flags = kArmOverrides | kArmFindOverrides | kArmForgetOnEmpty}
// Single-valued counterpart of ARM_ELEMENT, also without flags. its_material,
// its_bounding_geometry, its_rawpiece and global_tolerance use it, and each claims only its own
// chain of nodes.
#define ARM_SINGLE(attr, leaf_arg, claim_arg)                                      \
    {.name = attr, .kind = ArmKind::kSingle, .leaf = leaf_arg, .claim = claim_arg}

// The shape and product structure nodes are the class's, found or made
// once: a find takes the candidate through the held ones, else the last,
// and keeps a node it met that differs as the attribute's own copy.
constexpr uint32_t kShared = kArmSharedNodes | kArmOverrides | kArmChooseShared | kArmFindOverrides;

// Each row names its leaf (the value node) and, in claim, the nodes it claims, separated by
// spaces. The revision and product level rows also name formation, and for product ones product,
// so their claims cross the shared nodes that kShared and claim_first govern. For the text rows,
// value names the field of the leaf that holds the text: the formation's id for revision_id and
// the product's id for its_id.
constexpr ArmAttrRow kAttributes[] = {
    // The shape attributes first: each put replaces a node that the next
    // one's path runs through.
    // A new shape has no representation yet: the old one stays with the
    // old shape.
    {.name = "shape_definition", .kind = ArmKind::kSingle, .leaf = "shape", .claim = "shape", .cut = "shape",
     .clears = "shape_sdr shape_rep", .flags = kArmKeepNodes | kShared | kArmForgetOverrides},
    // Unset cuts the used representation; the shared nodes stay known.
    {.name = "its_geometry", .kind = ArmKind::kSingle, .leaf = "shape_rep", .claim = "shape_sdr shape_rep shape",
     .cut = "shape_rep", .flags = kArmKeepNodes | kShared | kArmForgetOverrides},
    ARM_LEVEL_ELEMENT("its_related_geometry", "related", "related_relationship shape_sdr root related shape_rep shape"),
    ARM_LEVEL_ELEMENT("revision_datestamps", "revision_datestamps", "revision_datestamps root formation"),
    ARM_SINGLE("its_material", "material", "material_definition material material_usage"),
    // Unset clears the text: cutting the formation off the root would cut
    // every product and revision level attribute with it.
    {.name = "revision_id", .kind = ArmKind::kText, .leaf = "formation", .value = "id", .claim = "formation",
     .flags = kArmClearValue | kShared | kArmForgetOverrides},
    ARM_ELEMENT("its_orgs", "its_orgs", "its_orgs root"),
    ARM_ELEMENT("its_timestamps", "its_timestamps", "its_timestamps root"),
    ARM_ELEMENT("its_people", "its_people", "its_people root"),
    ARM_LEVEL_ELEMENT("product_timestamps", "product_timestamps", "product_timestamps root formation product"),
    ARM_ELEMENT("its_styled_models", "styled_rep", "styled_property root styled_rep styled_pdr"),
    ARM_SINGLE("its_bounding_geometry", "bounding_rep",
               "bounding_shape bounding_rep bounding_definition bounding_usage bounding_sdr"),
    ARM_SINGLE("its_rawpiece", "rawpiece_definition", "rawpiece_definition rawpiece_usage"),
    ARM_LEVEL_ELEMENT("revision_approvals", "revision_approval",
                "revision_approval_assignment revision_approval root formation"),
    ARM_ELEMENT("security_classification", "security", "root security"),
    // Emptied by a remove, the collection forgets the three clamping nodes.
    {.name = "clamping_positions", .kind = ArmKind::kAggregate, .leaf = "clamping_point",
     .claim = "clamping_rep clamping_property clamping_pdr root clamping_point", .flags = kArmForgetOnEmpty},
    ARM_LEVEL_ELEMENT("revision_orgs", "revision_orgs", "revision_orgs root formation"),
    ARM_LEVEL_ELEMENT("revision_security_classification", "revision_security", "formation root revision_security"),
    ARM_SINGLE("global_tolerance", "tolerance", "tolerance_property tolerance_pdr tolerance tolerance_rep"),
    ARM_LEVEL_ELEMENT("revision_timestamps", "revision_timestamps", "revision_timestamps root formation"),
    ARM_LEVEL_ELEMENT("product_orgs", "product_orgs", "product_orgs root formation product"),
    ARM_LEVEL_ELEMENT("product_datestamps", "product_datestamps", "product_datestamps root formation product"),
    ARM_LEVEL_ELEMENT("product_approvals", "product_approval",
                "product_approval_assignment product_approval root formation product"),
    // Each category shows its name.
    {.name = "its_categories", .kind = ArmKind::kAggregate, .leaf = "category", .value = "name",
     .claim = "formation product category root", .flags = kArmOverrides | kArmFindOverrides | kArmForgetOnEmpty},
    ARM_LEVEL_ELEMENT("revision_people", "revision_people", "revision_people root formation"),
    ARM_LEVEL_ELEMENT("product_people", "product_people", "product_people root formation product"),
    ARM_ELEMENT("its_approvals", "its_approval", "its_approval_assignment its_approval root"),
    ARM_ELEMENT("its_datestamps", "its_datestamps", "its_datestamps root"),
    ARM_ELEMENT("its_security_classification", "its_security", "root its_security"),
    ARM_ELEMENT("its_components", "component", "component root"),
    {.name = "its_id", .kind = ArmKind::kText, .leaf = "product", .value = "id", .claim = "formation product",
     .flags = kArmClearValue | kShared | kArmForgetOverrides},
};

// The node and attribute tables form this class's only fragment, and kFragments holds that one
// pointer for the class definition below.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

// One bind entry per attribute of the X-list in workpiece.h; that list names the same attributes
// as kAttributes, but in another order.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Workpiece(ARM_BIND_ENTRY)};

// Returns the root typed as a product definition; factory_root below widens it to VeskObject* to
// fit the class definition's root_factory.
stp_product_definition* workpiece_root_factory(VeskDesign* d) { return arm_new_workpiece_definition(d); }
VeskObject* factory_root(VeskDesign* d) { return workpiece_root_factory(d); }

}  // namespace

// Engine description of the class: the root entity product_definition, made by factory_root, and
// the node and attribute tables reached through kFragments. init uses the same "field=" form as
// the rows' created strings, and init_make names product, the row whose factory is
// factory_product.
extern const ArmClassDef arm_engine_def_Workpiece = {
    .name = "Workpiece",
    .root = "product_definition",
    .kind_text = "",
    .init = "id=;description=",
    .fragments = kFragments,
    // The product structure is owned first, whatever is set.
    .claim_first = "formation product",
    .init_make = "product",
    .create_for_root = &Workpiece::engine_create_for_root,
    .root_factory = factory_root,
    .options = kArmRemoveAnswersKept,
};

// ARM_ENGINE_FIND_ATTACHED_DEF gives Workpiece::find_attached, which the workpiece_of hook below
// tries before it creates a workpiece.
ARM_ENGINE_CLASS_DEF(Workpiece, kBinds)
ARM_ENGINE_FIND_ATTACHED_DEF(Workpiece)

void Workpiece::get_extra_objects(VeskPtrSet& set) {
    // The shape node's object is looked up by name through the class info. When that slot is empty
    // nothing is added, so the set only gains an object that exists.
    if (VeskObject* shape = slot(info()->node("shape"))) set.add(shape, &VeskObject::typePtr);
}

// Example: new_its_categories_text("tooling") adds an element and names its category tooling,
// while a null text names it with an empty string.
ArmPathElement* Workpiece::new_its_categories_text(const char* text) {
    // With no root there is nothing to hang an element on, so the call stops before any element is
    // made.
    if (!root()) return nullptr;
    // The element is asked for without a value of its own. The name is set only when the element
    // came back and holds a category; otherwise e is returned as it is, possibly null. The value
    // is viewed as product_category to reach its name.
    ArmPathElement* e = new_its_categories_element(nullptr);
    if (VeskObject* category = e ? e->value() : nullptr)
        arm_view_as<stp_product_category>(category)->name(text ? text : "");
    return e;
}

const char* Workpiece::its_categories_text(uint32_t i) {
    // Reads element i, then its value, then that category's name. Each step can be null, and the
    // first null ends the chain with a null result.
    ArmPathElement* e = get_its_categories_element(i);
    VeskObject* category = e ? e->value() : nullptr;
    return category ? arm_view_as<stp_product_category>(category)->name() : nullptr;
}

// tuple holds one object per node, indexed by the node positions that info() gives, so each node's
// place is looked up by name on every call.
bool Workpiece::refuse_candidate(int a, VeskObject* const* tuple) const {
    const ArmClassInfo* i = info();
    // Only its_rawpiece candidates are looked at; every other attribute gets false here.
    if (a != i->attribute("its_rawpiece")) return false;
    // Example: when the root has one usage held as material_usage and another free one, a
    // candidate whose rawpiece_usage is the material's usage is refused and the free one is not.
    VeskObject* usage = tuple[i->node("rawpiece_usage")];
    // A null usage is never refused. An empty material or bounding slot matches nothing, since
    // usage is non-null at that point.
    return usage && (usage == slot(i->node("material_usage")) || usage == slot(i->node("bounding_usage")));
}

void arm_workpiece_install_shared_hooks() {
    // arm_shared_hooks() hands back a reference, so the three assignments below fill the shared
    // table itself and stay in place after this function returns.
    ArmSharedHooks& hooks = arm_shared_hooks();
    // Returns the workpiece attached to root, or creates one for it when none is attached, so a
    // caller reaches a workpiece even on a root without one, as long as create_for_root succeeds.
    hooks.workpiece_of = [](VeskObject* root) -> void* {
        Workpiece_IF* w = Workpiece::find_attached(root);
        if (!w) w = Workpiece::create_for_root(root, true);
        return w;
    };
    // The void* must be one handed out by workpiece_of, since it is cast straight back to
    // Workpiece_IF* with no check.
    hooks.workpiece_shape_definition = [](void* w) {
        return static_cast<Workpiece_IF*>(w)->get_shape_definition();
    };
    // The same unchecked cast as above; the shape is passed on to put_shape_definition with true
    // as its second argument.
    hooks.put_workpiece_shape_definition = [](void* w, stp_product_definition_shape* shape) {
        static_cast<Workpiece_IF*>(w)->put_shape_definition(shape, true);
    };
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_PRODUCT_SELECT
#undef ARM_WORKPIECE_PROPERTY_NODES
#undef ARM_USAGE_NODES
#undef ARM_ELEMENT
#undef ARM_LEVEL_ELEMENT
#undef ARM_SINGLE
