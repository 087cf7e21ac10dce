// Round_hole: a hole of a diameter profile along a travel path, with an
// optional taper, a bottom condition and the text bottom_at_path_end, which
// it carries in two mappings (a relationship's name; a descriptive item at
// the end of a chain through its own hole_bottom). Root entity
// instanced_feature_and_round_hole; no kind text.
#pragma once

#include "arm/features/slot.h"

#define ARM_ATTRS_Round_hole(X)                                            \
    X(Round_hole, SINGLE, change_in_diameter, stp_taper)                   \
    X(Round_hole, SINGLE, diameter, stp_circular_closed_profile)           \
    X(Round_hole, TEXT, bottom_at_path_end, char)                          \
    X(Round_hole, SINGLE, bottom_condition, stp_hole_bottom)               \
    X(Round_hole, SINGLE, course_of_travel, stp_path_feature_component)    \
    X(Round_hole, TEXT, bottom_at_path_end_alt, char)

class Round_hole_IF : public virtual Machining_feature_IF,
                      public virtual Two5d_manufacturing_feature_IF,
                      public virtual Manufacturing_feature_IF,
                      public virtual ARMObject {
public:
    ARM_ATTRS_Round_hole(ARM_DECLARE)
};

class Round_hole : public Round_hole_IF, public ArmFeatureObject {
    ARM_FEATURE_IMPLEMENT(Round_hole)
    ARM_ATTRS_Round_hole(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Round_hole;
