// Styled_geometric_model's table: the styled model's texts on a geometric presentation of
// the mechanical design.
#include "arm/presentation/presentation.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmStyledModelFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_geometric_model = {
    .name = "Styled_geometric_model",
    .root = "mechanical_design_geometric_presentation_representation",
    .kind_text = "",
    .fragments = kFragments,
    .claims = ARM_STYLED_MODEL_CLAIMS,
    .create_for_root = &Styled_geometric_model::engine_create_for_root,
};

ARM_ENGINE_CLASS_DEF(Styled_geometric_model, kBinds)
