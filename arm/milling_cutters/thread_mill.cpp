// Thread_mill's table: the milling cutting tool's groups with the kind word
// "thread mill", its three thread properties and its claim orders. The
// form type's item starts with the kind word as its text, which the put
// replaces at once; the search takes any text.
#include "arm/milling_cutters/thread_mill.h"

namespace {

constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("thread_form_type", "thread form type", ARM_TOOL_TEXT, TEXT),
    ARM_TOOL_BODY_NODES("thread_size", "thread size", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("thread_pitch", "thread pitch", ARM_TOOL_LENGTH, NONE),
};

constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(thread_pitch),
    ARM_TOOL_BODY_MEASURE(thread_size),
    ARM_TOOL_BODY_TEXT(thread_form_type),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {ARM_MILLING_CUTTER_FRAGMENTS, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MILLING_CUTTER_BINDS ARM_ATTRS_Thread_mill(ARM_BIND_ENTRY)};

constexpr const char* kClaims =
    ARM_TOOL_CLAIM(hand_of_cut, R, I, P, B) "; " ARM_TOOL_CLAIM(thread_form_type, I, B, P, R) "; "
    ARM_TOOL_CLAIM(thread_size, I, R, B, P) "; " ARM_TOOL_CLAIM(number_of_effective_teeth, R, I, P, B) "; "
    ARM_EDGE_CLAIM(REL, COMP, ROOT) "; " ARM_TOOL_CLAIM(thread_pitch, B, I, R, P) "; "
    ARM_TOOL_CLAIM(maximum_depth_of_cut, I, P, B, R) "; " ARM_USAGE_CLAIM_RU "; "
    ARM_TOOL_CLAIM(edge_radius, I, R, P, B) "; " ARM_TOOL_CLAIM(overall_assembly_length, B, P, I, R) "; "
    ARM_TOOL_CLAIM(effective_cutting_diameter, I, P, B, R) "; " ARM_TOOL_CLAIM(coolant_through_tool, R, I, B, P);

}  // namespace

ARM_MACHINING_TOOL_CLASS_DEF(Thread_mill, "thread mill", kClaims, kArmRemoveAnswersKept)
