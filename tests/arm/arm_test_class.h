// A small ARM class written by hand for the framework's tests: it stands on
// the class-list row of "Woodruff_slot_end_type" (root entity slot_end)
// and maps one single-valued attribute, `radius`, through four nodes:
//   root <- property_definition "radius" (definition, through the selects
//   "_shape_definition" and "_shape_aspect") <- shape_definition_representation
//   (definition, "_property_definition") -> shape_representation_with_parameters
//   (used_representation) -> length measure item "radius" (items)
// and one value attribute, `label`, held in the root's name.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_object.h"
#include "vesk/typed_aggregates.h"

class TestSlotEnd : public ARMObject {
public:
    // The code of the row the class stands on.
    static uint32_t code();
    // A new root in the design's default section, then create_for_root.
    static TestSlotEnd* create(VeskDesign* design);
    // init writes "" to the root's name and "test" to its description.
    static TestSlotEnd* create_for_root(stp_slot_end* root, bool init);
    // The object of this class attached to obj; null when none.
    static TestSlotEnd* find_attached(VeskObject* obj);

    explicit TestSlotEnd(stp_slot_end* root) : root_(root) {}

    uint32_t manager_type() const override { return code(); }
    void display() override;
    const char* type_name() const override { return "TEST_SLOT_END"; }
    VeskRefString report() override;
    VeskObject* root() override;
    bool static_flag() override { return false; }
    void get_aim_objects(VeskPtrSet& set) override;
    void register_components() override;
    void claim_objects() override;
    void get_extra_objects(VeskPtrSet&) override {}
    void refresh() override {}
    void detach() override;
    int populate() override { return populate(false); }
    int populate(bool) override { return isset_radius(); }


    // Builds the missing nodes of the path and writes the value.
    bool put_radius(double value);
    bool isset_radius() const { return pd_ && pdr_ && rep_ && item_; }
    // Root, then the four nodes; empty when the root is gone.
    void get_radius_path(ListOfVeskObject& path);
    bool put_label(const char* text);

    stp_slot_end* root_;
    stp_property_definition* pd_ = nullptr;
    stp_shape_definition_representation* pdr_ = nullptr;
    stp_shape_representation_with_parameters* rep_ = nullptr;
    stp_length_measure_with_unit_and_measure_representation_item* item_ = nullptr;
};
