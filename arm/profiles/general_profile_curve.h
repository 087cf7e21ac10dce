// The curve chain of the general profiles (General_closed_profile,
// General_profile): a property of the root with empty texts, a plain
// property definition representation and a path shape representation
// whose items hold the curve, an edge curve, bounded curve or path (bind
// takes any representation item; a put without a value makes a bare one).
// The placement lies in a chain of its own, the sole form of profile.h,
// whose property is named "orientation".
#pragma once

#include "arm/profiles/profiles.h"

#define ARM_GENERAL_PROFILE_NODES                                                                                  \
    ARM_PROFILE_PLACEMENT_NODES("orientation"),                                                                    \
    ARM_PROFILE_CHAIN_NODES("curve", "name=;description=", "property_definition_representation",                   \
                            "path_shape_representation", arm_factory_path_shape_representation, nullptr, nullptr), \
    {.name = "curve", .parent = "curve_rep", .entity = "representation_item", .made = "polyline",                  \
     .link = ArmLink::kForwardAggregate, .attribute = "items", .created = "name=",                                 \
     .tests = "isa=edge_curve|bounded_curve|path"}

// The representation (a prefix of the curve's path: its put forgets the
// curve) and the curve.
#define ARM_GENERAL_PROFILE_ATTRIBUTES(rep_attr, curve_attr)                                                     \
    {.name = rep_attr, .kind = ArmKind::kSingle, .leaf = "curve_rep", .clears = "curve", .flags = kArmSkipWalk}, \
    {.name = curve_attr, .kind = ArmKind::kSingle, .leaf = "curve"},                                             \
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(0, "")
