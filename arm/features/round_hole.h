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

// The engine object of Round_hole: a taper or hole bottom put as its value
// gets, when it has no description, the kind text of the value object on
// it (Angle_taper's "angle taper", Conical_hole_bottom's "conical", ...;
// "angle taper" and "through" when none is attached), the text its search
// requires of the value and nothing else writes.
class ArmRoundHoleObject : public ArmFeatureObject {
public:
    using ArmEngineBase = ArmRoundHoleObject;
    ArmRoundHoleObject(const ArmClassDef* def, VeskObject* root) : ArmFeatureObject(def, root) {}

protected:
    void after_put(int a) override;
};

class Round_hole : public Round_hole_IF, public ArmRoundHoleObject {
    ARM_FEATURE_IMPLEMENT(Round_hole)
    ARM_ATTRS_Round_hole(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Round_hole;
