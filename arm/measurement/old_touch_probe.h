// Old_touch_probe: a touch probe known only by its identifier, the
// description of a descriptive item in the items of the root
// representation. The root entity is representation, so every
// representation is taken by find; create_for_root with init names the
// root "touch probe".
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Old_touch_probe(X) X(Old_touch_probe, TEXT, its_id, char)

class Old_touch_probe_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Old_touch_probe(ARM_DECLARE)
};

class Old_touch_probe : public Old_touch_probe_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Old_touch_probe)
    ARM_CAST_TO(Old_touch_probe)

    ARM_ATTRS_Old_touch_probe(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Old_touch_probe;
