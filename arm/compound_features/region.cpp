// Region's table: the manufacturing feature group, the feature placement
// (the placement chain of the 2.5D features, without a representation
// attribute of its own) and the removal volume, used by a "shape volume
// occurrence" of a shape of the root.
#include "arm/compound_features/compound_feature.h"

namespace {

// Adapts arm_new_shape_representation_with_parameters to the one-argument form that
// placement_rep's .factory takes. It returns the new representation made in d.
VeskObject* region_parameter_representation(VeskDesign* d) { return arm_new_shape_representation_with_parameters(d); }

// The placement chain is searched as property_definition and property_definition_representation
// but made as product_definition_shape and shape_definition_representation. Its property is
// created named "orientation", and the placement among the representation's items must be named
// "orientation" too. The volume chain starts from a second shape of the root. It needs a
// shape_aspect of that shape described "shape volume occurrence", which is the related side of a
// shape_defining_relationship described "volume shape usage". The removal volume is the relating
// side of that relationship.
constexpr ArmNodeRow kNodes[] = {
    {.name = "placement_property", .entity = "property_definition", .made = "product_definition_shape",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_shape_definition _shape_aspect",
     .created = "name=orientation;description="},
    {.name = "placement_sdr", .parent = "placement_property", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition"},
    {.name = "placement_rep", .parent = "placement_sdr", .entity = "shape_representation_with_parameters",
     .factory = region_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"},
    {.name = "placement", .parent = "placement_rep", .entity = "axis2_placement_3d",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=orientation",
     .tests = "name=orientation"},
    {.name = "volume_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description="},
    {.name = "volume_occurrence", .parent = "volume_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,
     .attribute = "of_shape", .created = "name=", .always = "description=shape volume occurrence",
     .tests = "description=shape volume occurrence"},
    {.name = "volume_usage", .parent = "volume_occurrence", .entity = "shape_defining_relationship",
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "name=",
     .always = "description=volume shape usage", .tests = "description=volume shape usage"},
    {.name = "removal_volume", .parent = "volume_usage", .entity = "shape_aspect", .link = ArmLink::kForward,
     .attribute = "relating_shape_aspect", .created = "name=;description="},
};

// Each value is the leaf at the end of its chain: the removal volume, or the orientation
// placement.
constexpr ArmAttrRow kAttributes[] = {
    {.name = "removal_volume", .kind = ArmKind::kSingle, .leaf = "removal_volume"},
    {.name = "feature_placement", .kind = ArmKind::kSingle, .leaf = "placement"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};

// Only the manufacturing feature fragment is shared, which is why the placement nodes are defined
// above.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kOwn};

// The binds follow the two fragments, with Region's own attributes last.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Region(ARM_BIND_ENTRY)};

}  // namespace

// The kind word is empty. Besides Region's own chains, the claims name workpiece and explicit
// representation nodes that come from the manufacturing feature fragment.
ARM_FEATURE_CLASS_DEF(Region, "instanced_feature_and_removal_volume", "",
                           "feature_placement: placement placement_sdr placement_rep placement_property;"
                           "explicit_representation: explicit_item explicit_rep explicit_property explicit_sdr root;"
                           "removal_volume: removal_volume volume_shape volume_occurrence volume_usage;"
                           "its_workpiece: workpiece_shape workpiece",
                           kArmRemoveAnswersKept)
