// Defined_thread's table: no kind text, and one shape for everything: the
// feature shape that depth, the profile and the applied shapes hang from
// is also the parameter shape of the placement and of every item, among
// them the three own length items pitch diameter, crest and minor diameter.
#include "arm/turned_features/thread_features.h"
#include "arm/turned_features/thread_rows.h"

namespace {

// Length rows for the three own diameters, built from the same item arguments as Defined_marking's
// length rows.
#define ARM_DEFINED_THREAD_LENGTH(name, text)                                                                 \
    ARM_PARAMETER_ITEM_NODE(name, "measure_representation_item", kArmLengthItem, "length_measure_with_unit", text, \
                            nullptr, "")

// The parameter chain hangs from feature_shape, and there is no separate parameter shape row like
// Catalogue_thread's. The chain searches for property_definition_representation and makes
// shape_definition_representation. ARM_THREAD_NODES gets an empty text where Catalogue_thread
// passes "thread".
constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_CHAIN_NODES("feature_shape", "property_definition_representation",
                              "shape_definition_representation"),
    ARM_FEATURE_FACE_NODES,
    ARM_THREAD_NODES("feature_shape", ""),
    ARM_DEFINED_THREAD_LENGTH("pitch_diameter_item", "pitch diameter"),
    ARM_DEFINED_THREAD_LENGTH("crest_item", "crest"),
    ARM_DEFINED_THREAD_LENGTH("minor_diameter_item", "minor diameter"),
};

// The item list joins adjacent literals. The leading space in " pitch_diameter_item" keeps it
// apart from the last name in ARM_THREAD_ITEMS, and without it the two names would run together.
// feature_shape is passed twice to ARM_THREAD_ATTRS because the parameter shape and the feature
// shape are one node here. Each own diameter claims parameter_representation, feature_shape,
// parameter_definition and its item, in the order written.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("feature_shape", ARM_THREAD_ITEMS " pitch_diameter_item crest_item minor_diameter_item"),
    ARM_THREAD_ATTRS("feature_shape", "feature_shape"),
    ARM_PARAMETER_ITEM_ATTR("pitch_diameter", ArmKind::kSingle, "pitch_diameter_item", nullptr,
                            "parameter_representation feature_shape parameter_definition pitch_diameter_item"),
    ARM_PARAMETER_ITEM_ATTR("crest", ArmKind::kSingle, "crest_item", nullptr,
                            "parameter_representation feature_shape crest_item parameter_definition"),
    ARM_PARAMETER_ITEM_ATTR("minor_diameter", ArmKind::kSingle, "minor_diameter_item", nullptr,
                            "parameter_representation feature_shape minor_diameter_item parameter_definition"),
};

// Only node and attribute rows are given.
constexpr ArmFragment kOwn{kNodes, kAttributes};

// These are the same three fragments, in the same order, as Catalogue_thread's.
const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmMachiningFeatureShapeFragment,
                                         &kOwn};

// Binds add the Thread group before Defined_thread's own three diameters.
constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Thread(ARM_BIND_ENTRY)
            ARM_ATTRS_Defined_thread(ARM_BIND_ENTRY)};

}  // namespace

// Every claim order of its own: its shared nodes come in another order
// than Catalogue_thread's.
ARM_FEATURE_CLASS_DEF(Defined_thread, "instanced_feature_and_thread", "",
                      "inner_or_outer_thread: parameter_representation feature_shape thread_side_item "
                      "parameter_definition;"
                      "feature_placement: parameter_representation feature_shape placement parameter_definition;"
                      "major_diameter: parameter_representation major_diameter_item feature_shape parameter_definition;"
                      "depth: depth_rep feature_shape depth_surface depth_sdr;"
                      "qualifier: parameter_representation feature_shape qualifier_item parameter_definition;"
                      "scra_applied_to_face_224e1: applied_face_224e1 applied_relationship_224e1;"
                      "number_of_threads: parameter_representation number_of_threads_item feature_shape "
                      "parameter_definition;"
                      "its_workpiece: workpiece_shape workpiece;"
                      "applied_shape: applied_shape_relationship feature_shape applied_shape_aspect applied_shape root;"
                      "scra_applied_to_face: applied_relationship applied_face;"
                      "explicit_representation: explicit_property explicit_rep explicit_item explicit_sdr root;"
                      "fit_class: parameter_representation feature_shape fit_class_item parameter_definition;"
                      "form: parameter_representation feature_shape form_item parameter_definition;"
                      "thread_hand: parameter_representation thread_hand_item feature_shape parameter_definition;"
                      "partial_profile: partial_profile_aspect feature_shape partial_profile "
                      "partial_profile_relationship", kArmRemoveAnswersKept)

#undef ARM_DEFINED_THREAD_LENGTH
