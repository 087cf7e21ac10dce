// Shared design contexts, constant texts and AIM factories.
//
// Design notes:
//  - Every shared instance lives in its design and is found again through
//    the design's name table; a walk of the design (first instance of
//    exactly one class, in cursor order) runs only when the name is not
//    taken. Nothing is carried from one design to another.
//  - The geometric context is entered only by set_shared_geometric_context;
//    until then the "entered" factories make representations without a
//    context and the "get or make" ones use the design's first plain
//    representation_context or a fallback that is never entered.
//  - constant_text_item settles a repeated call through two name lookups
//    and the caller's slots; it walks the design's representations only when
//    those fail.
#include "arm/framework/arm_shared.h"

#include <cstring>
#include <string>

#include "vesk/aggregate.h"
#include "vesk/domain.h"

namespace {

// False when either text is null, so a null description never matches any text, not even another
// null.
bool sameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The single element of the representation's items, without making the
// set; null when the set is missing or does not hold exactly one element.
VeskObject* onlyItem(stp_representation* representation) {
    if (!representation) return nullptr;
    SetOfstp_representation_item* items = vesk_reference_slot(representation, representation->m_items);
    // An unset set, an empty set or one of two or more items all give null, so only
    // representations with exactly one item can hold a constant text.
    if (!items || items->count() != 1) return nullptr;
    auto* item = static_cast<stp_representation_item*>(items->get(0));
    return item;
}

stp_descriptive_representation_item* onlyDescriptiveItem(stp_representation* representation) {
    // Narrows onlyItem's result to a descriptive item, which is the only kind of item that carries
    // a constant text's description.
    return arm_view_as<stp_descriptive_representation_item>(onlyItem(representation));
}

stp_geometric_representation_context* newGeometricContext(VeskDesign* design, const char* type, int32_t dimension) {
    // The context is made with an empty identifier; entering it under a name is left to
    // sharedDimensionContext.
    auto* context = arm_make<stp_geometric_representation_context>(design);
    if (!context) return nullptr;
    context->context_identifier("");
    context->context_type(type);
    context->coordinate_space_dimension(dimension);
    return context;
}

stp_geometric_representation_context* sharedDimensionContext(VeskDesign* design, const char* name,
                                                             int32_t dimension, const char* type) {
    // Lookup order: the name table, then the first exact geometric context of the design with the
    // wanted dimension, then a new one. For example, shared_unitless_3d_context asks for dimension
    // 3, so an existing 2D context is passed over and a 3D one is made.
    if (!design) return nullptr;
    if (VeskObject* entered = design->findObject(name)) return arm_view_as<stp_geometric_representation_context>(entered);
    stp_geometric_representation_context* found = nullptr;
    // With no domain for the class the walk is skipped and a new context is always made.
    if (VeskDomain* domain = stp_geometric_representation_context::typePtr.get()->domain()) {
        VeskCursor cursor;
        cursor.traverse(design);
        cursor.domainExact(domain);
        while (VeskObject* o = cursor.next()) {
            auto* c = arm_view_as<stp_geometric_representation_context>(o);
            if (c && c->coordinate_space_dimension() == dimension) {
                found = c;
                break;
            }
        }
    }
    // The name is entered whichever way the context was obtained, so a later call returns it from
    // the name table without walking again.
    if (!found) found = newGeometricContext(design, type, dimension);
    design->addName(name, found);
    return found;
}

// A new set holding the design's shared product context.
SetOfstp_product_context* sharedProductContextSet(VeskDesign* design) {
    // Each call makes a fresh set, so products never share one set object, only the context inside
    // it; with no context the set stays empty.
    auto* set = vesk_make_in_design<SetOfstp_product_context>(design, nullptr, 0u);
    stp_product_context* context = shared_product_context(design);
    if (set && context) set->add(context, &stp_product_context::typePtr);
    return set;
}

template <class T>
T* newRepresentation(VeskDesign* design, bool getOrMake) {
    if (!design) return nullptr;
    T* made = arm_make<T>(design);
    if (!made) return nullptr;
    // The attributes belong to the representation base, so they are set through that view whatever
    // T is.
    stp_representation* representation = made;
    representation->name("");
    representation->context_of_items(getOrMake ? shared_geometric_context(design)
                                               : find_shared_geometric_context(design));
    return made;
}

// A new representation with the name in the context that `context` gives
// for the design.
stp_representation* representationIn(VeskDesign* design, const char* name,
                                      stp_geometric_representation_context* (*context)(VeskDesign*)) {
    // The context comes from the function passed in, so the name table lookup or walk runs on each
    // call.
    if (!design) return nullptr;
    auto* representation = arm_make<stp_representation>(design);
    if (!representation) return nullptr;
    representation->name(name);
    representation->context_of_items(context(design));
    return representation;
}

template <class T>
T* newProductWithSharedContext(VeskDesign* design, const char* name) {
    if (!design) return nullptr;
    T* made = arm_make<T>(design);
    if (!made) return nullptr;
    stp_product* product = made;
    product->name(name);
    product->frame_of_reference(sharedProductContextSet(design));
    return made;
}

}  // namespace

