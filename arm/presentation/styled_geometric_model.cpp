// Styled_geometric_model's table: the styled model's texts on a geometric presentation of
// the mechanical design.
#include "arm/presentation/presentation.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmStyledModelFragment};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_geometric_model = {
    "Styled_geometric_model",
    "mechanical_design_geometric_presentation_representation",
    "",
    nullptr,
    kFragments,
    ARM_STYLED_MODEL_CLAIMS,
    nullptr,
    nullptr,
    &Styled_geometric_model::engine_create_for_root,
    nullptr,
};

ARM_ENGINE_CLASS_DEF(Styled_geometric_model, kBinds)
