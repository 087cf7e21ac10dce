// Defined types, refinements, their fix-ups into the domains, and the
// schema-name registry.
//
// Ownership: VeskDefType and VeskRefined objects live in the sections of
// their schema design. The lists that activation builds from them are
// transient and live outside every design: the design's list of defined
// types (freed by the design), a defined type's list of derived types
// (freed by that type) and a domain's list of refinements (freed by the
// domain). Those lists hold plain pointers and are never saved.
//
// The fix-ups run once the schema design's objects are all active, in the
// order select members -> refinements -> type graphs: the graphs read the
// defined types the first step gave the select members.
#include "vesk/formats/schema_extensions.h"

#include "vesk/cursor.h"
#include "vesk/formats/type_graph.h"
#include "vesk/interface.h"
#include "vesk/primitives.h"
#include "vesk/strings.h"

VeskTypePtr VeskDefType::typePtr;
VeskTypePtr VeskRefined::typePtr;
VeskTypePtr ListOfVeskDefType::typePtr;
VeskTypePtr ListOfVeskRefined::typePtr;

namespace {

// Never freed: records are handed out and kept by designs and sections.
VeskVectorOf<VeskSchemaNameRecord*>& schemaNames() {
    static auto* all = new VeskVectorOf<VeskSchemaNameRecord*>;
    return *all;
}

template <class T>
T* asClass(VeskObject* o) {
    return o && o->isaType(&T::typePtr) ? static_cast<T*>(vesk_cast(o, &T::typePtr)) : nullptr;
}

// Appends the element to a transient list (outside every design), made and
// handed to `store` on first use; nothing when it cannot be made.
template <class L, class Store>
void addToTransientList(VeskAggregate* list, Store store, void* element) {
    auto* l = static_cast<L*>(list);
    if (!l) {
        l = new (std::nothrow) L(0);
        if (!l) return;
        store(l);
    }
    l->addUniqueTransient(element);
}

template <typename F>
void forEachDomain(VeskDesign* design, F f) {
    VeskCursor c;
    c.traverse(design);
    c.sectionType(0);
    while (VeskObject* o = c.next())
        if (VeskDomain* d = asClass<VeskDomain>(o)) f(d);
}

VeskDefType* findIn(VeskDesign* design, const char* name, int depth) {
    if (!design) return nullptr;
    if (auto* list = static_cast<ListOfVeskDefType*>(design->definedTypes()))
        for (uint32_t i = 0; i < list->count(); ++i) {
            VeskDefType* t = list->at(i);
            if (t && t->name() && vesk_strcasecmp(t->name(), name) == 0) return t;
        }
    // Schema lists may form cycles; the depth bounds the search.
    if (depth > 32) return nullptr;
    if (ListOfVeskDesign* schemas = design->schemas())
        for (uint32_t i = 0; i < schemas->count(); ++i) {
            VeskDesign* s = schemas->at(static_cast<int32_t>(i));
            if (s == design) continue;
            if (VeskDefType* t = findIn(s, name, depth + 1)) return t;
        }
    return nullptr;
}

// Select members whose value is not an entity are named "_" + the member
// type's name; that type, when the schema defines it, is their defined type.
void linkSelectMembers(VeskDesign* design) {
    forEachDomain(design, [&](VeskDomain* d) {
        if (!d->isActive() || vesk_domain_node_type(d) != kVeskNodeSelect) return;
        ListOfVeskAttribute* own = d->declaredAttributes();
        for (uint32_t i = 0; own && i < own->count(); ++i) {
            VeskAttribute* a = own->at(static_cast<int32_t>(i));
            if (!a || !a->name() || !a->name()[0] || vesk_is_entity(a->domain())) continue;
            if (VeskDefType* t = vesk_find_defined_type(design, a->name() + 1)) a->setDefinedType(t);
        }
    });
}

// A refinement holds for the refining domain's own attribute and for every
// subtype's, unless a subtype of the refining domain refines it again: the
// nearer refinement wins whatever the order in which the two are met.
void linkRefinements(VeskDesign* design) {
    forEachDomain(design, [&](VeskDomain* d) {
        auto* list = static_cast<ListOfVeskRefined*>(d->refinedList());
        if (!list || !d->isActive()) return;
        for (uint32_t i = 0; i < list->count(); ++i) {
            VeskRefined* r = list->at(i);
            VeskAttribute* att = r ? r->refinedAtt() : nullptr;
            if (!att) continue;
            if (VeskAttribute* own = d->findAttribute(att)) own->setRefinement(r, r->isDerived());
            ListOfVeskDomain* subs = d->allSubtypes();
            for (uint32_t k = 0; subs && k < subs->count(); ++k) {
                VeskDomain* s = subs->at(static_cast<int32_t>(k));
                VeskAttribute* sa = s ? s->findAttribute(att) : nullptr;
                if (!sa) continue;
                VeskRefined* existing = sa->refinement();
                VeskDomain* by = existing ? existing->refinedBy() : nullptr;
                if (by && by != d && d->hasSubtype(by)) continue;
                sa->setRefinement(r, r->isDerived());
            }
        }
    });
}

void buildTypeGraphs(VeskDesign* design) {
    forEachDomain(design, [](VeskDomain* d) {
        if (d->isActive() && vesk_domain_node_type(d) == kVeskNodeSelect && !d->typeGraph()) vesk_type_graph(d);
    });
}

// ---- Registration ------------------------------------------------------------

VeskType* describeDefType(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskDefType>(cell);
    return vesk_describe_entity_start<VeskDefType>(cell)
        ->setSchema("tarnbolt_extensions")
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&vesk_str_type, "name", p->nameSlot())
        ->addAttribute(&VeskDomain::typePtr, "vesk_def", p->veskDefSlot())
        ->addAttribute(&VeskDefType::typePtr, "express_def", p->expressDefSlot());
}

