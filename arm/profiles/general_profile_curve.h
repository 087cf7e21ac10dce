// The curve chain of the general profiles (General_closed_profile,
// General_profile): a property of the root with empty texts, a plain
// property definition representation and a path shape representation
// whose items hold the curve, an edge curve, bounded curve or path (bind
// takes any representation item; a put without a value makes a bare one).
// The placement lies in a chain of its own, the sole form of profile.h,
// whose property is named "orientation".
#pragma once

#include "arm/profiles/profiles.h"

#define ARM_GENERAL_PROFILE_NODES                                                                                   \
    ARM_PROFILE_PLACEMENT_NODES("orientation"),                                                                     \
    ARM_PROFILE_CHAIN_NODES("curve", "name=;description=", "property_definition_representation",                  \
                            "path_shape_representation", arm_factory_path_shape_representation, nullptr, nullptr), \
    {"curve", "curve_rep", "representation_item", "polyline", nullptr, ArmLink::kForwardAggregate, "items", nullptr,   \
     "name=", nullptr, "isa=edge_curve|bounded_curve|path", nullptr, nullptr, 0}

// The representation (a prefix of the curve's path: its put forgets the
// curve) and the curve.
#define ARM_GENERAL_PROFILE_ATTRIBUTES(rep_attr, curve_attr)                                                   \
    {rep_attr, ArmKind::kSingle, "curve_rep", nullptr, nullptr, nullptr, "curve", nullptr, nullptr, kArmSkipWalk}, \
    {curve_attr, ArmKind::kSingle, "curve", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},            \
    ARM_PROFILE_PLACEMENT_ATTRIBUTES(0, "")
