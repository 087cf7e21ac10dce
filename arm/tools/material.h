// Material: a material designation (its name is the material identifier)
// with the document of its standard and its material properties (an
// element per property item); root entity material_designation.
#pragma once

#include "aim_classes.h"
#include "arm/framework/arm_class_macros.h"

#define ARM_ATTRS_Material(X)                    \
    X(Material, TEXT, standard_identifier, char) \
    X(Material, TEXT, material_identifier, char) \
    X(Material, AGGREGATE, material_property, stp_representation_item)

class Material_IF : public virtual ARMObject {
public:
    ARM_ATTRS_Material(ARM_DECLARE)
};

class Material : public Material_IF, public ArmPathObject {
    ARM_ENGINE_CLASS_DECL(Material)
    ARM_CAST_TO(Material)
    ARM_ATTRS_Material(ARM_IMPLEMENT)

        public :
        // The Material already attached to the instance; null for a null
        // instance or when none is.
        static Material_IF* find_attached(VeskObject* instance);
};

extern const ArmClassDef arm_engine_def_Material;
