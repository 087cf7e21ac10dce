// The tables of the feature interfaces. Every path starts at the root's
// shape_aspect view: its name is its_id, its of_shape the workpiece's shape
// node; the property paths (placement, depth, explicit shape) select the
// root through characterized_definition / shape_definition.
#include "arm/features/manufacturing_feature.h"

#include "arm/framework/arm_table_patterns.h"

namespace {


constexpr ArmNodeRow kManufacturingNodes[] = {
    ARM_ITS_WORKPIECE_NODES,
    // A feature read with no explicit shape lends the items of its other
    // representations (placement, depth) in the second pass; bind takes
    // any representation.
    ARM_FEATURE_PROPERTY_NODES_WITH("explicit", "property_definition", nullptr, "name=;description=$",
                                    "representation", arm_factory_shape_representation,
                                    "name=explicit feature shape",
                                    "isa=shape_representation;name=explicit feature shape", nullptr,
                                    kArmRelaxedSecondPass),
    {.name = "explicit_item", .parent = "explicit_rep", .entity = "geometric_representation_item",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",
     .element = "explicit_representation"},
};

constexpr ArmAttrRow kManufacturingAttributes[] = {
    {.name = "explicit_representation", .kind = ArmKind::kAggregate, .leaf = "explicit_item",
     .claim = "explicit_sdr explicit_rep explicit_item explicit_property root",
     .back_pointer = kArmInverseExplicitRepresentation, .flags = kArmForgetOnEmpty},
    {.name = "its_workpiece", .kind = ArmKind::kSingle, .leaf = "workpiece", .claim = "workpiece_shape workpiece"},
    {.name = "its_id", .kind = ArmKind::kText, .value = "shape_aspect.name"},
};

constexpr ArmNodeRow kTwo5dNodes[] = {ARM_TWO5D_NODES("name=orientation;description=$")};
constexpr ArmAttrRow kTwo5dAttributes[] = {ARM_TWO5D_ATTRIBUTES("placement", 0)};

// The pockets: the placement property is made unnamed, and the two radius
// items share the placement representation, so a new representation
// forgets them too.
constexpr ArmNodeRow kTwo5dPocketNodes[] = {ARM_TWO5D_NODES("name=;description=$")};
constexpr ArmAttrRow kTwo5dPocketAttributes[] = {ARM_TWO5D_ATTRIBUTES("placement fillet_item orthogonal_item", 0)};

// The features whose placement may share its chain with items of their own
// (caps, rounded ends, steps, planar faces; the classes with such items
// list their own 2.5D rows to forget them on a representation's put).
constexpr ArmNodeRow kTwo5dSharedChainNodes[] = {ARM_TWO5D_NODES("name=;description=$")};
constexpr ArmAttrRow kTwo5dSharedChainAttributes[] = {ARM_TWO5D_ATTRIBUTES("placement", kArmFeatureShapeFlags)};

constexpr ArmNodeRow kMachiningNodes[] = {
    ARM_FEATURE_PROPERTY_NODES("depth", "product_definition_shape", nullptr, "name=;description=$",
                               "shape_representation", arm_factory_shape_representation, "name=maximum feature limit",
                               "name=maximum feature limit", nullptr),
    {.name = "depth_surface", .parent = "depth_rep", .entity = "elementary_surface",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kMachiningAttributes[] = {
    {.name = "depth", .kind = ArmKind::kSingle, .leaf = "depth_surface",
     .claim = "depth_property depth_sdr depth_rep depth_surface"},
};

// The feature shape is the first node of depth and of the class's own
// shape attributes; depth's representation hangs from it.
constexpr ArmNodeRow kMachiningShapeNodes[] = {
    {.name = "feature_shape", .entity = "product_definition_shape", .link = ArmLink::kInverse,
     .attribute = "definition", .selects = "_shape_definition _shape_aspect", .created = "name=;description=$"},
    {.name = "depth_sdr", .parent = "feature_shape", .entity = "property_definition_representation",
     .made = "shape_definition_representation", .link = ArmLink::kInverse, .attribute = "definition",
     .selects = "_property_definition"},
    {.name = "depth_rep", .parent = "depth_sdr", .entity = "shape_representation",
     .factory = arm_factory_shape_representation, .link = ArmLink::kForward, .attribute = "used_representation",
     .always = "name=maximum feature limit", .tests = "name=maximum feature limit"},
    {.name = "depth_surface", .parent = "depth_rep", .entity = "elementary_surface",
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name="},
};

constexpr ArmAttrRow kMachiningShapeAttributes[] = {
    {.name = "depth", .kind = ArmKind::kSingle, .leaf = "depth_surface",
     .claim = "feature_shape depth_sdr depth_rep depth_surface", .flags = kArmFeatureShapeFlags},
};

}  // namespace

VeskObject* arm_factory_none(VeskDesign*) { return nullptr; }

const ArmFragment kArmMachiningFeatureShapeFragment{kMachiningShapeNodes, kMachiningShapeAttributes};
const ArmFragment kArmManufacturingFeatureFragment{kManufacturingNodes, kManufacturingAttributes};
const ArmFragment kArmTwo5dFeatureFragment{kTwo5dNodes, kTwo5dAttributes};
const ArmFragment kArmTwo5dPocketFragment{kTwo5dPocketNodes, kTwo5dPocketAttributes};
const ArmFragment kArmTwo5dFeatureSharedChainFragment{kTwo5dSharedChainNodes, kTwo5dSharedChainAttributes};
const ArmFragment kArmMachiningFeatureFragment{kMachiningNodes, kMachiningAttributes};

void ArmFeatureObject::before_put(int a) {
    // Looked up per call: each feature class has its own table.
    if (a < 0 || a != info()->attribute("its_workpiece")) return;
    const int shape = info()->node("workpiece_shape");
    const int workpiece = info()->node("workpiece");
    VeskObject* value = slot(workpiece);
    // No workpiece given: the feature gets a workpiece of its own rather
    // than a shape without product.
    if (!value && root()) {
        value = arm_new_workpiece_definition(root()->design());
        set_slot(workpiece, value);
    }
    stp_product_definition_shape* s = nullptr;
    if (value && root()) workpiece_shape(root()->design(), value, &s);
    set_slot(shape, s);
}
