// Catalogue_thread's table: the parameter chain on a shape of its own (any
// property_definition found, a product_definition_shape made, "thread" as
// description), a second shape for depth, the profile and the applied
// shapes, and the two documentation attributes, alternatives of one
// another: a document file tied to the root through a document reference,
// or through a usage constraint and its assignment; either file is typed
// by a document representation type.
#include "arm/turned_features/thread_features.h"
#include "arm/turned_features/thread_rows.h"

namespace {

constexpr char kCatalogueThreadFileTexts[] =
    "document.id=;document.name=;document.description=$;characterized_object.name=;"
    "characterized_object.description=$";

constexpr ArmNodeRow kNodes[] = {
    ARM_PARAMETER_SHAPE_NODE("property_definition", "product_definition_shape"),
    ARM_PARAMETER_CHAIN_NODES("parameter_shape", "property_definition_representation",
                              "shape_definition_representation"),
    ARM_FEATURE_FACE_NODES,
    ARM_THREAD_NODES("feature_shape", "thread"),
    {"documentation_reference", nullptr, "applied_document_reference", nullptr, nullptr, ArmLink::kInverseAggregate,
     "items", "_characterized_object", "source=", nullptr, nullptr, nullptr, nullptr, 0},
    {"documentation_file", "documentation_reference", "document_file", nullptr, nullptr, ArmLink::kForward,
     "assigned_document", nullptr, kCatalogueThreadFileTexts, nullptr, nullptr, nullptr, nullptr, 0},
    {"constrained_documentation_assignment", nullptr, "applied_document_usage_constraint_assignment", nullptr,
     nullptr, ArmLink::kInverseAggregate, "items", "_characterized_object", nullptr, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"constrained_documentation_constraint", "constrained_documentation_assignment", "document_usage_constraint",
     nullptr, nullptr, ArmLink::kForward, "assigned_document_usage", nullptr, "subject_element=;subject_element_value=",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"constrained_documentation_file", "constrained_documentation_constraint", "document_file", nullptr, nullptr,
     ArmLink::kForward, "source", nullptr, kCatalogueThreadFileTexts, nullptr, nullptr, nullptr, nullptr, 0},
    // Each file is typed by a document representation type: off the path,
    // required by the search, kept by unset and claimed after the path.
    {"documentation_type", "documentation_file", "document_representation_type", nullptr, nullptr,
     ArmLink::kInverse, "represented_document", nullptr, "name=", nullptr, nullptr, nullptr, nullptr, kArmSideNode},
    {"constrained_documentation_type", "constrained_documentation_file", "document_representation_type", nullptr,
     nullptr, ArmLink::kInverse, "represented_document", nullptr, "name=", nullptr, nullptr, nullptr, nullptr,
     kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", ARM_THREAD_ITEMS),
    ARM_THREAD_ATTRS("parameter_shape", "feature_shape"),
    {"constrained_documentation", ArmKind::kSingle, "constrained_documentation_file", nullptr,
     "constrained_documentation_file constrained_documentation_assignment constrained_documentation_constraint "
     "constrained_documentation_type",
     nullptr, nullptr, nullptr, nullptr, 0},
    {"documentation", ArmKind::kSingle, "documentation_file", nullptr,
     "documentation_type documentation_reference documentation_file",
     nullptr, nullptr, nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes, "constrained_documentation documentation"};

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmMachiningFeatureShapeFragment,
                                         &kOwn};

constexpr ArmBindEntry kBinds[] = {
    ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY) ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
        ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY) ARM_ATTRS_Thread(ARM_BIND_ENTRY)
            ARM_ATTRS_Catalogue_thread(ARM_BIND_ENTRY)};

}  // namespace

ARM_FEATURE_CLASS_DEF(Catalogue_thread, "instanced_feature", "thread",
                      "its_workpiece: workpiece workpiece_shape;"
                      "explicit_representation: explicit_property explicit_sdr explicit_rep explicit_item root;"
                      "depth: depth_sdr depth_rep depth_surface feature_shape", kArmRemoveAnswersKept)
