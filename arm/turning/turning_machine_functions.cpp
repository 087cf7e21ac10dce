// Turning_machine_functions's table: every attribute but the process model
// is an action property of the root whose representation holds the item;
// the five switches and the coolant type are constant texts, the pressure
// a measure item, the spindle stop a direction. Axis clamping shares one
// property path and one compound item whose list holds a descriptive item
// per element (the remove that empties the collection forgets that path);
// other functions build a property path per element.
#include "arm/turning/turning_machine_functions.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_CONSTANT_TEXT_NODES("coolant", "coolant", "coolant on|coolant off"),
    ARM_CONSTANT_TEXT_NODES("coolant_type", "coolant type", "flood|mist|through tool"),
    ARM_PROPERTY_ITEM_NODES_BY("coolant_pressure", "coolant pressure", arm_factory_representation,
                            "measure_representation_item"),
    ARM_PROPERTY_ITEM_NODES_BY("axis_clamping", "axis clamping", arm_factory_representation,
                            "compound_representation_item"),
    ARM_CONSTANT_TEXT_NODES("chip_removal", "chip removal", "chip removal on|chip removal off"),
    ARM_PROPERTY_ITEM_NODES_BY("oriented_spindle_stop", "oriented spindle stop", arm_factory_context_representation,
                            "direction"),
    ARM_METHOD_RELATIONSHIP_NODES("process", "machining_process_model_relationship", "process_model",
                                  "machining_process_model", nullptr, nullptr),
    ARM_CONSTANT_TEXT_NODES("tail_stock", "tail stock", "tail stock used|tail stock not used"),
    ARM_CONSTANT_TEXT_NODES("steady_rest", "steady rest", "steady rest used|steady rest not used"),
    ARM_CONSTANT_TEXT_NODES("follow_rest", "follow rest", "follow rest used|follow rest not used"),
    // Elements.
    {.name = "clamp_item", .parent = "axis_clamping_item", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "item_element", .selects = "_list_representation_item",
     .created = "name=;description=$", .element = "axis_clamping", .flags = kArmSelectedAggregate},
    ARM_ACTION_PROPERTY_NODES_IN("other", "other functions", "other_rep", arm_factory_representation,
                                 "other_functions"),
    {.name = "other_compound", .parent = "other_rep", .entity = "compound_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .element = "other_functions"},
    {.name = "other_value", .parent = "other_compound", .entity = "representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "item_element", .selects = "_set_representation_item",
     .created = "name=", .element = "other_functions", .flags = kArmSelectedAggregate},
};

// The chain suffixes of the claim orders below.
#define P "_property"
#define PR "_property_rep"
#define R "_rep"
#define I "_item"

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_process_model", .kind = ArmKind::kSingle, .leaf = "process_model",
     .claim = "process_model process_relationship"},
    ARM_CHAIN_TEXT_ATTR(coolant, R, PR, P, I),
    ARM_CHAIN_ITEM_ATTR(oriented_spindle_stop, P, I, R, PR),
    ARM_CHAIN_ITEM_ATTR(coolant_pressure, PR, P, I, R),
    ARM_CHAIN_TEXT_ATTR(chip_removal, R, P, I, PR),
    {.name = "other_functions", .kind = ArmKind::kAggregate, .leaf = "other_value",
     .claim = "other_compound other_rep root other_property_rep other_value other_property"},
    ARM_CHAIN_TEXT_ATTR(steady_rest, R, I, PR, P),
    ARM_CHAIN_TEXT_ATTR(coolant_type, R, PR, I, P),
    ARM_CHAIN_TEXT_ATTR(tail_stock, PR, P, R, I),
    ARM_CHAIN_TEXT_ATTR(follow_rest, PR, I, R, P),
    // Validity and find take the owner's chain alone: an item found through
    // another "axis clamping" chain is not valid (refresh drops it).
    {.name = "axis_clamping", .kind = ArmKind::kAggregate, .leaf = "clamp_item",
     .claim = "axis_clamping_property axis_clamping_rep root axis_clamping_property_rep axis_clamping_item clamp_item",
     .flags = kArmOverrides | kArmForgetOnEmpty},
};

#undef P
#undef PR
#undef R
#undef I

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Turning_machine_functions(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Turning_machine_functions = {
    .name = "Turning_machine_functions",
    .root = "machining_functions",
    .kind_text = "turning",
    .fragments = kFragments,
    .create_for_root = &Turning_machine_functions::engine_create_for_root,
    .options = kArmRemoveAnswersRemoved,
};

ARM_ENGINE_CLASS_DEF(Turning_machine_functions, kBinds)

ArmPathElement* Turning_machine_functions::new_axis_clamping_text(const char* text) {
    return arm_set_element_text(new_axis_clamping_element(nullptr), text);
}
