// Workpiece: the part being machined, told as product data; root entity
// product_definition, with its formation, product and shape nodes shared by
// many attributes. Feature classes reach its shape node through the
// framework's workpiece_shape (the hooks it installs), and the ARM save
// numbers that shape node with the workpiece (its extra object).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Workpiece(X)                                                                              \
    X(Workpiece, AGGREGATE, revision_datestamps, stp_applied_date_assignment)                               \
    X(Workpiece, SINGLE, its_material, stp_material_designation)                                            \
    X(Workpiece, TEXT, revision_id, char)                                                                   \
    X(Workpiece, AGGREGATE, its_related_geometry, stp_shape_representation)                                 \
    X(Workpiece, SINGLE, its_geometry, stp_shape_representation)                                            \
    X(Workpiece, AGGREGATE, its_orgs, stp_applied_organization_assignment)                                  \
    X(Workpiece, AGGREGATE, its_timestamps, stp_applied_date_and_time_assignment)                           \
    X(Workpiece, AGGREGATE, its_people, stp_applied_person_and_organization_assignment)                     \
    X(Workpiece, AGGREGATE, product_timestamps, stp_applied_date_and_time_assignment)                       \
    X(Workpiece, AGGREGATE, its_styled_models, stp_representation)                                          \
    X(Workpiece, SINGLE, its_bounding_geometry, stp_shape_representation)                                   \
    X(Workpiece, SINGLE, its_rawpiece, stp_product_definition)                                              \
    X(Workpiece, AGGREGATE, revision_approvals, stp_approval)                                               \
    X(Workpiece, SINGLE, shape_definition, stp_product_definition_shape)                                    \
    X(Workpiece, AGGREGATE, security_classification, stp_applied_security_classification_assignment)        \
    X(Workpiece, AGGREGATE, clamping_positions, stp_cartesian_point)                                         \
    X(Workpiece, AGGREGATE, revision_orgs, stp_applied_organization_assignment)                             \
    X(Workpiece, AGGREGATE, revision_security_classification, stp_applied_security_classification_assignment) \
    X(Workpiece, SINGLE, global_tolerance, stp_measure_representation_item)                                 \
    X(Workpiece, AGGREGATE, revision_timestamps, stp_applied_date_and_time_assignment)                      \
    X(Workpiece, AGGREGATE, product_orgs, stp_applied_organization_assignment)                              \
    X(Workpiece, AGGREGATE, product_datestamps, stp_applied_date_assignment)                                \
    X(Workpiece, AGGREGATE, product_approvals, stp_approval)                                                \
    X(Workpiece, AGGREGATE, its_categories, stp_product_related_product_category)                           \
    X(Workpiece, AGGREGATE, revision_people, stp_applied_person_and_organization_assignment)                \
    X(Workpiece, AGGREGATE, product_people, stp_applied_person_and_organization_assignment)                 \
    X(Workpiece, AGGREGATE, its_approvals, stp_approval)                                                    \
    X(Workpiece, AGGREGATE, its_datestamps, stp_applied_date_assignment)                                    \
    X(Workpiece, AGGREGATE, its_security_classification, stp_applied_security_classification_assignment)    \
    X(Workpiece, AGGREGATE, its_components, stp_next_assembly_usage_occurrence)                             \
    X(Workpiece, TEXT, its_id, char)

class Workpiece_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Workpiece(ARM_DECLARE)
};

class Workpiece : public Workpiece_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Workpiece)
    ARM_CAST_TO(Workpiece)
    ARM_ATTRS_Workpiece(ARM_IMPLEMENT)

public:
    static Workpiece_IF* find_attached(VeskObject* obj);
    // The categories as texts: a new element whose category is named by
    // the text (null when the workpiece has no root), and the name of the
    // category of element i (null beyond the count or when unset).
    ArmPathElement* new_its_categories_text(const char* text);
    const char* its_categories_text(uint32_t i);
    // The shape node, so that the save owns and numbers it with the
    // workpiece before any feature that shares it.
    void get_extra_objects(VeskPtrSet& set) override;

protected:
    // The rawpiece's path is any make-from usage of the root: the usages
    // that the material and the bounding geometry hold are not its.
    bool refuse_candidate(int a, VeskObject* const* tuple) const override;
};

extern const ArmClassDef arm_engine_def_Workpiece;

// Installs Workpiece's parts of arm_shared_hooks() (workpiece_shape's
// lookup, get-shape and put-shape). Called by the ARM start-up.
void arm_workpiece_install_shared_hooks();