ArmSharedHooks& arm_shared_hooks() {
    // A single zero-initialized hooks object for the whole process: each hook is null until set,
    // and every caller checks a hook before calling it.
    static ArmSharedHooks hooks{};
    return hooks;
}

// ---- Shared contexts -----------------------------------------------------------------

stp_representation_context* find_shared_geometric_context(VeskDesign* design) {
    // Only the name table is consulted: nothing is walked or made here.
    return arm_named_as<stp_representation_context>(design, kArmGeometricContextName);
}

stp_representation_context* shared_geometric_context(VeskDesign* design) {
    if (!design) return nullptr;
    if (stp_representation_context* entered = find_shared_geometric_context(design)) return entered;
    // The first exact plain representation_context in cursor order stands in when nothing was
    // entered. The fallback made below is not entered under any name.
    if (auto* first = arm_first_exact<stp_representation_context>(design)) return first;
    auto* fallback = arm_make<stp_representation_context>(design);
    if (!fallback) return nullptr;
    fallback->context_identifier("");
    fallback->context_type("units not necessary");
    return fallback;
}

void set_shared_geometric_context(VeskDesign* design, stp_representation_context* context) {
    if (!design) return;
    VeskObject* object = context;
    using Complete =
        stp_geometric_representation_context_and_global_uncertainty_assigned_context_and_global_unit_assigned_context;
    const ArmSharedHooks& hooks = arm_shared_hooks();
    // The make hook runs only for the complete complex context type, and only when
    // has_geometric_context is absent or reports no context yet. The name is entered even when the
    // context is null.
    if (object && object->isaType(&Complete::typePtr) && hooks.make_geometric_context &&
        !(hooks.has_geometric_context && hooks.has_geometric_context(object)))
        hooks.make_geometric_context(object);
    design->addName(kArmGeometricContextName, object);
}

stp_geometric_representation_context* shared_unitless_3d_context(VeskDesign* design) {
    // Dimension 3 with the "units not necessary" type, kept under its own name apart from the
    // cross-section context.
    return sharedDimensionContext(design, kArmUnitless3dContextName, 3, "units not necessary");
}

stp_geometric_representation_context* shared_cross_section_context(VeskDesign* design) {
    // Dimension 7 with the "cross-section parameters" type; a context of another dimension is
    // never reused here.
    return sharedDimensionContext(design, kArmCrossSectionContextName, 7, "cross-section parameters");
}

stp_product_context* shared_product_context(VeskDesign* design) {
    if (!design) return nullptr;
    // Unlike the definition context below, there is no walk: if the name is not taken, a new
    // context is made and entered.
    if (auto* entered = arm_named_as<stp_product_context>(design, kArmProductContextName)) return entered;
    auto* made = vesk_make_in_design<stp_product_context>(design, nullptr, "CNC Machining", nullptr, "manufacturing");
    design->addName(kArmProductContextName, made);
    return made;
}

