// Styled_shaded_model's table: the styled model's texts on a shaded presentation of
// the mechanical design.
#include "arm/presentation/presentation.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmStyledModelFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_shaded_model = {
    "Styled_shaded_model",
    "mechanical_design_shaded_presentation_representation",
    "",
    nullptr,
    kFragments,
    ARM_STYLED_MODEL_CLAIMS,
    nullptr,
    nullptr,
    &Styled_shaded_model::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Styled_shaded_model, kBinds)
