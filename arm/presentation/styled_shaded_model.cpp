// Styled_shaded_model's table: the styled model's texts on a shaded presentation of
// the mechanical design.
#include "arm/presentation/presentation.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmStyledModelFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_shaded_model = {
    .name = "Styled_shaded_model",
    .root = "mechanical_design_shaded_presentation_representation",
    .kind_text = "",
    .fragments = kFragments,
    .claims = ARM_STYLED_MODEL_CLAIMS,
    .create_for_root = &Styled_shaded_model::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Styled_shaded_model, kBinds)