stp_product_definition_context* shared_product_definition_context(VeskDesign* design) {
    if (!design) return nullptr;
    // Goes through design_named_or_first, so an existing definition context is reused before a new
    // one is made and entered.
    VeskObject* found = design_named_or_first(design, stp_product_definition_context::typePtr.get()->domain(),
                                              kArmProductDefinitionContextName);
    if (auto* context = arm_view_as<stp_product_definition_context>(found)) return context;
    auto* made = vesk_make_in_design<stp_product_definition_context>(design, nullptr, "CNC Machining", nullptr,
                                                                     "manufacturing");
    design->addName(kArmProductDefinitionContextName, made);
    return made;
}

VeskObject* design_named_or_first(VeskDesign* design, VeskDomain* domain, const char* name) {
    if (!design || !domain) return nullptr;
    VeskObject* entered = design->findObject(name);
    // isa accepts subtypes for an entered object, but the walk below takes only exact instances of
    // the domain.
    if (entered && entered->isa(domain)) return entered;
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(domain);
    VeskObject* first = cursor.next();
    // The first exact instance replaces whatever the name held. When there is none, the name is
    // left as it was and null is returned.
    if (first) design->addName(name, first);
    return first;
}

// ---- Constant texts --------------------------------------------------------------------

void constant_text_item(VeskDesign* design, const char* text, VeskObject** representationSlot,
                        VeskObject** itemSlot) {
    // Both slots are required; without them nothing is read or changed.
    if (!representationSlot || !itemSlot) return;
    if (!text) {
        // No text: the attribute is unset.
        *representationSlot = nullptr;
        *itemSlot = nullptr;
        return;
    }
    if (!design) return;
    // Each text gets two names, one for the representation and one for its item, and both name the
    // pair last settled for that text.
    const std::string representationKey = std::string(kArmConstantRepresentationPrefix) + text;
    const std::string itemKey = std::string(kArmConstantItemPrefix) + text;
    VeskObject* entered = arm_named_as<stp_representation>(design, representationKey.c_str());
    VeskObject* enteredItem = arm_named_as<stp_descriptive_representation_item>(design, itemKey.c_str());
    // Fast path: both names are entered and the slots already hold exactly that pair.
    if (entered && enteredItem && entered == *representationSlot && enteredItem == *itemSlot) return;

    bool settled = false;  // both slots hold the pair: only enter the names
    bool walk = false;     // look for a representation that holds the slot's item
    // An item in the slot is kept only if it is descriptive and has the same text. If the
    // representation slot's single item is that item, the pair is settled; otherwise a
    // representation holding it is searched for. An item with a different text is dropped from the
    // slot.
    if (*itemSlot) {
        auto* item = arm_view_as<stp_descriptive_representation_item>(*itemSlot);
        if (item && sameText(item->description(), text)) {
            if (onlyItem(arm_view_as<stp_representation>(*representationSlot)) == *itemSlot)
                settled = true;
            else
                walk = true;
        } else {
            *itemSlot = nullptr;
        }
    }
    // With no usable item, the representation slot is accepted when its single descriptive item
    // has the text, and that item fills the item slot.
    if (!settled && !walk) {
        auto* item = onlyDescriptiveItem(arm_view_as<stp_representation>(*representationSlot));
        if (item && sameText(item->description(), text)) {
            *itemSlot = item;
            settled = true;
        }
    }
    // The search clears the representation slot and looks only at exact representations whose
    // single item is descriptive.
    if (!settled) {
        *representationSlot = nullptr;
        VeskObject* takenRepresentation = nullptr;
        VeskObject* takenItem = nullptr;
        VeskObject* candidate = nullptr;
        VeskObject* candidateItem = nullptr;
        if (VeskDomain* domain = stp_representation::typePtr.get()->domain()) {
            VeskCursor cursor;
            cursor.traverse(design);
            cursor.domainExact(domain);
            while (VeskObject* o = cursor.next()) {
                auto* e = onlyDescriptiveItem(arm_view_as<stp_representation>(o));
                if (!e) continue;
                VeskObject* element = e;
                // A representation holding the slot's own item wins at once, even after a
                // candidate with matching text was seen.
                if (*itemSlot && element == *itemSlot) {
                    takenRepresentation = o, takenItem = element;
                    break;
                }
                // Without an item slot, the first representation with matching text is taken at
                // once. With one, only the first match is kept as a candidate while the search
                // goes on for the slot item's holder.
                if (!candidate && sameText(e->description(), text)) {
                    if (!*itemSlot) {
                        takenRepresentation = o, takenItem = element;
                        break;
                    }
                    candidate = o, candidateItem = element;
                }
            }
        }
        // A candidate replaces the slot's item with its own item.
        if (!takenRepresentation && candidate) takenRepresentation = candidate, takenItem = candidateItem;
        // When nothing is found, the slot's item, or a new descriptive item named "constant" with
        // the text, is wrapped in a new "constant" representation in the shared geometric context
        // (got or made). For example, a first call for a text with empty slots and no match makes
        // both objects.
        if (!takenRepresentation) {
            takenItem = *itemSlot;
            if (!takenItem) {
                auto* item = arm_make<stp_descriptive_representation_item>(design);
                if (item) {
                    item->name("constant");
                    item->description(text);
                }
                takenItem = item;
            }
            auto* representation = arm_make<stp_representation>(design);
            if (representation) {
                representation->name("constant");
                auto* items = vesk_make_in_design<SetOfstp_representation_item>(design, nullptr, 0u);
                if (items && takenItem)
                    items->add(arm_view_as<stp_representation_item>(takenItem), &stp_representation_item::typePtr);
                representation->items(items);
                representation->context_of_items(shared_geometric_context(design));
            }
            takenRepresentation = representation;
        }
        *representationSlot = takenRepresentation;
        *itemSlot = takenItem;
    }
    // Entering both names lets the next call with the same text and these slots return at the fast
    // path.
    design->addName(representationKey.c_str(), *representationSlot);
    design->addName(itemKey.c_str(), *itemSlot);
}

