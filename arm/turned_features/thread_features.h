// The thread and knurl features: Catalogue_thread (root instanced_feature,
// kind "thread"), Defined_thread (root instanced_feature_and_thread, no
// kind text) and Straight_knurl (root instanced_feature_and_turned_knurl,
// kind "straight"). Their placement and their parameter items share one
// parameter chain (shape, shape definition representation, representation
// with parameters); the chain's rows and the item rows are the macros of
// parameter_chain.h.
#pragma once

#include "arm/features/slot.h"
#include "arm/turned_features/parameter_chain.h"

// Each X entry gives the class, kind, attribute name and value type. applied_shape is the one
// aggregate. thread_hand and inner_or_outer_thread are text values typed as char.
#define ARM_ATTRS_Thread(X)                                                                      \
    X(Thread, SINGLE, number_of_threads, stp_measure_representation_item_and_ratio_measure_with_unit) \
    X(Thread, SINGLE, form, stp_descriptive_representation_item)                                 \
    X(Thread, SINGLE, major_diameter, stp_measure_representation_item)                           \
    X(Thread, SINGLE, partial_profile, stp_applied_area)                                         \
    X(Thread, AGGREGATE, applied_shape, stp_instanced_feature)                                   \
    X(Thread, TEXT, thread_hand, char)                                                           \
    X(Thread, SINGLE, qualifier, stp_descriptive_representation_item)                            \
    X(Thread, SINGLE, fit_class, stp_descriptive_representation_item)                            \
    X(Thread, TEXT, inner_or_outer_thread, char)

// The two document file attributes that only Catalogue_thread adds.
#define ARM_ATTRS_Catalogue_thread(X)                                           \
    X(Catalogue_thread, SINGLE, constrained_documentation, stp_document_file)   \
    X(Catalogue_thread, SINGLE, documentation, stp_document_file)

// The three measure attributes that only Defined_thread adds on top of Thread.
#define ARM_ATTRS_Defined_thread(X)                                          \
    X(Defined_thread, SINGLE, pitch_diameter, stp_measure_representation_item) \
    X(Defined_thread, SINGLE, crest, stp_measure_representation_item)          \
    X(Defined_thread, SINGLE, minor_diameter, stp_measure_representation_item)

// Virtual bases let Catalogue_thread_IF and Defined_thread_IF name the same interfaces again while
// sharing a single base subobject of each.
class Thread_IF : public virtual Machining_feature_IF,
                  public virtual Two5d_manufacturing_feature_IF,
                  public virtual Manufacturing_feature_IF,
                  public virtual ARMObject {
public:
    // Expands one declaration per Thread attribute.
    ARM_ATTRS_Thread(ARM_DECLARE)
};

// Repeats Thread_IF's bases as virtual bases, so they merge with the ones reached through
// Thread_IF.
class Catalogue_thread_IF : public virtual Thread_IF,
                            public virtual Machining_feature_IF,
                            public virtual Two5d_manufacturing_feature_IF,
                            public virtual Manufacturing_feature_IF,
                            public virtual ARMObject {
public:
    // Declares only the Catalogue_thread additions; Thread's attributes come through Thread_IF.
    ARM_ATTRS_Catalogue_thread(ARM_DECLARE)
};

// Built the same way as Catalogue_thread_IF, with the defined thread measures in place of the
// documents.
class Defined_thread_IF : public virtual Thread_IF,
                          public virtual Machining_feature_IF,
                          public virtual Two5d_manufacturing_feature_IF,
                          public virtual Manufacturing_feature_IF,
                          public virtual ARMObject {
public:
    // Declares only the three Defined_thread measures.
    ARM_ATTRS_Defined_thread(ARM_DECLARE)
};

// The shared body of both concrete threads: the feature implementation for C, a cast to Thread and
// the Thread attribute implementations. Each class then adds its own list.
#define ARM_THREAD_IMPLEMENT(C)                   \
    ARM_FEATURE_IMPLEMENT(C)                      \
    ARM_CAST_TO(Thread)                           \
    ARM_ATTRS_Thread(ARM_IMPLEMENT)

// Implements the Thread attributes through the shared macro, then the two document attributes.
class Catalogue_thread : public Catalogue_thread_IF, public ArmFeatureObject {
    ARM_THREAD_IMPLEMENT(Catalogue_thread)
    ARM_ATTRS_Catalogue_thread(ARM_IMPLEMENT)
};

// Implements the Thread attributes, then the three Defined_thread measures.
class Defined_thread : public Defined_thread_IF, public ArmFeatureObject {
    ARM_THREAD_IMPLEMENT(Defined_thread)
    ARM_ATTRS_Defined_thread(ARM_IMPLEMENT)
};

// Declared extern so other units can refer to the class definition by name.
extern const ArmClassDef arm_engine_def_Catalogue_thread;
// Declared extern so other units can refer to the Defined_thread class definition by name.
extern const ArmClassDef arm_engine_def_Defined_thread;
