// Index_table's table: the executable attributes with "index table" as
// kind text, then its index (an action property "table index" whose
// representation holds the measure item).
#include "arm/nc/index_table.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// The group under the prefix "index" ends in a measure representation item, which a put creates
// with only the name setting.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_ITEM_NODES("index", "table index", "measure_representation_item", "name="),
};

// its_index is a single attribute whose value is the item object itself, so this row names no
// field to read, unlike the text attributes.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_index", .kind = ArmKind::kSingle, .leaf = "index_item",
     .claim = "index_rep index_property index_item index_property_rep"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Index_table(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// The claims here cover only the executable attributes. The order for its_index comes from its own
// row and runs over all four index nodes.
extern const ArmClassDef arm_engine_def_Index_table = {
    .name = "Index_table",
    .root = "machining_nc_function",
    .kind_text = "index table",
    .fragments = kFragments,
    .claims = "removal_geometry: removal_shape removal_association removal_process;"
              "enabled: enabled_property enabled_rep enabled_item enabled_property_rep;"
              "fixture_geometry: fixture_shape fixture_process fixture_association;"
              "as_is_geometry: as_is_process as_is_association as_is_shape;"
              "to_be_geometry: to_be_association to_be_process to_be_shape;"
              "its_security_classification: root sc_assignment",
    .create_for_root = &Index_table::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Index_table, kBinds)
