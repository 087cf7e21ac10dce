// Planar_profile_floor: the floor plane in a planar representation named
// "floor", and the orientation and radius of profile_floor.cpp; the
// properties it makes are described "planar".
#include "arm/profile_floors/profile_floors.h"

ARM_PROFILE_FLOOR_CLASS_DEF(Planar_profile_floor, "planar", "planar_shape_representation",
                            arm_factory_planar_shape_representation, "floor_plane", "plane",
                            "floor_rep floor_property floor_plane floor_sdr",
                            "start_or_end: floor_param_sdr floor_param_property orientation_item floor_param_rep;"
                            "floor_radius: floor_param_sdr floor_param_property floor_param_rep radius_item")