VeskType* describeRefined(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<VeskRefined>(cell);
    return vesk_describe_entity_start<VeskRefined>(cell)
        ->setSchema("tarnbolt_extensions")
        ->addSupertype(&VeskStructure::typePtr)
        ->addAttribute(&VeskAttribute::typePtr, "refined_att", p->refinedAttSlot())
        ->addAttribute(&VeskDomain::typePtr, "refined_by", p->refinedBySlot())
        ->addAttribute(&VeskDomain::typePtr, "refined_to", p->refinedToSlot());
}

template <class List, class Element>
VeskType* describeList(VeskTypePtr* cell) {
    return vesk_describe_typed_aggregate(cell, &VeskList::typePtr, &VeskPtrList::typePtr, &Element::typePtr, nullptr);
}

template <class L, class Element>
void registerList(const char* name) {
    static L prototype(0);
    vesk_register_class(&L::typePtr, name, sizeof(L), &prototype, vesk_create_with_capacity<L>,
                        describeList<L, Element>, vesk_identity_cast);
}

}  // namespace

// ---- Short names and schema names ------------------------------------------------

bool vesk_use_short_names() { return vesk_interface().useShortNames(); }
void vesk_set_use_short_names(bool on) { vesk_interface().setUseShortNames(on); }

VeskSchemaNameRecord* vesk_schema_name_register(VeskSchemaNameRecord* record, const char* name, uint32_t schemaId) {
    if (!record) record = new VeskSchemaNameRecord;
    record->name.assign(name);
    record->schemaId = schemaId;
    schemaNames().append(record);
    return record;
}

VeskSchemaNameRecord* vesk_schema_name_find(const char* name) {
    if (!name) return nullptr;
    for (VeskSchemaNameRecord* r : schemaNames())
        if (r->name.text() && vesk_strcasecmp(r->name.text(), name) == 0) return r;
    return nullptr;
}

VeskSchemaNameRecord* vesk_schema_name_find_id(uint32_t schemaId) {
    for (VeskSchemaNameRecord* r : schemaNames())
        if (r->schemaId == schemaId) return r;
    return nullptr;
}

uint32_t vesk_schema_name_count() { return schemaNames().count; }

VeskSchemaNameRecord* vesk_schema_name_at(uint32_t position) {
    return position < schemaNames().count ? schemaNames()[position] : nullptr;
}

// ---- VeskDefType and VeskRefined ---------------------------------------------------

VeskDefType::~VeskDefType() {
    // While its design is being destroyed the design's list is already gone,
    // and so may be the type this one is declared as: touch neither then.
    VeskDesign* d = design();
    if (auto* list = d ? static_cast<ListOfVeskDefType*>(d->definedTypes()) : nullptr) {
        for (int32_t i; (i = list->VeskPtrList::find(static_cast<void*>(this))) >= 0;) list->removeAt(i);
        if (VeskDefType* base = expressDef(); base && base->derived_)
            for (int32_t i; (i = base->derived_->VeskPtrList::find(static_cast<void*>(this))) >= 0;)
                base->derived_->removeAt(i);
    }
    delete derived_;
}

void VeskDefType::activate() {
    VeskDesign* d = design();
    if (!d) return;
    addToTransientList<ListOfVeskDefType>(
        d->definedTypes(), [d](ListOfVeskDefType* l) { d->setDefinedTypes(l); }, static_cast<void*>(this));
    if (VeskDefType* base = expressDef())
        addToTransientList<ListOfVeskDefType>(
            base->derived_, [base](ListOfVeskDefType* l) { base->derived_ = l; }, static_cast<void*>(this));
}

const char* VeskDefType::writtenName() const {
    return vesk_use_short_names() && shortName_ ? shortName_ : name_;
}

void VeskRefined::activate() {
    if (VeskDomain* by = refinedBy())
        addToTransientList<ListOfVeskRefined>(
            by->refinedList(), [by](ListOfVeskRefined* l) { by->setRefinedList(l); }, static_cast<void*>(this));
}

VeskDefType* vesk_attribute_defined_type(const VeskAttribute* attribute) {
    return attribute ? asClass<VeskDefType>(attribute->definedType()) : nullptr;
}

VeskDefType* vesk_find_defined_type(VeskDesign* design, const char* name) {
    if (!design || !name || !*name) return nullptr;
    return findIn(design, name, 0);
}

void vesk_schema_fixups(VeskDesign* design) {
    if (!design) return;
    linkSelectMembers(design);
    linkRefinements(design);
    buildTypeGraphs(design);
}

bool vesk_defined_type_short_name(VeskDesign* design, const char* longName, const char* shortName) {
    auto* list = design ? static_cast<ListOfVeskDefType*>(design->definedTypes()) : nullptr;
    if (!list || !longName) return false;
    for (uint32_t i = 0; i < list->count(); ++i) {
        VeskDefType* t = list->at(i);
        if (!t || !t->name() || vesk_strcasecmp(t->name(), longName) != 0) continue;
        if (!t->shortName()) t->setShortName(shortName);
        return true;
    }
    return false;
}

void vesk_register_schema_extension_classes() {
    vesk_register_entity_class<VeskDefType>("VeskDefType", describeDefType);
    registerList<ListOfVeskDefType, VeskDefType>("ListOfVeskDefType");
    vesk_register_entity_class<VeskRefined>("VeskRefined", describeRefined);
    registerList<ListOfVeskRefined, VeskRefined>("ListOfVeskRefined");
}
