// Toolpath_feature's table: the three feature fragments with "toolpath" as
// kind text; the root's two supertype views both get an empty name and the
// kind text as description.
#include "arm/features/toolpath_feature.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmManufacturingFeatureFragment, &kArmTwo5dFeatureFragment,
                                         &kArmMachiningFeatureFragment};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Manufacturing_feature(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Two5d_manufacturing_feature(ARM_BIND_ENTRY)
                                           ARM_ATTRS_Machining_feature(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Toolpath_feature = {
    .name = "Toolpath_feature",
    .root = "instanced_feature",
    .kind_text = "toolpath",
    .init = "shape_aspect.name=;shape_aspect.description=$;characterized_object.name=;"
            "characterized_object.description=$",
    .fragments = kFragments,
    .create_for_root = &Toolpath_feature::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Toolpath_feature, kBinds)
