// Round_hole's table: the feature fragments with the shared feature shape,
// four usages of values and the two mappings of bottom_at_path_end. Three
// paths start with an occurrence "bottom condition occurrence", each its
// own node; the relationship's description, its name or the item at the
// end tells them apart.
//
// The search takes a taper only with its own description "angle taper" or
// "diameter taper", and a hole_bottom only with one of the six kind texts,
// which the value classes do not write on their root: the put writes the
// kind of the value object into a value without description, so that a
// fresh object finds what the put built.
#include "arm/features/round_hole.h"
#include "arm/framework/arm_table_patterns.h"

namespace {

constexpr ArmNodeRow kHoleNodes[] = {
    ARM_FEATURE_USAGE_NODES("taper", "change in diameter occurrence", "feature_component_relationship", "name=",
                            "description=taper usage", "taper", nullptr, "name=", nullptr,
                            "description=angle taper|diameter taper"),
    ARM_FEATURE_USAGE_NODES("diameter", "diameter occurrence", "shape_defining_relationship", nullptr,
                            "name=diameter;description=profile usage", "circular_closed_profile", nullptr,
                            "name=;description=", nullptr, nullptr),
    ARM_FEATURE_USAGE_NODES("bottom", "bottom condition occurrence", "feature_component_relationship", "name=",
                            "description=hole bottom usage", "hole_bottom", nullptr, "name=",
                            nullptr, "description=conical|flat|flat with radius|flat with taper|spherical|through"),
    ARM_FEATURE_USAGE_NODES("course", "hole depth occurrence", "shape_defining_relationship", nullptr,
                            "name=hole depth;description=path feature component usage", "path_feature_component",
                            nullptr, "name=", "description=linear", "description=linear"),
    ARM_BOTTOM_AT_PATH_END_NODES("hole depth", "blind bottom orientation", "hole_bottom", ""),
};

constexpr ArmAttrRow kHoleAttributes[] = {
    {.name = "change_in_diameter", .kind = ArmKind::kSingle, .leaf = "taper",
     .claim = "taper_usage feature_shape taper_occurrence taper", .flags = kArmFeatureShapeFlags},
    {.name = "diameter", .kind = ArmKind::kSingle, .leaf = "diameter",
     .claim = "diameter_occurrence feature_shape diameter_usage diameter", .flags = kArmFeatureShapeFlags},
    {.name = "bottom_at_path_end", .kind = ArmKind::kText, .leaf = "end_relationship", .value = "name",
     .claim = "end_occurrence feature_shape end_relationship", .flags = kArmFeatureShapeFlags},
    {.name = "bottom_condition", .kind = ArmKind::kSingle, .leaf = "bottom",
     .claim = "bottom_occurrence bottom_usage feature_shape bottom", .flags = kArmFeatureShapeFlags},
    {.name = "course_of_travel", .kind = ArmKind::kSingle, .leaf = "course",
     .claim = "course feature_shape course_usage course_occurrence", .flags = kArmFeatureShapeFlags},
    {.name = "bottom_at_path_end_alt", .kind = ArmKind::kText, .leaf = "alt_item", .value = "description",
     .claim = "feature_shape alt_property alt_bottom alt_item alt_rep alt_occurrence alt_sdr alt_relationship",
     .flags = kArmFeatureShapeFlags},
};

constexpr ArmFragment kHoleFragment{kHoleNodes, kHoleAttributes};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureShapeFragment, &kHoleFragment};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Round_hole(ARM_BIND_ENTRY)};

}  // namespace

void ArmRoundHoleObject::after_put(int a) {
    const char* fallback = nullptr;
    if (a == info()->attribute("change_in_diameter")) fallback = "angle taper";
    else if (a == info()->attribute("bottom_condition")) fallback = "through";
    VeskObject* leaf = fallback ? arm_get(a) : nullptr;
    VeskAttribute* description = leaf ? leaf->getAttribute("description") : nullptr;
    if (!description || leaf->getStringAttr(description, 0)) return;
    const char* kind = fallback;
    for (VeskManager* m = leaf->managers(); m; m = m->next)
        if (auto* value = dynamic_cast<ArmPathObject*>(m); value && value->info()->def->kind_text &&
                                                            *value->info()->def->kind_text) {
            kind = value->info()->def->kind_text;
            break;
        }
    leaf->putStringAttr(description, 0, kind);
}

ARM_FEATURE_CLASS_DEF(Round_hole, "instanced_feature_and_round_hole", "",
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "depth: feature_shape depth_surface depth_rep depth_sdr;"
                      "explicit_representation: explicit_sdr explicit_item explicit_property root explicit_rep;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "feature_placement: placement_property placement placement_sdr placement_rep", kArmRemoveAnswersKept)
