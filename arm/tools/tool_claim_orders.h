// The spelling of a tool class's claim orders over the shared tool
// fragments (arm/tools/machining_tool.h and the folders of the milling
// cutters, turning tools and hole-making tools): each tool class claims the
// four nodes of each "tool body" property, the two of its usage and the
// two of a cutting edge in an order of its own.
#pragma once

// The claim order of the tool body property `x` as four letters: P the
// "tool body" resource_property, R its property representation, B the
// body representation, I the item. Join several with "; ".
#define ARM_TOOL_CLAIM(x, a, b, c, d) \
    #x ": " ARM_TOOL_CLAIM_##a(x) " " ARM_TOOL_CLAIM_##b(x) " " ARM_TOOL_CLAIM_##c(x) " " ARM_TOOL_CLAIM_##d(x)
#define ARM_TOOL_CLAIM_P(x) #x "_property"
#define ARM_TOOL_CLAIM_R(x) #x "_property_rep"
#define ARM_TOOL_CLAIM_B(x) #x "_body"
#define ARM_TOOL_CLAIM_I(x) #x

// The two orders of its_usage: requirement first, or usage first.
#define ARM_USAGE_CLAIM_RU "its_usage: usage_requirement usage"
#define ARM_USAGE_CLAIM_UR "its_usage: usage usage_requirement"

// The element orders of its_cutting_edges.
#define ARM_EDGE_CLAIM(a, b, c) "its_cutting_edges: " ARM_EDGE_CLAIM_##a " " ARM_EDGE_CLAIM_##b " " ARM_EDGE_CLAIM_##c
#define ARM_EDGE_CLAIM_REL "edge_relationship"
#define ARM_EDGE_CLAIM_COMP "edge_component"
#define ARM_EDGE_CLAIM_ROOT "root"
