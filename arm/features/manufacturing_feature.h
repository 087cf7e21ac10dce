// The feature interfaces that every machining feature class implements:
// Manufacturing_feature_IF (identifier, workpiece, explicit shape items),
// Two5d_manufacturing_feature_IF (placement and the faces the feature is
// applied to) and Machining_feature_IF (the depth surface); their table
// fragments; and ArmFeatureObject, the engine object whose its_workpiece put
// takes the workpiece's own shape node instead of making one.
//
// Not here: the feature classes themselves (toolpath_feature.h, ...).
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"
#include "arm/framework/arm_table_patterns.h"

#define ARM_ATTRS_Manufacturing_feature(X)                                                             \
    X(Manufacturing_feature, AGGREGATE, explicit_representation, stp_geometric_representation_item)    \
    X(Manufacturing_feature, SINGLE, its_workpiece, stp_product_definition)                            \
    X(Manufacturing_feature, TEXT, its_id, char)

#define ARM_ATTRS_Two5d_manufacturing_feature(X)                                                                 \
    X(Two5d_manufacturing_feature, SINGLE, scra_applied_to_face_224e1, stp_shape_aspect)                         \
    X(Two5d_manufacturing_feature, SINGLE, feature_placement_rep, stp_shape_representation_with_parameters)      \
    X(Two5d_manufacturing_feature, SINGLE, feature_placement, stp_axis2_placement_3d)                            \
    X(Two5d_manufacturing_feature, SINGLE, scra_applied_to_face, stp_shape_aspect)

#define ARM_ATTRS_Machining_feature(X) X(Machining_feature, SINGLE, depth, stp_elementary_surface)

class Manufacturing_feature_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Manufacturing_feature(ARM_DECLARE)
};

class Two5d_manufacturing_feature_IF : public virtual Manufacturing_feature_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_DECLARE)
};

class Machining_feature_IF : public virtual Two5d_manufacturing_feature_IF,
                             public virtual Manufacturing_feature_IF,
                             public virtual ARMObject {
public:
    ARM_ATTRS_Machining_feature(ARM_DECLARE)
};

// The back-pointer class kept on every explicit_representation value.
inline constexpr char kArmInverseExplicitRepresentation[] = "Manufacturing_feature_IF::Inverse_explicit_representation";

// Node and attribute rows of the three interfaces; "$" texts take the
// class's kind text. A class lists the fragments of the interfaces it
// implements; claim orders are the classes' own.
extern const ArmFragment kArmManufacturingFeatureFragment;
extern const ArmFragment kArmTwo5dFeatureFragment;
// The 2.5D rows of the pockets: the placement property made unnamed, and
// a put of feature_placement_rep forgetting the pocket fragment's radius
// items (fillet_item, orthogonal_item) with the placement.
extern const ArmFragment kArmTwo5dPocketFragment;
extern const ArmFragment kArmMachiningFeatureFragment;

// The 2.5D group of the features whose placement property is made with
// empty texts and whose placement's chain may also hold measure items of
// the class (a cap's radius, a face's removal depth): feature_placement
// then keeps a chain found or bound elsewhere as its own, and its unset
// takes the placement out of the items only. Lists in the place of
// kArmTwo5dFeatureFragment.
extern const ArmFragment kArmTwo5dFeatureSharedChainFragment;

// The machining group of the features whose own attributes tie values to
// the feature's shape (slots, holes, bosses): depth runs through the same
// feature shape ("feature_shape", a product_definition_shape selecting the
// root) and, like every attribute through it, keeps a path found or bound
// through another product_definition_shape of the root as its own. Lists
// with the manufacturing and 2.5D fragments, in their place of
// kArmMachiningFeatureFragment.
extern const ArmFragment kArmMachiningFeatureShapeFragment;

// The flags of an attribute whose path runs through the feature shape.
inline constexpr uint32_t kArmFeatureShapeFlags =
    kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

