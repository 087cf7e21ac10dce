// The executable interfaces of the program structure: Executable_IF with
// the seven attributes every executable carries (identifier, enabled flag,
// four geometries, security classifications), and the attribute-free or
// small interfaces below it that several classes implement
// (Program_structure_IF, Workingstep_IF). Each implementing class lists
// kArmExecutableFragment among its table fragments and places those nodes
// first.
//
// Not here: the classes that implement them (workplan.h,
// machining_workingstep.h).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_engine.h"

#define ARM_ATTRS_Executable(X)                                                                   \
    X(Executable, SINGLE, removal_geometry, stp_product_definition)                               \
    X(Executable, TEXT, enabled, char)                                                            \
    X(Executable, SINGLE, to_be_geometry, stp_product_definition)                                 \
    X(Executable, AGGREGATE, its_security_classification, stp_applied_security_classification_assignment) \
    X(Executable, TEXT, its_id, char)                                                             \
    X(Executable, SINGLE, as_is_geometry, stp_product_definition)                                 \
    X(Executable, SINGLE, fixture_geometry, stp_product_definition)

#define ARM_ATTRS_Workingstep(X)                                   \
    X(Workingstep, SINGLE, its_secplane_rep, stp_representation)   \
    X(Workingstep, SINGLE, its_secplane, stp_elementary_surface)

class Executable_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Executable(ARM_DECLARE)
};

class Program_structure_IF : public virtual Executable_IF, public virtual ARMObject {};

class Workingstep_IF : public virtual Executable_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Workingstep(ARM_DECLARE)
};

// The nodes and attributes of Executable_IF; "$" texts take the class's
// kind text. Claim orders are the classes' own.
extern const ArmFragment kArmExecutableFragment;
// The same attributes on a root that is a machining operation (a rapid
// movement): the security classification item names it as an operation.
extern const ArmFragment kArmOperationExecutableFragment;
// The security plane of a workingstep (its_secplane_rep, its_secplane).
extern const ArmFragment kArmWorkingstepFragment;

// The claim orders of the executable attributes in path order, for the
// classes that give no order of their own (no trailing ';', so that a
// class can append its own attributes' orders after a ';').
#define ARM_EXECUTABLE_PATH_CLAIMS                                                     \
    "as_is_geometry: as_is_process as_is_association as_is_shape;"                    \
    "to_be_geometry: to_be_process to_be_association to_be_shape;"                    \
    "removal_geometry: removal_process removal_association removal_shape;"            \
    "fixture_geometry: fixture_process fixture_association fixture_shape;"            \
    "enabled: enabled_property enabled_property_rep enabled_rep enabled_item;"         \
    "its_security_classification: sc_assignment root"

// A feature that a workingstep machines: a relationship of the given
// entity from the root (prefix "relationship"), the machining feature
// process it names, a property process "machining" of that process, its
// association and the feature's shape aspect `first` (through two
// selects); `element` names the aggregate when each element holds one.
#define ARM_WORKINGSTEP_FEATURE_NODES(prefix, first, relationship, element_arg)                                    \
    {.name = prefix "relationship", .entity = relationship, .link = ArmLink::kInverse,                             \
     .attribute = "relating_method", .created = "name=;description=$", .element = element_arg},                    \
    {.name = prefix "process", .parent = prefix "relationship", .entity = "machining_feature_process",             \
     .link = ArmLink::kForward, .attribute = "related_method",                                                     \
     .created = "name=;consequence=;purpose=;description=$", .element = element_arg},                              \
    {.name = prefix "property_process", .parent = prefix "process", .entity = "property_process",                  \
     .link = ArmLink::kInverse, .attribute = "chosen_method", .created = "identification=;description=$",          \
     .always = "name=machining", .tests = "name=machining", .element = element_arg},                               \
    {.name = prefix "association", .parent = prefix "property_process", .entity = "process_property_association",  \
     .link = ArmLink::kInverse, .attribute = "process", .created = "name=;description=$", .element = element_arg}, \
    {.name = first, .parent = prefix "association", .entity = "shape_aspect", .link = ArmLink::kForward,           \
     .attribute = "property_or_shape", .selects = "_shape_definition _shape_aspect",                               \
     .created = "name=;description=$", .element = element_arg}

