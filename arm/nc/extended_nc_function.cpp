// Extended_nc_function's table: the executable attributes with
// "extended function" as kind text, then its description (an action
// property "description" whose representation holds the descriptive item
// carrying the text).
#include "arm/nc/extended_nc_function.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// The prefix "description" names the group's nodes: description_property,
// description_property_rep, description_rep and description_item. "description" is also the
// property's name. The item is created as a descriptive representation item with the settings in
// the final text.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_ITEM_NODES("description", "description", "descriptive_representation_item", "name=;description=$"),
};

// The attribute and the item field it reads share the name "description". Its value is held in the
// item's description field.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "description", .kind = ArmKind::kText, .leaf = "description_item", .value = "description",
     .claim = "description_rep description_property_rep description_property description_item"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

// The binds list the class's own attribute before the executable ones, while the fragments put the
// executable rows first.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Extended_nc_function(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// These are the same executable attributes as in the other NC functions, but in a different order.
// Here the security classification's claim starts at root rather than at sc_assignment.
extern const ArmClassDef arm_engine_def_Extended_nc_function = {
    .name = "Extended_nc_function",
    .root = "machining_nc_function",
    .kind_text = "extended function",
    .fragments = kFragments,
    .claims = "its_security_classification: root sc_assignment;"
              "enabled: enabled_rep enabled_property enabled_property_rep enabled_item;"
              "to_be_geometry: to_be_association to_be_shape to_be_process;"
              "removal_geometry: removal_shape removal_process removal_association;"
              "as_is_geometry: as_is_shape as_is_process as_is_association;"
              "fixture_geometry: fixture_shape fixture_association fixture_process",
    .create_for_root = &Extended_nc_function::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Extended_nc_function, kBinds)