// ---- Factories ---------------------------------------------------------------------------

#define ARM_DEFINE_FACTORY(type, getOrMake) \
    stp_##type* arm_new_##type(VeskDesign* design) { return newRepresentation<stp_##type>(design, getOrMake); }
// Each entry of the list defines arm_new_<type>, which builds through newRepresentation with that
// entry's getOrMake flag.
ARM_REPRESENTATION_FACTORIES(ARM_DEFINE_FACTORY)
#undef ARM_DEFINE_FACTORY

stp_product_definition* arm_new_product_definition(VeskDesign* design) {
    if (!design) return nullptr;
    auto* definition = arm_make<stp_product_definition>(design);
    if (!definition) return nullptr;
    // The id is set to empty, and the frame of reference is the shared definition context (got or
    // made).
    definition->id("");
    definition->frame_of_reference(shared_product_definition_context(design));
    return definition;
}

stp_representation* arm_new_context_representation(VeskDesign* design) {
    // Passes false, so the representation gets a context only once a geometric context has been
    // entered.
    return newRepresentation<stp_representation>(design, false);
}

stp_shape_representation* arm_new_context_shape_representation(VeskDesign* design) {
    return newRepresentation<stp_shape_representation>(design, false);
}

stp_representation* arm_new_tool_axis_representation(VeskDesign* design) {
    // Named "tool axis", in the shared dimension 3 unitless context.
    return representationIn(design, "tool axis", shared_unitless_3d_context);
}

stp_representation* arm_new_cross_section_representation(VeskDesign* design) {
    // Empty name, in the shared dimension 7 cross-section context.
    return representationIn(design, "", shared_cross_section_context);
}

stp_measure_representation_item* arm_new_count_measure_item(VeskDesign* design) {
    if (!design) return nullptr;
    auto* item = arm_make<stp_measure_representation_item>(design);
    if (!item) return nullptr;
    auto* select = arm_make<stp_unit>(design);
    // The unit select is given the design's count unit before it becomes the item's unit.
    plax_unit_select_take(select, plax_unit_entity(design, kPlaxCount));
    item->unit_component(select);
    return item;
}

stp_make_from_usage_option* arm_new_make_from_usage_option(VeskDesign* design) {
    if (!design) return nullptr;
    auto* option = arm_make<stp_make_from_usage_option>(design);
    if (!option) return nullptr;
    option->id("");
    option->name("");
    option->description("");
    option->ranking(0);
    option->ranking_rationale("");
    auto* quantity = arm_make<stp_measure_with_unit>(design);
    if (quantity) {
        // The quantity is 1.0 of the count unit; when the quantity cannot be made, the option is
        // given a null quantity.
        quantity->value_component(plax_new_measure_value(design, 1.0, kPlaxKindCount));
        auto* select = arm_make<stp_unit>(design);
        plax_unit_select_take(select, plax_unit_entity(design, kPlaxCount));
        quantity->unit_component(select);
    }
    option->quantity(quantity);
    return option;
}

