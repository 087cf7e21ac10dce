// Slot's table: the feature fragments with the shared feature shape, and
// its four usages of values. Both ends have an occurrence described "end
// condition occurrence"; only their relationship's name tells them apart.
// A swept shape is found only as one of the six open profile entities; a
// put without a value makes an open_path_profile, so that it is found again.
#include "arm/features/slot.h"

namespace {

// Start and end use the same entities and the same occurrence text, and both take slot_end as
// their value. They differ only in the fifth argument's name: "course of travel start" versus
// "course of travel end". So a relationship named "course of travel end" is bound to
// end_condition, even though its occurrence matches both. Unlike the other three usages,
// swept_shape takes the generic shape_aspect and narrows it with the "isa=" list.
constexpr ArmNodeRow kSlotNodes[] = {
    ARM_FEATURE_USAGE_NODES("start_condition", "end condition occurrence", "feature_component_relationship", nullptr,
                            "name=course of travel start;description=slot end usage", "slot_end", nullptr,
                            "name=;description=", nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("swept_shape", "swept shape occurrence", "shape_defining_relationship", "name=",
                            "description=profile usage", "shape_aspect", "open_path_profile", "name=;description=",
                            nullptr,
                            "isa=tee_profile|open_path_profile|partial_circular_profile|square_u_profile|vee_profile|"
                            "rounded_u_profile"),
    ARM_FEATURE_USAGE_NODES("course_of_travel", "course of travel occurrence", "shape_defining_relationship", nullptr,
                            "name=course of travel;description=path feature component usage",
                            "path_feature_component", nullptr, "name=;description=", nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("end_condition", "end condition occurrence", "feature_component_relationship", nullptr,
                            "name=course of travel end;description=slot end usage", "slot_end", nullptr,
                            "name=;description=", nullptr, nullptr),
};

// Each attribute's leaf is its usage's prefix. Its claim lists the prefix_occurrence, prefix_usage
// and prefix nodes, matching the names the usage macro builds from that prefix, plus
// feature_shape, which all four share and mark with kArmFeatureShapeFlags.
constexpr ArmAttrRow kSlotAttributes[] = {
    {.name = "start_condition", .kind = ArmKind::kSingle, .leaf = "start_condition",
     .claim = "start_condition_occurrence start_condition_usage start_condition feature_shape",
     .flags = kArmFeatureShapeFlags},
    {.name = "swept_shape", .kind = ArmKind::kSingle, .leaf = "swept_shape",
     .claim = "swept_shape_occurrence feature_shape swept_shape swept_shape_usage", .flags = kArmFeatureShapeFlags},
    {.name = "course_of_travel", .kind = ArmKind::kSingle, .leaf = "course_of_travel",
     .claim = "course_of_travel_occurrence feature_shape course_of_travel course_of_travel_usage",
     .flags = kArmFeatureShapeFlags},
    {.name = "end_condition", .kind = ArmKind::kSingle, .leaf = "end_condition",
     .claim = "end_condition_occurrence end_condition_usage end_condition feature_shape",
     .flags = kArmFeatureShapeFlags},
};

// Pairs Slot's own nodes with its attributes as one fragment.
constexpr ArmFragment kSlotFragment{kSlotNodes, kSlotAttributes};

// The inherited fragments come first and Slot's own comes last. Slot takes
// kArmMachiningFeatureShapeFragment, while Toolpath_feature takes kArmMachiningFeatureFragment;
// every claim in kSlotAttributes names feature_shape.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureShapeFragment, &kSlotFragment};

// Bind entries for the inherited attribute lists and then Slot's own, in the same order as
// kFragments.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Slot(ARM_BIND_ENTRY)};

}  // namespace

// The root is instanced_feature_and_slot, and the kind text is empty. The string gives the claimed
// nodes for each of the six inherited attributes; these are the same six that Round_hole lists, in
// a different order.
ARM_FEATURE_CLASS_DEF(Slot, "instanced_feature_and_slot", "",
                      "its_workpiece: workpiece_shape workpiece;"
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "explicit_representation: explicit_sdr root explicit_property explicit_rep explicit_item;"
                      "depth: depth_sdr depth_rep feature_shape depth_surface;"
                      "feature_placement: placement placement_sdr placement_rep placement_property;"
                      "scra_applied_to_face: applied_relationship applied_face", kArmRemoveAnswersKept)
