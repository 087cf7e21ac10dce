// Axis2_placement_3d_error_control's table: seven measures on action
// properties of the root (kind text "axis2 placement 3d"), the lengths and
// angles told apart by the measure's unit kind as well as by the name, and
// its_id on the root.
#include "arm/measurement/axis2_placement_3d_error_control.h"

#include "arm/framework/arm_measure_patterns.h"

namespace {

// Each group's first argument is the prefix that the attribute rows and claims refer to, and the
// second is the action property name; x, y and z use the length pattern and the four others use
// the angle pattern.
constexpr ArmNodeRow kNodes[] = {
    ARM_LENGTH_MEASURE_NODES("x", "x error"),         ARM_LENGTH_MEASURE_NODES("y", "y error"),
    ARM_LENGTH_MEASURE_NODES("z", "z error"),         ARM_ANGLE_MEASURE_NODES("i", "i error"),
    ARM_ANGLE_MEASURE_NODES("j", "j error"),          ARM_ANGLE_MEASURE_NODES("k", "k error"),
    ARM_ANGLE_MEASURE_NODES("alpha", "alpha error"),
};

// Each row ties an attribute to its node prefix; its_id names no leaf, so its text is the root's
// own name attribute.
constexpr ArmAttrRow kAttributes[] = {
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_x_error", "x"),     ARM_PROPERTY_ITEM_ATTRIBUTE("its_y_error", "y"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_z_error", "z"),     ARM_PROPERTY_ITEM_ATTRIBUTE("its_i_error", "i"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_j_error", "j"),     ARM_PROPERTY_ITEM_ATTRIBUTE("its_k_error", "k"),
    ARM_PROPERTY_ITEM_ATTRIBUTE("its_alpha_error", "alpha"),
    {.name = "its_id", .kind = ArmKind::kText, .value = "name"},
};

// The class's only fragment, so none of its rows are shared with another class's table.
constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

// Binds the seven component attributes and its_id, which Error_control declares, so every row in
// kAttributes has a callback.
constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Axis2_placement_3d_error_control(ARM_BIND_ENTRY)
                                       ARM_ATTRS_Error_control(ARM_BIND_ENTRY)};

}  // namespace

// Each claim names one attribute, its node prefix and an order for its four suffixed nodes; for
// its_i_error the item node comes first and the plain representation node last.
extern const ArmClassDef arm_engine_def_Axis2_placement_3d_error_control = {
    .name = "Axis2_placement_3d_error_control",
    .root = "machining_compensation_error_control",
    .kind_text = "axis2 placement 3d",
    .fragments = kFragments,
    .claims = ARM_PROPERTY_CLAIMS("its_i_error", "i", _item, _property, _property_rep, _rep) ";"
              ARM_PROPERTY_CLAIMS("its_x_error", "x", _property, _property_rep, _item, _rep) ";"
              ARM_PROPERTY_CLAIMS("its_y_error", "y", _rep, _property_rep, _property, _item) ";"
              ARM_PROPERTY_CLAIMS("its_z_error", "z", _property_rep, _rep, _property, _item) ";"
              ARM_PROPERTY_CLAIMS("its_j_error", "j", _property_rep, _item, _property, _rep) ";"
              ARM_PROPERTY_CLAIMS("its_k_error", "k", _rep, _property, _property_rep, _item) ";"
              ARM_PROPERTY_CLAIMS("its_alpha_error", "alpha", _property, _item, _rep, _property_rep),
    .create_for_root = &Axis2_placement_3d_error_control::engine_create_for_root,
};

// Ties the class to its bind table kBinds.
ARM_ENGINE_CLASS_DEF(Axis2_placement_3d_error_control, kBinds)