stp_product_definition* arm_new_workpiece_definition(VeskDesign* design) {
    if (!design) return nullptr;
    auto* definition = arm_make<stp_product_definition>(design);
    if (!definition) return nullptr;
    // Unlike arm_new_product_definition, the id is not set here, only the description and the
    // shared definition context.
    definition->description("Workpiece definition");
    definition->frame_of_reference(shared_product_definition_context(design));
    return definition;
}

stp_machining_project* arm_new_machining_project(VeskDesign* design) {
    return newProductWithSharedContext<stp_machining_project>(design, "");
}

stp_machining_setup* arm_new_machining_setup(VeskDesign* design) {
    return newProductWithSharedContext<stp_machining_setup>(design, "");
}

stp_product* arm_new_ap238_product(VeskDesign* design) {
    if (!design) return nullptr;
    // The context set is made before the product.
    SetOfstp_product_context* contexts = sharedProductContextSet(design);
    auto* product = arm_make<stp_product>(design);
    if (!product) return nullptr;
    product->name("AP-238");
    product->description("");
    product->frame_of_reference(contexts);
    return product;
}

void workpiece_shape(VeskDesign* design, VeskObject* object, stp_product_definition_shape** out) {
    if (!out) return;
    *out = nullptr;
    const ArmSharedHooks& hooks = arm_shared_hooks();
    if (!design || !object || !hooks.workpiece_of || !hooks.workpiece_shape_definition) return;
    void* workpiece = hooks.workpiece_of(object);
    if (!workpiece) return;
    // A shape the workpiece already has is returned as it is; otherwise a new shape with empty
    // name and description is made.
    if ((*out = hooks.workpiece_shape_definition(workpiece))) return;
    auto* shape = arm_make<stp_product_definition_shape>(design);
    if (!shape) return;
    shape->name("");
    shape->description("");
    // Without the put hook the new shape is not recorded on the workpiece and is only handed back.
    if (hooks.put_workpiece_shape_definition) hooks.put_workpiece_shape_definition(workpiece, shape);
    *out = shape;
}

// ---- Utilities ------------------------------------------------------------------------------

bool is_not_transformation_relationship(VeskObject* object) {
    // A null object also counts as not being a transformation relationship.
    return !object || !object->isaType(&stp_representation_relationship_with_transformation::typePtr);
}

bool has_no_measure_items(stp_representation* representation) {
    // A null representation, or one with no items set, has no measure items.
    if (!representation) return true;
    SetOfstp_representation_item* items = representation->items();
    for (uint32_t i = 0; items && i < items->count(); ++i) {
        VeskObject* item = static_cast<stp_representation_item*>(items->get(static_cast<int32_t>(i)));
        if (item && item->isaType(&stp_measure_representation_item::typePtr)) return false;
    }
    return true;
}

namespace {

VeskObject* lastNode(VeskPtrList& path) {
    // The path's last node; null for an empty path.
    return path.count() ? static_cast<VeskObject*>(path.get(static_cast<int32_t>(path.count() - 1))) : nullptr;
}

}  // namespace

void unit_label(VeskRefString& out, const void*, VeskPtrList& path) {
    VeskObject* node = lastNode(path);
    if (auto* named = arm_view_as<stp_named_unit>(node))
        out.assign(plax_unit_entity_name(named));
    else if (auto* derived = arm_view_as<stp_derived_unit>(node))
        out.assign(plax_derived_unit_name(derived));
    else
        out.assign("????");
}

void element_type_name(VeskRefString& out, const void*, VeskPtrList& path) {
    // The node's domain name, or an empty string when the path is empty or the domain has no name.
    VeskObject* node = lastNode(path);
    VeskDomain* domain = node ? vesk_object_domain(node) : nullptr;
    out.assign(domain && domain->name() ? domain->name() : "");
}
