// Workpiece_probing's table: the touch probing fragments (executable with
// its security classifications on the operation, workingstep, operation,
// measured offset), the workpiece, probe and old probe, and the start
// position (its representation a prefix attribute), direction and
// expected value, each an item under an action property; kind text
// "workpiece probing".
#include "arm/probing/probing.h"

namespace {

// Builds one item attribute's nodes: a property chain named by prefix whose representation, prefix
// "_rep" made by the context representation factory, holds the node prefix in its items, created
// with an empty name; made_arg and types_arg are null for the placement and the direction and set
// only for the length measure.
#define ARM_PROBING_ITEM_NODES(prefix, words, entity_arg, made_arg, types_arg)                         \
    ARM_PROPERTY_CHAIN_NODES(prefix, words, prefix "_rep", "representation",                           \
                             arm_factory_context_representation, "$"),                                 \
    {.name = prefix, .parent = prefix "_rep", .entity = entity_arg, .made = made_arg,                  \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=", .types = types_arg}

// For "start_position" this gives start_position_property, start_position_property_rep,
// start_position_rep and start_position, the node names the start_position claim below lists.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROBING_OWN_NODES("workpiece probing"),
    ARM_PROBING_ITEM_NODES("start_position", "start position", "axis2_placement_3d", nullptr, nullptr),
    ARM_PROBING_ITEM_NODES("direction", "direction", "direction", nullptr, nullptr),
    ARM_PROBING_ITEM_NODES("expected_value", "expected value", "measure_representation_item",
                           "length_measure_with_unit_and_measure_representation_item", "length_measure_with_unit"),
};

// A put of start_position_rep forgets start_position, so that row comes before the item's: a put
// of every attribute in table order sets the representation first and the item survives.
// its_direction reads the node named direction, not one named after the attribute.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROBING_OWN_ATTRIBUTES,
    {.name = "start_position_rep", .kind = ArmKind::kSingle, .leaf = "start_position_rep", .clears = "start_position",
     .flags = kArmSkipWalk},
    {.name = "start_position", .kind = ArmKind::kSingle, .leaf = "start_position"},
    {.name = "its_direction", .kind = ArmKind::kSingle, .leaf = "direction"},
    {.name = "expected_value", .kind = ArmKind::kSingle, .leaf = "expected_value"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared touch probing fragments come first, then this class's own rows.
const ArmFragment* const kFragments[] = {ARM_TOUCH_PROBING_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_TOUCH_PROBING_BINDS(Workpiece_probing)};

}  // namespace

// These claims list each path's nodes in an order of their own rather than property to leaf, e.g.
// start_position: start_position_property_rep, start_position_rep, start_position,
// start_position_property. Several attributes claimed here, such as enabled, fixture_geometry and
// removal_geometry, have no node among this file's rows.
extern const ArmClassDef arm_engine_def_Workpiece_probing = {
    .name = "Workpiece_probing",
    .root = "machining_touch_probing",
    .kind_text = "workpiece probing",
    .fragments = kFragments,
    .claims = "its_workpiece: workpiece workpiece_process workpiece_association;"
              "its_secplane: secplane_property_rep secplane_rep secplane_property secplane_surface;"
              "its_op_security_classification: op_sc_assignment root;"
              "its_old_probe: old_probe_property_rep old_probe_property old_probe;"
              "expected_value: expected_value expected_value_rep expected_value_property expected_value_property_rep;"
              "fixture_geometry: fixture_shape fixture_association fixture_process;"
              "measured_offset: measured_offset measured_offset_property_rep measured_offset_rep "
              "measured_offset_property;"
              "its_tool_direction: tool_direction_property_rep tool_direction tool_direction_property;"
              "its_toolpath: toolpath toolpath_relationship root;"
              "start_position: start_position_property_rep start_position_rep start_position start_position_property;"
              "enabled: enabled_item enabled_property_rep enabled_property enabled_rep;"
              "its_direction: direction_property_rep direction_rep direction direction_property;"
              "its_security_classification: sc_assignment root;"
              "as_is_geometry: as_is_association as_is_process as_is_shape;"
              "to_be_geometry: to_be_shape to_be_process to_be_association;"
              "removal_geometry: removal_shape removal_process removal_association",
    .create_for_root = &Workpiece_probing::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_probing, kBinds)

#undef ARM_PROBING_ITEM_NODES
