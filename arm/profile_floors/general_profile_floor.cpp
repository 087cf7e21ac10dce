// General_profile_floor: the floor face in a face representation named
// "floor", and the orientation and radius of profile_floor.cpp; the
// properties it makes are described "complex".
#include "arm/profile_floors/profile_floors.h"

ARM_PROFILE_FLOOR_CLASS_DEF(General_profile_floor, "complex", "face_shape_representation",
                            arm_factory_face_shape_representation, "floor_face", "face",
                            "floor_sdr floor_rep floor_face floor_property",
                            "floor_radius: floor_param_rep radius_item floor_param_property floor_param_sdr;"
                            "start_or_end: floor_param_rep orientation_item floor_param_property floor_param_sdr")
