// Milling_technology: the feeds and speeds of a milling operation (cutting
// and spindle speed, feed rate and feed per tooth, the feed-rate reference
// point, three switches and an adaptive control); root entity
// machining_technology. The two speeds are both action properties named
// "spindle" and the two feeds both "feedrate": the search tells them apart
// by the names of their representations and items.
#pragma once

#include "arm/milling/technology.h"

#define ARM_ATTRS_Milling_technology(X)                                              \
    X(Milling_technology, SINGLE, its_adaptive_control, stp_machining_technology)      \
    X(Milling_technology, TEXT, inhibit_spindle_override, char)                        \
    X(Milling_technology, SINGLE, feedrate_per_tooth, stp_measure_representation_item) \
    X(Milling_technology, TEXT, synchronize_spindle_with_feed, char)                   \
    X(Milling_technology, SINGLE, cutspeed, stp_measure_representation_item)           \
    X(Milling_technology, SINGLE, spindle, stp_measure_representation_item)            \
    X(Milling_technology, TEXT, inhibit_feedrate_override, char)

class Milling_technology_IF : public virtual Technology_IF, public virtual ARMObject {
public:
    ARM_ATTRS_Milling_technology(ARM_DECLARE)
};

class Milling_technology : public Milling_technology_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Milling_technology)
    ARM_CAST_TO(Milling_technology)
    ARM_CAST_TO(Technology)

    // The object of this class attached to the instance, or null.
    static Milling_technology_IF* find_attached(VeskObject* instance);

    ARM_ATTRS_Milling_technology(ARM_IMPLEMENT)
    ARM_ATTRS_Technology(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Milling_technology;
