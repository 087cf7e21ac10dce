// Milling_machine_functions's table: every attribute but the process model
// is an action property of the root whose representation holds the item;
// the four switches are constant texts, the pressures measure items, the
// spindle stop a direction. Axis clamping shares one property path and one
// compound item whose list holds a descriptive item per element; axis
// constraints and other functions build a property path per element.
#include "arm/milling/milling_machine_functions.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_CONSTANT_TEXT_NODES("coolant", "coolant", "coolant on|coolant off"),
    ARM_PROPERTY_ITEM_NODES_BY("coolant_pressure", "coolant pressure", arm_factory_representation,
                            "measure_representation_item"),
    ARM_CONSTANT_TEXT_NODES("mist", "mist", "mist on|mist off"),
    ARM_CONSTANT_TEXT_NODES("through_spindle_coolant", "through spindle coolant",
                            "through spindle coolant on|through spindle coolant off"),
    ARM_PROPERTY_ITEM_NODES_BY("through_pressure", "through spindle pressure", arm_factory_representation,
                            "measure_representation_item"),
    ARM_PROPERTY_ITEM_NODES_BY("axis_clamping", "axis clamping", arm_factory_representation,
                            "compound_representation_item"),
    ARM_CONSTANT_TEXT_NODES("chip_removal", "chip removal", "chip removal on|chip removal off"),
    ARM_PROPERTY_ITEM_NODES_BY("oriented_spindle_stop", "oriented spindle stop", arm_factory_context_representation,
                            "direction"),
    {"process_relationship", nullptr, "machining_process_model_relationship", nullptr, nullptr, ArmLink::kInverse,
     "relating_method", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    {"process_model", "process_relationship", "machining_process_model", nullptr, nullptr, ArmLink::kForward,
     "related_method", nullptr, "name=;consequence=;purpose=;description=$", nullptr, nullptr, nullptr, nullptr, 0},
    // Elements.
    {"clamp_item", "axis_clamping_item", "descriptive_representation_item", nullptr, nullptr,
     ArmLink::kForwardAggregate, "item_element", "_list_representation_item", "name=;description=$", nullptr, nullptr,
     nullptr, "axis_clamping", kArmSelectedAggregate},
    ARM_ACTION_PROPERTY_NODES_IN("constraint", "axis constraint", "constraint_rep", arm_factory_representation,
                                 "axis_constraints"),
    {"constraint_value", "constraint_rep", "value_range", nullptr, nullptr, ArmLink::kForwardAggregate, "items",
     nullptr, "name=", nullptr, nullptr, nullptr, "axis_constraints", 0},
    ARM_ACTION_PROPERTY_NODES_IN("other", "other functions", "other_rep", arm_factory_representation,
                                 "other_functions"),
    {"other_compound", "other_rep", "compound_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "items", nullptr, "name=", nullptr, nullptr, nullptr, "other_functions", 0},
    {"other_value", "other_compound", "representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,
     "item_element", "_set_representation_item", "name=", nullptr, nullptr, nullptr, "other_functions",
     kArmSelectedAggregate},
};

// The chain suffixes of the claim orders below.
#define P "_property"
#define PR "_property_rep"
#define R "_rep"
#define I "_item"

constexpr ArmAttrRow kAttributes[] = {
    {"its_process_model", ArmKind::kSingle, "process_model", nullptr, "process_model process_relationship", nullptr,
     nullptr, nullptr, nullptr, 0},
    ARM_CHAIN_ITEM_ATTR(oriented_spindle_stop, P, R, PR, I),
    ARM_CHAIN_TEXT_ATTR(coolant, I, PR, R, P),
    {"other_functions", ArmKind::kAggregate, "other_value", nullptr,
     "other_rep other_property_rep other_compound other_property other_value root", nullptr, nullptr, nullptr,
     nullptr, 0},
    ARM_CHAIN_ITEM_ATTR(coolant_pressure, P, R, I, PR),
    ARM_CHAIN_TEXT_ATTR(chip_removal, P, R, PR, I),
    ARM_CHAIN_TEXT_ATTR(through_spindle_coolant, P, I, PR, R),
    {"axis_constraints", ArmKind::kAggregate, "constraint_value", nullptr,
     "constraint_value constraint_property constraint_rep constraint_property_rep root", nullptr, nullptr, nullptr,
     nullptr, 0},
    {"axis_clamping", ArmKind::kAggregate, "clamp_item", nullptr,
     "axis_clamping_property axis_clamping_rep axis_clamping_item clamp_item axis_clamping_property_rep root",
     nullptr, nullptr, nullptr, nullptr, kArmOverrides | kArmFindOverrides},
    ARM_CHAIN_ITEM_ATTR(through_pressure, PR, I, R, P),
    ARM_CHAIN_TEXT_ATTR(mist, P, PR, I, R),
};

#undef P
#undef PR
#undef R
#undef I

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Milling_machine_functions(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Milling_machine_functions = {
    "Milling_machine_functions",
    "machining_functions",
    "milling",
    "purpose=;consequence=;name=;description=$",
    kFragments,
    nullptr,
    nullptr,
    nullptr,
    &Milling_machine_functions::engine_create_for_root,
    nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Milling_machine_functions, kBinds)

ArmPathElement* Milling_machine_functions::new_axis_clamping_text(const char* text) {
    return arm_set_element_text(new_axis_clamping_element(nullptr), text);
}

const char* Milling_machine_functions_IF::axis_clamping_text(ArmPathElement* element) {
    auto* item = arm_view_as<stp_descriptive_representation_item>(element ? element->value() : nullptr);
    return item ? item->description() : nullptr;
}
