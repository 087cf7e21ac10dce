// Optional_stop's table: the executable attributes with "optional stop"
// as kind text.
#include "arm/nc/optional_stop.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmExecutableFragment};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Optional_stop = {
    .name = "Optional_stop",
    .root = "machining_nc_function",
    .kind_text = "optional stop",
    .fragments = kFragments,
    .claims = ARM_EXECUTABLE_PATH_CLAIMS,
    .create_for_root = &Optional_stop::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Optional_stop, kBinds)
