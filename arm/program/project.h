// Project: the top object of an exported model: its identifier (on the
// machining_project that is the root's product), owner and manufacturer (as
// persons and as organizations), release date, approval status, workpieces,
// security classifications and main workplan; root entity
// product_definition. The assignments hang on the root's formation; a
// formation found other than the held one is kept per attribute (override
// slots). The role of an assignment is outside the path: the class makes,
// names and claims it itself.
#pragma once

#include <array>

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Project(X)                                                                   \
    X(Project, AGGREGATE, its_workpieces, stp_product_definition)                              \
    X(Project, SINGLE, its_manufacturer_organization, stp_organization)                        \
    X(Project, SINGLE, its_manufacturer, stp_person)                                           \
    X(Project, SINGLE, its_owner, stp_person)                                                  \
    X(Project, SINGLE, its_owner_organization, stp_organization)                               \
    X(Project, AGGREGATE, its_security_classification, stp_applied_security_classification_assignment) \
    X(Project, SINGLE, its_status, stp_approval)                                               \
    X(Project, SINGLE, its_release, stp_date_and_time)                                         \
    X(Project, SINGLE, main_workplan, stp_machining_workplan)                                  \
    X(Project, TEXT, its_id, char)

class Project_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Project(ARM_DECLARE)
};

class Project : public Project_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Project)
    ARM_CAST_TO(Project)

    ARM_ATTRS_Project(ARM_IMPLEMENT)

    void claim_objects() override;
    // The role instance of an attribute's assignment as the project holds
    // it (null for its_status and before a build).
    VeskObject* role_of(const char* attribute) const;

protected:
    void after_put(int a) override;

private:
    std::array<VeskObject*, 5> roles_{};
};

extern const ArmClassDef arm_engine_def_Project;
