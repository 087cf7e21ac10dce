// Assignment's table: the executable attributes with "assignment" as kind
// text, then its lvalue and rvalue (action properties of those names whose
// representations hold the expression items). The two share no node.
#include "arm/program/assignment.h"

#include "arm/framework/arm_table_patterns.h"

namespace {

// Each group is an action property with its representation and an expression_representation_item,
// created with an empty name; the two groups use separate prefixes so no node is shared.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROPERTY_ITEM_NODES("lvalue", "lvalue", "expression_representation_item", "name="),
    ARM_PROPERTY_ITEM_NODES("rvalue", "rvalue", "expression_representation_item", "name="),
};

// Each claim names all four nodes of its group, but in a different order for lvalue and rvalue.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_lvalue", .kind = ArmKind::kSingle, .leaf = "lvalue_item",
     .claim = "lvalue_property_rep lvalue_item lvalue_rep lvalue_property"},
    {.name = "its_rvalue", .kind = ArmKind::kSingle, .leaf = "rvalue_item",
     .claim = "rvalue_item rvalue_property_rep rvalue_property rvalue_rep"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The executable fragment comes first, as executable.h requires of each implementing class.
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

// Assignment's own rows come before the executable rows.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Assignment(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// The claims give an order only for the executable attributes, as "attribute: nodes" entries
// separated by ';'. These orders differ from ARM_EXECUTABLE_PATH_CLAIMS, and the lvalue and rvalue
// orders stay in their attribute rows.
extern const ArmClassDef arm_engine_def_Assignment = {
    .name = "Assignment",
    .root = "machining_process_executable",
    .kind_text = "assignment",
    .fragments = kFragments,
    .claims = "fixture_geometry: fixture_process fixture_association fixture_shape;"
              "its_security_classification: root sc_assignment;"
              "enabled: enabled_property_rep enabled_rep enabled_property enabled_item;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "as_is_geometry: as_is_shape as_is_association as_is_process;"
              "removal_geometry: removal_association removal_shape removal_process",
    .create_for_root = &Assignment::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Assignment, kBinds)