// An attribute's usage of a value by the feature shape: `prefix`
// "_occurrence" (a shape_aspect of the feature shape, empty name when made,
// `occurrence` as description on every put and in the search), `prefix`
// "_usage" (the `relationship` from the occurrence to the value; `texts`
// written on every put and tested, `created` when made) and the value node
// `prefix` itself (`leaf` made as `made` when the put has no value).
#define ARM_FEATURE_USAGE_NODES(prefix, occurrence, relationship, created, texts, leaf, made, leaf_created,        \
                                leaf_every, leaf_accept)                                                         \
    {prefix "_occurrence", "feature_shape", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape",       \
     nullptr, "name=", "description=" occurrence, "description=" occurrence, nullptr, nullptr, 0},               \
    {prefix "_usage", prefix "_occurrence", relationship, nullptr, nullptr, ArmLink::kInverse,                   \
     "related_shape_aspect", nullptr, created, texts, texts, nullptr, nullptr, 0},                               \
    {prefix, prefix "_usage", leaf, made, nullptr, ArmLink::kForward, "relating_shape_aspect", nullptr,           \
     leaf_created, leaf_every, leaf_accept, nullptr, nullptr, 0}

// The two mappings of bottom_at_path_end of a feature whose depth texts are
// `depth` ("hole depth": the value is "hole depth end" or "... start") and
// whose orientation chain is named `orientation` and runs through a
// `bottom` entity: end_occurrence / end_relationship (the relationship's
// name is the value; it relates nothing), and alt_occurrence to alt_item (a
// descriptive item whose description is the value). `description` is the
// description the made relationships and bottom get ("" or "$").
#define ARM_BOTTOM_AT_PATH_END_NODES(depth, orientation, bottom, description)                                    \
    {"end_occurrence", "feature_shape", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr, \
     "name=", "description=bottom condition occurrence", "description=bottom condition occurrence", nullptr,      \
     nullptr, 0},                                                                                                 \
    {"end_relationship", "end_occurrence", "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse, \
     "related_shape_aspect", nullptr, "description=" description, nullptr,                                        \
     "name=" depth " end|" depth " start", nullptr, nullptr, 0},                                                 \
    {"alt_occurrence", "feature_shape", "shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", nullptr, \
     "name=" orientation, "description=bottom condition occurrence", "description=bottom condition occurrence",   \
     nullptr, nullptr, 0},                                                                                        \
    {"alt_relationship", "alt_occurrence", "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse, \
     "related_shape_aspect", nullptr, "name=" orientation ";description=" description, nullptr, nullptr, nullptr, \
     nullptr, 0},                                                                                                 \
    {"alt_bottom", "alt_relationship", bottom, nullptr, nullptr, ArmLink::kForward, "relating_shape_aspect",       \
     nullptr, "name=" orientation ";description=" description, nullptr, nullptr, nullptr, nullptr, 0},           \
    {"alt_property", "alt_bottom", "property_definition", nullptr, nullptr, ArmLink::kInverse, "definition",       \
     "_shape_definition _shape_aspect", "name=" orientation ";description=" description, nullptr, nullptr,        \
     nullptr, nullptr, 0},                                                                                        \
    {"alt_sdr", "alt_property", "property_definition_representation", "shape_definition_representation", nullptr,  \
     ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr, nullptr,         \
     kArmNoReachTest},                                                                                            \
    {"alt_rep", "alt_sdr", "shape_representation_with_parameters", nullptr, arm_factory_parameter_representation,  \
     ArmLink::kForward, "used_representation", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},          \
    {"alt_item", "alt_rep", "descriptive_representation_item", nullptr, nullptr, ArmLink::kForwardAggregate,      \
     "items", nullptr, nullptr, "name=" orientation,                                                              \
     "description=" depth " end|" depth " start;name=" orientation, nullptr, nullptr, 0}
// The element rows of an its_boss aggregate: each element a composite
// aspect of the feature shape (texts `component_texts` when made) whose
// "uncut volume" relationship relates the boss (made with `boss_texts`).
// The attribute takes kArmFeatureShapeFlags | kArmForgetOnEmpty.
#define ARM_FEATURE_BOSS_NODES(component_texts, boss_texts)                                                     \
    {"boss_component", "feature_shape", "composite_shape_aspect", nullptr, nullptr, ArmLink::kInverse, "of_shape", \
     nullptr, component_texts, nullptr, nullptr, nullptr, "its_boss", 0},                                         \
    {"boss_usage", "boss_component", "feature_component_relationship", nullptr, nullptr, ArmLink::kInverse,       \
     "relating_shape_aspect", nullptr, "name=", "description=uncut volume", "description=uncut volume", nullptr,  \
     "its_boss", 0},                                                                                              \
    {"boss", "boss_usage", "boss_and_instanced_feature", nullptr, nullptr, ArmLink::kForward, "related_shape_aspect", \
     nullptr, boss_texts, nullptr, nullptr, nullptr, "its_boss", 0}

// The rows of the two face attributes, in every feature's 2.5D group.
#define ARM_FEATURE_FACE_NODES                                                                                     \
    /* The root is the related side; "applied shape" in the description. */                                     \
    {"applied_relationship", nullptr, "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse,          \
     "related_shape_aspect", nullptr, "name=", "description=applied shape", "description=applied shape", nullptr, \
     nullptr, 0},                                                                                                 \
    {"applied_face", "applied_relationship", "shape_aspect", nullptr, nullptr, ArmLink::kForward,                 \
     "relating_shape_aspect", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0},            \
    /* The root is the relating side; "applied shape" in the name. */                                           \
    {"applied_relationship_224e1", nullptr, "shape_defining_relationship", nullptr, nullptr, ArmLink::kInverse,    \
     "relating_shape_aspect", nullptr, "description=$", "name=applied shape", "name=applied shape", nullptr,      \
     nullptr, 0},                                                                                                 \
    {"applied_face_224e1", "applied_relationship_224e1", "shape_aspect", nullptr, nullptr, ArmLink::kForward,     \
     "related_shape_aspect", nullptr, "name=;description=$", nullptr, nullptr, nullptr, nullptr, 0}
#define ARM_FEATURE_FACE_224E1_ATTR                                                                  \
    {"scra_applied_to_face_224e1", ArmKind::kSingle, "applied_face_224e1", nullptr,                  \
     "applied_relationship_224e1 applied_face_224e1", nullptr, nullptr, nullptr, nullptr, 0}
#define ARM_FEATURE_FACE_ATTR                                                                                 \
    {"scra_applied_to_face", ArmKind::kSingle, "applied_face", nullptr, "applied_face applied_relationship", \
     nullptr, nullptr, nullptr, nullptr, 0}

// A node the object never makes: its_workpiece's shape and product
// definition come from the workpiece (ArmFeatureObject::before_put).
VeskObject* arm_factory_none(VeskDesign*);

// its_workpiece's two nodes, as ArmFeatureObject::before_put names them:
// the root's of_shape ("workpiece_shape"), whose definition selects the
// workpiece's product definition ("workpiece").
#define ARM_ITS_WORKPIECE_NODES                                                                                    \
    {"workpiece_shape", nullptr, "product_definition_shape", nullptr, arm_factory_none, ArmLink::kForward,          \
     "of_shape", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},                                          \
    {"workpiece", "workpiece_shape", "product_definition", nullptr, arm_factory_none, ArmLink::kForward,            \
     "definition", "_characterized_product_definition _product_definition", nullptr, nullptr, nullptr, nullptr,     \
     nullptr, 0}

// A property of the root (made as `made`, with `texts`), its shape
// definition representation and its representation (`rep` made by
// `factory`; `rep_every` written on every put, `rep_accept` and
// `rep_types` the search's tests): prefix "_property", "_sdr", "_rep".
#define ARM_FEATURE_PROPERTY_NODES(prefix, entity, made, texts, rep, factory, rep_every, rep_accept, rep_types) \
    ARM_FEATURE_PROPERTY_NODES_WITH(prefix, entity, made, texts, rep, factory, rep_every, rep_accept, rep_types, 0)
// The same with the representation's node flags `rep_flags`.
#define ARM_FEATURE_PROPERTY_NODES_WITH(prefix, entity, made, texts, rep, factory, rep_every, rep_accept, rep_types, \
                                        rep_flags)                                                                \
    {prefix "_property", nullptr, entity, made, nullptr, ArmLink::kInverse, "definition",                        \
     "_shape_definition _shape_aspect", texts, nullptr, nullptr, nullptr, nullptr, 0},                          \
    {prefix "_sdr", prefix "_property", "property_definition_representation", "shape_definition_representation", \
     nullptr, ArmLink::kInverse, "definition", "_property_definition", nullptr, nullptr, nullptr, nullptr,       \
     nullptr, 0},                                                                                                \
    {prefix "_rep", prefix "_sdr", rep, nullptr, factory, ArmLink::kForward, "used_representation", nullptr,     \
     nullptr, rep_every, rep_accept, rep_types, nullptr, rep_flags}

// The 2.5D group's rows, for a group of features that needs its own: the
// placement property's `texts` when made; `clears`, the items of the
// placement representation that a put of feature_placement_rep forgets
// with the placement; `flags`, feature_placement's (kArmFeatureShapeFlags
// where class items share the placement's chain).
#define ARM_TWO5D_NODES(texts)                                                                                    \
    ARM_FEATURE_PROPERTY_NODES("placement", "property_definition", "product_definition_shape", texts,              \
                               "shape_representation_with_parameters", arm_factory_parameter_representation,      \
                               nullptr, nullptr, nullptr),                                                        \
        {"placement", "placement_rep", "axis2_placement_3d", nullptr, nullptr, ArmLink::kForwardAggregate, "items", \
         nullptr, nullptr, "name=orientation", "name=orientation", nullptr, nullptr, 0},                            \
        ARM_FEATURE_FACE_NODES
#define ARM_TWO5D_ATTRIBUTES(clears, flags)                                                                        \
    ARM_FEATURE_FACE_224E1_ATTR,                                                                                   \
        /* A prefix of feature_placement: put forgets the placement, the walks leave it out. */                  \
        {"feature_placement_rep", ArmKind::kSingle, "placement_rep", nullptr,                                      \
         "placement_rep placement_property placement_sdr", nullptr, clears, nullptr, nullptr, kArmSkipWalk},      \
        {"feature_placement", ArmKind::kSingle, "placement", nullptr,                                              \
         "placement placement_rep placement_property placement_sdr", nullptr, nullptr, nullptr, nullptr, flags},  \
        ARM_FEATURE_FACE_ATTR

// The casts and attribute groups of every feature class C over the engine.
#define ARM_FEATURE_IMPLEMENT(C)                        \
    ARM_ENGINE_CLASS_DECL(C)                            \
    ARM_CAST_TO(C)                                      \
    ARM_CAST_TO(Machining_feature)                      \
    ARM_CAST_TO(Two5d_manufacturing_feature)            \
    ARM_CAST_TO(Manufacturing_feature)                  \
    ARM_ATTRS_Manufacturing_feature(ARM_IMPLEMENT)      \
    ARM_ATTRS_Two5d_manufacturing_feature(ARM_IMPLEMENT) \
    ARM_ATTRS_Machining_feature(ARM_IMPLEMENT)

// A machining feature class C with only its own attributes besides the
// feature interfaces (no group).
#define ARM_MACHINING_FEATURE_CLASS(C)                                   \
    class C##_IF : public virtual Machining_feature_IF,                  \
                   public virtual Two5d_manufacturing_feature_IF,        \
                   public virtual Manufacturing_feature_IF,              \
                   public virtual ARMObject {                            \
    public:                                                              \
        ARM_ATTRS_##C(ARM_DECLARE)                                       \
    };                                                                   \
    class C : public C##_IF, public ArmFeatureObject {                   \
        ARM_FEATURE_IMPLEMENT(C)                                         \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                     \
    };                                                                   \
    extern const ArmClassDef arm_engine_def_##C;

