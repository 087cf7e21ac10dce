// Annotation_face_association's table: the annotation item is what the
// root's identified_item selects; the face items are the usages whose
// definition selects the one shape aspect that the root's definition
// selects (made once, shared by every element, forgotten when the last
// element goes).
#include "arm/presentation/presentation.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    {.name = "annotation", .entity = "representation_item", .link = ArmLink::kForward, .attribute = "identified_item",
     .selects = "_representation_item", .created = "name="},
    {.name = "face_aspect", .entity = "shape_aspect", .link = ArmLink::kForward, .attribute = "definition",
     .selects = "_represented_definition _shape_aspect", .created = "name=;description="},
    {.name = "face_usage", .parent = "face_aspect", .entity = "geometric_item_specific_usage",
     .link = ArmLink::kInverse, .attribute = "definition", .selects = "_represented_definition _shape_aspect",
     .created = "name=;description=", .element = "face_items"},
};

constexpr ArmAttrRow kAttributes[] = {
    {.name = "annotation_item", .kind = ArmKind::kSingle, .leaf = "annotation", .claim = "annotation"},
    {.name = "face_items", .kind = ArmKind::kAggregate, .leaf = "face_usage", .claim = "face_usage root face_aspect",
     .cut = "face_usage", .flags = kArmForgetOnEmpty},
};

ARM_OWN_TABLE(Annotation_face_association)

}  // namespace

ARM_OWN_CLASS_DEF(Annotation_face_association, "draughting_model_item_association", nullptr, nullptr, kArmRemoveAnswersKept)
