// The order and administration records: Project_order (a directed action
// with its identifier, approval, part status and four status orders),
// Ordered_part (the quantity required, a count measure in a property of
// the ordered part), Person_and_address (the personal address whose people
// hold the person) and the security classification with its assignment.
// Objects come from find over existing roots.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Project_order(X)                                                       \
    X(Project_order, SINGLE, resource_acquisition_status, stp_directed_action)           \
    X(Project_order, SINGLE, shop_work_status, stp_directed_action)                      \
    X(Project_order, SINGLE, pedigree_creation_status, stp_directed_action)              \
    X(Project_order, SINGLE, release_authorization, stp_approval)                        \
    X(Project_order, TEXT, project_order_id, char)                                       \
    X(Project_order, SINGLE, part_status, stp_product_definition_formation)              \
    X(Project_order, SINGLE, technical_data_package_status, stp_directed_action)
#define ARM_ATTRS_Ordered_part(X) X(Ordered_part, REAL, quantity_required, double)
#define ARM_ATTRS_Person_and_address(X) X(Person_and_address, SINGLE, its_address, stp_personal_address)
#define ARM_ATTRS_Security_classification(X)                                                   \
    X(Security_classification, AGGREGATE, time, stp_applied_date_and_time_assignment)           \
    X(Security_classification, SINGLE, its_approval, stp_approval)                              \
    X(Security_classification, AGGREGATE, person, stp_applied_person_and_organization_assignment) \
    X(Security_classification, TEXT, description, char)                                        \
    X(Security_classification, TEXT, classification_level, char)
#define ARM_ATTRS_Security_classification_assignment(X) \
    X(Security_classification_assignment, SINGLE, classification, stp_security_classification)

ARM_OWN_CLASS(Project_order, ArmPathObject)
ARM_OWN_CLASS(Ordered_part, ArmPathObject)
ARM_OWN_CLASS(Person_and_address, ArmPathObject)
ARM_OWN_CLASS(Security_classification, ArmPathObject)
ARM_OWN_CLASS(Security_classification_assignment, ArmPathObject)
