// Workpiece_complete_probing's table: the touch probing fragments, the
// workpiece, probe and old probe, the probing distance (a length item
// under "probing distance") and the computed offset (an offset vector
// representation under "computed offset"); kind text "workpiece complete
// probing". The claims follow the paths.
#include "arm/probing/probing.h"

namespace {

// Wraps the maker in the factory signature the node rows take, so the computed offset's
// representation is made as a machining offset vector representation instead of a plain one.
VeskObject* arm_factory_offset_vector_representation(VeskDesign* d) {
    return arm_new_machining_offset_vector_representation(d);
}

// Beyond the shared probing rows, two property chains: probing_distance ends in a
// measure_representation_item among its representation's items, made as the combined length
// measure type and typed length_measure_with_unit; computed_offset names its representation node
// computed_offset itself, so no item lies below it.
constexpr ArmNodeRow kNodes[] = {
    ARM_PROBING_OWN_NODES("workpiece complete probing"),
    ARM_PROPERTY_CHAIN_NODES("probing_distance", "probing distance", "probing_distance_rep", "representation",
                             arm_factory_representation, "$"),
    {.name = "probing_distance", .parent = "probing_distance_rep", .entity = "measure_representation_item",
     .made = "length_measure_with_unit_and_measure_representation_item", .link = ArmLink::kForwardAggregate,
     .attribute = "items", .created = "name=", .types = "length_measure_with_unit"},
    ARM_PROPERTY_CHAIN_NODES("computed_offset", "computed offset", "computed_offset",
                             "machining_offset_vector_representation", arm_factory_offset_vector_representation,
                             "$"),
};

// computed_offset's leaf is the representation node, so its value is the whole offset vector
// representation, while probing_distance's value is the item inside its representation.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROBING_OWN_ATTRIBUTES,
    {.name = "probing_distance", .kind = ArmKind::kSingle, .leaf = "probing_distance"},
    {.name = "computed_offset", .kind = ArmKind::kSingle, .leaf = "computed_offset"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
// The shared touch probing fragments come first, then this class's own rows.
const ArmFragment* const kFragments[] = {ARM_TOUCH_PROBING_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_TOUCH_PROBING_BINDS(Workpiece_complete_probing)};

}  // namespace

// Each claim lists the nodes on an attribute's path from the property down to its leaf, e.g.
// probing_distance takes four (property, its representation link, representation, item) while
// computed_offset takes three, ending at the representation; the executable's claims come from
// ARM_EXECUTABLE_PATH_CLAIMS, joined to the rest by the literal ";".
extern const ArmClassDef arm_engine_def_Workpiece_complete_probing = {
    .name = "Workpiece_complete_probing",
    .root = "machining_touch_probing",
    .kind_text = "workpiece complete probing",
    .fragments = kFragments,
    .claims = ARM_EXECUTABLE_PATH_CLAIMS ";"
              "its_secplane: secplane_property secplane_property_rep secplane_rep secplane_surface;"
              "its_tool_direction: tool_direction_property tool_direction_property_rep tool_direction;"
              "its_op_security_classification: op_sc_assignment root;"
              "its_toolpath: toolpath_relationship toolpath root;"
              "measured_offset: measured_offset_property measured_offset_property_rep measured_offset_rep "
              "measured_offset;"
              "its_workpiece: workpiece_process workpiece_association workpiece;"
              "its_old_probe: old_probe_property old_probe_property_rep old_probe;"
              "probing_distance: probing_distance_property probing_distance_property_rep probing_distance_rep "
              "probing_distance;"
              "computed_offset: computed_offset_property computed_offset_property_rep computed_offset",
    .create_for_root = &Workpiece_complete_probing::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Workpiece_complete_probing, kBinds)
