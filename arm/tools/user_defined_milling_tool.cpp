// User_defined_milling_tool's table: the shared tool groups with the kind word "user defined milling tool", then its
// own tool body properties.
#include "arm/tools/user_defined_milling_tool.h"

namespace {

// Each macro call builds one tool body property from a node prefix, the property's name text and
// its value kind. Only identifier is text, with TEXT as its last argument; the rest pass NONE. The
// prefixes equal the attribute names used below.
constexpr ArmNodeRow kNodes[] = {
    ARM_TOOL_BODY_NODES("identifier", "tool identifier", ARM_TOOL_TEXT, TEXT),
    ARM_TOOL_BODY_NODES("corner_radius", "corner radius", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("corner_radius_center_horizontal", "corner radius center horizontal", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("corner_radius_center_vertical", "corner radius center vertical", ARM_TOOL_LENGTH, NONE),
    ARM_TOOL_BODY_NODES("taper_angle", "taper angle", ARM_TOOL_ANGLE, NONE),
    ARM_TOOL_BODY_NODES("tip_outer_angle", "tip outer angle", ARM_TOOL_ANGLE, NONE),
};

// Follows the header's ARM_ATTRS order, not the order of the node rows above.
constexpr ArmAttrRow kAttributes[] = {
    ARM_TOOL_BODY_MEASURE(corner_radius_center_vertical),
    ARM_TOOL_BODY_MEASURE(corner_radius_center_horizontal),
    ARM_TOOL_BODY_MEASURE(tip_outer_angle),
    ARM_TOOL_BODY_TEXT(identifier),
    ARM_TOOL_BODY_MEASURE(corner_radius),
    ARM_TOOL_BODY_MEASURE(taper_angle),
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kArmMachiningToolFragment, &kArmMillingMachineCuttingToolFragment, &kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_MACHINING_TOOL_BINDS ARM_ATTRS_User_defined_milling_tool(ARM_BIND_ENTRY)};

}  // namespace

// Passes nullptr as the claim order, where the other tool classes in this document give
// "its_cutting_edges: root edge_relationship edge_component".
ARM_MACHINING_TOOL_CLASS_DEF(User_defined_milling_tool, "user defined milling tool", nullptr, kArmRemoveAnswersKept)
