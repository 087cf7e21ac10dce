// Connect_direct: a connector toolpath that goes straight from one point
// to the next, on a machining_toolpath root, kind word "connect direct".
// It has the toolpath attributes alone: priority and type, the speed
// profile (ratio, speed curve or rapid, one choice of three), technology,
// machine functions, id and security classifications. The class writes
// nothing on its root; objects come from find and populate.
#pragma once

#include "arm/toolpath/toolpath.h"

class Connect_direct_IF : public virtual Connector_IF, public virtual ARMObject {};

class Connect_direct : public Connect_direct_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Connect_direct)
    ARM_CAST_TO(Connect_direct)
    ARM_CAST_TO(Connector)
    ARM_CAST_TO(Parameterised_path)
    ARM_CAST_TO(Toolpath)

    ARM_ATTRS_Toolpath(ARM_IMPLEMENT)
};

extern const ArmClassDef arm_engine_def_Connect_direct;
