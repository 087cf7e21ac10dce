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
#define ARM_FEATURE_USAGE_NODES(prefix, occurrence, relationship, created_arg, texts, leaf, made_arg, leaf_created, \
                                leaf_every, leaf_accept)                                                            \
    {.name = prefix "_occurrence", .parent = "feature_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,  \
     .attribute = "of_shape", .created = "name=", .always = "description=" occurrence,                              \
     .tests = "description=" occurrence},                                                                           \
    {.name = prefix "_usage", .parent = prefix "_occurrence", .entity = relationship, .link = ArmLink::kInverse,    \
     .attribute = "related_shape_aspect", .created = created_arg, .always = texts, .tests = texts},                 \
    {.name = prefix, .parent = prefix "_usage", .entity = leaf, .made = made_arg, .link = ArmLink::kForward,        \
     .attribute = "relating_shape_aspect", .created = leaf_created, .always = leaf_every, .tests = leaf_accept}

// The two mappings of bottom_at_path_end of a feature whose depth texts are
// `depth` ("hole depth": the value is "hole depth end" or "... start") and
// whose orientation chain is named `orientation` and runs through a
// `bottom` entity: end_occurrence / end_relationship (the relationship's
// name is the value; it relates nothing), and alt_occurrence to alt_item (a
// descriptive item whose description is the value). `description` is the
// description the made relationships and bottom get ("" or "$").
#define ARM_BOTTOM_AT_PATH_END_NODES(depth, orientation, bottom, description)                                         \
    {.name = "end_occurrence", .parent = "feature_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,        \
     .attribute = "of_shape", .created = "name=", .always = "description=bottom condition occurrence",                \
     .tests = "description=bottom condition occurrence"},                                                             \
    {.name = "end_relationship", .parent = "end_occurrence", .entity = "feature_component_relationship",              \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect", .created = "description=" description,           \
     .tests = "name=" depth " end|" depth " start"},                                                                  \
    {.name = "alt_occurrence", .parent = "feature_shape", .entity = "shape_aspect", .link = ArmLink::kInverse,        \
     .attribute = "of_shape", .created = "name=" orientation, .always = "description=bottom condition occurrence",    \
     .tests = "description=bottom condition occurrence"},                                                             \
    {.name = "alt_relationship", .parent = "alt_occurrence", .entity = "feature_component_relationship",              \
     .link = ArmLink::kInverse, .attribute = "related_shape_aspect",                                                  \
     .created = "name=" orientation ";description=" description},                                                     \
    {.name = "alt_bottom", .parent = "alt_relationship", .entity = bottom, .link = ArmLink::kForward,                 \
     .attribute = "relating_shape_aspect", .created = "name=" orientation ";description=" description},               \
    {.name = "alt_property", .parent = "alt_bottom", .entity = "property_definition", .link = ArmLink::kInverse,      \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect",                                         \
     .created = "name=" orientation ";description=" description},                                                     \
    {.name = "alt_sdr", .parent = "alt_property", .entity = "property_definition_representation",                     \
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",                 \
     .selects = "_property_definition", .flags = kArmNoReachTest},                                                    \
    {.name = "alt_rep", .parent = "alt_sdr", .entity = "shape_representation_with_parameters",                        \
     .factory = arm_factory_parameter_representation, .link = ArmLink::kForward, .attribute = "used_representation"}, \
    {.name = "alt_item", .parent = "alt_rep", .entity = "descriptive_representation_item",                            \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=" orientation,                         \
     .tests = "description=" depth " end|" depth " start;name=" orientation}
// The element rows of an its_boss aggregate: each element a composite
// aspect of the feature shape (texts `component_texts` when made) whose
// "uncut volume" relationship relates the boss (made with `boss_texts`).
// The attribute takes kArmFeatureShapeFlags | kArmForgetOnEmpty.
#define ARM_FEATURE_BOSS_NODES(component_texts, boss_texts)                                                     \
    {.name = "boss_component", .parent = "feature_shape", .entity = "composite_shape_aspect",                   \
     .link = ArmLink::kInverse, .attribute = "of_shape", .created = component_texts, .element = "its_boss"},    \
    {.name = "boss_usage", .parent = "boss_component", .entity = "feature_component_relationship",              \
     .link = ArmLink::kInverse, .attribute = "relating_shape_aspect", .created = "name=",                       \
     .always = "description=uncut volume", .tests = "description=uncut volume", .element = "its_boss"},         \
    {.name = "boss", .parent = "boss_usage", .entity = "boss_and_instanced_feature", .link = ArmLink::kForward, \
     .attribute = "related_shape_aspect", .created = boss_texts, .element = "its_boss"}

// The rows of the two face attributes, in every feature's 2.5D group.
#define ARM_FEATURE_FACE_NODES                                                                                      \
    /* The root is the related side; "applied shape" in the description. */                                         \
    {.name = "applied_relationship", .entity = "shape_defining_relationship", .link = ArmLink::kInverse,            \
     .attribute = "related_shape_aspect", .created = "name=", .always = "description=applied shape",                \
     .tests = "description=applied shape"},                                                                         \
    {.name = "applied_face", .parent = "applied_relationship", .entity = "shape_aspect", .link = ArmLink::kForward, \
     .attribute = "relating_shape_aspect", .created = "name=;description=$"},                                       \
    /* The root is the relating side; "applied shape" in the name. */                                               \
    {.name = "applied_relationship_224e1", .entity = "shape_defining_relationship", .link = ArmLink::kInverse,      \
     .attribute = "relating_shape_aspect", .created = "description=$", .always = "name=applied shape",              \
     .tests = "name=applied shape"},                                                                                \
    {.name = "applied_face_224e1", .parent = "applied_relationship_224e1", .entity = "shape_aspect",                \
     .link = ArmLink::kForward, .attribute = "related_shape_aspect", .created = "name=;description=$"}
#define ARM_FEATURE_FACE_224E1_ATTR                                                                \
    {.name = "scra_applied_to_face_224e1", .kind = ArmKind::kSingle, .leaf = "applied_face_224e1", \
     .claim = "applied_relationship_224e1 applied_face_224e1"}
#define ARM_FEATURE_FACE_ATTR                                                          \
    {.name = "scra_applied_to_face", .kind = ArmKind::kSingle, .leaf = "applied_face", \
     .claim = "applied_face applied_relationship"}

// A node the object never makes: its_workpiece's shape and product
// definition come from the workpiece (ArmFeatureObject::before_put).
VeskObject* arm_factory_none(VeskDesign*);

// its_workpiece's two nodes, as ArmFeatureObject::before_put names them:
// the root's of_shape ("workpiece_shape"), whose definition selects the
// workpiece's product definition ("workpiece").
#define ARM_ITS_WORKPIECE_NODES                                                                                     \
    {.name = "workpiece_shape", .entity = "product_definition_shape", .factory = arm_factory_none,                  \
     .link = ArmLink::kForward, .attribute = "of_shape"},                                                           \
    {.name = "workpiece", .parent = "workpiece_shape", .entity = "product_definition", .factory = arm_factory_none, \
     .link = ArmLink::kForward, .attribute = "definition",                                                          \
     .selects = "_characterized_product_definition _product_definition"}

// A property of the root (made as `made`, with `texts`), its shape
// definition representation and its representation (`rep` made by
// `factory`; `rep_every` written on every put, `rep_accept` and
// `rep_types` the search's tests): prefix "_property", "_sdr", "_rep".
#define ARM_FEATURE_PROPERTY_NODES(prefix, entity, made, texts, rep, factory, rep_every, rep_accept, rep_types) \
    ARM_FEATURE_PROPERTY_NODES_WITH(prefix, entity, made, texts, rep, factory, rep_every, rep_accept, rep_types, 0)
// The same with the representation's node flags `rep_flags`.
#define ARM_FEATURE_PROPERTY_NODES_WITH(prefix, entity_arg, made_arg, texts, rep, factory_arg, rep_every, rep_accept, \
                                        rep_types, rep_flags)                                                         \
    {.name = prefix "_property", .entity = entity_arg, .made = made_arg, .link = ArmLink::kInverse,                   \
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = texts},                      \
    {.name = prefix "_sdr", .parent = prefix "_property", .entity = "property_definition_representation",             \
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",                 \
     .selects = "_property_definition"},                                                                              \
    {.name = prefix "_rep", .parent = prefix "_sdr", .entity = rep, .factory = factory_arg,                           \
     .link = ArmLink::kForward, .attribute = "used_representation", .always = rep_every, .tests = rep_accept,         \
     .types = rep_types, .flags = rep_flags}

// The 2.5D group's rows, for a group of features that needs its own: the
// placement property's `texts` when made; `clears`, the items of the
// placement representation that a put of feature_placement_rep forgets
// with the placement; `flags`, feature_placement's (kArmFeatureShapeFlags
// where class items share the placement's chain).
#define ARM_TWO5D_NODES(texts)                                                                               \
    ARM_FEATURE_PROPERTY_NODES("placement", "property_definition", "product_definition_shape", texts,        \
                               "shape_representation_with_parameters", arm_factory_parameter_representation, \
                               nullptr, nullptr, nullptr),                                                   \
        {.name = "placement", .parent = "placement_rep", .entity = "axis2_placement_3d",                     \
         .link = ArmLink::kForwardAggregate, .attribute = "items", .always = "name=orientation",             \
         .tests = "name=orientation"},                                                                       \
        ARM_FEATURE_FACE_NODES
#define ARM_TWO5D_ATTRIBUTES(clears_arg, flags_arg)                                                               \
    ARM_FEATURE_FACE_224E1_ATTR,                                                                                  \
        /* A prefix of feature_placement: put forgets the placement, the walks leave it out. */                   \
        {.name = "feature_placement_rep", .kind = ArmKind::kSingle, .leaf = "placement_rep",                      \
         .claim = "placement_rep placement_property placement_sdr", .clears = clears_arg, .flags = kArmSkipWalk}, \
        {.name = "feature_placement", .kind = ArmKind::kSingle, .leaf = "placement",                              \
         .claim = "placement placement_rep placement_property placement_sdr", .flags = flags_arg},                \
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
#define ARM_FEATURE_CLASS_DEF_OPTIONS(C, root_arg, word, claims_arg, claim_first_arg, options_arg)  \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = word, \
        .fragments = kFragments, .claims = claims_arg, .claim_first = claim_first_arg,              \
        .create_for_root = &C::engine_create_for_root, .options = options_arg};                     \
    ARM_ENGINE_CLASS_DEF(C, kBinds)

// The table of a feature class C on the engine object: `root` entity, kind
// `word` ("$" in the fragments' texts), the fragments in kFragments, the
// bind entries in kBinds, the class's own claim orders and its class
// options, among them the remove answer its description gives
// (kArmRemoveAnswersKept or kArmRemoveAnswersRemoved).
#define ARM_FEATURE_CLASS_DEF(C, root_arg, word, claims_arg, options_arg)                             \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = word,   \
        .fragments = kFragments, .claims = claims_arg, .create_for_root = &C::engine_create_for_root, \
        .options = options_arg};                                                                      \
    ARM_ENGINE_CLASS_DEF(C, kBinds)
