// Milling_machine_functions's table: every attribute but the process model
// is an action property of the root whose representation holds the item;
// the four switches are constant texts, the pressures measure items, the
// spindle stop a direction. Axis clamping shares one property path and one
// compound item whose list holds a descriptive item per element; axis
// constraints and other functions build a property path per element.
#include "arm/milling/milling_machine_functions.h"

namespace {

// Each constant text row carries its allowed texts split by "|", such as "mist on|mist off". The
// two pressures and axis clamping build their item under a representation from
// arm_factory_representation. The oriented spindle stop uses arm_factory_context_representation
// and a direction item. The process model is reached backward through a relationship whose
// relating_method is the root, then forward through related_method. Rows with .element serve one
// element of that aggregate: clamp_item sits in the item_element list of the single
// axis_clamping_item, while constraint and other-function values sit under their own element's
// representation.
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
    {.name = "process_relationship", .entity = "machining_process_model_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$"},
    {.name = "process_model", .parent = "process_relationship", .entity = "machining_process_model",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "name=;consequence=;purpose=;description=$"},
    // Elements.
    {.name = "clamp_item", .parent = "axis_clamping_item", .entity = "descriptive_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "item_element", .selects = "_list_representation_item",
     .created = "name=;description=$", .element = "axis_clamping", .flags = kArmSelectedAggregate},
    ARM_ACTION_PROPERTY_NODES_IN("constraint", "axis constraint", "constraint_rep", arm_factory_representation,
                                 "axis_constraints"),
    {.name = "constraint_value", .parent = "constraint_rep", .entity = "value_range",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .element = "axis_constraints"},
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
// Each ARM_CHAIN_ITEM_ATTR and ARM_CHAIN_TEXT_ATTR below takes these four suffixes in its own
// order, and the orders differ from attribute to attribute.
#define PR "_property_rep"
#define R "_rep"
#define I "_item"

// The aggregate rows spell out their claims and end on root. axis_clamping's claim covers the
// shared chain plus clamp_item, and it alone sets kArmOverrides and kArmFindOverrides.
// its_process_model claims the model before its relationship. Each aggregate's leaf is the deepest
// value row of its path, not the property.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_process_model", .kind = ArmKind::kSingle, .leaf = "process_model",
     .claim = "process_model process_relationship"},
    ARM_CHAIN_ITEM_ATTR(oriented_spindle_stop, P, R, PR, I),
    ARM_CHAIN_TEXT_ATTR(coolant, I, PR, R, P),
    {.name = "other_functions", .kind = ArmKind::kAggregate, .leaf = "other_value",
     .claim = "other_rep other_property_rep other_compound other_property other_value root"},
    ARM_CHAIN_ITEM_ATTR(coolant_pressure, P, R, I, PR),
    ARM_CHAIN_TEXT_ATTR(chip_removal, P, R, PR, I),
    ARM_CHAIN_TEXT_ATTR(through_spindle_coolant, P, I, PR, R),
    {.name = "axis_constraints", .kind = ArmKind::kAggregate, .leaf = "constraint_value",
     .claim = "constraint_value constraint_property constraint_rep constraint_property_rep root"},
    {.name = "axis_clamping", .kind = ArmKind::kAggregate, .leaf = "clamp_item",
     .claim = "axis_clamping_property axis_clamping_rep axis_clamping_item clamp_item axis_clamping_property_rep root",
     .flags = kArmOverrides | kArmFindOverrides},
    ARM_CHAIN_ITEM_ATTR(through_pressure, PR, I, R, P),
    ARM_CHAIN_TEXT_ATTR(mist, P, PR, I, R),
};

#undef P
#undef PR
#undef R
#undef I

// This is one fragment holding only this class's rows: no Machine_functions fragment is listed,
// and the binds below likewise name only this class's attributes.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Milling_machine_functions(ARM_BIND_ENTRY)};

}  // namespace

// Puts write "milling" wherever a created text ends in "$". The init text sets the root's purpose,
// consequence and name empty, with "milling" as the description.
extern const ArmClassDef arm_engine_def_Milling_machine_functions = {
    .name = "Milling_machine_functions",
    .root = "machining_functions",
    .kind_text = "milling",
    .init = "purpose=;consequence=;name=;description=$",
    .fragments = kFragments,
    .create_for_root = &Milling_machine_functions::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Milling_machine_functions, kBinds)

ArmPathElement* Milling_machine_functions::new_axis_clamping_text(const char* text) {
    // Makes a new axis clamping element with no value given, then writes the text into it. The
    // element returned is whatever arm_set_element_text hands back.
    return arm_set_element_text(new_axis_clamping_element(nullptr), text);
}

const char* Milling_machine_functions_IF::axis_clamping_text(ArmPathElement* element) {
    // A null element gives null, and so does any value that arm_view_as cannot show as a
    // descriptive_representation_item. Otherwise this returns the description, which is where
    // new_axis_clamping_text stores its text.
    auto* item = arm_view_as<stp_descriptive_representation_item>(element ? element->value() : nullptr);
    return item ? item->description() : nullptr;
}
