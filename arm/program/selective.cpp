// Selective's table: the executable attributes with "selective" as kind
// text, then its elements: a branch relationship from the root per
// element, whose related method is the element's executable.
#include "arm/program/selective.h"

namespace {

// Each element is a pair of rows, both marked as elements of its_elements. The first is a branch
// relationship whose relating_method is the root, found through the inverse link. The second is
// the executable its related_method points to. A relationship made on a put gets an empty name and
// the description "$".
constexpr ArmNodeRow kNodes[] = {
    {.name = "element_relationship", .entity = "machining_process_branch_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_method", .created = "name=;description=$", .element = "its_elements"},
    {.name = "element_executable", .parent = "element_relationship", .entity = "machining_process_executable",
     .link = ArmLink::kForward, .attribute = "related_method", .created = "name=;consequence=;purpose=;description=$",
     .element = "its_elements"},
};

// Claiming an element takes the root along with both rows of the pair, and the element's value is
// the executable at the leaf.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_elements", .kind = ArmKind::kAggregate, .leaf = "element_executable",
     .claim = "root element_relationship element_executable"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared executable fragment comes before the own rows, so the executable attributes are part
// of Selective's table too.
const ArmFragment* const kFragments[] = {&kArmExecutableFragment, &kOwn};

// Binds the Selective attributes first, then the inherited executable ones, matching the two
// interfaces the class implements.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Selective(ARM_BIND_ENTRY) ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

// Each entry of claims names an inherited executable attribute, a colon, and the nodes it claims;
// semicolons separate the entries.
extern const ArmClassDef arm_engine_def_Selective = {
    .name = "Selective",
    .root = "machining_process_executable",
    .kind_text = "selective",
    .fragments = kFragments,
    .claims = "fixture_geometry: fixture_association fixture_process fixture_shape;"
              "enabled: enabled_rep enabled_property enabled_property_rep enabled_item;"
              "as_is_geometry: as_is_association as_is_shape as_is_process;"
              "its_security_classification: root sc_assignment;"
              "removal_geometry: removal_association removal_shape removal_process;"
              "to_be_geometry: to_be_shape to_be_association to_be_process",
    .create_for_root = &Selective::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Selective, kBinds)