// A feature class C of a group G (boss, pocket) whose interface G_IF the
// group's fragment implements: C_IF over G_IF and the feature interfaces,
// and C over the engine with G's casts and attributes.
#define ARM_FEATURE_GROUP_CLASS(G, C)                                  \
    class C##_IF : public virtual G##_IF,                              \
                   public virtual Machining_feature_IF,                \
                   public virtual Two5d_manufacturing_feature_IF,      \
                   public virtual Manufacturing_feature_IF,            \
                   public virtual ARMObject {                          \
    public:                                                            \
        ARM_ATTRS_##C(ARM_DECLARE)                                     \
    };                                                                 \
    class C : public C##_IF, public ArmFeatureObject {                 \
        ARM_FEATURE_IMPLEMENT(C)                                       \
        ARM_CAST_TO(G)                                                 \
        ARM_ATTRS_##G(ARM_IMPLEMENT)                                   \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                                   \
    };                                                                 \
    extern const ArmClassDef arm_engine_def_##C;

// The engine object of the feature classes. its_workpiece's shape node is
// never made by the feature: the put takes the shape node of the Workpiece
// over the given product definition (workpiece_shape), making that
// Workpiece and its shape when missing. A null workpiece gets a new
// workpiece definition (and Workpiece) of its own.
class ArmFeatureObject : public ArmPathObject {
public:
    using ArmEngineBase = ArmFeatureObject;
    ArmFeatureObject(const ArmClassDef* def, VeskObject* root) : ArmPathObject(def, root) {}

protected:
    void before_put(int a) override;
};

// The same with the nodes claimed first and the class options (the remove
// answer and any other).
#define ARM_FEATURE_CLASS_DEF_OPTIONS(C, root, word, claims, claim_first, options)                                \
    extern const ArmClassDef arm_engine_def_##C = {#C,          root,    word,    nullptr, kFragments,             \
                                                   claims,      claim_first, nullptr, &C::engine_create_for_root, \
                                                   nullptr,     options};                                          \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

// The table of a feature class C on the engine object: `root` entity, kind
// `word` ("$" in the fragments' texts), the fragments in kFragments, the
// bind entries in kBinds, the class's own claim orders and its class
// options, among them the remove answer its description gives
// (kArmRemoveAnswersKept or kArmRemoveAnswersRemoved).
#define ARM_FEATURE_CLASS_DEF(C, root, word, claims, options)                                               \
    extern const ArmClassDef arm_engine_def_##C = {#C,     root,    word,    nullptr, kFragments, claims, nullptr, \
                                                   nullptr, &C::engine_create_for_root, nullptr, options};     \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
