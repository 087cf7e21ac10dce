// Turning_technology: the feeds and speeds of a turning operation (feed
// rate and feed per revolution, the spindle speed as a whole spindle speed
// representation, the feed-rate reference point, two override switches,
// the spindle and z feed synchronisation and an adaptive control); root
// entity machining_technology, kind word "turning". Feed rate and feed per
// revolution are both action properties named "feedrate": the search tells
// them apart by the names of their representations and items. The class
// writes nothing on its root; objects come from find and populate.
#pragma once

#include "arm/milling/technology.h"

#define ARM_ATTRS_Turning_technology(X)                                              \
    X(Turning_technology, SINGLE, its_adaptive_control, stp_machining_technology)     \
    X(Turning_technology, TEXT, sync_spindle_and_z_feed, char)                        \
    X(Turning_technology, TEXT, inhibit_spindle_override, char)                       \
    X(Turning_technology, SINGLE, spindle_speed, stp_machining_spindle_speed_representation) \
    X(Turning_technology, SINGLE, feed_per_revolution, stp_measure_representation_item) \
    X(Turning_technology, TEXT, inhibit_feedrate_override, char)

class Turning_technology_IF : public virtual Technology_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Turning_technology(ARM_DECLARE)
};

class Turning_technology : public Turning_technology_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Turning_technology)
    ARM_CAST_TO(Turning_technology)
    ARM_CAST_TO(Technology)

    ARM_ATTRS_Turning_technology(ARM_IMPLEMENT)
    ARM_ATTRS_Technology(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Turning_technology;
