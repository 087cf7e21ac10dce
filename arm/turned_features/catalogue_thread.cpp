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
    {.name = "documentation_reference", .entity = "applied_document_reference", .link = ArmLink::kInverseAggregate,
     .attribute = "items", .selects = "_characterized_object", .created = "source="},
    {.name = "documentation_file", .parent = "documentation_reference", .entity = "document_file",
     .link = ArmLink::kForward, .attribute = "assigned_document", .created = kCatalogueThreadFileTexts},
    {.name = "constrained_documentation_assignment", .entity = "applied_document_usage_constraint_assignment",
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_characterized_object"},
    {.name = "constrained_documentation_constraint", .parent = "constrained_documentation_assignment",
     .entity = "document_usage_constraint", .link = ArmLink::kForward, .attribute = "assigned_document_usage",
     .created = "subject_element=;subject_element_value="},
    {.name = "constrained_documentation_file", .parent = "constrained_documentation_constraint",
     .entity = "document_file", .link = ArmLink::kForward, .attribute = "source", .created = kCatalogueThreadFileTexts},
    // Each file is typed by a document representation type: off the path,
    // required by the search, kept by unset and claimed after the path.
    {.name = "documentation_type", .parent = "documentation_file", .entity = "document_representation_type",
     .link = ArmLink::kInverse, .attribute = "represented_document", .created = "name=", .flags = kArmSideNode},
    {.name = "constrained_documentation_type", .parent = "constrained_documentation_file",
     .entity = "document_representation_type", .link = ArmLink::kInverse, .attribute = "represented_document",
     .created = "name=", .flags = kArmSideNode},
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_PARAMETER_TWO5D_ATTRS("parameter_shape", ARM_THREAD_ITEMS),
    ARM_THREAD_ATTRS("parameter_shape", "feature_shape"),
    {.name = "constrained_documentation", .kind = ArmKind::kSingle, .leaf = "constrained_documentation_file",
     .claim = "constrained_documentation_file constrained_documentation_assignment "
              "constrained_documentation_constraint "
              "constrained_documentation_type"},
    {.name = "documentation", .kind = ArmKind::kSingle, .leaf = "documentation_file",
     .claim = "documentation_type documentation_reference documentation_file"},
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
