// The test-only ARM class.
#include "arm_test_class.h"

#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_save.h"
#include "vesk/design.h"

// The code is looked up once on the first call, from the class-list row "Woodruff_slot_end_type",
// and is the same code that find_attached and manager_type use.
uint32_t TestSlotEnd::code() {
    static const uint32_t position = arm_class_position("Woodruff_slot_end_type");
    return arm_class_code(position);
}

TestSlotEnd* TestSlotEnd::create(VeskDesign* design) {
    auto* root = vesk_make_in_design<stp_slot_end>(design, nullptr);
    // Gives null when the design makes no root; otherwise the new root is initialised.
    return root ? create_for_root(root, true) : nullptr;
}

TestSlotEnd* TestSlotEnd::create_for_root(stp_slot_end* root, bool init) {
    auto* object = new TestSlotEnd(root);
    // With init false, the root's name and description are left as they are.
    if (init) {
        root->name("");
        root->description("test");
    }
    // After this, find_attached(root) returns this object, since both use code().
    arm_attach_object(object, root);
    return object;
}

TestSlotEnd* TestSlotEnd::find_attached(VeskObject* obj) {
    return static_cast<TestSlotEnd*>(arm_find_arm_object(obj, code()));
}

VeskObject* TestSlotEnd::root() { return root_ ? static_cast<VeskObject*>(root_) : nullptr; }

void TestSlotEnd::display() {
    arm_display_header("TestSlotEnd", root());
    // When radius is unset, only the header is printed.
    if (!isset_radius()) return;
    ListOfVeskObject path(0);
    get_radius_path(path);
    VeskRefString line = arm_format_attribute_line("radius", &path);
    std::printf("    %s\n", line.text());
}

VeskRefString TestSlotEnd::report() {
    VeskRefString text = arm_report_header(this);
    if (isset_radius()) {
        ListOfVeskObject path(0);
        get_radius_path(path);
        VeskRefString line = arm_format_attribute_line("RADIUS", &path);
        text.append(" * ");
        text.append(line.text());
        text.append("\n");
    }
    // The label line appears only for a non-empty name, so the "" that create_for_root writes
    // gives no label line.
    if (root_ && root_->name() && *root_->name()) {
        VeskRefString line("LABEL: ");
        arm_print_ref(line, root());
        arm_print_string_value(line, root_->name());
        text.append(" * ");
        text.append(line.text());
        text.append("\n");
    }
    text.append(" ");
    return text;
}

void TestSlotEnd::get_radius_path(ListOfVeskObject& path) {
    // The list is emptied first, so a reused list keeps no earlier entries.
    path.emptyTransient();
    if (!root_) return;
    // Always five entries in this order: root, pd_, pdr_, rep_, item_. A node that is not yet made
    // appears as null at its place, which is why callers check isset_radius first.
    for (VeskObject* o : {root(), static_cast<VeskObject*>(pd_), static_cast<VeskObject*>(pdr_),
                          static_cast<VeskObject*>(rep_), static_cast<VeskObject*>(item_)})
        path.addTransient(o);
}

void TestSlotEnd::get_aim_objects(VeskPtrSet& set) {
    if (!isset_radius()) return;
    ListOfVeskObject path(0);
    get_radius_path(path);
    arm_add_all(set, &path);
}

void TestSlotEnd::register_components() {
    if (!isset_radius()) return;
    ListOfVeskObject path(0);
    get_radius_path(path);
    add_components(&path);
}

void TestSlotEnd::claim_objects() {
    // Nothing is claimed unless all four nodes exist.
    if (!isset_radius()) return;
    claim_object(pdr_);
    claim_object(pd_);
    claim_object(rep_);
    claim_object(item_);
}

// The node pointers are cleared, not deleted. Afterwards isset_radius is false and both puts
// return false.
void TestSlotEnd::detach() {
    pd_ = nullptr;
    pdr_ = nullptr;
    rep_ = nullptr;
    item_ = nullptr;
    root_ = nullptr;
}

bool TestSlotEnd::put_label(const char* text) {
    if (!root_) return false;
    root_->name(text);
    return true;
}

// Each node is made only while its pointer is null, so a second put reuses the whole chain and
// only makes a new measure. A false return can leave the nodes made so far in place.
bool TestSlotEnd::put_radius(double value) {
    if (!root_) return false;
    VeskDesign* design = root_->design();
    if (!pd_) {
        pd_ = vesk_make_in_design<stp_property_definition>(design, nullptr);
        auto* definition = vesk_make_in_design<stp_characterized_definition>(design, nullptr);
        // The characterized definition refers to the root through its nested select.
        if (!pd_ || !definition || !vesk_select_put_nested(definition, root_)) return false;
        pd_->name("radius");
        pd_->description("woodruff");
        pd_->definition(definition);
        arm_mark_path_node(pd_);
    }
    if (!pdr_) {
        pdr_ = vesk_make_in_design<stp_shape_definition_representation>(design, nullptr);
        auto* definition = vesk_make_in_design<stp_represented_definition>(design, nullptr);
        // The represented definition holds pd_ through its _property_definition alternative.
        if (!pdr_ || !definition || !definition->_property_definition(pd_)) return false;
        pdr_->definition(definition);
        arm_mark_path_node(pdr_);
    }
    if (!rep_) {
        rep_ = vesk_make_in_design<stp_shape_representation_with_parameters>(design, nullptr);
        if (!rep_) return false;
        rep_->name("");
        // pdr_ is non-null here, because its block above returns false otherwise.
        pdr_->used_representation(rep_);
        arm_mark_path_node(rep_);
    }
    if (!item_) {
        item_ = vesk_make_in_design<stp_length_measure_with_unit_and_measure_representation_item>(design, nullptr);
        if (!item_) return false;
        item_->name("radius");
        // The item is added to rep_'s items under the representation_item type.
        rep_->items()->add(static_cast<stp_representation_item*>(item_), &stp_representation_item::typePtr);
        arm_mark_path_node(item_);
    }
    // A new measure is made on every call; the item's value_component is pointed at it.
    auto* measure = vesk_make_in_design<stp_measure_value>(design, nullptr);
    if (!measure || !measure->_length_measure(value)) return false;
    item_->value_component(measure);
    return true;
}
