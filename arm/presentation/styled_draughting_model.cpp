// Styled_draughting_model's table: the styled model's texts, and the
// associations whose used representation is the model (one per element;
// a new element is pointed at the model whatever it used before).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "association", .entity = "draughting_model_item_association", .link = ArmLink::kInverse,
     .attribute = "used_representation", .created = "name=;description=", .element = "face_associations"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "face_associations", .kind = ArmKind::kAggregate, .leaf = "association", .claim = "root association"},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmStyledModelFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Styled_draughting_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_draughting_model = {
    .name = "Styled_draughting_model",
    .root = "draughting_model",
    .kind_text = "",
    .fragments = kFragments,
    .claims = ARM_STYLED_MODEL_CLAIMS,
    .create_for_root = &Styled_draughting_model::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Styled_draughting_model, kBinds)
