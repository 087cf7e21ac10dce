// Tool_usage: the usage of a tool in a machine (position and carousel
// texts, library reference, tool end and gage placements, the product of
// the tool); root entity machining_tool_usage, the value of a tool's
// its_usage. Nothing in the export makes one: it is built by recognition.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Tool_usage(X)                                                                         \
    X(Tool_usage, TEXT, its_position, char)                                                             \
    X(Tool_usage, SINGLE, its_library_reference, stp_externally_defined_representation_with_parameters) \
    X(Tool_usage, TEXT, its_carousel, char)                                                             \
    X(Tool_usage, SINGLE, its_product, stp_product_definition)                                          \
    X(Tool_usage, SINGLE, tool_end_placement, stp_axis2_placement_3d)                                   \
    X(Tool_usage, SINGLE, gage_placement, stp_axis2_placement_3d)                                       \
    X(Tool_usage, TEXT, its_id, char)

class Tool_usage_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Tool_usage(ARM_DECLARE)
};

class Tool_usage : public Tool_usage_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Tool_usage)
    ARM_CAST_TO(Tool_usage)
    ARM_ATTRS_Tool_usage(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Tool_usage;
