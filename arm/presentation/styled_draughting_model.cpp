// Styled_draughting_model's table: the styled model's texts, and the
// associations whose used representation is the model (one per element;
// a new element is pointed at the model whatever it used before).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"association", nullptr, "draughting_model_item_association", nullptr, nullptr, ArmLink::kInverse,
     "used_representation", nullptr, "name=;description=", nullptr, nullptr, nullptr, "face_associations", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"face_associations", ArmKind::kAggregate, "association", nullptr, "root association", nullptr, nullptr,
     nullptr, nullptr, 0},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmStyledModelFragment, &kOwn};
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Styled_model(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Styled_draughting_model(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Styled_draughting_model = {
    "Styled_draughting_model", "draughting_model", "", nullptr, kFragments, ARM_STYLED_MODEL_CLAIMS, nullptr,
    nullptr, &Styled_draughting_model::engine_create_for_root, nullptr,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Styled_draughting_model, kBinds)
