// Display_message's table: the executable attributes with "display
// message" as kind text, then its text (an action property "message text"
// whose representation holds the descriptive item carrying the text).
#include "arm/nc/display_message.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// The prefix "text" names this group's nodes, the same ones the claim below lists: text_property,
// text_property_rep, text_rep and text_item. The last is a descriptive representation item, and a
// put creates it with the settings in the final text.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_ITEM_NODES("text", "message text", "descriptive_representation_item", "name=;description=$"),
};

// its_text is read from and written to the item's description field, so the name set when the item
// is created is left alone.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_text", .kind = ArmKind::kText, .leaf = "text_item", .value = "description",
     .claim = "text_property_rep text_item text_property text_rep"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The executable fragment comes first, so its rows come before this class's own rows in the node
// order.
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Display_message(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Each claims entry is an attribute followed by its nodes in claim order. The order for its_text
// is kept in its own attribute row instead.
extern const ArmClassDef arm_engine_def_Display_message = {
    .name = "Display_message",
    .root = "machining_nc_function",
    .kind_text = "display message",
    .fragments = kFragments,
    .claims = "as_is_geometry: as_is_shape as_is_process as_is_association;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "its_security_classification: sc_assignment root;"
              "enabled: enabled_item enabled_property enabled_rep enabled_property_rep;"
              "fixture_geometry: fixture_shape fixture_association fixture_process;"
              "removal_geometry: removal_shape removal_association removal_process",
    .create_for_root = &Display_message::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Display_message, kBinds)
