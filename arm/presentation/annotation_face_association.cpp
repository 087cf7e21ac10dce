// Annotation_face_association's table: the annotation item is what the
// root's identified_item selects; the face items are the usages whose
// definition selects the one shape aspect that the root's definition
// selects (made once, shared by every element, forgotten when the last
// element goes).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {"annotation", nullptr, "representation_item", nullptr, nullptr, ArmLink::kForward, "identified_item",
     "_representation_item", "name=", nullptr, nullptr, nullptr, nullptr, 0},
    {"face_aspect", nullptr, "shape_aspect", nullptr, nullptr, ArmLink::kForward, "definition",
     "_represented_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"face_usage", "face_aspect", "geometric_item_specific_usage", nullptr, nullptr, ArmLink::kInverse,
     "definition", "_represented_definition _shape_aspect", "name=;description=", nullptr, nullptr, nullptr,
     "face_items", 0},
};

constexpr ArmAttrRow kAttributes[] = {
    {"annotation_item", ArmKind::kSingle, "annotation", nullptr, "annotation", nullptr, nullptr, nullptr, nullptr,
     0},
    {"face_items", ArmKind::kAggregate, "face_usage", nullptr, "face_usage root face_aspect", "face_usage", nullptr,
     nullptr, nullptr, kArmForgetOnEmpty},
};

ARM_OWN_TABLE(Annotation_face_association)

}  // namespace

ARM_OWN_CLASS_DEF(Annotation_face_association, "draughting_model_item_association", nullptr, nullptr, kArmRemoveAnswersKept)
